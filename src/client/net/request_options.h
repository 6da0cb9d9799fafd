// The flags that every REST request carries, and the reply of the endpoints that only report success.
#pragma once

#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Client {

enum class RequestOptions : int {
  None = 0,
  ForceRetry = 1,         // accepted and ignored
  SuppressLogging = 2,    // accepted; nothing of its own
  SuppressAlert = 4,      // retry and server-error alerts end silently
  BackgroundRequest = 8,  // no input suspension and no loading widget
  // 16 + 4 + 2: body keys go out as written. It carries SuppressAlert and SuppressLogging with it.
  PreserveParameterFormatting = 22,
};

constexpr RequestOptions operator|(RequestOptions a, RequestOptions b) {
  return static_cast<RequestOptions>(static_cast<int>(a) | static_cast<int>(b));
}
// True when every bit of `flag` is set in `options`.
constexpr bool HasOption(RequestOptions options, RequestOptions flag) {
  return (static_cast<int>(options) & static_cast<int>(flag)) == static_cast<int>(flag);
}

struct StatusResponse {
  std::string Status;
  static constexpr auto Fields() { return std::tuple{Field{"Status", &StatusResponse::Status}}; }
};

}  // namespace Orrindel::Client
