// One table per record drives JSON reading, JSON writing and the filling of a template's fields. A record lists
// its members once:
//
//   struct BannerDefinition {
//     std::string Id;
//     std::optional<std::string> Icon;
//     static constexpr auto Fields() {
//       using T = BannerDefinition;
//       return std::tuple{Field{"Id", &T::Id}, Field{"icon", &T::Icon}};
//     }
//   };
//
// Reading matches each JSON member to a field by its exact key, else by a key that differs only in ASCII letter
// case; unknown members are skipped and absent ones keep their defaults. A member that must run logic when set
// is a Property with a getter and a setter. A derived record concatenates its base's table with std::tuple_cat.
// Types that need their own form specialise JsonConverter<T>. Errors are JsonError with the member path.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/json.h"
#include "base/ordered_map.h"

namespace Orrindel {

enum class FieldOption : uint8_t {
  None = 0,
  EnumAsName = 1,  // write an enumeration as its member name instead of its number
};

template <class Owner, class Value>
struct Field {
  using ValueType = Value;
  std::string_view Key;
  Value Owner::*Member;
  FieldOption Option = FieldOption::None;

  constexpr Field(std::string_view key, Value Owner::*member, FieldOption option = FieldOption::None)
      : Key(key), Member(member), Option(option) {}

  template <class Object>
  const Value& Get(const Object& object) const {
    return object.*Member;
  }
  template <class Object>
  void Set(Object& object, Value value) const {
    object.*Member = std::move(value);
  }
};

template <class Getter>
struct GetterTraits;
template <class Owner, class Result>
struct GetterTraits<Result (Owner::*)() const> {
  using Value = std::remove_cvref_t<Result>;
};
template <class Owner, class Result>
struct GetterTraits<Result (Owner::*)() const noexcept> {
  using Value = std::remove_cvref_t<Result>;
};

// A member read through a getter and written through a setter, so that the setter's logic runs while reading.
template <class Getter, class Setter>
struct Property {
  using ValueType = typename GetterTraits<Getter>::Value;
  std::string_view Key;
  Getter GetMember;
  Setter SetMember;
  FieldOption Option = FieldOption::None;

  constexpr Property(std::string_view key, Getter getter, Setter setter, FieldOption option = FieldOption::None)
      : Key(key), GetMember(getter), SetMember(setter), Option(option) {}

  template <class Object>
  ValueType Get(const Object& object) const {
    return (object.*GetMember)();
  }
  template <class Object>
  void Set(Object& object, ValueType value) const {
    (object.*SetMember)(std::move(value));
  }
};

struct JsonReadOptions {
  bool IgnoreNulls = false;    // a JSON null leaves the member as it was
  bool RejectUnknown = false;  // a member that names no field throws, as authored content must not misspell
};

// Specialise for a type with a form of its own: static void Read(const Json&, T&, const JsonReadOptions&) and
// static Json Write(const T&).
template <class T>
struct JsonConverter;

template <class T>
concept HasJsonConverter = requires {
  &JsonConverter<T>::Read;
};

template <class T>
concept Record = requires {
  T::Fields();
};

template <class T>
void ReadJson(const Json& json, T& out, const JsonReadOptions& options = {});
template <class T>
Json ToJson(const T& value);

template <class T>
T FromJson(const Json& json, const JsonReadOptions& options = {}) {
  T value{};
  ReadJson(json, value, options);
  return value;
}

template <class T>
T FromJsonText(std::string_view text, const JsonReadOptions& options = {}) {
  return FromJson<T>(Json::Parse(text), options);
}

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template <class E>
constexpr bool WritesEnumAsName(FieldOption option) {
  if (option == FieldOption::EnumAsName) return true;
  if constexpr (requires(E e) { WriteEnumAsName(e); })
    return WriteEnumAsName(E{});
  else
    return false;
}

template <class I>
void ReadInteger(const Json& json, I& out) {
  if constexpr (std::is_signed_v<I>) {
    int64_t v = json.AsInt64();
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
      throw JsonError(json.Dump() + " is out of range for this integer");
    out = static_cast<I>(v);
  } else {
    uint64_t v = json.AsUint64();
    if (v > std::numeric_limits<I>::max()) throw JsonError(json.Dump() + " is out of range for this integer");
    out = static_cast<I>(v);
  }
}

template <class K>
K ReadKey(const std::string& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    auto value = EnumFromText<K>(key, true);
    if (!value) throw JsonError("the key " + QuoteJson(key) + " names no member");
    return *value;
  } else if constexpr (std::is_integral_v<K>) {
    long long v;
    if (!TryParseInt(key, v)) throw JsonError("the key " + QuoteJson(key) + " is not an integer");
    return static_cast<K>(v);
  } else {
    static_assert(sizeof(K) == 0, "unsupported map key");
  }
}

