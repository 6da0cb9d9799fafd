// A map that keeps insertion order. Sheets of the tuning, resources and JSON objects are walked in the order in
// which they were written, so iteration order is part of the behaviour. Lookups are hashed; erasing is linear.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/error.h"

namespace Orrindel {

template <class K>
struct OrderedMapHash : std::hash<K> {};
template <>
struct OrderedMapHash<std::string> {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (auto& item : items) Set(item.first, item.second);
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  template <class Key>
  bool Contains(const Key& key) const {
    return index.find(key) != index.end();
  }

  // The value under `key`, or null when there is none.
  template <class Key>
  V* Find(const Key& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].second;
  }
  template <class Key>
  const V* Find(const Key& key) const {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].second;
  }

  // The value under `key`; throws KeyNotFoundError when there is none.
  template <class Key>
  V& At(const Key& key) {
    if (V* value = Find(key)) return *value;
    throw KeyNotFoundError(DescribeKey(key));
  }
  template <class Key>
  const V& At(const Key& key) const {
    if (const V* value = Find(key)) return *value;
    throw KeyNotFoundError(DescribeKey(key));
  }

  // The value under `key`, added at the end with a default value when absent.
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    index.emplace(key, entries.size());
    return entries.emplace_back(key, V{}).second;
  }

  // Stores `value` under `key`: in place when the key exists, else at the end.
  V& Set(const K& key, V value) {
    if (V* existing = Find(key)) return *existing = std::move(value);
    index.emplace(key, entries.size());
    return entries.emplace_back(key, std::move(value)).second;
  }

  template <class Key>
  bool Erase(const Key& key) {
    auto found = index.find(key);
    if (found == index.end()) return false;
    size_t position = found->second;
    index.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [k, i] : index)
      if (i > position) --i;
    return true;
  }

  void clear() {
    entries.clear();
    index.clear();
  }

  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  template <class Key>
  static std::string DescribeKey(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
      return std::string(std::string_view(key));
    } else if constexpr (std::is_arithmetic_v<Key>) {
      return std::to_string(key);
    } else if constexpr (std::is_enum_v<Key>) {
      return std::to_string(static_cast<long long>(key));
    } else {
      return "?";
    }
  }

  std::vector<value_type> entries;
  std::unordered_map<K, size_t, OrderedMapHash<K>, std::equal_to<>> index;
};

}  // namespace Orrindel
