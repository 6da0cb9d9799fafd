// The payload of one synchronized action: a small table from a byte key to a value of one of nine fixed kinds,
// the kinds that the realtime room carries. Readers require the exact kind, so a peer that writes an int where a
// double belongs is refused rather than converted. Keys keep the order in which they were written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace Orrindel::Common {

class OperationData {
 public:
  using String = std::optional<std::string>;  // absent: a null string
  using StringArray = std::vector<std::string>;
  using IntArray = std::vector<int32_t>;
  using StringIntMap = OrderedMap<std::string, int32_t>;
  using Value = std::variant<uint8_t, bool, int32_t, int64_t, double, String, StringArray, IntArray, StringIntMap>;
  // In the order of the variant's alternatives.
  enum class Kind : uint8_t { Byte, Bool, Int, Long, Double, String, StringArray, IntArray, StringIntMap };

  static std::string_view KindName(Kind kind);

  // Writing replaces a key's value in place, keeping its position.
  void Set(uint8_t key, Value value);
  void SetByte(uint8_t key, uint8_t value) { Set(key, Value(std::in_place_index<0>, value)); }
  void SetBool(uint8_t key, bool value) { Set(key, Value(std::in_place_index<1>, value)); }
  void SetInt(uint8_t key, int32_t value) { Set(key, Value(std::in_place_index<2>, value)); }
  void SetLong(uint8_t key, int64_t value) { Set(key, Value(std::in_place_index<3>, value)); }
  void SetDouble(uint8_t key, double value) { Set(key, Value(std::in_place_index<4>, value)); }
  void SetString(uint8_t key, String value) { Set(key, Value(std::in_place_index<5>, std::move(value))); }
  void SetStrings(uint8_t key, StringArray value) { Set(key, Value(std::in_place_index<6>, std::move(value))); }
  void SetInts(uint8_t key, IntArray value) { Set(key, Value(std::in_place_index<7>, std::move(value))); }
  void SetCounts(uint8_t key, StringIntMap value) { Set(key, Value(std::in_place_index<8>, std::move(value))); }
  void Remove(uint8_t key);

  bool Has(uint8_t key) const { return Find(key) != nullptr; }
  const Value* Find(uint8_t key) const;
  // The kind of a present key; throws FormatError when the key is missing.
  Kind KindOf(uint8_t key) const;

  // Required reads: a missing key or a value of another kind throws FormatError naming the key.
  uint8_t GetByte(uint8_t key) const { return Get<uint8_t>(key, Kind::Byte); }
  bool GetBool(uint8_t key) const { return Get<bool>(key, Kind::Bool); }
  int32_t GetInt(uint8_t key) const { return Get<int32_t>(key, Kind::Int); }
  int64_t GetLong(uint8_t key) const { return Get<int64_t>(key, Kind::Long); }
  double GetDouble(uint8_t key) const { return Get<double>(key, Kind::Double); }
  const String& GetString(uint8_t key) const { return Get<String>(key, Kind::String); }
  // A string that must not be null.
  const std::string& GetText(uint8_t key) const;
  const StringArray& GetStrings(uint8_t key) const { return Get<StringArray>(key, Kind::StringArray); }
  const IntArray& GetInts(uint8_t key) const { return Get<IntArray>(key, Kind::IntArray); }
  const StringIntMap& GetCounts(uint8_t key) const { return Get<StringIntMap>(key, Kind::StringIntMap); }

  size_t Size() const { return entries.size(); }
  bool Empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OperationData& other) const = default;
  // One line for logs: each key with its kind and value.
  std::string Describe() const;

 private:
  template <class T>
  const T& Get(uint8_t key, Kind kind) const {
    const Value& value = Require(key, kind);
    return *std::get_if<T>(&value);
  }
  const Value& Require(uint8_t key, Kind kind) const;

  std::vector<std::pair<uint8_t, Value>> entries;
};

}  // namespace Orrindel::Common
