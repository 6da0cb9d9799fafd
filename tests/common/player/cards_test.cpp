/*
 * Builds item and skill cards from JSON text and checks their level, cost, clone, equality and
 * update rules. Levels and costs come from the sample tuning that a SampleTuning object installs
 * for the length of a test, so a test that reads definitions declares it before touching a card.
 * Time stamps are checked on a clock the test sets by hand.
 */
#include <gtest/gtest.h>

#include "base/date_time.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "player_fixture.h"

namespace Orrindel::Common {
namespace {

using Testing::SampleTuning;

// The quantity comes in through the JSON reader, not through SetQuantity: a card with an unknown
// definition can be built here, while SetQuantity throws on it.
std::shared_ptr<Item> Card(const std::string& definition, int level, int quantity) {
  return FromJsonText<std::shared_ptr<Item>>(R"({"Id": "c", "DefinitionId": ")" + definition + R"(", "Level": )" +
                                             std::to_string(level) + R"(, "quantity": )" + std::to_string(quantity) +
                                             "}");
}

// A clock that tests move by hand.
class ManualClock {
 public:
  // The source holds this object's address, so the clock must stay where it was built while
  // installed, and the destructor takes the lambda out again.
  ManualClock() {
    Clock::SetSource([this] { return now; });
  }
  ~ManualClock() { Clock::SetSource({}); }
  DateTime now = DateTime::FromParts(2026, 12, 29, 12, 0, 0);
};

TEST(Cards, StackingTableDecidesLevelsAndCosts) {
  SampleTuning tuning;  // rare: rows 1 to 3 need 2, 4 and -1 cards
  struct Case {
    int level, quantity;
    bool canLevel, isMax;
    int cost, cardsToNext;
  };
  // Level 1 holds 1 of its 2 cards and cannot level; level 2 holds exactly its 4 and can; level 3
  // sits on the -1 row, so its 9 cards count for nothing and the cost is 0.
  const Case cases[] = {{1, 1, false, false, 50, 1}, {2, 4, true, false, 100, 0}, {3, 9, false, true, 0, 0}};
  for (const Case& c : cases) {
    auto card = Card("sword_1", c.level, c.quantity);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(card->MaxLevel(), 3);
    EXPECT_EQ(card->CanLevel(), c.canLevel);
    EXPECT_EQ(card->IsMaxLevel(), c.isMax);
    EXPECT_EQ(card->LevelUpCost(), c.cost);
  }
  EXPECT_EQ(Card("sword_1", 1, 1)->CardsToNextLevel(), 1);
  EXPECT_EQ(Card("robe_1", 1, 0)->MaxLevel(), 4);  // common runs to the -1 row
  EXPECT_EQ(Card("odd_1", 1, 0)->MaxLevel(), 1);   // a rarity the table does not know
}

TEST(Cards, MissingDefinitionOrRowFailsInsteadOfGuessing) {
  SampleTuning tuning;
  // Reading the card succeeds, and the unknown definition shows up as null. Rarity and the
  // quantity setter need the definition, so they throw.
  auto orphan = Card("no_such_item", 1, 0);
  EXPECT_EQ(orphan->Definition(), nullptr);
  EXPECT_THROW(orphan->Rarity(), NullReferenceError);
  EXPECT_THROW(orphan->SetQuantity(3), NullReferenceError);
  EXPECT_THROW(Card("robe_1", 9, 0)->LevelUpCost(), ArgumentOutOfRangeError);
  try {
    orphan->BaseDefinition();
    ADD_FAILURE();
  } catch (const VarnException& error) {
    EXPECT_STREQ(error.what(), "Item id: c with def: no_such_item has no base definition");
  }
}

TEST(Cards, QuantityStampsUpgradableOnlyWhenCrossingTheThreshold) {
  SampleTuning tuning;
  ManualClock clock;
  auto card = Card("sword_1", 1, 0);
  card->SetQuantity(1);
  EXPECT_FALSE(card->UpgradableAt.IsSet());
  card->SetQuantity(2);
  DateTime first = clock.now;
  EXPECT_EQ(card->UpgradableAt, first);
  clock.now = clock.now + TimeSpan::FromSeconds(60);
  card->SetQuantity(5);  // still levelable
  EXPECT_EQ(card->UpgradableAt, first);
  // Falling to 0 and returning to 2 crosses the level 1 threshold of 2 again, which stamps the
  // current time.
  card->SetQuantity(0);
  card->SetQuantity(2);
  EXPECT_EQ(card->UpgradableAt, clock.now);
}

TEST(Cards, CloneAtLevelEvolvesAtTheEvolutionStepAndStopsAtTheMaximum) {
  SampleTuning tuning;
  auto card = Card("sword_1", 1, 0);
  auto two = card->GetCloneAtLevel(2);
  EXPECT_EQ(two->DefinitionId, "sword_2");
  EXPECT_EQ(two->Level, 2);
  EXPECT_EQ(card->DefinitionId, "sword_1");
  // The clone stops at the rare maximum of 3, and a target of 0 still gives level 1.
  EXPECT_EQ(card->GetCloneAtLevel(10)->Level, 3);
  EXPECT_EQ(card->GetCloneAtLevel(0)->Level, 1);

  auto skill = FromJsonText<std::shared_ptr<SkillInstance>>(R"({"Id": 3, "DefinitionId": "fire_1", "Level": 1})");
  EXPECT_EQ(skill->GetCloneAtLevel(2)->DefinitionId, "fire_2");
}

TEST(Cards, EqualityFollowsServerIds) {
  auto a = FromJsonText<std::shared_ptr<Item>>(R"({"Id": "x", "Level": 1})");
  auto b = FromJsonText<std::shared_ptr<Item>>(R"({"Id": "x", "Level": 9})");
  auto unowned = std::make_shared<Item>();
  auto unowned2 = std::make_shared<Item>();
  EXPECT_TRUE(Item::Equals(a, b));
  EXPECT_TRUE(*unowned == *unowned);
  EXPECT_FALSE(*unowned == *unowned2);  // a card without an id equals only itself
  EXPECT_FALSE(Item::Equals(a, nullptr));
  EXPECT_TRUE(Item::Equals(nullptr, nullptr));
  EXPECT_EQ(a->Hash(), b->Hash());

  // Skill cards compare by id and definition together: the same id with another definition
  // differs, while another level does not matter.
  auto s1 = FromJsonText<std::shared_ptr<SkillInstance>>(R"({"Id": 3, "DefinitionId": "fire_1"})");
  auto s2 = FromJsonText<std::shared_ptr<SkillInstance>>(R"({"Id": 3, "DefinitionId": "fire_2"})");
  auto s3 = FromJsonText<std::shared_ptr<SkillInstance>>(R"({"Id": 3, "DefinitionId": "fire_1", "Level": 4})");
  EXPECT_FALSE(SkillInstance::Equals(s1, s2));
  EXPECT_TRUE(SkillInstance::Equals(s1, s3));
}

TEST(Cards, UpdateSkillTakesTheServerCopyOfTheSameCardOnly) {
  SampleTuning tuning;
  auto owned = FromJsonText<std::shared_ptr<SkillInstance>>(
      R"({"Id": 3, "DefinitionId": "fire_1", "Level": 1, "quantity": 1, "UpgradableAt": "2026-01-01T00:00:00Z"})");
  auto other = FromJsonText<std::shared_ptr<SkillInstance>>(R"({"Id": 4, "DefinitionId": "ice_1", "Level": 5})");
  EXPECT_FALSE(owned->UpdateSkill(*other));
  EXPECT_EQ(owned->Level, 1);
  auto reply = FromJsonText<std::shared_ptr<SkillInstance>>(
      R"({"Id": 3, "DefinitionId": "fire_2", "baseId": "fire_1", "Level": 2, "quantity": 0, "EquippedSlot": 2})");
  // The definition moves from fire_1 to fire_2, so the match cannot rest on SkillInstance::Equals,
  // which tells those two apart.
  EXPECT_TRUE(owned->UpdateSkill(*reply));
  EXPECT_EQ(owned->DefinitionId, "fire_2");
  EXPECT_EQ(owned->EquippedSlot, 2);
  EXPECT_EQ(owned->Quantity(), 0);
  // The reply has no UpgradableAt, and the owned stamp survives the update.
  EXPECT_EQ(owned->UpgradableAt.ToIso8601(), "2026-01-01T00:00:00Z");
}

TEST(Cards, FactoriesMakeUnownedCards) {
  SampleTuning tuning;
  auto definition = Tuning::GetDefById(Tuning::Current()->ItemDefinitions, "sword_1");
  auto generic = Item::CreateGenericItem(*definition);
  EXPECT_FALSE(generic->Id);
  EXPECT_EQ(generic->Level, 1);
  EXPECT_TRUE(generic->IsVisible);
  EXPECT_EQ(generic->PerkIds, (std::vector<std::string>{"perk_keen"}));
  auto debug = Item::CreateDebugItem("helm_1", 1, nullptr);
  EXPECT_EQ(debug->Quantity(), 1);
  EXPECT_FALSE(debug->PerkIds);

  auto skill = Tuning::GetDefById(Tuning::Current()->SkillDefinitions, "fire_2");
  auto card = SkillInstance::CreateGenericSkillInstance(*skill);
  EXPECT_EQ(card->Level, 2);
  EXPECT_EQ(card->BaseDefinitionId, "fire_1");
  // A skill id is a plain number, so an unowned skill card has 0 where an item has no id at all.
  EXPECT_EQ(card->Id, 0u);
  EXPECT_EQ(card->ToString(), "SkillInstance; Skill: fire_2");
}

}  // namespace
}  // namespace Orrindel::Common
