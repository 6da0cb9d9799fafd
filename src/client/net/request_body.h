// The JSON body of a POST: written once per call, with its keys in camel case unless the request asks for
// them to go out as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "client/net/request_options.h"

namespace Orrindel::Client {

// "Name" -> "name", "ID" -> "id", "IOSVersion" -> "iosVersion"; a key that does not start with an upper-case
// ASCII letter is kept.
std::string CamelCaseKey(std::string_view key);
// Compact JSON; no parameters at all give "{}". Keys of nested objects are converted too.
std::string SerializeRequestBody(const std::optional<Json>& parameters, RequestOptions options);

}  // namespace Orrindel::Client
