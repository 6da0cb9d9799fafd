/*
 * The typed reads share one template and differ only in the result type, which decides how a
 * missing or null member is treated.
 */
#include "common/foundation/json_utils.h"

#include "base/fields.h"

namespace Orrindel::Common {
namespace {

template <class T>
T Read(const Json& token, std::string_view key) {
  T value{};
  // Converting inside WithPath ties a failure to the key, which the value alone does not carry.
  WithPath(key, [&] { ReadJson(token[key], value); });
  return value;
}

}  // namespace

int JsonUtils::ToInteger(const Json& token, std::string_view key) { return Read<int>(token, key); }

double JsonUtils::ToDouble(const Json& token, std::string_view key) { return Read<double>(token, key); }

bool JsonUtils::ToBoolean(const Json& token, std::string_view key) { return Read<bool>(token, key); }

std::optional<std::string> JsonUtils::ToString(const Json& token, std::string_view key) {
  return Read<std::optional<std::string>>(token, key);
}

}  // namespace Orrindel::Common
