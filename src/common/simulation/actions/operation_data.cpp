/*
 * Entries sit in a flat list that is searched from the front, and the variant's index doubles as
 * the value's kind. The typed getters go through Require, which checks presence and kind, while
 * Find reports a missing key as null.
 */
#include "common/simulation/actions/operation_data.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/error.h"

namespace Orrindel::Common {

// The names follow the order of Kind, so Long, with value 3, gives "long"; a value past the last
// name throws std::out_of_range.
std::string_view OperationData::KindName(Kind kind) {
  static constexpr std::array<std::string_view, 9> names{
      "byte", "bool", "int", "long", "double", "string", "string array", "int array", "map from string to int"};
  return names.at(static_cast<size_t>(kind));
}

// The new value may be of another kind than the old one. Position matters to operator==, which
// compares entries in order: the same keys written in another order make unequal payloads.
void OperationData::Set(uint8_t key, Value value) {
  auto found = std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.first == key; });
  if (found != entries.end())
    found->second = std::move(value);
  else
    entries.emplace_back(key, std::move(value));
}

// A missing key is ignored; a key removed and then set again moves to the end.
void OperationData::Remove(uint8_t key) {
  std::erase_if(entries, [key](const auto& entry) { return entry.first == key; });
}

// The pointer refers into the entry list, so adding or removing a key can invalidate it.
const OperationData::Value* OperationData::Find(uint8_t key) const {
  for (const auto& [k, value] : entries)
    if (k == key) return &value;
  return nullptr;
}

OperationData::Kind OperationData::KindOf(uint8_t key) const {
  const Value* value = Find(key);
  if (!value) throw FormatError(fmt::format("Operation data has no key {}.", key));
  return static_cast<Kind>(value->index());
}

// Once the kind has matched, the get_if in Get cannot return null, which is why Get dereferences
// it unchecked.
const OperationData::Value& OperationData::Require(uint8_t key, Kind kind) const {
  const Value* value = Find(key);
  if (!value) throw FormatError(fmt::format("Operation data has no key {}; expected a {}.", key, KindName(kind)));
  auto found = static_cast<Kind>(value->index());
  if (found != kind)
    throw FormatError(
        fmt::format("Operation data key {} holds a {}; expected a {}.", key, KindName(found), KindName(kind)));
  return *value;
}

// Only a null string is refused here; an empty one is returned as text.
const std::string& OperationData::GetText(uint8_t key) const {
  const String& text = GetString(key);
  if (!text) throw FormatError(fmt::format("Operation data key {} holds a null string; expected text.", key));
  return *text;
}

// Bytes and longs carry a suffix that sets them apart from ints: a byte 3 under key 0 and a long
// 90 under key 1 give "0: 3b, 1: 90L".
std::string OperationData::Describe() const {
  std::string out;
  for (const auto& [key, value] : entries) {
    if (!out.empty()) out += ", ";
    out += fmt::format("{}: ", key);
    std::visit(
        [&out](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, String>)
            out += v ? fmt::format("\"{}\"", *v) : std::string("null");
          else if constexpr (std::is_same_v<T, StringArray> || std::is_same_v<T, IntArray>)
            out += fmt::format("[{}]", fmt::join(v, ", "));
          else if constexpr (std::is_same_v<T, StringIntMap>) {
            out += "{";
            bool first = true;
            for (const auto& [name, count] : v) {
              out += fmt::format("{}{}: {}", first ? "" : ", ", name, count);
              first = false;
            }
            out += "}";
          } else if constexpr (std::is_same_v<T, uint8_t>)
            out += fmt::format("{}b", v);
          else if constexpr (std::is_same_v<T, int64_t>)
            out += fmt::format("{}L", v);
          else
            out += fmt::format("{}", v);
        },
        value);
  }
  return out;
}

}  // namespace Orrindel::Common
