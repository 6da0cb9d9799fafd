/*
 * Turns text, dates and flags into entries of the device's settings store and back. The date and
 * flag writers format their value and pass it to the text Set, which writes and saves; the typed
 * readers start from Get and fall back to a fixed value when the text does not parse.
 */
#include "client/framework/config/settings_manager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "platform/device/stored_settings.h"

namespace Orrindel::Client {

using Platform::StoredSettings;

std::shared_ptr<Settings> SettingsManager::ServerSettings;

void SettingsManager::Set(std::string_view key, std::string_view value) {
  auto& store = StoredSettings::Current();
  store.SetString(key, std::string(value));
  store.Save();
  if (ConfigurationManager::Instance().IsDevelopmentBuild()) Log::Info("Set player setting '{0}' to '{1}'", key, value);
}

void SettingsManager::Set(std::string_view key, DateTime date) { Set(key, RoundTripText(date)); }

// The conditional yields a const char*, which the header's const char* overload takes. Without
// that overload the pointer would convert to bool sooner than to string_view, and this method
// would call itself without end.
void SettingsManager::Set(std::string_view key, bool value) { Set(key, value ? "True" : "False"); }

std::string SettingsManager::Get(std::string_view key) { return StoredSettings::Current().GetString(key, ""); }

DateTime SettingsManager::GetDate(std::string_view key) {
  std::string text = Get(key);
  auto parsed = DateTime::ParseIso8601(text);
  if (!parsed) {
    Log::Warning("Found unparseable date string, returning min value. Key: {0}, String Value: {1}", key, text);
    return DateTime(0, DateTime::Kind::Utc);
  }
  // A text without a zone is a local time.
  if (parsed->GetKind() == DateTime::Kind::Unspecified)
    return DateTime(parsed->Ticks(), DateTime::Kind::Local).ToUniversalTime();
  return parsed->ToUniversalTime();
}

bool SettingsManager::GetBool(std::string_view key) {
  return ConfigurationManager::ParseBool(Get(key)).value_or(false);
}

void SettingsManager::Clear(std::string_view key) {
  auto& store = StoredSettings::Current();
  store.DeleteKey(key);
  store.Save();
}

std::string SettingsManager::RoundTripText(DateTime date) {
  std::string zone;
  if (date.GetKind() == DateTime::Kind::Utc) {
    zone = "Z";
  } else if (date.GetKind() == DateTime::Kind::Local) {
    // Local ticks minus the ticks of the same instant in UTC give the zone's offset. The sign is
    // taken from it separately because minutes is absolute: 210 minutes behind UTC gives "-03:30".
    int64_t offset = date.Ticks() - date.ToUniversalTime().Ticks();
    int64_t minutes = std::llabs(offset) / TimeSpan::kTicksPerMinute;
    zone = fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  // An unspecified kind leaves the zone empty, and GetDate then reads that text back as local
  // time.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", date.Year(), date.Month(), date.Day(), date.Hour(),
                     date.Minute(), date.Second(), date.Ticks() % TimeSpan::kTicksPerSecond, zone);
}

}  // namespace Orrindel::Client