template <class K>
std::string WriteKey(const K& key) {
  if constexpr (std::is_same_v<K, std::string>)
    return key;
  else if constexpr (std::is_enum_v<K>)
    return EnumToText(key);
  else
    return std::to_string(key);
}

template <class T>
void ReadValue(const Json& json, T& out, const JsonReadOptions& options);

template <class T, class F>
void ReadMember(const Json& value, T& object, const F& field, const JsonReadOptions& options) {
  if (value.IsNull() && options.IgnoreNulls) return;
  WithPath(field.Key, [&] {
    if constexpr (requires { field.Member; }) {
      ReadValue(value, object.*(field.Member), options);
    } else {
      typename F::ValueType v = field.Get(object);
      ReadValue(value, v, options);
      field.Set(object, std::move(v));
    }
  });
}

// Per record type: its fields by exact key and by lower-case key, built once.
template <class T>
class RecordIndex {
 public:
  using Reader = void (*)(const Json&, T&, const JsonReadOptions&);

  static const RecordIndex& Get() {
    static const RecordIndex index;
    return index;
  }

  int FindExact(std::string_view key) const {
    auto found = exact.find(key);
    return found == exact.end() ? -1 : found->second;
  }
  int FindIgnoreCase(std::string_view key) const {
    auto found = lower.find(ToLowerAscii(key));
    return found == lower.end() ? -1 : found->second;
  }
  Reader ReaderAt(int i) const { return readers[static_cast<size_t>(i)]; }
  size_t Count() const { return readers.size(); }

 private:
  static constexpr auto kFields = T::Fields();
  static constexpr size_t kCount = std::tuple_size_v<decltype(kFields)>;

  template <size_t I>
  static void ReadAt(const Json& value, T& object, const JsonReadOptions& options) {
    ReadMember(value, object, std::get<I>(kFields), options);
  }

  RecordIndex() { Add(std::make_index_sequence<kCount>{}); }

  template <size_t... I>
  void Add(std::index_sequence<I...>) {
    (AddOne(std::get<I>(kFields).Key, &ReadAt<I>), ...);
  }
  void AddOne(std::string_view key, Reader reader) {
    int i = static_cast<int>(readers.size());
    readers.push_back(reader);
    exact.emplace(key, i);
    lower.emplace(ToLowerAscii(key), i);
  }

  std::vector<Reader> readers;
  std::unordered_map<std::string_view, int> exact;
  std::unordered_map<std::string, int> lower;
};

template <class T>
void ReadRecord(const Json& json, T& out, const JsonReadOptions& options) {
  const auto& index = RecordIndex<T>::Get();
  const auto& members = json.AsObject();
  // Exact keys first; then members that matched nothing exactly go to a field that none has filled yet.
  constexpr size_t kSmall = 64;
  bool filledSmall[kSmall] = {};
  std::vector<bool> filledLarge(index.Count() > kSmall ? index.Count() : 0);
  auto filled = [&](int i) -> bool { return index.Count() > kSmall ? filledLarge[size_t(i)] : filledSmall[i]; };
  auto fill = [&](int i) {
    if (index.Count() > kSmall)
      filledLarge[size_t(i)] = true;
    else
      filledSmall[i] = true;
  };
  std::vector<const Json::Member*> unmatched;
  for (const auto& member : members) {
    int i = index.FindExact(member.first);
    if (i < 0) {
      unmatched.push_back(&member);
      continue;
    }
    index.ReaderAt(i)(member.second, out, options);
    fill(i);
  }
  for (const Json::Member* member : unmatched) {
    int i = index.FindIgnoreCase(member->first);
    if (i < 0 && options.RejectUnknown) throw JsonError("names no field", member->first);
    if (i < 0 || filled(i)) continue;
    index.ReaderAt(i)(member->second, out, options);
    fill(i);
  }
}

