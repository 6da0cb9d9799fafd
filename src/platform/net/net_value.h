// A value of the room protocol. The kinds stay apart on the wire and in memory: a byte is not an int, a null is
// not an empty text, an int array is not an array of values. Operation parameters and event contents are
// tables keyed by a byte; room and actor properties are tables keyed by a byte, an int or a text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace Orrindel::Platform {

class NetValue;

// Entries in insertion order with unique keys; small, so lookups walk the list.
template <class K>
class KeyedValues {
 public:
  using Entry = std::pair<K, NetValue>;

  const NetValue* Find(const K& key) const;
  NetValue* Find(const K& key);
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  void Set(K key, NetValue value);
  bool Erase(const K& key);

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const KeyedValues& other) const;

 private:
  std::vector<Entry> entries;
};

using PropertyKey = std::variant<uint8_t, int32_t, std::string>;
using ParameterTable = KeyedValues<uint8_t>;
using PropertyTable = KeyedValues<PropertyKey>;
using StringIntMap = OrderedMap<std::string, int32_t>;

class NetValue {
 public:
  enum class Kind : uint8_t {
    Null,
    Byte,
    Bool,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    ByteArray,
    IntArray,
    StringArray,
    StringIntMap,
    Table,
    Dictionary,
    Array,
  };
  using Storage = std::variant<std::monostate, uint8_t, bool, int16_t, int32_t, int64_t, float, double, std::string,
                               std::vector<uint8_t>, std::vector<int32_t>, std::vector<std::string>,
                               Platform::StringIntMap, PropertyTable, ParameterTable, std::vector<NetValue>>;

  NetValue() = default;
  NetValue(std::nullptr_t) {}
  NetValue(uint8_t v) : storage(v) {}
  NetValue(bool v) : storage(v) {}
  NetValue(int16_t v) : storage(v) {}
  NetValue(int32_t v) : storage(v) {}
  NetValue(int64_t v) : storage(v) {}
  NetValue(float v) : storage(v) {}
  NetValue(double v) : storage(v) {}
  NetValue(std::string v) : storage(std::move(v)) {}
  NetValue(const char* v) : storage(std::string(v)) {}
  NetValue(std::vector<uint8_t> v) : storage(std::move(v)) {}
  NetValue(std::vector<int32_t> v) : storage(std::move(v)) {}
  NetValue(std::vector<std::string> v) : storage(std::move(v)) {}
  NetValue(Platform::StringIntMap v) : storage(std::move(v)) {}
  NetValue(PropertyTable v) : storage(std::move(v)) {}
  NetValue(ParameterTable v) : storage(std::move(v)) {}
  NetValue(std::vector<NetValue> v) : storage(std::move(v)) {}

  Kind GetKind() const { return static_cast<Kind>(storage.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  // The value when it is of kind T, else null; no conversions.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&storage);
  }
  template <class T>
  T* Get() {
    return std::get_if<T>(&storage);
  }
  const Storage& Value() const { return storage; }

  bool operator==(const NetValue& other) const { return storage == other.storage; }

 private:
  Storage storage;
};

template <class K>
const NetValue* KeyedValues<K>::Find(const K& key) const {
  for (const auto& entry : entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}
template <class K>
NetValue* KeyedValues<K>::Find(const K& key) {
  for (auto& entry : entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}
template <class K>
void KeyedValues<K>::Set(K key, NetValue value) {
  if (NetValue* existing = Find(key))
    *existing = std::move(value);
  else
    entries.emplace_back(std::move(key), std::move(value));
}
template <class K>
bool KeyedValues<K>::Erase(const K& key) {
  return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
}
template <class K>
bool KeyedValues<K>::operator==(const KeyedValues& other) const {
  return entries == other.entries;
}

}  // namespace Orrindel::Platform
