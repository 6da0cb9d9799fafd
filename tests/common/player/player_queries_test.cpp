/*
 * Reads players, guilds and rewards from short JSON texts and checks what their queries answer
 * against a sample tuning. The tuning in force and the clock's source are shared state behind
 * static calls, so a test that looks up definitions sets up its tuning first, and a test that
 * depends on the time pins the clock before asking. Several tests then swap in a smaller tuning or
 * change one field, and ask the same object again to see the answer move. Much of the checking is
 * at the edges: empty tables, unknown ids, exact limits and values past the end.
 */
#include <gtest/gtest.h>

#include "common/data/arena_definition.h"
#include "common/data/chest_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/guild_banner_definition.h"
#include "common/data/resource_definition.h"
#include "common/data/trainer_definition.h"
#include "common/player/timed_reward.h"
#include "player_fixture.h"

namespace Orrindel::Common {
namespace {

using Testing::SampleTuning;

// Goes through the same JSON reading as real player data, so a test writes out just the fields it
// depends on; "{}" is a valid player.
std::shared_ptr<Player> ReadPlayer(std::string_view text) { return FromJsonText<std::shared_ptr<Player>>(text); }

// Holds the clock at one moment for the length of a scope. There is a single source, so two of
// these alive together would override each other.
class FixedClock {
 public:
  explicit FixedClock(DateTime now) {
    // The lambda keeps its own copy of the time, so the source doesn't depend on the constructor's
    // argument staying alive.
    Clock::SetSource([now] { return now; });
  }
  // Sets an empty source instead of restoring an earlier one. Without this the frozen time would
  // leak into the tests that run afterwards.
  ~FixedClock() { Clock::SetSource({}); }
};

TEST(PlayerQueries, ArenaIsClampedToTheUnlockedRunFromZero) {
  SampleTuning tuning;  // arenas 0 to 3; "2" needs the feature "arena_2"
  auto player = ReadPlayer(R"({"Arena": 5})");
  // The stored 5 is cut to the end of the unbroken run of unlocked arenas: 0 and 1 are open and 2
  // is locked, so 3 is not reached although it needs no feature.
  EXPECT_EQ(player->Arena(), 1);
  // The stored number comes back here without any clamping.
  EXPECT_EQ(player->ArenaByTrophies(), 5);
  EXPECT_EQ(player->ArenaDefinition()->Id, "1");
  player->UpdateUnlockedFeatures({{"arena_2", {}}});
  // With arena 2 open the run is 0 to 3, so the stored 5 now clamps to 3. The query follows the
  // features without the arena being set again.
  EXPECT_EQ(player->Arena(), 3);
  player->SetArena(2);
  EXPECT_EQ(player->Arena(), 2);

  // A missing id ends the run just as a locked arena does: with no "2", arena 3 cannot be reached
  // and 7 becomes 1.
  auto gap = Tuning::Parse(R"({"Arenas": {"0": {"Id": "0"}, "1": {"Id": "1"}, "3": {"Id": "3"}}})");
  Tuning::SetCurrentTuning(gap);
  player->SetArena(7);
  EXPECT_EQ(player->Arena(), 1);
  Tuning::SetCurrentTuning(Tuning::Parse(R"({"Arenas": {"0": {"Id": "0", "RequireUnlockedFeature": "x"}}})"));
  // When arena 0 itself is locked the run is empty and the answer is -1, so callers must not use
  // the result as an index unchecked.
  EXPECT_EQ(player->Arena(), -1);
  Tuning::SetCurrentTuning(Tuning::Parse(R"({"Arenas": {}})"));
  // An empty table gives 0, unlike the -1 of a locked first arena.
  EXPECT_EQ(player->Arena(), 0);
}

TEST(PlayerQueries, ExperienceToNextLevelEndsWithTheProgressionTable) {
  SampleTuning tuning;  // three levels
  auto player = ReadPlayer(R"({"Level": 3, "Experience": 120})");
  EXPECT_EQ(player->ExperienceToNextLevelTotal(), 300);
  // 300 for the level less the 120 already earned.
  EXPECT_EQ(player->ExperienceToNextLevel(), 180);
  player->SetLevel(4);
  // Level 4 lies past the three rows. Both queries answer 0 rather than going negative by the 120
  // experience still held, while asking for the level's definition throws.
  EXPECT_EQ(player->ExperienceToNextLevelTotal(), 0);
  EXPECT_EQ(player->ExperienceToNextLevel(), 0);
  EXPECT_THROW(player->LevelDefinition(), ArgumentOutOfRangeError);
}

TEST(PlayerQueries, HeroWithoutLooksTakesTheFirstStarterSet) {
  SampleTuning tuning;
  auto player = ReadPlayer("{}");
  const auto& looks = player->Customizations();
  ASSERT_EQ(looks.size(), 2u);  // the unknown id is skipped
  EXPECT_EQ(looks[0]->Id, "hair_red");
  EXPECT_EQ(looks[0]->Tint->Prefix, "hair");
  EXPECT_EQ(looks[1]->Id, "face_round");
  // Compares addresses, so a second call must return the same list and not an equal copy.
  EXPECT_EQ(&player->Customizations(), &looks);  // cached

  auto blue = Tuning::GetDefById(Tuning::Current()->CharacterCustomizations, "hair_blue");
  player->UpdateCustomizations({blue});
  EXPECT_EQ(player->CustomizationIds(), (std::vector<std::string>{"hair_blue"}));
  // Pointer equality: the player hands back the definition object it was given.
  EXPECT_EQ(player->Customizations().at(0), blue);
}

TEST(PlayerQueries, RandomLooksGiveOneVisibleOptionPerCategory) {
  SampleTuning tuning;  // the only hair style is hidden
  // The picks are random, so one draw could miss a hidden option by luck; twenty make that
  // unlikely.
  for (int round = 0; round < 20; ++round) {
    auto picks = CharacterCustomization::GetRandomCustomizations();
    // A category whose options are all hidden adds no entry, not even a null one. The size is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(picks.size(), 4u);
    EXPECT_EQ(picks[0]->Category, CharacterCustomization::CustomizationCategory::HairColor);
    EXPECT_EQ(picks[1]->Category, CharacterCustomization::CustomizationCategory::SkinColor);
    EXPECT_EQ(picks[3]->Id, "beard");
    for (const auto& pick : picks) EXPECT_FALSE(pick->Hidden);
  }
  Tuning::SetCurrentTuning(Tuning::Parse(R"({"Character Customizations": {}})"));
  EXPECT_TRUE(CharacterCustomization::GetRandomCustomizations().empty());
}

TEST(PlayerQueries, StatComparisonText) {
  struct Case {
    double mine, other;
    const char* text;
  };
  // The value is rounded first, halves going to the even neighbour, and the difference is taken
  // from the rounded number. So 2.5 against 2 becomes 2 with no difference and no colour, while
  // 3.5 against 3 becomes 4 and shows +1. A zero without a difference gives an empty text.
  const Case cases[] = {
      {1234.5, 1000, "<color=green>1,234 (+234)</color>"},
      {900, 1000, "<color=red>900 (-100)</color>"},
      {1200, 1500, "<color=red>1,200 (-300)</color>"},
      {2.5, 2, "2"},
      {0.4, 0, ""},
      {3.5, 3, "<color=green>4 (+1)</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Player::FormatStatValue(c.mine, c.other), c.text) << c.mine;
}

TEST(PlayerQueries, PlayersAndGuildsAreEqualByServerId) {
  auto a = ReadPlayer(R"({"Id": 5, "Name": "A"})");
  auto b = ReadPlayer(R"({"Id": 5, "Name": "B"})");
  EXPECT_TRUE(Player::Equals(a, b));
  EXPECT_FALSE(Player::Equals(a, nullptr));
  EXPECT_EQ(a->ToString(), "Player (5): A");

  auto guild = FromJsonText<std::shared_ptr<Guild>>(R"({"Id": 0, "Name": "Other"})");
  // The id alone decides, so a guild with id 0 equals the empty guild whatever its name.
  EXPECT_TRUE(Guild::Equals(Guild::Empty(), guild));
  // Compares the returned pointers: each call gives the same instance.
  EXPECT_EQ(Guild::Empty(), Guild::Empty());
  EXPECT_EQ(Guild::Empty()->Name, "No Guild");
  // Trophies missing from the text read as -1, which keeps them apart from a real count of 0.
  EXPECT_EQ(guild->Trophies(), -1);
}

TEST(PlayerQueries, GuildBannerFallsBackToTheFirstBanner) {
  SampleTuning tuning;
  auto named = FromJsonText<std::shared_ptr<Guild>>(R"({"banner": "banner_wave"})");
  auto unknown = FromJsonText<std::shared_ptr<Guild>>(R"({"banner": "banner_gone"})");
  auto none = FromJsonText<std::shared_ptr<Guild>>(R"({})");
  EXPECT_EQ(named->Banner()->Id, "banner_wave");
  EXPECT_EQ(unknown->Banner()->Id, "banner_oak");
  EXPECT_EQ(none->Banner()->Id, "banner_oak");
  none->SetBanner(nullptr);
  // A null banner is accepted and leaves no id, even though the lookup above answered with the
  // fallback.
  EXPECT_FALSE(none->BannerId());
}

TEST(PlayerQueries, ResourcesAreCheckedInOrder) {
  SampleTuning tuning;
  auto player = ReadPlayer(R"({"Resources": {"gold": {"definitionId": "gold", "Quantity": 100}}})");
  auto costs =
      FromJsonText<std::vector<ResourceAmount>>(R"([{"Id": "gold", "Quantity": 100}, {"Id": "gem", "Quantity": 1}])");
  // The gold suffices exactly, but the player has no gem entry; a known resource that is absent
  // counts as not enough.
  EXPECT_FALSE(player->HasResources(costs));
  EXPECT_TRUE(player->HasResources(std::span(costs).first(1)));
  // No costs are always affordable.
  EXPECT_TRUE(player->HasResources({}));
  auto unknown = FromJsonText<std::vector<ResourceAmount>>(R"([{"Id": "ore", "Quantity": 1}])");
  // A resource the tuning doesn't know throws instead of answering false.
  EXPECT_THROW(player->HasResources(unknown), KeyNotFoundError);
  EXPECT_EQ((*player->Resources()->Find("gold"))->ToString(), "100");
  EXPECT_EQ(PlayerResource(1, "gold", 123456).ToString(), "123,456");
  // Equality looks at the id alone, ignoring definition and quantity.
  EXPECT_TRUE(PlayerResource(7, "gold", 1) == PlayerResource(7, "gem", 2));
}

TEST(QuestEvents, DungeonParamsTellBossDungeonsAndTheTrainer) {
  SampleTuning tuning;
  auto dungeon = [](const char* id) { return Tuning::GetDefById(Tuning::Current()->DungeonDefinitions, id); };
  auto trainer = Tuning::GetDefById(Tuning::Current()->TrainerDefinitions, "trainer_mage");
  EXPECT_EQ(Testing::Describe(QuestEvents::DungeonParams(*dungeon("cave"), trainer.get())),
            "{dungeon_id:cave type:boss trainer:trainer_mage}");
  EXPECT_EQ(Testing::Describe(QuestEvents::DungeonParams(*dungeon("meadow"), nullptr)),
            "{dungeon_id:meadow type:normal}");  // its only boss is not in the sheet
  // A null trainer leaves the key out altogether.
  EXPECT_EQ(Testing::Describe(QuestEvents::DungeonParams(*dungeon("town"), nullptr)), "{dungeon_id:town type:normal}");
  // The count is passed on with its sign.
  EXPECT_EQ(Testing::Describe(QuestEvents::CollectParams(-150)), "{count:-150}");
}

TEST(TimedRewards, GemCostIsOneGemPerStartedTenMinutes) {
  SampleTuning tuning;
  DateTime now = DateTime::FromParts(2026, 12, 29, 12, 0, 0);
  FixedClock clock(now);
  auto chest = [&](const char* definition, DateTime claimAt) {
    auto reward = FromJsonText<std::shared_ptr<TimedReward>>(
        std::string(R"({"GrantedAt": "2026-12-29T10:00:00Z", "definitionId": ")") + definition + "\"}");
    // Set after reading, so that a default time can stand for a chest whose timer hasn't been
    // started.
    reward->ClaimAt = claimAt;
    return reward;
  };
  EXPECT_EQ(chest("hour_chest", DateTime())->ClaimGemCost(), 6);  // locked: the whole timer
  EXPECT_EQ(chest("long_chest", DateTime())->ClaimGemCost(), 7);
  // 3570 seconds are 5.95 times ten minutes, rounded up to 6; one second over the hour in the next
  // case starts a seventh.
  EXPECT_EQ(chest("hour_chest", now + TimeSpan::FromSeconds(59 * 60 + 30))->ClaimGemCost(), 6);
  EXPECT_EQ(chest("hour_chest", now + TimeSpan::FromSeconds(60 * 60 + 1))->ClaimGemCost(), 7);
  auto ready = chest("hour_chest", now);
  // The limit is inclusive: a chest is ready at the very moment of its claim time.
  EXPECT_TRUE(ready->IsClaimable());
  EXPECT_EQ(ready->ClaimGemCost(), 0);

  // The claim time is two hours past, but without a grant or a definition there is no active
  // reward, so it cannot be claimed.
  auto empty = FromJsonText<std::shared_ptr<TimedReward>>(R"({"ClaimAt": "2026-12-29T10:00:00Z"})");
  EXPECT_FALSE(empty->IsActive());
  EXPECT_FALSE(empty->IsClaimable());
}

TEST(TimedRewards, ChestLooksComeFromTheArenasTableOrChest) {
  SampleTuning tuning;
  auto reward = FromJsonText<std::shared_ptr<TimedReward>>(R"({"definitionId": "hour_chest", "ArenaLevel": 0})");
  EXPECT_EQ(reward->VisualSet()->Id, "look_wood");
  reward->ArenaLevel = 1;
  EXPECT_EQ(reward->VisualSet()->Id, "look_iron");
  reward->ArenaLevel = -1;  // arena "0" still locked: the first entry
  EXPECT_EQ(reward->VisualSet()->Id, "look_wood");
  auto unknown = FromJsonText<std::shared_ptr<TimedReward>>(R"({"definitionId": "nope"})");
  // Reading an unknown definition id succeeds; the failure comes at the first query that needs the
  // definition.
  EXPECT_THROW(unknown->ClaimGemCost(), KeyNotFoundError);
}

TEST(TimedRewards, PrizeIsClaimableAtExactlyTheRequiredWins) {
  SampleTuning tuning;  // requirement 3
  FixedClock clock(DateTime::FromParts(2026, 12, 29));
  auto prize = FromJsonText<std::shared_ptr<PrizeReward>>(
      R"({"GrantedAt": "2026-12-28T00:00:00Z", "Wins": 3, "definitionId": "hour_chest"})");
  EXPECT_TRUE(prize->IsClaimable());
  EXPECT_EQ(prize->Progress(), 1.0f);
  prize->Wins = 4;
  // The wins must equal the requirement, so a fourth win makes the prize unclaimable again.
  EXPECT_FALSE(prize->IsClaimable());
  // With no grant yet, the claim time is the moment from which a prize may be granted: the 28th
  // has passed on the 29th, the 30th has not.
  auto waiting = FromJsonText<std::shared_ptr<PrizeReward>>(R"({"ClaimAt": "2026-12-28T00:00:00Z"})");
  EXPECT_TRUE(waiting->IsGrantable());
  waiting->ClaimAt = DateTime::FromParts(2026, 12, 30);
  EXPECT_FALSE(waiting->IsGrantable());
}

TEST(NewState, CardsAreNewWhenCreatedStrictlyAfterTheirCategoryWasSeen) {
  SampleTuning tuning;
  // Each category has its own time of last being seen, and cards are compared with the time of
  // their own slot's category.
  auto player = ReadPlayer(R"({
    "NewStateTracking": {"InventoryChest": "2026-12-01T00:00:00Z", "InventoryMainHand": "2026-12-10T00:00:00Z",
                         "UnlockedFeature": "2026-12-01T00:00:00Z"},
    "Inventory": [{"Id": "r", "DefinitionId": "robe_1", "CreatedAt": "2026-12-01T00:00:00.0000001Z"},
                  {"Id": "p", "DefinitionId": "pet_1", "CreatedAt": "2026-12-05T00:00:00Z"},
                  {"Id": "c", "DefinitionId": "robe_1", "CreatedAt": "2026-12-01T00:00:00Z"}],
    "Skills": [{"Id": 1, "DefinitionId": "ice_1", "CreatedAt": "2000-01-01T00:00:00Z"}],
    "unlockedFeatures": [{"FeatureId": "guilds", "CreatedAt": "2026-12-02T00:00:00Z"},
                         {"FeatureId": "class_mage", "CreatedAt": "2026-11-02T00:00:00Z"}]})");
  const auto& inventory = *player->Inventory;
  EXPECT_TRUE(player->IsNew(*inventory[0]));   // one tick after the chest time
  EXPECT_FALSE(player->IsNew(*inventory[2]));  // exactly at it
  EXPECT_FALSE(player->IsNew(*inventory[1]));  // a pet counts against the main hand
  EXPECT_TRUE(player->HasNoteworthyItems(InventorySlot::None));
  EXPECT_TRUE(player->HasNoteworthyItems(InventorySlot::Chest));
  // No head entry is tracked either, but a category without cards has nothing to report.
  EXPECT_FALSE(player->HasNoteworthyItems(InventorySlot::Head));
  EXPECT_TRUE(player->HasNewSkills());  // no skills entry: never seen
  EXPECT_FALSE(player->HasNewlyUpgradableSkills());
  EXPECT_TRUE(player->HasNewUnlockedFeatures());
  EXPECT_FALSE(player->HasNewUnlockedTrainers());  // the recent feature is no skill class's
  player->UpdateUnlockedFeatures({{"class_mage", DateTime::FromParts(2026, 12, 3)}});
  // The class feature now dates from 3 December, after the feature time of the 1st; its former
  // date of 2 November was before it.
  EXPECT_TRUE(player->HasNewUnlockedTrainers());
}

}  // namespace
}  // namespace Orrindel::Common
