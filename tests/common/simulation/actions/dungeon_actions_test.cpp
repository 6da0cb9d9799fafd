// What received dungeon actions do to the dungeon's wave state and which events they raise.
#include <fmt/format.h>

#include "action_fixture.h"
#include "common/data/character_definition.h"
#include "common/simulation/actions/dungeon_actions.h"

namespace Orrindel::Common {
namespace {

using DungeonActionsTest = ActionTest;

// Both ends are queued before either runs, so the second is judged against the state the first one
// left. Only the value 1 may reach the event.
TEST_F(DungeonActionsTest, OnlyTheFirstEndCounts) {
  std::vector<int> ends;
  dungeon->OnDungeonEnded.Add(Delegate<Dungeon&, int>::Of(this, [&ends](Dungeon&, int w) { ends.push_back(w); }));
  // The operation id is a literal, so the test pins the number used between peers instead of
  // following the enum.
  bridge->HandleOperation(128, DungeonEnd(dungeon, 1).Serialize());
  bridge->HandleOperation(128, DungeonEnd(dungeon, 2).Serialize());
  bridge->ExecutePendingOperations();
  EXPECT_EQ(ends, std::vector<int>{1});
  EXPECT_TRUE(dungeon->IsBattleOver());
}

// An empty payload gives no list at all, while a payload whose names are all dropped gives a list
// of size 0. Here "ally_frog" is dropped too, although a character snapshot can name it.
TEST_F(DungeonActionsTest, AJoinWithoutMonstersDiffersFromAnEmptyList) {
  std::vector<std::optional<size_t>> joins;
  dungeon->OnJoin.Add(Delegate<Dungeon&, const std::optional<DungeonJoin::MonsterList>&>::Of(
      this, [&joins](Dungeon&, const std::optional<DungeonJoin::MonsterList>& m) {
        // The size is kept as an optional, so that "no list" and "empty list" stay apart in the
        // result.
        joins.push_back(m ? std::optional<size_t>(m->size()) : std::nullopt);
      }));
  bridge->HandleOperation(130, {});
  OperationData unknown;
  unknown.SetStrings(0, {"ally_frog", "nobody"});
  bridge->HandleOperation(130, unknown);
  bridge->ExecutePendingOperations();
  EXPECT_EQ(joins, (std::vector<std::optional<size_t>>{std::nullopt, 0u}));
}

TEST_F(DungeonActionsTest, WavesAndPropertiesMoveTheWaveState) {
  std::vector<std::string> seen;
  dungeon->OnSetProperties.Add(Delegate<Dungeon&, int, int64_t>::Of(
      this, [&seen](Dungeon&, int count, int64_t end) { seen.push_back(fmt::format("props {} {}", count, end)); }));
  dungeon->OnWaveCleared.Add(Delegate<Dungeon&, int, CharacterFaction>::Of(
      this,
      [&seen](Dungeon&, int wave, CharacterFaction w) { seen.push_back(fmt::format("clear {} {}", wave, int(w))); }));
  OperationData props;
  props.SetInt(0, 3);
  // 5000000000 does not fit in 32 bits, so a narrowed end time would fail the checks below.
  props.SetLong(1, 5000000000LL);
  bridge->HandleOperation(129, props);
  bridge->HandleOperation(126, DungeonStartWave(dungeon, 2).Serialize());
  bridge->ExecutePendingOperations();
  // Starting a wave after the properties leaves the end time in place; it is the clear that resets
  // it.
  EXPECT_EQ(dungeon->EndTime, 5000000000LL);
  EXPECT_EQ(dungeon->CurrentWave, 2);

  // The cleared wave, 5, differs from the current wave, 2: the event must report the number from
  // the payload, and the current wave must go to 0 all the same.
  bridge->HandleOperation(127, DungeonClearWave(dungeon, 5, CharacterFaction::Defender).Serialize());
  bridge->ExecutePendingOperations();
  EXPECT_EQ(dungeon->CurrentWave, 0);
  EXPECT_EQ(dungeon->EndTime, 0);
  // The start of wave 2 has no entry because neither subscribed event is raised by it; the last 2
  // is the defenders' faction value.
  EXPECT_EQ(seen, (std::vector<std::string>{"props 3 5000000000", "clear 5 2"}));
}

TEST_F(DungeonActionsTest, ATeamRespawnAtSecondZeroIsTheEpochInLocalTime) {
  // Empty until the event is raised, so a respawn that was ignored because its time is 0 would be
  // caught.
  std::optional<DateTime> at;
  dungeon->OnTeamRespawnStarted.Add(Delegate<Dungeon&, CharacterFaction, DateTime>::Of(
      this, [&at](Dungeon&, CharacterFaction, DateTime t) { at = t; }));
  OperationData respawn;
  respawn.SetInt(0, kAttackers);
  respawn.SetLong(1, 0);
  bridge->HandleOperation(138, respawn);
  bridge->ExecutePendingOperations();
  ASSERT_TRUE(at);
  // The expected value goes through the same local conversion, so the test does not depend on the
  // machine's time zone.
  EXPECT_EQ(*at, DateTime::FromUnixSeconds(0).ToLocalTime());
}

TEST_F(DungeonActionsTest, BattleReadyIgnoresExtraKeysAndLootChangesNothing) {
  int ready = 0;
  dungeon->OnBattleReady.Add(Delegate<Dungeon&>::Of(this, [&ready](Dungeon&) { ++ready; }));
  OperationData extra;
  extra.SetInt(4, 1);
  bridge->HandleOperation(139, {});
  bridge->HandleOperation(139, extra);
  OperationData loot;
  // The dungeon holds no characters, so the id 42 matches nobody; the loot must still be read and
  // run without adding anything.
  loot.SetInt(0, 42);
  loot.SetDouble(1, 1);
  loot.SetDouble(2, 2);
  loot.SetString(3, std::string("{}"));
  bridge->HandleOperation(125, loot);
  bridge->ExecutePendingOperations();
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(dungeon->Characters.Count(), 0u);
}

}  // namespace
}  // namespace Orrindel::Common
