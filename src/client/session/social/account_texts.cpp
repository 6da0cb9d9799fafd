/*
 * Turns a moment into local date-and-time text on a twelve-hour clock.
 */
#include "client/session/social/account_texts.h"

#include <fmt/format.h>

namespace Orrindel::Client::AccountTexts {

std::string LocalDateTimeText(DateTime date) {
  DateTime local = date.GetKind() == DateTime::Kind::Local ? date : date.ToLocalTime();
  // Hours 0 and 12 both give 0 here and print as 12; hour 15 gives 3.
  int hour = local.Hour() % 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.Month(), local.Day(), local.Year(), hour == 0 ? 12 : hour,
                     local.Minute(), local.Second(), local.Hour() < 12 ? "AM" : "PM");
}

}  // namespace Orrindel::Client::AccountTexts
