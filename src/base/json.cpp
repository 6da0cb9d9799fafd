#include "base/json.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <new>

#include "base/numbers.h"
#include "base/text.h"

namespace Orrindel {
namespace {

constexpr size_t kMaxDepth = 512;
constexpr size_t kInitialCapacity = size_t{64} * 1024;  // grows for larger documents

const Json& NullJson() {
  static const Json null;
  return null;
}

Json Build(simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::NULL_VALUE: return Json();
    case simdjson::dom::element_type::BOOL: return Json(bool(element.get_bool().value_unsafe()));
    case simdjson::dom::element_type::INT64: return Json(static_cast<long long>(element.get_int64().value_unsafe()));
    case simdjson::dom::element_type::UINT64:
      return Json(static_cast<unsigned long long>(element.get_uint64().value_unsafe()));
    case simdjson::dom::element_type::DOUBLE: return Json(element.get_double().value_unsafe());
    case simdjson::dom::element_type::STRING: return Json(element.get_string().value_unsafe());
    case simdjson::dom::element_type::ARRAY: {
      simdjson::dom::array array = element.get_array().value_unsafe();
      Json::Array out;
      out.reserve(array.size());
      for (simdjson::dom::element child : array) out.push_back(Build(child));
      return Json(std::move(out));
    }
    case simdjson::dom::element_type::OBJECT: {
      simdjson::dom::object object = element.get_object().value_unsafe();
      Json::Object out;
      out.reserve(object.size());
      for (auto field : object) out.emplace_back(std::string(field.key), Build(field.value));
      return Json(std::move(out));
    }
  }
  return Json();
}

// Finds where a text that the fast parser refused first goes wrong, so the error can name a line and column.
// A small iterative scanner: it never recurses, so deep nesting cannot exhaust the stack.
class SyntaxLocator {
 public:
  explicit SyntaxLocator(std::string_view text) : text(text) {}

  enum class Want { Value, KeyOrEnd, Colon, CommaOrEnd, ValueOrEnd };

  // The offset of the first fault and what it is.
  std::pair<size_t, std::string> Locate() {
    if (size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) return {bad, "invalid UTF-8"};
    std::vector<char> stack;  // '{' or '['
    Want want = Want::Value;
    bool done = false;
    while (true) {
      SkipSpace();
      if (pos >= text.size()) {
        if (done && stack.empty()) return {pos, "the text is valid JSON"};
        return {pos, "unexpected end of text"};
      }
      char c = text[pos];
      if (done && stack.empty()) return {pos, "unexpected text after the value"};
      switch (want) {
        case Want::KeyOrEnd:
          if (c == '}') {
            ++pos;
            stack.pop_back();
            want = AfterValue(stack, done);
            continue;
          }
          if (c != '"') return {pos, "expected a member name"};
          if (!SkipString()) return {pos, "unterminated or invalid string"};
          want = Want::Colon;
          continue;
        case Want::Colon:
          if (c != ':') return {pos, "expected ':'"};
          ++pos;
          want = Want::Value;
          continue;
        case Want::CommaOrEnd:
          if (c == ',') {
            ++pos;
            want = stack.back() == '{' ? Want::KeyOrEnd : Want::Value;
            if (want == Want::KeyOrEnd) {
              SkipSpace();
              if (pos < text.size() && text[pos] == '}') return {pos, "trailing comma"};
            }
            continue;
          }
          if ((c == '}' && stack.back() == '{') || (c == ']' && stack.back() == '[')) {
            ++pos;
            stack.pop_back();
            want = AfterValue(stack, done);
            continue;
          }
          return {pos, stack.back() == '{' ? "expected ',' or '}'" : "expected ',' or ']'"};
        case Want::ValueOrEnd:
          if (c == ']') {
            ++pos;
            stack.pop_back();
            want = AfterValue(stack, done);
            continue;
          }
          [[fallthrough]];
        case Want::Value:
          if (c == '{' || c == '[') {
            if (stack.size() >= kMaxDepth) return {pos, "nesting is too deep"};
            stack.push_back(c);
            ++pos;
            want = c == '{' ? Want::KeyOrEnd : Want::ValueOrEnd;
            continue;
          }
          if (c == '"') {
            if (!SkipString()) return {pos, "unterminated or invalid string"};
          } else if (!SkipScalar()) {
            return {pos, "expected a value"};
          }
          want = AfterValue(stack, done);
          continue;
      }
    }
  }

 private:
  static Want AfterValue(const std::vector<char>& stack, bool& done) {
    if (stack.empty()) done = true;
    return Want::CommaOrEnd;
  }

