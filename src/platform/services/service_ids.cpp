/*
 * Hands back a stored non-empty id, or draws 64 random bits, stores them as text and tries to save
 * them.
 */
#include "platform/services/service_ids.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>

#include "base/log.h"
#include "platform/device/stored_settings.h"

namespace Orrindel::Platform {

std::string StoredServiceId(std::string_view key, std::string_view prefix) {
  StoredSettings& settings = StoredSettings::Current();
  if (auto stored = settings.GetString(key); stored && !stored->empty()) return *stored;
  std::random_device entropy;
  // The cast precedes the shift because shifting a 32-bit draw by 32 places is undefined; padding
  // keeps leading zeros.
  uint64_t bits = (static_cast<uint64_t>(entropy()) << 32) | entropy();
  std::string id = fmt::format("{}{:016x}", prefix, bits);
  settings.SetString(key, id);
  try {
    settings.Save();
  } catch (const std::filesystem::filesystem_error& e) {
    // The id still serves this run; the next run makes another.
    Log::Warning("Could not store the service id {}: {}", key, e.what());
  }
  return id;
}

}  // namespace Orrindel::Platform
