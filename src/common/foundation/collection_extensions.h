// Null-tolerant list and dictionary operations. "Null" is an empty pointer or optional; the sequences that
// may be absent are optionals or pointers.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/ordered_map.h"

namespace Orrindel::Common {

namespace detail {
template <class T>
bool IsNull(const T& value) {
  if constexpr (requires { value == nullptr; })
    return value == nullptr;
  else if constexpr (requires { value.has_value(); })
    return !value.has_value();
  else
    return false;
}
}  // namespace detail

class ListExtensions {
 public:
  template <class T, class V>
  static void AddUnlessNull(std::vector<T>& list, V&& value) {
    if (!detail::IsNull(value)) list.push_back(std::forward<V>(value));
  }

  // Appends every element, null ones included, unless the sequence itself is absent.
  template <class T>
  static void AddRangeUnlessNull(std::vector<T>& list, const std::optional<std::vector<T>>& sequence) {
    if (sequence) list.insert(list.end(), sequence->begin(), sequence->end());
  }
  template <class T>
  static void AddRangeUnlessNull(std::vector<T>& list, const std::vector<T>* sequence) {
    if (sequence) list.insert(list.end(), sequence->begin(), sequence->end());
  }
};

class DictionaryExtensions {
 public:
  // The value under key, or V's default when absent; never adds the key.
  template <class K, class V, class Key>
  static V GetValueOrDefault(const OrderedMap<K, V>& map, const Key& key) {
    const V* value = map.Find(key);
    return value ? *value : V{};
  }
  template <class Map, class Key>
  requires requires(const Map& m, const Key& k) { m.find(k) != m.end(); }
  static typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key) {
    auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
  }
};

class ReferenceExtensions {
 public:
  // Throws ArgumentNullError, naming the parameter when given, for a null value.
  template <class T>
  static void ThrowIfNull(const T& value, std::string_view parameterName = "value") {
    if (detail::IsNull(value)) throw ArgumentNullError(parameterName);
  }
};

}  // namespace Orrindel::Common