  void SkipSpace() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
      ++pos;
  }
  bool SkipString() {
    size_t p = pos + 1;
    while (p < text.size()) {
      unsigned char c = static_cast<unsigned char>(text[p]);
      if (c == '"') {
        pos = p + 1;
        return true;
      }
      if (c < 0x20) return pos = p, false;
      if (c == '\\') {
        if (++p >= text.size()) return pos = p, false;
        if (text[p] == 'u') {
          for (int i = 0; i < 4; ++i)
            if (++p >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[p]))) return pos = p, false;
        } else if (std::string_view("\"\\/bfnrt").find(text[p]) == std::string_view::npos) {
          return pos = p, false;
        }
      }
      ++p;
    }
    pos = p;
    return false;
  }
  bool SkipScalar() {
    for (std::string_view word : {"true", "false", "null"}) {
      if (text.substr(pos, word.size()) == word) {
        pos += word.size();
        return true;
      }
    }
    size_t start = pos;
    if (pos < text.size() && text[pos] == '-') ++pos;
    size_t digits = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos == digits) return pos = start, false;
    if (pos < text.size() && text[pos] == '.') {
      size_t fraction = ++pos;
      while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
      if (pos == fraction) return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
      ++pos;
      if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
      size_t exponent = pos;
      while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
      if (pos == exponent) return false;
    }
    return true;
  }

  std::string_view text;
  size_t pos = 0;
};

std::string LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return fmt::format("line {}, column {}", line, column);
}

void WriteNumber(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(v)) {
    out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return;
  }
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  out += text;
  // Keep a double a double when it is read back.
  if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void Write(const Json& json, std::string& out, bool pretty, int depth) {
  auto newline = [&](int d) {
    if (!pretty) return;
    out += '\n';
    out.append(static_cast<size_t>(d) * 2, ' ');
  };
  switch (json.GetKind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
    case Json::Kind::Int: out += std::to_string(json.AsInt64()); break;
    case Json::Kind::Uint: out += std::to_string(json.AsUint64()); break;
    case Json::Kind::Double: WriteNumber(out, json.AsDouble()); break;
    case Json::Kind::String: out += QuoteJson(json.AsString()); break;
    case Json::Kind::Array: {
      const auto& array = json.AsArray();
      out += '[';
      for (size_t i = 0; i < array.size(); ++i) {
        if (i) out += ',';
        newline(depth + 1);
        Write(array[i], out, pretty, depth + 1);
      }
      if (!array.empty()) newline(depth);
      out += ']';
      break;
    }
    case Json::Kind::Object: {
      const auto& object = json.AsObject();
      out += '{';
      for (size_t i = 0; i < object.size(); ++i) {
        if (i) out += ',';
        newline(depth + 1);
        out += QuoteJson(object[i].first);
        out += pretty ? ": " : ":";
        Write(object[i].second, out, pretty, depth + 1);
      }
      if (!object.empty()) newline(depth);
      out += '}';
      break;
    }
  }
}

[[noreturn]] void WrongKind(const Json& json, std::string_view wanted) {
  throw JsonError(fmt::format("expected {}, found {}", wanted, json.Describe()));
}

}  // namespace

JsonError::JsonError(std::string reason, std::string path)
    : FormatError(Compose(reason, path)), reason(std::move(reason)), path(std::move(path)) {}

std::string JsonError::Compose(const std::string& reason, const std::string& path) {
  return path.empty() ? reason : fmt::format("{}: {}", path, reason);
}

void JsonError::Prepend(std::string_view segment) {
  if (path.empty())
    path = std::string(segment);
  else if (!path.empty() && path.front() == '[')
    path = std::string(segment) + path;
  else
    path = std::string(segment) + "." + path;
  static_cast<FormatError&>(*this) = FormatError(Compose(reason, path));
}

Json Json::Parse(std::string_view text) {
  // One parser a thread: parsing runs on worker threads too, and the parser reuses its buffers.
  // The constructor's argument is the largest document, not the depth: the depth is set by allocating.
  thread_local simdjson::dom::parser parser = [] {
    simdjson::dom::parser made;
    if (made.allocate(kInitialCapacity, kMaxDepth) != simdjson::SUCCESS) throw std::bad_alloc();
    return made;
  }();
  simdjson::padded_string padded(text);
  simdjson::dom::element root;
  auto error = parser.parse(padded).get(root);
  if (error) {
    auto [offset, reason] = SyntaxLocator(text).Locate();
    if (error == simdjson::DEPTH_ERROR) reason = "nesting is too deep";
    if (reason == "the text is valid JSON") reason = simdjson::error_message(error);
    throw JsonError(fmt::format("{} at {}", reason, LineAndColumn(text, offset)));
  }
  return Build(root);
}

