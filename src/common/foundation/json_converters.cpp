/*
 * Renames keys by regular expression, in opposite directions; each resolver compiles its pattern
 * once, on construction.
 */
#include "common/foundation/json_converters.h"

#include "base/text.h"

namespace Orrindel::Common {

UnderscoreKeysContractResolver::UnderscoreKeysContractResolver() : pattern("([A-Z])([A-Z][a-z])|([a-z0-9])([A-Z])") {}

std::string UnderscoreKeysContractResolver::ResolvePropertyName(std::string_view propertyName) const {
  std::string name(propertyName);
  // Groups of the alternative that did not match expand to nothing: in IAPId, P and Id match,
  // giving IAP_Id before lower-casing.
  return ToLowerAscii(std::regex_replace(name, pattern, "$1$3_$2$4"));
}

UnderscoreToPropertyKeysContractResolver::UnderscoreToPropertyKeysContractResolver() : pattern(R"([\-_\s]+(.)?)") {}

std::string UnderscoreToPropertyKeysContractResolver::ResolvePropertyName(std::string_view propertyName) const {
  std::string name(propertyName);
  std::string result;
  auto last = name.cbegin();
  for (std::sregex_iterator match(name.cbegin(), name.cend(), pattern), end; match != end; ++match) {
    result.append(last, (*match)[0].first);
    // Separators at the end of the key leave group 1 unmatched and are simply dropped.
    if ((*match)[1].matched) result += ToUpperAscii((*match)[1].str());
    last = (*match)[0].second;
  }
  result.append(last, name.cend());
  // item_definitions has become itemDefinitions by now; no separator precedes the first word, so
  // it is capitalized here.
  return CapitalizeKey(result);
}

std::string UnderscoreToPropertyKeysContractResolver::CapitalizeKey(std::string_view key) {
  if (key.size() <= 1) return ToUpperAscii(key);
  return ToUpperAscii(key.substr(0, 1)) + std::string(key.substr(1));
}

}  // namespace Orrindel::Common