template <class T>
void ReadValue(const Json& json, T& out, const JsonReadOptions& options) {
  if constexpr (HasJsonConverter<T>) {
    JsonConverter<T>::Read(json, out, options);
  } else if constexpr (std::is_same_v<T, Json>) {
    out = json;
  } else if constexpr (IsOptional<T>::value) {
    if (json.IsNull()) {
      out.reset();
    } else {
      typename T::value_type value{};
      ReadValue(json, value, options);
      out = std::move(value);
    }
  } else if constexpr (IsSharedPtr<T>::value) {
    if (json.IsNull()) {
      out.reset();
    } else {
      auto value = std::make_shared<typename T::element_type>();
      ReadValue(json, *value, options);
      out = std::move(value);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    out = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(json, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(json.AsDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.IsNull())
      out.clear();
    else if (json.IsString())
      out = json.AsString();
    else if (json.IsNumber() || json.IsBool())
      out = json.IsBool() ? (json.AsBool() ? "True" : "False") : json.Dump();
    else
      throw JsonError("expected a string, found " + json.Describe());
  } else if constexpr (std::is_enum_v<T>) {
    if (json.IsString()) {
      auto value = EnumFromText<T>(json.AsString(), true);
      if (!value) throw JsonError(json.Describe() + " names no member");
      out = *value;
    } else {
      std::underlying_type_t<T> raw;
      ReadInteger(json, raw);
      out = static_cast<T>(raw);
    }
  } else if constexpr (std::is_same_v<T, DateTime>) {
    if (json.IsNull()) {
      out = DateTime();
    } else {
      auto parsed = DateTime::ParseIso8601(json.AsString());
      if (!parsed) throw JsonError(json.Describe() + " is not a date and time");
      out = *parsed;
    }
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (json.IsNull()) return;
    const auto& array = json.AsArray();
    out.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
      WithPath(IndexSegment(i), [&] {
        typename T::value_type element{};
        ReadValue(array[i], element, options);
        out.push_back(std::move(element));
      });
    }
  } else if constexpr (IsOrderedMap<T>::value) {
    out.clear();
    if (json.IsNull()) return;
    for (const auto& member : json.AsObject()) {
      WithPath(member.first, [&] {
        typename T::value_type::second_type element{};
        ReadValue(member.second, element, options);
        out.Set(ReadKey<typename T::value_type::first_type>(member.first), std::move(element));
      });
    }
  } else if constexpr (Record<T>) {
    if (json.IsNull()) {
      out = T{};
      return;
    }
    ReadRecord(json, out, options);
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: give it Fields() or a JsonConverter");
  }
}

template <class T>
Json WriteValue(const T& value, FieldOption option = FieldOption::None) {
  if constexpr (HasJsonConverter<T>) {
    return JsonConverter<T>::Write(value);
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    return value ? WriteValue(*value, option) : Json();
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    if (WritesEnumAsName<T>(option)) return Json(EnumToText(value));
    return Json(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return Json(value.ToIso8601());
  } else if constexpr (IsVector<T>::value) {
    Json::Array array;
    array.reserve(value.size());
    for (const auto& element : value) array.push_back(WriteValue(element, option));
    return Json(std::move(array));
  } else if constexpr (IsOrderedMap<T>::value) {
    Json::Object object;
    for (const auto& [key, element] : value) object.emplace_back(WriteKey(key), WriteValue(element, option));
    return Json(std::move(object));
  } else if constexpr (Record<T>) {
    Json::Object object;
    std::apply(
        [&](const auto&... field) {
          (object.emplace_back(std::string(field.Key), WriteValue(field.Get(value), field.Option)), ...);
        },
        T::Fields());
    return Json(std::move(object));
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: give it Fields() or a JsonConverter");
  }
}

}  // namespace detail

template <class T>
void ReadJson(const Json& json, T& out, const JsonReadOptions& options) {
  detail::ReadValue(json, out, options);
}

template <class T>
Json ToJson(const T& value) {
  return detail::WriteValue(value);
}

// Fills a record from the members of `json` and leaves the others alone (a record's reader calls this when it
// adds logic around the field table).
template <Record T>
void ReadFields(const Json& json, T& out, const JsonReadOptions& options = {}) {
  detail::ReadRecord(json, out, options);
}

template <Record T>
Json WriteFields(const T& value) {
  Json::Object object;
  std::apply(
      [&](const auto&... field) {
        (object.emplace_back(std::string(field.Key), detail::WriteValue(field.Get(value), field.Option)), ...);
      },
      T::Fields());
  return Json(std::move(object));
}

}  // namespace Orrindel
