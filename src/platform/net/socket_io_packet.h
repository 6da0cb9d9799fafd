// The text packets of the push channel: an engine packet (open, ping, pong, message, close) whose message
// carries a channel packet (namespace connect and disconnect, events, acknowledgements). Both ends use these;
// Decode refuses anything malformed rather than guessing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace Orrindel::Platform {

enum class EnginePacketType : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6'
};

struct EnginePacket {
  EnginePacketType Type = EnginePacketType::Message;
  std::string Payload;
};
std::optional<EnginePacket> DecodeEnginePacket(std::string_view text);
std::string EncodeEnginePacket(EnginePacketType type, std::string_view payload = {});

struct SocketIoPacket {
  enum class Type : int { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4 };
  Type Kind = Type::Event;
  std::string Namespace = "/";
  std::optional<int64_t> AckId;
  std::optional<Json> Data;  // an event's array [name, args...], an ack's array of args, a connect's object

  // For events: the event name, or empty when Data is not [text, ...].
  std::string EventName() const;
  // For events: the arguments after the name; for acks: all of Data.
  Json::Array Arguments() const;

  static SocketIoPacket MakeEvent(std::string nsp, std::string_view name, const Json::Array& args,
                                  std::optional<int64_t> ackId = std::nullopt);
};
// Binary packets (types 5 and 6) are refused: the game sends JSON only.
std::optional<SocketIoPacket> DecodeSocketIoPacket(std::string_view text);
std::string EncodeSocketIoPacket(const SocketIoPacket& packet);

}  // namespace Orrindel::Platform
