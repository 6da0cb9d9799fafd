// Tests and texts for one finished HTTP exchange: whether it succeeded, whether its failure may pass, and
// how to describe the failure to a developer and to the player.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/net/http_client.h"

namespace Orrindel::Client::WebRequestUtils {

inline constexpr std::array<int64_t, 11> TransientErrorCodes = {-1001, -1003, -1004, -1005, -1006, -1009,
                                                                -1202, 0,     502,   503,   504};

bool IsSuccessful(const Platform::HttpResponse& response);
bool IsTransientError(const Platform::HttpResponse& response);
std::string RealErrorMessage(const Platform::HttpResponse& response);
std::string UserErrorMessage(const Platform::HttpResponse& response);

}  // namespace Orrindel::Client::WebRequestUtils
