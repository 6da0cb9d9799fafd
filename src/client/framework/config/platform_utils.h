// The name of the platform folder that bundles live in and that requests report as the platform.
#pragma once

#include <optional>
#include <string>

namespace Orrindel::Client {

struct PlatformUtils {
  // "Standalone" on the desktops (Linux included), "iOS" on iPhone, "Android" on Android. Any other platform
  // logs "Unrecognized platform {0}" and gives nothing.
  static std::optional<std::string> RuntimePlatformIdentifier();
};

}  // namespace Orrindel::Client
