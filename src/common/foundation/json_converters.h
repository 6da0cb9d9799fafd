// Converters and key resolvers of the JSON layer that stand apart from the field tables. The settings
// converter and the two resolvers are registered nowhere; they are kept for the formats that may want them.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/error.h"
#include "base/json.h"

namespace Orrindel::Client {
class Settings;
}

namespace Orrindel::Common {

// Claims the server settings record and converts nothing.
class SettingsJsonConverter {
 public:
  template <class T>
  static constexpr bool CanConvert() {
    return std::is_same_v<T, Client::Settings>;
  }
  [[noreturn]] static void ReadJson(const Json&) { throw NotImplementedError(); }
  [[noreturn]] static Json WriteJson() { throw NotImplementedError(); }
};

// Member names to lower-case keys with underscores between words: ItemDefinitions gives item_definitions,
// IAPId gives iap_id.
class UnderscoreKeysContractResolver {
 public:
  UnderscoreKeysContractResolver();
  std::string ResolvePropertyName(std::string_view propertyName) const;

 private:
  std::regex pattern;
};

// Keys with dashes, underscores or spaces to member names: item_definitions gives ItemDefinitions.
class UnderscoreToPropertyKeysContractResolver {
 public:
  UnderscoreToPropertyKeysContractResolver();
  std::string ResolvePropertyName(std::string_view propertyName) const;
  // Upper-cases the first character; a text of one character or none is upper-cased whole.
  static std::string CapitalizeKey(std::string_view key);

 private:
  std::regex pattern;
};

}  // namespace Orrindel::Common
