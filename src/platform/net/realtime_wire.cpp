/*
 * Turns room protocol messages into bytes and back. EncodeMessage and DecodeMessage handle the
 * leading message tag and the fixed fields, then hand the parameters to Writer and Reader, which
 * walk nested values recursively in one shared layout: a kind byte, then either fixed-size bytes
 * or a 32-bit count followed by the elements. The two classes have to change together, since a
 * branch of Writer::Value that Reader::Value does not mirror makes the rest of the message
 * unreadable. Reader keeps a single position that moves forward only after a bounds check.
 */
#include "platform/net/realtime_wire.h"

#include <cstring>
#include <set>

#include "base/text.h"

namespace Orrindel::Platform {

namespace {

using Kind = NetValue::Kind;

// These numbers are part of the wire format: Writer puts one before each property key and Reader
// switches on it to learn the key's type.
enum class KeyTag : uint8_t { Byte = 0, Int = 1, String = 2 };

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out(out) {}
  template <class T>
  void Fixed(T value) {
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));  // the wire is little-endian, as are the machines we run on
    out.insert(out.end(), bytes, bytes + sizeof(T));
  }
  void Count(size_t n) {
    // Checked before the cast, so a huge size cannot be cut down to a plausible 32-bit count. This
    // limits elements, not bytes: a million ints pass here, and EncodeMessage refuses the four
    // million bytes at the end.
    if (n > Wire::kMaxMessageBytes) throw WireError("a value too large to send");
    Fixed(static_cast<uint32_t>(n));
  }
  void Text(std::string_view text) {
    Count(text.size());
    out.insert(out.end(), text.begin(), text.end());
  }
  void Value(const NetValue& value, int depth);
  void Dictionary(const ParameterTable& table, int depth) {
    Count(table.size());
    for (const auto& [key, value] : table) {
      // The key is a bare byte with no KeyTag, unlike the keys of a PropertyTable.
      Fixed(key);
      Value(value, depth + 1);
    }
  }

 private:
  std::vector<uint8_t>& out;
};

void Writer::Value(const NetValue& value, int depth) {
  // The outermost value of EncodeValue is at depth 0, so a number inside 16 nested arrays still
  // passes and one inside 17 throws. A message's parameter values already start at depth 1, which
  // leaves them one level less.
  if (depth > Wire::kMaxDepth) throw WireError("values nested too deeply to send");
  // The enum's numeric values go out as they are, so renumbering Kind changes the protocol.
  Fixed(static_cast<uint8_t>(value.GetKind()));
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
        } else if constexpr (std::is_same_v<T, bool>) {
          // bool counts as arithmetic too, so it has its own branch ahead of that one and leaves
          // as exactly 0 or 1, the only bytes Reader accepts.
          Fixed(static_cast<uint8_t>(v ? 1 : 0));
        } else if constexpr (std::is_arithmetic_v<T>) {
          Fixed(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          Text(v);
        } else if constexpr (std::is_same_v<T, std::vector<uint8_t>> || std::is_same_v<T, std::vector<int32_t>>) {
          Count(v.size());
          for (auto element : v) Fixed(element);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          Count(v.size());
          for (const auto& element : v) Text(element);
        } else if constexpr (std::is_same_v<T, StringIntMap>) {
          Count(v.size());
          for (const auto& [key, number] : v) {
            Text(key);
            Fixed(number);
          }
        } else if constexpr (std::is_same_v<T, PropertyTable>) {
          Count(v.size());
          for (const auto& [key, element] : v) {
            if (auto* b = std::get_if<uint8_t>(&key)) {
              Fixed(KeyTag::Byte);
              Fixed(*b);
            } else if (auto* i = std::get_if<int32_t>(&key)) {
              Fixed(KeyTag::Int);
              Fixed(*i);
            } else {
              Fixed(KeyTag::String);
              Text(std::get<std::string>(key));
            }
            Value(element, depth + 1);
          }
        } else if constexpr (std::is_same_v<T, ParameterTable>) {
          Dictionary(v, depth);
        } else {
          // The remaining alternative is the list of NetValues, whose elements each carry their
          // own kind byte. A new alternative in NetValue needs a branch above, or it ends up here.
          Count(v.size());
          for (const auto& element : v) Value(element, depth + 1);
        }
      },
      value.Value());
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}
  template <class T>
  T Fixed() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
  }
  // A count of elements that each take at least `minimum` bytes, checked against what is left.
  size_t Count(size_t minimum) {
    auto n = Fixed<uint32_t>();
    // Dividing what is left avoids the overflow that multiplying n could cause. With 20 bytes left
    // and a minimum of 8, a count of 2 passes and 3 throws, before the caller allocates or loops.
    if (minimum > 0 && n > (bytes.size() - at) / minimum) throw WireError("a count beyond the datagram's end");
    return n;
  }
  std::string Text() {
    // The length is in bytes, not characters, and Count(1) has already proved that they are all
    // there, so the copy needs no further check.
    size_t n = Count(1);
    std::string text(reinterpret_cast<const char*>(bytes.data() + at), n);
    at += n;
    if (!IsValidUtf8(text)) throw WireError("a text that is not UTF-8");
    return text;
  }
  NetValue Value(int depth);
  ParameterTable Dictionary(int depth) {
    ParameterTable table;
    // The smallest entry takes two bytes: its key and the kind byte of a Null.
    for (size_t n = Count(2); n > 0; --n) {
      auto key = Fixed<uint8_t>();
      if (table.Contains(key)) throw WireError("a key given twice");
      table.Set(key, Value(depth + 1));
    }
    return table;
  }
  bool AtEnd() const { return at == bytes.size(); }

 private:
  void Need(size_t n) {
    // Compared by subtraction, which cannot wrap because `at` never passes the end, whereas at + n
    // might.
    if (n > bytes.size() - at) throw WireError("a datagram cut short");
  }
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

