// The server's maintenance window, from the maintenance check, a 503 reply and the town hall's join reply.
#pragma once

#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Client {

struct CheckForMaintenanceResponse {
  bool IsPreparing = false;  // announced: battles should not be started
  bool UnderMaint = false;
  DateTime StartDate;
  DateTime StopDate;

  static constexpr auto Fields() {
    using T = CheckForMaintenanceResponse;
    return std::tuple{Field{"IsPreparing", &T::IsPreparing}, Field{"UnderMaint", &T::UnderMaint},
                      Field{"StartDate", &T::StartDate}, Field{"StopDate", &T::StopDate}};
  }
};

// A date and time as the device's culture writes it in general form: "12/29/2026 2:05:09 PM".
std::string GeneralDateTimeText(const DateTime& time);

}  // namespace Orrindel::Client
