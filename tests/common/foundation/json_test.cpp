/*
 * Reads typed members out of a JSON token, converts names between property and key style, and
 * checks that the settings converter refuses both directions. A missing or null string is an
 * ordinary nullopt, while a missing number or enum is an error, so callers have to know which
 * members are required.
 */
#include <gtest/gtest.h>

#include "common/foundation/json_converters.h"
#include "common/foundation/json_utils.h"

namespace Orrindel::Common {
namespace {

enum class Outcome { Hit = 0, Miss = 1 };
// The unnamed parameter serves to select this overload by enum type; the entries tie each value to
// the name it is read from.
constexpr auto EnumEntries(Outcome) {
  return std::array{EnumEntry{Outcome::Hit, "Hit"}, EnumEntry{Outcome::Miss, "Miss"}};
}

TEST(JsonUtils, ReadsTypedMembersAndNamesTheMissingOnes) {
  Json token = Json::Parse(R"({"n": 3, "d": 0.1, "b": true, "s": "x", "z": null, "e": "Miss", "digits": "1",
                               "lower": "miss"})");
  EXPECT_EQ(JsonUtils::ToInteger(token, "n"), 3);
  EXPECT_EQ(JsonUtils::ToDouble(token, "d"), 0.1);
  EXPECT_TRUE(JsonUtils::ToBoolean(token, "b"));
  EXPECT_EQ(JsonUtils::ToString(token, "s"), "x");
  EXPECT_EQ(JsonUtils::ToString(token, "missing"), std::nullopt);
  EXPECT_EQ(JsonUtils::ToString(token, "z"), std::nullopt);
  EXPECT_EQ(JsonUtils::ToEnum<Outcome>(token, "e"), Outcome::Miss);
  // A string of digits is read as the numeric value, so "1" gives Miss.
  EXPECT_EQ(JsonUtils::ToEnum<Outcome>(token, "digits"), Outcome::Miss);

  try {
    JsonUtils::ToInteger(token, "missing");
    FAIL() << "a missing integer must fail";
  } catch (const JsonError& error) {
    EXPECT_EQ(error.Path(), "missing");
  }
  EXPECT_THROW(JsonUtils::ToDouble(token, "z"), JsonError);
  // A missing enum raises ArgumentNullError and not JsonError, so a handler for JsonError alone
  // does not catch it.
  EXPECT_THROW(JsonUtils::ToEnum<Outcome>(token, "missing"), ArgumentNullError);
  EXPECT_THROW(JsonUtils::ToEnum<Outcome>(token, "lower"), FormatError);  // letter case must match
}

TEST(ContractResolvers, MapNamesAndKeysBothWays) {
  UnderscoreKeysContractResolver toKeys;
  EXPECT_EQ(toKeys.ResolvePropertyName("ItemDefinitions"), "item_definitions");
  // A run of capitals counts as one word up to the capital that begins the next, so IAPId splits
  // into iap and id. A digit stays with the word before it, as in level2_boss.
  EXPECT_EQ(toKeys.ResolvePropertyName("IAPId"), "iap_id");
  EXPECT_EQ(toKeys.ResolvePropertyName("IAPServerUrl"), "iap_server_url");
  EXPECT_EQ(toKeys.ResolvePropertyName("Level2Boss"), "level2_boss");

  UnderscoreToPropertyKeysContractResolver toNames;
  EXPECT_EQ(toNames.ResolvePropertyName("item_definitions"), "ItemDefinitions");
  EXPECT_EQ(toNames.ResolvePropertyName("quest-slots"), "QuestSlots");
  // Separators are dropped and the letter after them is raised, so a trailing or doubled separator
  // adds nothing to the name.
  EXPECT_EQ(toNames.ResolvePropertyName("name_"), "Name");
  EXPECT_EQ(toNames.ResolvePropertyName("a"), "A");
  EXPECT_EQ(toNames.ResolvePropertyName("two  words"), "TwoWords");
}

TEST(SettingsJsonConverter, ClaimsOnlyTheSettingsAndConvertsNothing) {
  EXPECT_FALSE(SettingsJsonConverter::CanConvert<int>());
  EXPECT_THROW(SettingsJsonConverter::ReadJson(Json()), NotImplementedError);
  EXPECT_THROW(SettingsJsonConverter::WriteJson(), NotImplementedError);
}

}  // namespace
}  // namespace Orrindel::Common
