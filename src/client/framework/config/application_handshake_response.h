// The reply of the application handshake: where this build's servers are, whether the tutorial is skipped and
// whether the build may still be used. The configuration keeps the last active reply for every later reader.
#pragma once

#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Client {

struct ApplicationHandshakeResponse {
  std::string ApiUrl;
  std::string WebSocketsUrl;
  std::string NetworkUrl;  // host:port of the realtime master server
  std::string AssetsUrl;
  bool SkipTutorial = false;
  bool IsActive = false;  // absent means retired

  static constexpr auto Fields() {
    using T = ApplicationHandshakeResponse;
    return std::tuple{Field{"ApiUrl", &T::ApiUrl},
                      Field{"WebSocketsUrl", &T::WebSocketsUrl},
                      Field{"NetworkUrl", &T::NetworkUrl},
                      Field{"AssetsUrl", &T::AssetsUrl},
                      Field{"SkipTutorial", &T::SkipTutorial},
                      Field{"IsActive", &T::IsActive}};
  }
};

}  // namespace Orrindel::Client
