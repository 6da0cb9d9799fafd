/*
 * Looks definitions up by id in a parsed tuning document, swaps the process-wide current document
 * under them, and feeds the parser bad input. Fixture tests start with the sample document
 * installed, while the plain tests parse their own text. Parsing and installing are separate
 * steps: links between definitions are resolved in the current document, so SetCurrentTuning has
 * to run before a test follows a link. The current document is shared between tests, so one that
 * installs its own without the fixture puts nullptr back at the end.
 */
#include "common/data/tuning.h"

#include <gtest/gtest.h>

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/ranged_value.h"
#include "common/data/resource_definition.h"
#include "common/data/stat_curve.h"
#include "support/sample_tuning.h"

namespace Orrindel::Common {
namespace {

using TuningTest = Testing::SampleTuningTest;
using Testing::MessageOf;

TEST_F(TuningTest, ThrowingLookupNamesTheTypeAndTheId) {
  auto tuning = Tuning::Current();
  auto linear = Tuning::GetDefById(tuning->Curves, "linear");
  EXPECT_EQ(linear, Tuning::GetDefById(tuning->Curves, std::string("linear")));  // the same object every time
  // An unknown id and a null id raise different error types. The null case can print just the
  // definition type, since there is no id to show.
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { Tuning::GetDefById(tuning->ResourceDefinitions, "x"); }),
            "Tuning definition not found. Def Type: Orrindel.Common.ResourceDefinition, Def ID: x");
  EXPECT_EQ(MessageOf<NullReferenceError>([&] { Tuning::GetDefById(tuning->Curves, std::nullopt); }),
            "Null definition ID when attempting to access tuning definition. Def Type: Orrindel.Common.StatCurve");
  EXPECT_THROW(Tuning::GetDefById(tuning->Curves, ""), KeyNotFoundError);  // empty is an id, not a null one
}

TEST_F(TuningTest, QuietAndDirectLookupsFailTheirOwnWay) {
  auto tuning = Tuning::Current();
  EXPECT_EQ(Tuning::TryGetDefById(tuning->Curves, "x"), nullptr);
  EXPECT_EQ(Tuning::TryGetDefById(tuning->Curves, std::nullopt), nullptr);
  EXPECT_NE(Tuning::TryGetDefById(tuning->Curves, "short"), nullptr);
  // A document without "Chests": a null id is still quiet, anything else is a null reference, and the other
  // sheets work.
  auto chestless = Tuning::Parse(R"({"Resource Definitions": {"gold": {"Id": "gold"}}})");
  EXPECT_FALSE(chestless->Chests.has_value());
  EXPECT_EQ(Tuning::TryGetDefById(chestless->Chests, std::nullopt), nullptr);
  EXPECT_THROW(Tuning::TryGetDefById(chestless->Chests, "c"), NullReferenceError);
  EXPECT_THROW(Tuning::GetDefById(chestless->Chests, "c"), NullReferenceError);
  EXPECT_EQ(Tuning::GetDefById(chestless->ResourceDefinitions, "gold")->Id, "gold");

  // IndexDefById acts like a plain dictionary index: its message names the key but not the
  // definition type, and a null id is an ArgumentNullError where GetDefById raises
  // NullReferenceError.
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { Tuning::IndexDefById(tuning->Curves, "x"); }),
            "The given key 'x' was not present in the dictionary.");
  EXPECT_THROW(Tuning::IndexDefById(tuning->Curves, std::nullopt), ArgumentNullError);
}

TEST_F(TuningTest, ReplacingTheDocumentKeepsHeldDefinitionsAndRedirectsLookups) {
  // The shared pointer keeps this curve alive once its document is replaced, so the old values
  // stay readable while new lookups no longer find the id.
  auto held = Tuning::GetDefById(Tuning::Current()->Curves, "short");
  Tuning::SetCurrentTuning(Tuning::Parse(R"({"Curves": {"other": {"Values": [1]}}})"));
  EXPECT_EQ(held->ValueAtLevel(2), 0.4);
  EXPECT_THROW(Tuning::GetDefById(Tuning::Current()->Curves, "short"), KeyNotFoundError);
  EXPECT_EQ(Tuning::TryGetDefById(Tuning::Current()->Curves, "short"), nullptr);
  EXPECT_THROW(Tuning::Current()->General(), NullReferenceError);  // no general sheet in the new document
}

