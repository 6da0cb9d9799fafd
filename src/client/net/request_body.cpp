/*
 * Builds the JSON text of a request body. SerializeRequestBody dumps the parameters as they stand
 * or dumps a copy that ConvertKeys rebuilds level by level, arrays included, renaming object keys
 * through CamelCaseKey.
 */
#include "client/net/request_body.h"

namespace Orrindel::Client {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

Json ConvertKeys(const Json& value) {
  if (value.IsObject()) {
    Json out = Json::MakeObject();
    for (const auto& [key, member] : value.AsObject()) out.Set(CamelCaseKey(key), ConvertKeys(member));
    return out;
  }
  if (value.IsArray()) {
    Json out = Json::MakeArray();
    for (const Json& element : value.AsArray()) out.Push(ConvertKeys(element));
    return out;
  }
  return value;
}

}  // namespace

std::string CamelCaseKey(std::string_view key) {
  std::string out(key);
  if (out.empty() || !IsUpper(out[0])) return out;
  for (size_t i = 0; i < out.size(); ++i) {
    // A single leading capital ends here. Digits and underscores also end a run of capitals below,
    // so "ID2" becomes "iD2".
    if (i == 1 && !IsUpper(out[i])) break;
    // Inside a run of capitals the last one starts the next word and keeps its case.
    if (i > 0 && i + 1 < out.size() && !IsUpper(out[i + 1])) break;
    out[i] = Lower(out[i]);
  }
  return out;
}

std::string SerializeRequestBody(const std::optional<Json>& parameters, RequestOptions options) {
  // An explicit JSON null counts as no parameters, whichever formatting option is set.
  if (!parameters || parameters->IsNull()) return "{}";
  if (HasOption(options, RequestOptions::PreserveParameterFormatting)) return parameters->Dump();
  return ConvertKeys(*parameters).Dump();
}

}  // namespace Orrindel::Client
