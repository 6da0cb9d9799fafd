// The room protocol's messages and their bytes (docs/protocol.md, "Room protocol"). Decoding checks every tag,
// length and depth against what is left and against fixed limits, and throws WireError for anything else, so
// a hostile datagram costs its sender a refusal and nothing more.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/error.h"
#include "platform/net/net_value.h"

namespace Orrindel::Platform {

class WireError : public FormatError {
 public:
  using FormatError::FormatError;
};

struct OperationRequest {
  uint8_t Code = 0;
  ParameterTable Parameters;
};

struct OperationResponse {
  uint8_t Code = 0;
  int16_t ReturnCode = 0;
  std::optional<std::string> DebugMessage;
  ParameterTable Parameters;
};

struct EventData {
  uint8_t Code = 0;
  ParameterTable Parameters;
};

// The key exchange: each side's public key.
struct KeyExchange {
  std::vector<uint8_t> PublicKey;
};

using WireMessage = std::variant<KeyExchange, OperationRequest, OperationResponse, EventData>;

namespace Wire {
constexpr size_t kMaxMessageBytes = size_t{1024} * 1024;
constexpr int kMaxDepth = 16;
constexpr uint8_t kKeyExchangeRequest = 1, kKeyExchangeResponse = 2, kRequest = 3, kResponse = 4, kEvent = 5,
                  kEncrypted = 6;
}  // namespace Wire

// `keyExchangeAnswer` picks the tag of a KeyExchange: the server's answer or the client's request.
std::vector<uint8_t> EncodeMessage(const WireMessage& message, bool keyExchangeAnswer = false);
WireMessage DecodeMessage(std::span<const uint8_t> bytes);

void EncodeValue(const NetValue& value, std::vector<uint8_t>& out);
NetValue DecodeValue(std::span<const uint8_t> bytes);  // one whole value; for tests and tools

}  // namespace Orrindel::Platform
