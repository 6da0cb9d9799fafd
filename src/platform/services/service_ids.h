// The ids that the stand-in services give this device (a game-services player, a social-network user, a push
// endpoint): random, made once and kept in the device's stored settings, so they stay the same across runs.
#pragma once

#include <string>
#include <string_view>

namespace Orrindel::Platform {

// The id stored under `key`, or a new one of 16 hexadecimal digits behind `prefix`, stored and saved first.
std::string StoredServiceId(std::string_view key, std::string_view prefix);

}  // namespace Orrindel::Platform
