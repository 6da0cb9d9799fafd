// Typed reads of single members of an already parsed JSON object, for the hand-written readers of combat
// payloads. Errors name the member.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/error.h"
#include "base/json.h"

namespace Orrindel::Common {

class JsonUtils {
 public:
  // A missing member or a JSON null fails with JsonError.
  static int ToInteger(const Json& token, std::string_view key);
  static double ToDouble(const Json& token, std::string_view key);
  static bool ToBoolean(const Json& token, std::string_view key);
  // Nothing for a missing member or a JSON null; numbers and booleans give their text.
  static std::optional<std::string> ToString(const Json& token, std::string_view key);

  // The member's text as a member name of T, letter case exact; a text of digits is taken as the number. A
  // missing member fails with ArgumentNullError, a text that names no member with FormatError.
  template <class T>
  static T ToEnum(const Json& token, std::string_view key) {
    std::optional<std::string> text = ToString(token, key);
    if (!text) throw ArgumentNullError("value");
    std::optional<T> value = EnumFromText<T>(*text, false);
    if (!value) throw FormatError("Requested value '" + *text + "' was not found.");
    return *value;
  }
};

}  // namespace Orrindel::Common
