/*
 * Both directions dispatch on the kind of each value: ToParameterTable visits the payload's
 * variant at compile time, and ToOperationData switches on the room value's runtime kind and calls
 * the matching setter. A new payload kind needs a branch in both, or it would not survive the
 * round trip.
 */
#include "server/rooms/operation_payload.h"

#include <fmt/format.h>

#include "base/error.h"

namespace Orrindel::Server {

using Common::OperationData;
using Platform::NetValue;

Platform::ParameterTable ToParameterTable(const OperationData& data) {
  Platform::ParameterTable table;
  for (const auto& [key, value] : data) {
    NetValue converted = std::visit(
        [](const auto& v) -> NetValue {
          using V = std::decay_t<decltype(v)>;
          // A string without a value becomes a default NetValue, which comes back through the Null
          // case below as std::nullopt, so a missing string and an empty one stay distinct.
          if constexpr (std::is_same_v<V, OperationData::String>)
            return v ? NetValue(*v) : NetValue();
          else if constexpr (std::is_same_v<V, OperationData::StringIntMap>)
            return NetValue(Platform::StringIntMap(v));
          else
            return NetValue(v);
        },
        value);
    table.Set(key, std::move(converted));
  }
  return table;
}

OperationData ToOperationData(const Platform::ParameterTable& table) {
  OperationData data;
  for (const auto& [key, value] : table) {
    using K = NetValue::Kind;
    // Get returns a pointer, and each dereference relies on its case having matched the stored
    // type.
    switch (value.GetKind()) {
      case K::Null: data.SetString(key, std::nullopt); break;
      case K::Byte: data.SetByte(key, *value.Get<uint8_t>()); break;
      case K::Bool: data.SetBool(key, *value.Get<bool>()); break;
      case K::Int: data.SetInt(key, *value.Get<int32_t>()); break;
      case K::Long: data.SetLong(key, *value.Get<int64_t>()); break;
      case K::Double: data.SetDouble(key, *value.Get<double>()); break;
      case K::String: data.SetString(key, *value.Get<std::string>()); break;
      case K::StringArray: data.SetStrings(key, *value.Get<std::vector<std::string>>()); break;
      case K::IntArray: data.SetInts(key, *value.Get<std::vector<int32_t>>()); break;
      case K::StringIntMap: data.SetCounts(key, *value.Get<Platform::StringIntMap>()); break;
      // Throwing here discards the partly filled data, so no caller gets half a payload.
      default:
        throw FormatError(fmt::format("Operation key {} holds a value of room kind {}, which no payload has", key,
                                      static_cast<int>(value.GetKind())));
    }
  }
  return data;
}

}  // namespace Orrindel::Server