std::string Json::Dump(bool pretty) const {
  std::string out;
  Write(*this, out, pretty, 0);
  return out;
}

bool Json::AsBool() const {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  WrongKind(*this, "true or false");
}

int64_t Json::AsInt64() const {
  switch (GetKind()) {
    case Kind::Int: return std::get<int64_t>(value);
    case Kind::Uint: throw JsonError(fmt::format("{} is too large for an integer", std::get<uint64_t>(value)));
    case Kind::Double: {
      double d = std::get<double>(value);
      if (d != std::trunc(d) || !(std::abs(d) < 9.2e18))
        throw JsonError(fmt::format("{} is not an integer", DoubleToText(d)));
      return static_cast<int64_t>(d);
    }
    default: WrongKind(*this, "an integer");
  }
}

uint64_t Json::AsUint64() const {
  if (auto* u = std::get_if<uint64_t>(&value)) return *u;
  int64_t v = AsInt64();
  if (v < 0) throw JsonError(fmt::format("{} is negative", v));
  return static_cast<uint64_t>(v);
}

int Json::AsInt() const {
  int64_t v = AsInt64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw JsonError(fmt::format("{} is out of range for a 32-bit integer", v));
  return static_cast<int>(v);
}

double Json::AsDouble() const {
  switch (GetKind()) {
    case Kind::Int: return static_cast<double>(std::get<int64_t>(value));
    case Kind::Uint: return static_cast<double>(std::get<uint64_t>(value));
    case Kind::Double: return std::get<double>(value);
    case Kind::String: {
      const auto& s = std::get<std::string>(value);
      double d;
      if ((s == "NaN" || s == "Infinity" || s == "-Infinity") && TryParseDouble(s, d)) return d;
      WrongKind(*this, "a number");
    }
    default: WrongKind(*this, "a number");
  }
}

const std::string& Json::AsString() const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  WrongKind(*this, "a string");
}

const Json::Array& Json::AsArray() const {
  if (auto* a = std::get_if<Array>(&value)) return *a;
  WrongKind(*this, "an array");
}
Json::Array& Json::AsArray() {
  if (auto* a = std::get_if<Array>(&value)) return *a;
  WrongKind(*this, "an array");
}
const Json::Object& Json::AsObject() const {
  if (auto* o = std::get_if<Object>(&value)) return *o;
  WrongKind(*this, "an object");
}
Json::Object& Json::AsObject() {
  if (auto* o = std::get_if<Object>(&value)) return *o;
  WrongKind(*this, "an object");
}

const Json* Json::Find(std::string_view key) const {
  auto* object = std::get_if<Object>(&value);
  if (!object) return nullptr;
  for (const auto& member : *object)
    if (member.first == key) return &member.second;
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json* Json::FindIgnoreCase(std::string_view key) const {
  if (const Json* exact = Find(key)) return exact;
  auto* object = std::get_if<Object>(&value);
  if (!object) return nullptr;
  for (const auto& member : *object)
    if (EqualsIgnoreAsciiCase(member.first, key)) return &member.second;
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  return member ? *member : NullJson();
}

Json& Json::Set(std::string key, Json member) {
  if (IsNull()) value = Object{};
  if (Json* existing = Find(key)) return *existing = std::move(member);
  return AsObject().emplace_back(std::move(key), std::move(member)).second;
}

Json& Json::Push(Json element) {
  if (IsNull()) value = Array{};
  return AsArray().emplace_back(std::move(element));
}

size_t Json::Size() const {
  if (auto* a = std::get_if<Array>(&value)) return a->size();
  if (auto* o = std::get_if<Object>(&value)) return o->size();
  return 0;
}

std::string Json::Describe() const {
  switch (GetKind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return AsBool() ? "true" : "false";
    case Kind::Int:
    case Kind::Uint:
    case Kind::Double: return "the number " + Dump();
    case Kind::String: {
      std::string text = AsString();
      constexpr size_t kShown = 40;
      if (text.size() > kShown) text = Utf8Prefix(text, kShown) + "...";
      return "the string " + QuoteJson(text);
    }
    default: return std::string(DescribeKind(GetKind()));
  }
}

std::string_view DescribeKind(Json::Kind kind) {
  switch (kind) {
    case Json::Kind::Null: return "null";
    case Json::Kind::Bool: return "a boolean";
    case Json::Kind::Int:
    case Json::Kind::Uint:
    case Json::Kind::Double: return "a number";
    case Json::Kind::String: return "a string";
    case Json::Kind::Array: return "an array";
    case Json::Kind::Object: return "an object";
  }
  return "a value";
}

std::string QuoteJson(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += ch;
    }
  }
  out += '"';
  return out;
}

}  // namespace Orrindel
