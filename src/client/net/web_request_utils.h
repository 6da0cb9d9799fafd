// Tests and texts for one finished HTTP exchange: whether it succeeded, whether its failure may pass, and
// how to describe the failure to a developer and to the player.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http_client.h"

namespace Orrindel::Client::WebRequestUtils {

inline constexpr std::array<int64_t, 11> TransientErrorCodes = {-1001, -1003, -1004, -1005, -1006, -1009,
                                                                -1202, 0,     502,   503,   504};

bool IsSuccessful(const Platform::HttpResponse& response);
bool IsTransientError(const Platform::HttpResponse& response);
std::string RealErrorMessage(const Platform::HttpResponse& response);
std::string UserErrorMessage(const Platform::HttpResponse& response);

// An id from outside as one path segment: every byte but letters, digits and "-._~" percent-encoded, so that
// "/", "?" or "%" stay inside it. Absent for an empty id and for "." and "..", which would name another path
// however encoded.
std::optional<std::string> PathSegment(std::string_view id);

}  // namespace Orrindel::Client::WebRequestUtils
