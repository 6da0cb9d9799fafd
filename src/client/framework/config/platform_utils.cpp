/*
 * Chooses the name at compile time, so a build keeps one branch. Android is tested before Linux
 * because Android compilers define __linux__ as well.
 */
#include "client/framework/config/platform_utils.h"

#include "base/log.h"

namespace Orrindel::Client {

std::optional<std::string> PlatformUtils::RuntimePlatformIdentifier() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return "iOS";
#elif defined(__linux__) || defined(_WIN32) || defined(__APPLE__)
  return "Standalone";
#else
  Log::Error("Unrecognized platform {0}", "unknown");
  return std::nullopt;
#endif
}

}  // namespace Orrindel::Client