NetValue Reader::Value(int depth) {
  if (depth > Wire::kMaxDepth) throw WireError("values nested too deeply");
  auto kind = static_cast<Kind>(Fixed<uint8_t>());
  switch (kind) {
    case Kind::Null: return {};
    case Kind::Byte: return Fixed<uint8_t>();
    case Kind::Bool: {
      auto b = Fixed<uint8_t>();
      if (b > 1) throw WireError("a flag that is neither 0 nor 1");
      return b == 1;
    }
    case Kind::Short: return Fixed<int16_t>();
    case Kind::Int: return Fixed<int32_t>();
    case Kind::Long: return Fixed<int64_t>();
    case Kind::Float: return Fixed<float>();
    case Kind::Double: return Fixed<double>();
    case Kind::String: return Text();
    case Kind::ByteArray: {
      std::vector<uint8_t> v(Count(1));
      for (auto& element : v) element = Fixed<uint8_t>();
      return v;
    }
    case Kind::IntArray: {
      // The count sizes the vector up front, so the minimum of 4 bytes per element keeps that
      // allocation in proportion to the datagram.
      std::vector<int32_t> v(Count(4));
      for (auto& element : v) element = Fixed<int32_t>();
      return v;
    }
    case Kind::StringArray: {
      // Even an empty string takes 4 bytes, those of its own length.
      std::vector<std::string> v(Count(4));
      for (auto& element : v) element = Text();
      return v;
    }
    case Kind::StringIntMap: {
      StringIntMap map;
      // Eight bytes is an empty key's length plus the int that follows it.
      for (size_t n = Count(8); n > 0; --n) {
        std::string key = Text();
        if (map.Contains(key)) throw WireError("a key given twice");
        map.Set(key, Fixed<int32_t>());
      }
      return map;
    }
    case Kind::Table: {
      PropertyTable table;
      // Three bytes is the smallest entry: the key's tag, a one-byte key and the kind byte of a
      // Null.
      for (size_t n = Count(3); n > 0; --n) {
        PropertyKey key;
        switch (static_cast<KeyTag>(Fixed<uint8_t>())) {
          case KeyTag::Byte: key = Fixed<uint8_t>(); break;
          case KeyTag::Int: key = Fixed<int32_t>(); break;
          case KeyTag::String: key = Text(); break;
          default: throw WireError("a property key of no known kind");
        }
        if (table.Contains(key)) throw WireError("a key given twice");
        table.Set(std::move(key), Value(depth + 1));
      }
      return table;
    }
    case Kind::Dictionary: return Dictionary(depth);
    case Kind::Array: {
      std::vector<NetValue> v;
      for (size_t n = Count(1); n > 0; --n) v.push_back(Value(depth + 1));
      return v;
    }
  }
  // Reached when the kind byte matches no case above; the cast from a raw byte does not check it.
  throw WireError("a value of no known kind");
}

