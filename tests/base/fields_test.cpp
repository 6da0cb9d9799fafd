/*
 * Exercises the mapping between C++ structs and JSON that is driven by each type's static Fields()
 * tuple. Sample gathers the supported member kinds, and the tests read it from text, write it
 * back, check error messages and merge nulls into an existing object. The enum helpers and
 * Fields() functions here are what the templates of base/fields.h work from.
 */
#include "base/fields.h"

#include <gtest/gtest.h>

namespace Orrindel {
namespace {

// Each value is a separate bit, so members can be combined.
enum class Colour : uint8_t { Red = 1, Green = 2, Blue = 4 };
// The unnamed parameter carries no data; its type alone picks the overload for this enum.
constexpr auto EnumEntries(Colour) {
  return std::array{EnumEntry{Colour::Red, "Red"}, EnumEntry{Colour::Green, "Green"}, EnumEntry{Colour::Blue, "Blue"}};
}
// Makes combined values legal: 5 is read from "Red, Blue" and 3 is written as "Red, Green".
constexpr bool IsFlagsEnum(Colour) { return true; }

struct Inner {
  int Count = 0;
  static constexpr auto Fields() { return std::tuple{Field{"Count", &Inner::Count}}; }
};

struct Base {
  std::string Id;
  static constexpr auto Fields() { return std::tuple{Field{"Id", &Base::Id}}; }
};

// JSON keys come from the Field entries, not from the member names: Scale is stored under
// "scaleAmount" and Icon under "icon".
struct Sample : Base {
  int Level = 7;
  double Scale = 1;
  std::optional<std::string> Icon;
  std::vector<int> Values;
  std::optional<std::vector<std::string>> Tags;
  Colour Flags = Colour::Red;
  Colour Named = Colour::Green;
  std::shared_ptr<Inner> Nested;
  OrderedMap<std::string, int> Amounts;
  OrderedMap<Colour, double> ByColour;
  DateTime When;
  std::string description;

  const std::string& Description() const { return description; }
  // Trims on the way in, which lets a test tell a call of the setter from a direct write to the
  // member.
  void SetDescription(const std::string& text) { description = TrimAscii(text); }

  static constexpr auto Fields() {
    using T = Sample;
    // This Fields() hides the one in Base, so the base's entries must be joined in by hand or Id
    // would be neither read nor written.
    return std::tuple_cat(
        Base::Fields(),
        std::tuple{Field{"Level", &T::Level}, Field{"scaleAmount", &T::Scale}, Field{"icon", &T::Icon},
                   Field{"Values", &T::Values}, Field{"Tags", &T::Tags}, Field{"Flags", &T::Flags},
                   Field{"Named", &T::Named, FieldOption::EnumAsName}, Field{"Nested", &T::Nested},
                   Field{"Amounts", &T::Amounts}, Field{"ByColour", &T::ByColour}, Field{"When", &T::When},
                   Property{"Description", &T::Description, &T::SetDescription}});
  }
};

TEST(Fields, ReadsExactKeysThenIgnoringCaseAndKeepsDefaults) {
  // The keys are deliberately uneven: "id" differs in case from "Id", "LEVEL" competes with
  // "Level", and "unknown" has no member and is skipped.
  auto sample = FromJsonText<Sample>(R"({"id": "sword", "LEVEL": 3, "Level": 4, "unknown": {"x": 1},
      "Tags": [], "Flags": "Red, Blue", "Named": 4, "Nested": {"count": 9}, "Amounts": {"gold": 5, "gem": 1},
      "ByColour": {"Blue": 0.5}, "When": "2026-12-29T08:30:00.25Z", "description": "  hi  "})");
  EXPECT_EQ(sample.Id, "sword");
  EXPECT_EQ(sample.Level, 4);  // the exact key wins over the case-insensitive one
  EXPECT_EQ(sample.Scale, 1);  // absent: the default stays
  EXPECT_FALSE(sample.Icon.has_value());
  ASSERT_TRUE(sample.Tags.has_value());  // present and empty differs from absent
  EXPECT_TRUE(sample.Tags->empty());
  // Red | Blue is 1 | 4 = 5, a value with no enumerator of its own.
  EXPECT_EQ(sample.Flags, static_cast<Colour>(5));
  // Reading accepts the number 4 even though this field is written by name.
  EXPECT_EQ(sample.Named, Colour::Blue);
  ASSERT_TRUE(sample.Nested);
  EXPECT_EQ(sample.Nested->Count, 9);
  // Input order is kept; a sorted map would put "gem" first.
  EXPECT_EQ(sample.Amounts.begin()->first, "gold");
  EXPECT_EQ(sample.ByColour.At(Colour::Blue), 0.5);
  EXPECT_EQ(sample.When.ToIso8601(), "2026-12-29T08:30:00.25Z");
  EXPECT_EQ(sample.Description(), "hi");  // the setter ran while reading
}

TEST(Fields, WritesAndReadsBack) {
  Sample sample;
  sample.Id = "a";
  sample.Icon = "icon";
  sample.Values = {1, 2};
  sample.Flags = static_cast<Colour>(3);
  sample.Named = Colour::Blue;
  sample.Amounts.Set("gem", 2);
  sample.ByColour.Set(Colour::Green, 1.5);
  Json json = ToJson(sample);
  EXPECT_EQ(json["Named"].AsString(), "Blue");
  // Flags lacks the EnumAsName option, so it is written as the number 3, while enum map keys are
  // written by name regardless.
  EXPECT_EQ(json["Flags"].AsInt(), 3);
  EXPECT_EQ(json["ByColour"].AsObject()[0].first, "Green");
  Sample back = FromJson<Sample>(Json::Parse(json.Dump()));
  // Sample has no equality operator, so the two objects are compared through their JSON.
  EXPECT_EQ(ToJson(back), json);
  EXPECT_EQ(EnumToText(static_cast<Colour>(3)), "Red, Green");
}

TEST(Fields, ErrorsNameTheMemberPath) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The path grows through lists and nested objects, as in Values[1] and Nested.Count. A fault at
  // the root has no path, so its message starts directly with the text.
  const Case cases[] = {
      {R"({"Values": [1, "x"]})", "Values[1]: expected an integer, found the string \"x\""},
      {R"({"Nested": {"Count": true}})", "Nested.Count: expected an integer, found true"},
      {R"({"Level": null})", "Level: expected an integer, found null"},
      {R"({"Named": "Purple"})", "Named: the string \"Purple\" names no member"},
      {R"({"Level": 1e20})", "Level: 1E+20 is not an integer"},
      {R"([1])", "expected an object, found an array"},
  };
  for (const auto& c : cases) {
    try {
      FromJsonText<Sample>(c.text);
      ADD_FAILURE() << c.text;
    } catch (const JsonError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(Fields, IgnoringNullsLeavesMembersAlone) {
  Sample sample;
  sample.Icon = "kept";
  // Reads into an object that already holds values. Without the option, the null Level would be an
  // error, as in the cases above.
  ReadJson(Json::Parse(R"({"icon": null, "Level": null})"), sample, {.IgnoreNulls = true});
  EXPECT_EQ(sample.Icon, "kept");
  EXPECT_EQ(sample.Level, 7);
  // By default a null empties an optional member.
  ReadJson(Json::Parse(R"({"icon": null})"), sample);
  EXPECT_FALSE(sample.Icon.has_value());
}

}  // namespace
}  // namespace Orrindel
