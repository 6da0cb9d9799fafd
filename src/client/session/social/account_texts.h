// Texts of the account screens: a moment in the player's local time as the default date-and-time text
// ("12/29/2026 8:30:00 AM").
#pragma once

#include <string>

#include "base/date_time.h"

namespace Orrindel::Client::AccountTexts {

std::string LocalDateTimeText(DateTime date);

}  // namespace Orrindel::Client::AccountTexts