TEST(Tuning, ReadsSheetKeysIgnoringCaseAndSkipsUnknownOnes) {
  // A lower-case key still fills Curves, and the unknown key may hold a value of any kind, here a
  // number, without a type error. The empty General Tuning list parses too; the failure comes
  // later, when General() asks for its first row.
  auto tuning = Tuning::Parse(R"({"curves": {"a": {"Values": [2]}}, "Not A Sheet": 1, "General Tuning": []})");
  ASSERT_TRUE(tuning->Curves.has_value());
  EXPECT_EQ(Tuning::GetDefById(tuning->Curves, "a")->Values, std::vector<double>{2});
  // An empty list gives ArgumentOutOfRangeError, whereas a document without the sheet gives
  // NullReferenceError.
  EXPECT_THROW(tuning->General(), ArgumentOutOfRangeError);
  EXPECT_EQ(Tuning::CurrentTuning(), nullptr);  // reading installs nothing
  EXPECT_THROW(Tuning::Current(), NullReferenceError);
}

TEST(Tuning, ABadValueNamesItsPathAndInstallsNothing) {
  try {
    Tuning::Parse(R"({"Curves": {"a": {"Values": [1, "two"]}}})");
    FAIL() << "a string among numbers must fail";
  } catch (const JsonError& error) {
    // The path joins member names with dots and counts list elements from zero, so the second
    // element is [1].
    EXPECT_EQ(error.Path(), "Curves.a.Values[1]");
  }
  struct Case {
    std::string text;
    const char* where;
  };
  // Each case pairs a text that must be rejected with a fragment that the error message has to
  // contain.
  const Case cases[] = {
      {R"({"Curves": {"a": )", "line 1"},  // truncated
      {"{\"Curves\": {\"a\": {\"Values\": [1]}}, \"x\": \"\xC3\"}", "invalid UTF-8"},
      {"{\"Curves\": " + std::string(5000, '[') + std::string(5000, ']') + "}", "too deep"},
      {R"({"General Tuning": {"EngageRange": 1}})", "General Tuning"},  // a list sheet given an object
  };
  for (const Case& c : cases) {
    try {
      Tuning::Parse(c.text);
      // ADD_FAILURE lets the remaining cases run, unlike FAIL. The cut to 60 characters keeps the
      // case with ten thousand brackets from flooding the output.
      ADD_FAILURE() << "accepted " << c.text.substr(0, 60);
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

TEST(Tuning, IgnoringNullsKeepsConstructorDefaults) {
  const char* text = R"({"General Tuning": [{"AISkillFrequency": null, "EngageRange": 2}], "Curves": null})";
  // The null AISkillFrequency does not stop the row from being read, so EngageRange beside it
  // still arrives as 2.
  auto kept = Tuning::Parse(text, JsonReadOptions{.IgnoreNulls = true});
  EXPECT_FALSE(kept->Curves.has_value());
  EXPECT_EQ(kept->General()->EngageRange, 2);
}

TEST_F(TuningTest, GeneralIsTheFirstRowWithZeroForAbsentMembers) {
  auto general = Tuning::Current()->General();
  EXPECT_EQ(general->AutoPlayCooldown, 3);
  EXPECT_EQ(general->EngageRange, 0);  // absent: the automatic target search is off
  EXPECT_EQ(general->AISkillFrequency.Min, 1.5);
  EXPECT_EQ(general->QuestSlots, 4);
  ASSERT_EQ(general->CreateGuildResources.size(), 1u);
  EXPECT_EQ(general->CreateGuildResources[0].ResourceId(), "gold");
  EXPECT_EQ(general->CreateGuildResources[0].Quantity, 500);
  EXPECT_EQ(general->CreateGuildResources[0].Definition()->Name, "Gold");
  // The raw id list keeps all three entries; the one that is no ally drops out when
  // PolymorphDefinitions builds its list.
  EXPECT_EQ(general->PolymorphIds()->size(), 3u);
}

TEST_F(TuningTest, GeneralLinksResolveInTheCurrentDocument) {
  auto general = Tuning::Current()->General();
  const auto& shapes = general->PolymorphDefinitions();
  ASSERT_EQ(shapes.size(), 2u);  // "not_an_ally" is skipped
  EXPECT_EQ(shapes[0]->Id, "ally_frog");
  EXPECT_EQ(shapes[1]->Id, "ally_sheep");
  // Comparing addresses shows that the second call returns the stored list instead of building
  // another.
  EXPECT_EQ(&general->PolymorphDefinitions(), &shapes);
  // The two links treat an unknown id differently: DefaultAnimations gives nullptr, DefenderBuff
  // throws.
  EXPECT_EQ(general->DefaultAnimations(), nullptr);  // not an animation set
  EXPECT_THROW(general->DefenderBuff(), KeyNotFoundError);

  auto linked = Tuning::Parse(R"({"General Tuning": [{"DefenderBuff": "buff", "DefaultAnimations": "set"}],
                                  "Status Effects": {"buff": {"Id": "buff"}}, "Animation Sets": {"set": {"Id": "set"}}})");
  // Parsing alone is not enough here, because both links search the current document and not the
  // one that holds the row.
  Tuning::SetCurrentTuning(linked);
  EXPECT_NE(linked->General()->DefenderBuff(), nullptr);
  EXPECT_NE(linked->General()->DefaultAnimations(), nullptr);
  // With no ids set both links are null, even DefenderBuff, which throws for an id it cannot find.
  GeneralTuning bare;
  EXPECT_EQ(bare.DefenderBuff(), nullptr);
  EXPECT_EQ(bare.DefaultAnimations(), nullptr);
}

TEST(GeneralTuning, AFailedPolymorphListIsNotKept) {
  auto general = std::make_shared<GeneralTuning>();
  general->SetPolymorphIds(std::vector<std::string>{"ally_frog"});
  Tuning::SetCurrentTuning(Tuning::Parse("{}"));  // no ally sheet: the lookup fails
  // The throw must leave nothing stored. Otherwise the next call would return that leftover list
  // even though the ally sheet has arrived by then.
  EXPECT_THROW(general->PolymorphDefinitions(), NullReferenceError);
  Tuning::SetCurrentTuning(Tuning::Parse(R"({"Ally Definitions": {"ally_frog": {"Id": "ally_frog"}}})"));
  EXPECT_EQ(general->PolymorphDefinitions().size(), 1u);  // built anew, then kept
  // This test has no fixture to clean up after it, so it removes its document itself.
  Tuning::SetCurrentTuning(nullptr);
}

TEST_F(TuningTest, PolymorphListWithoutIdsIsEmptyAndKept) {
  GeneralTuning general;
  const auto& first = general.PolymorphDefinitions();
  EXPECT_TRUE(first.empty());
  // Setting ids does not discard a list that was already built, so they have to be in place before
  // the first call to PolymorphDefinitions.
  general.SetPolymorphIds(std::vector<std::string>{"ally_frog"});
  EXPECT_EQ(&general.PolymorphDefinitions(), &first);  // the same list, even after the ids change
  EXPECT_TRUE(general.PolymorphDefinitions().empty());
}

TEST_F(TuningTest, CurvesScaleRangedValues) {
  auto curve = Tuning::GetDefById(Tuning::Current()->Curves, "short");
  // Levels count from 1: level 1 gives 0.2 and level 2 gives 0.4. Zero and negative levels give 0,
  // and levels past the end keep the last value, so 9 also gives 0.4.
  const std::pair<int, double> levels[] = {{0, 0}, {-3, 0}, {1, 0.2}, {2, 0.4}, {9, 0.4}};
  for (auto [level, value] : levels) EXPECT_EQ(curve->ValueAtLevel(level), value) << level;
  EXPECT_EQ(Tuning::GetDefById(Tuning::Current()->Curves, "empty")->ValueAtLevel(3), 0);

  auto ranged = FromJsonText<RangedValue>(R"({"Min": 10, "Max": 20, "curve": "linear"})");
  // The results fit Min + (Max - Min) * curve value: a curve value of 0.5 at level 2 gives 10 + 10
  // * 0.5 = 15. Levels outside the curve stay at the ends, 10 and 20.
  const std::pair<int, double> scaled[] = {{0, 10}, {1, 10}, {2, 15}, {3, 20}, {8, 20}};
  for (auto [level, value] : scaled) EXPECT_EQ(ranged.ValueForLevel(level), value) << level;

  // A missing curve is an error and does not fall back to Min: no id gives NullReferenceError, an
  // unknown id KeyNotFoundError.
  RangedValue noCurve;
  EXPECT_THROW(noCurve.ValueForLevel(1), NullReferenceError);
  noCurve.SetCurveId("missing");
  EXPECT_THROW(noCurve.Curve(), KeyNotFoundError);
}

}  // namespace
}  // namespace Orrindel::Common
