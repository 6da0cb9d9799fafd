/*
 * These pure functions judge a finished HTTP exchange by its code and word its failure, and also
 * encode ids for use in URLs. The code may be an HTTP status, zero or a negative transport code,
 * and all share the one number that the switches test.
 */
#include "client/net/web_request_utils.h"

#include <algorithm>

namespace Orrindel::Client::WebRequestUtils {

// A set NetworkError overrules even a 200. Redirect codes count as success: 302 passes, 400 does
// not.
bool IsSuccessful(const Platform::HttpResponse& response) {
  return !response.NetworkError && response.Code >= 200 && response.Code <= 399;
}

// Looks at the code alone, so 503 is transient while 500 and 404 are not.
bool IsTransientError(const Platform::HttpResponse& response) {
  return std::ranges::find(TransientErrorCodes, response.Code) != TransientErrorCodes.end();
}

std::string RealErrorMessage(const Platform::HttpResponse& response) {
  switch (response.Code) {
    case -1009: return "Not connected to the internet";
    case -1006: return "DNS lookup failed";
    case -1005: return "Network connection lost";
    case -1004: return "Cannot connect to host";
    case -1003: return "Could not find host";
    case -1001: return "Request timed out";
    case 400: return "Bad request";
    case 401:
    case 403: return "You do not have permission to perform the given request";
    case 404: return "Not found";
    case 500: return "Internal server error";
    // Codes without a text here, such as 502, fall back to the response's own text, which is
    // passed on unchanged.
    default: return response.ErrorText;
  }
}

std::string UserErrorMessage(const Platform::HttpResponse& response) {
  switch (response.Code) {
    case -1009:
    case -1006:
    case -1005:
    case -1004:
    case -1001:
    case 0: return "Please make sure you are connected to the internet and try again.";
    case -1003: return "The server could not be found; it might be down for maintenance. The team has been notified.";
    case 502: return "The server might be down. The team has been notified.";
    case 503:
    case 504:
      return "The servers are under considerable load. Please wait a few seconds and try again. The team has been "
             "notified.";
    case -1202:
      return "Your internet provider might be blocking your connection (e.g., cafe, school, or workplace Wi-Fi). You "
             "might need to use a VPN.";
    default: return response.ErrorText;
  }
}

// Encodes exactly once: "a/b" gives "a%2Fb", but an already encoded "a%2Fb" gives "a%252Fb".
std::optional<std::string> PathSegment(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string segment;
  for (char c : id) {
    // Without the unsigned cast, a byte above 127 could be negative and index before the start of
    // kHex.
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      segment += c;
    } else {
      segment += '%';
      // High four bits first, then the low four: '/' is 0x2F, so 2 and 15 give "2F".
      segment += kHex[byte >> 4];
      segment += kHex[byte & 15];
    }
  }
  return segment;
}

}  // namespace Orrindel::Client::WebRequestUtils
