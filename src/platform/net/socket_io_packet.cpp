/*
 * Translates between wire text and packet structs at two levels: an engine packet is one type
 * character plus payload, and a message payload holds a channel packet of type digit, optional
 * namespace, optional acknowledgement number and optional JSON. Decoding reads left to right and
 * returns nullopt at the first violation; encoding writes the same parts in the same order. The
 * functions keep no state between calls.
 */
#include "platform/net/socket_io_packet.h"

#include <cctype>

namespace Orrindel::Platform {

std::optional<EnginePacket> DecodeEnginePacket(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
  // The enumerators are the wire characters themselves, so '4' casts straight to Message; the
  // range check above makes the cast valid.
  return EnginePacket{static_cast<EnginePacketType>(text[0]), std::string(text.substr(1))};
}

std::string EncodeEnginePacket(EnginePacketType type, std::string_view payload) {
  std::string text(1, static_cast<char>(type));
  text += payload;
  return text;
}

std::string SocketIoPacket::EventName() const {
  if (!Data || !Data->IsArray() || Data->Size() == 0 || !(*Data)[0].IsString()) return {};
  return (*Data)[0].AsString();
}

Json::Array SocketIoPacket::Arguments() const {
  if (!Data || !Data->IsArray()) return {};
  const Json::Array& all = Data->AsArray();
  // An acknowledgement carries no name, so nothing is skipped: [5] stays [5], while an event's
  // ["hi",5] gives [5].
  if (Kind == Type::Ack) return all;
  return all.empty() ? Json::Array{} : Json::Array(all.begin() + 1, all.end());
}

SocketIoPacket SocketIoPacket::MakeEvent(std::string nsp, std::string_view name, const Json::Array& args,
                                         std::optional<int64_t> ackId) {
  Json::Array data{Json(name)};
  data.insert(data.end(), args.begin(), args.end());
  return SocketIoPacket{Type::Event, std::move(nsp), ackId, Json(std::move(data))};
}

// Example: 2/chat,12["hi",5] gives kind Event, namespace /chat, acknowledgement 12 and the array;
// the digit scan stops at the bracket.
std::optional<SocketIoPacket> DecodeSocketIoPacket(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '4') return std::nullopt;
  SocketIoPacket packet;
  packet.Kind = static_cast<SocketIoPacket::Type>(text[0] - '0');
  size_t at = 1;
  if (at < text.size() && text[at] == '/') {
    size_t comma = text.find(',', at);
    // Without a comma the rest of the text is the namespace: 1/chat disconnects /chat.
    packet.Namespace = std::string(text.substr(at, comma == std::string_view::npos ? comma : comma - at));
    at = comma == std::string_view::npos ? text.size() : comma + 1;
  }
  size_t digits = at;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits > at) {
    // Fifteen digits always fit int64_t, so stoll below cannot throw out_of_range.
    if (digits - at > 15) return std::nullopt;
    packet.AckId = std::stoll(std::string(text.substr(at, digits - at)));
    at = digits;
  }
  if (at < text.size()) {
    try {
      packet.Data = Json::Parse(text.substr(at));
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }
  using Type = SocketIoPacket::Type;
  bool arrayData = packet.Data && packet.Data->IsArray();
  switch (packet.Kind) {
    case Type::Event:
      if (!arrayData || packet.EventName().empty()) return std::nullopt;
      break;
    case Type::Ack:
      if (!arrayData || !packet.AckId) return std::nullopt;
      break;
    case Type::Connect:
    case Type::ConnectError:
      if (packet.Data && !packet.Data->IsObject()) return std::nullopt;
      break;
    case Type::Disconnect: break;
  }
  return packet;
}

std::string EncodeSocketIoPacket(const SocketIoPacket& packet) {
  std::string text = std::to_string(static_cast<int>(packet.Kind));
  if (packet.Namespace != "/") text += packet.Namespace + ",";
  if (packet.AckId) text += std::to_string(*packet.AckId);
  if (packet.Data) text += packet.Data->Dump();
  return text;
}

}  // namespace Orrindel::Platform
