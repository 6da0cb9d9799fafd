// Unix-time conversion for the payloads that carry a time as whole seconds since 1970.
#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace Orrindel::Common {

class DateTimeUtils {
 public:
  // Whole seconds since 1970-01-01, truncated toward zero. The time is taken as it is: pass a UTC time.
  static int64_t ToUnixTimestamp(DateTime time) { return time.ToUnixSeconds(); }
  // 1970-01-01 00:00:00 UTC plus `seconds`, as the device's local time.
  static DateTime FromUnixTimestamp(int64_t seconds) { return DateTime::FromUnixSeconds(seconds).ToLocalTime(); }
};

}  // namespace Orrindel::Common
