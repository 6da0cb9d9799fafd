// A parsed JSON value. Objects keep their members in document order, numbers keep whether they were written as
// integers, and doubles read and write exactly. Parse errors say where: the line and column of a syntax error,
// and the member path (Sheet.row.Key) of a value of the wrong kind.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/error.h"

namespace Orrindel {

// A value that is not the JSON it should be. `Path` names the member, outermost first, or is empty for a
// syntax error, whose message carries the line and column instead.
class JsonError : public FormatError {
 public:
  explicit JsonError(std::string reason, std::string path = {});

  const std::string& Reason() const { return reason; }
  const std::string& Path() const { return path; }
  // Adds an outer segment to the path: a member key or an "[index]".
  void Prepend(std::string_view segment);

 private:
  static std::string Compose(const std::string& reason, const std::string& path);
  std::string reason;
  std::string path;
};

// Runs `fn` and adds `segment` to the path of a JsonError that it throws, so that a reader that descends into a
// member or an element names where a bad value was.
template <class Fn>
void WithPath(std::string_view segment, Fn&& fn) {
  try {
    fn();
  } catch (JsonError& error) {
    error.Prepend(segment);
    throw;
  }
}

// The path segment of an array element: "[index]".
inline std::string IndexSegment(size_t index) { return "[" + std::to_string(index) + "]"; }

class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Uint, Double, String, Array, Object };
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : value(value) {}
  Json(int value) : value(static_cast<int64_t>(value)) {}
  Json(long value) : value(static_cast<int64_t>(value)) {}
  Json(long long value) : value(static_cast<int64_t>(value)) {}
  Json(unsigned value) : value(static_cast<int64_t>(value)) {}
  Json(unsigned long value) { SetUnsigned(value); }
  Json(unsigned long long value) { SetUnsigned(value); }
  Json(double value) : value(value) {}
  Json(float value) : value(static_cast<double>(value)) {}
  Json(std::string value) : value(std::move(value)) {}
  Json(std::string_view value) : value(std::string(value)) {}
  Json(const char* value) : value(std::string(value)) {}
  Json(Array value) : value(std::move(value)) {}
  Json(Object value) : value(std::move(value)) {}

  static Json MakeObject() { return Json(Object{}); }
  static Json MakeArray() { return Json(Array{}); }

  // Throws JsonError, with the line and column, for text that is not one whole JSON value in UTF-8.
  static Json Parse(std::string_view text);
  // Compact, or indented by two spaces. NaN and the infinities, which JSON lacks, are written as the strings
  // "NaN", "Infinity" and "-Infinity", which reading a double accepts.
  std::string Dump(bool pretty = false) const;

  Kind GetKind() const { return static_cast<Kind>(value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::Uint; }
  bool IsNumber() const { return IsInteger() || GetKind() == Kind::Double; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  // Typed reads; each throws JsonError naming what it found instead.
  bool AsBool() const;
  int64_t AsInt64() const;  // also an integral double; a fraction or an overflow throws
  uint64_t AsUint64() const;
  int AsInt() const;
  double AsDouble() const;  // also the strings "NaN", "Infinity" and "-Infinity"
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  Array& AsArray();
  Object& AsObject();

  // The member under exactly `key`, or null when absent or when this is not an object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // The member under `key`, or else under a key that differs only in ASCII letter case.
  const Json* FindIgnoreCase(std::string_view key) const;
  // The member, or a null value when absent.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const { return AsArray().at(index); }

  // Sets a member, replacing one of the same key in place; turns a null value into an object first.
  Json& Set(std::string key, Json member);
  // Appends to an array; turns a null value into an array first.
  Json& Push(Json element);
  size_t Size() const;  // members or elements; 0 for anything else

  // A short description of the value for error messages: its kind and, for scalars, its text.
  std::string Describe() const;

  bool operator==(const Json& other) const = default;

 private:
  void SetUnsigned(unsigned long long v) {
    if (v <= static_cast<unsigned long long>(INT64_MAX))
      value = static_cast<int64_t>(v);
    else
      value = static_cast<uint64_t>(v);
  }

  std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string, Array, Object> value;
};

// The name of a kind, for messages: "a number", "an object".
std::string_view DescribeKind(Json::Kind kind);

// JSON text of one string, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace Orrindel