// The size of an X25519 public key, which is also what SessionCipher produces and expects.
constexpr size_t kPublicKeyBytes = 32;

}  // namespace

// Appends to `out` without clearing it. If a WireError is thrown, the bytes written so far stay
// there.
void EncodeValue(const NetValue& value, std::vector<uint8_t>& out) { Writer(out).Value(value, 0); }

NetValue DecodeValue(std::span<const uint8_t> bytes) {
  Reader reader(bytes);
  NetValue value = reader.Value(0);
  // An int takes 5 bytes, kind and number; a sixth byte is refused here.
  if (!reader.AtEnd()) throw WireError("bytes after the value");
  return value;
}

std::vector<uint8_t> EncodeMessage(const WireMessage& message, bool keyExchangeAnswer) {
  std::vector<uint8_t> out;
  Writer writer(out);
  std::visit(
      [&](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, KeyExchange>) {
          writer.Fixed(keyExchangeAnswer ? Wire::kKeyExchangeResponse : Wire::kKeyExchangeRequest);
          if (m.PublicKey.size() != kPublicKeyBytes) throw WireError("a public key of the wrong size");
          // Writer holds a reference to this same vector, so inserting directly keeps the order.
          // The key goes without a count because its size is fixed.
          out.insert(out.end(), m.PublicKey.begin(), m.PublicKey.end());
        } else if constexpr (std::is_same_v<T, OperationRequest>) {
          writer.Fixed(Wire::kRequest);
          writer.Fixed(m.Code);
          writer.Dictionary(m.Parameters, 0);
        } else if constexpr (std::is_same_v<T, OperationResponse>) {
          writer.Fixed(Wire::kResponse);
          writer.Fixed(m.Code);
          writer.Fixed(m.ReturnCode);
          // The flag keeps a missing debug message apart from an empty one, which travels as 1
          // followed by a length of zero.
          writer.Fixed(static_cast<uint8_t>(m.DebugMessage ? 1 : 0));
          if (m.DebugMessage) writer.Text(*m.DebugMessage);
          writer.Dictionary(m.Parameters, 0);
        } else {
          writer.Fixed(Wire::kEvent);
          writer.Fixed(m.Code);
          writer.Dictionary(m.Parameters, 0);
        }
      },
      message);
  // The limit applies to the plain message, the form DecodeMessage measures; sealing adds its
  // overhead afterwards.
  if (out.size() > Wire::kMaxMessageBytes) throw WireError("a message too large to send");
  return out;
}

WireMessage DecodeMessage(std::span<const uint8_t> bytes) {
  if (bytes.size() > Wire::kMaxMessageBytes) throw WireError("a datagram too large");
  Reader reader(bytes);
  WireMessage message;
  switch (reader.Fixed<uint8_t>()) {
    case Wire::kKeyExchangeRequest:
    // Both tags give the same KeyExchange, so the caller cannot tell a request from an answer by
    // the result.
    case Wire::kKeyExchangeResponse: {
      KeyExchange exchange;
      for (size_t i = 0; i < kPublicKeyBytes; ++i) exchange.PublicKey.push_back(reader.Fixed<uint8_t>());
      message = std::move(exchange);
      break;
    }
    case Wire::kRequest: {
      OperationRequest request;
      request.Code = reader.Fixed<uint8_t>();
      request.Parameters = reader.Dictionary(0);
      message = std::move(request);
      break;
    }
    case Wire::kResponse: {
      OperationResponse response;
      response.Code = reader.Fixed<uint8_t>();
      response.ReturnCode = reader.Fixed<int16_t>();
      auto hasDebug = reader.Fixed<uint8_t>();
      if (hasDebug > 1) throw WireError("a flag that is neither 0 nor 1");
      if (hasDebug) response.DebugMessage = reader.Text();
      response.Parameters = reader.Dictionary(0);
      message = std::move(response);
      break;
    }
    case Wire::kEvent: {
      EventData event;
      event.Code = reader.Fixed<uint8_t>();
      event.Parameters = reader.Dictionary(0);
      message = std::move(event);
      break;
    }
    // kEncrypted lands here as well: a sealed datagram has to go through SessionCipher::Open
    // first.
    default: throw WireError("a message of no known kind");
  }
  if (!reader.AtEnd()) throw WireError("bytes after the message");
  return message;
}

}  // namespace Orrindel::Platform
