// The game's stored text, date and flag settings, and the server settings of the current session. Every write
// is saved to the device at once (the store replaces its file atomically). Flags are stored as the texts
// "True" and "False"; dates in the round-trip form, seven fraction digits and the zone. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "client/framework/config/settings.h"

namespace Orrindel::Client {

class SettingsManager {
 public:
  // Null before the first game handshake; each handshake replaces it.
  static std::shared_ptr<Settings> ServerSettings;

  static void Set(std::string_view key, std::string_view value);
  static void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
  static void Set(std::string_view key, DateTime date);
  static void Set(std::string_view key, bool value);
  // The stored text; empty when absent.
  static std::string Get(std::string_view key);
  // In UTC; the minimum date, with a warning, when the text does not parse (an absent key included).
  static DateTime GetDate(std::string_view key);
  // False when the text is not a boolean.
  static bool GetBool(std::string_view key);
  static void Clear(std::string_view key);

  // "2026-12-29T08:30:00.2500000Z", or the local offset ("+01:00") for a local time.
  static std::string RoundTripText(DateTime date);
};

}  // namespace Orrindel::Client
