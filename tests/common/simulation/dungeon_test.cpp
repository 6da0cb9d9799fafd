/*
 * Exercises a dungeon as the keeper of a battle: its instance names, the ids it hands out, the
 * characters it registers and updates, its waves and areas, and how it is torn down. Characters
 * are first instantiated, which fixes their id, and then added, after which Update runs their
 * queued actions. Removal ends that until the character is added again. Several tests hold weak
 * pointers to show that removed characters and dropped dungeons are really freed.
 */
#include <string>
#include <vector>

#include "common/data/emote_definition.h"
#include "simulation_fixture.h"

namespace Orrindel::Common {
namespace {

using DungeonTest = SimulationTest;

// A backtick parts the definition from the instance. ToInstanceId writes it even when there is no
// instance, ToString leaves it out then, and anything after a second backtick is dropped.
TEST(DungeonInstanceTest, ParsesAndWritesItsTextForm) {
  Dungeon::DungeonInstance plain("town");
  EXPECT_EQ(plain.DefinitionId, "town");
  EXPECT_FALSE(plain.InstanceId.has_value());
  EXPECT_EQ(plain.ToInstanceId(), "town`");
  EXPECT_EQ(plain.ToString(), "town");

  Dungeon::DungeonInstance named("town`room7`extra");
  EXPECT_EQ(named.InstanceId, "room7");
  EXPECT_EQ(named.ToString(), "town`room7");
  EXPECT_EQ(named, Dungeon::DungeonInstance("town`room7"));
  EXPECT_NE(named, plain);
  // A trailing separator gives an instance id that is present but empty, which is not the same as
  // having none.
  EXPECT_EQ(Dungeon::DungeonInstance("town`").InstanceId, "");
}

// The id is taken at instantiation, not on adding: the second goblin is never registered and still
// uses up 1.
TEST_F(DungeonTest, HandsOutIdsOnceEach) {
  auto first = dungeon->InstantiateCharacter(Monster("goblin"), 1, kAttackers);
  auto second = dungeon->InstantiateCharacter(Monster("goblin"), 1, kAttackers);
  EXPECT_EQ(first->Id, 0);
  EXPECT_EQ(second->Id, 1);
  dungeon->AddCharacter(first, Dungeon::AdditionReason::Spawn);
  dungeon->RemoveCharacter(first, Dungeon::RemovalReason::Death);
  // Removing id 0 does not free it for reuse. The counter moves on to 2, and the registry still
  // knows 0.
  EXPECT_EQ(dungeon->InstantiateCharacter(Monster("goblin"), 1, kAttackers)->Id, 2);
  EXPECT_TRUE(dungeon->Characters.IsIdKnown(0));
}

TEST_F(DungeonTest, AddingAndRemovingRaiseTheirEventsAndRelayTheCharactersOwn) {
  std::vector<std::string> seen;
  dungeon->OnCharacterAdded.Add(Delegate<CharacterPtr, Dungeon::AdditionReason>::Of(
      this, [&](const CharacterPtr&, Dungeon::AdditionReason) { seen.push_back("added"); }));
  dungeon->OnCharacterRemoved.Add(
      Delegate<CharacterPtr, Dungeon::RemovalReason>::Of(this, [&](const CharacterPtr& c, Dungeon::RemovalReason) {
        // Looks the character up from inside the handler, to show that it has left the registry by
        // the time the event is raised.
        seen.push_back(dungeon->Characters.Contains(c) ? "removed while registered" : "removed");
      }));
  dungeon->OnCharacterFainted.Add(
      Delegate<CharacterPtr>::Of(this, [&](const CharacterPtr&) { seen.push_back("fainted"); }));
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  goblin->OnDeath.Add(Delegate<CharacterPtr>::Of(this, [&](const CharacterPtr&) { seen.push_back("death"); }));
  goblin->Faint();
  dungeon->RemoveCharacter(goblin, Dungeon::RemovalReason::Despawn);
  dungeon->RemoveCharacter(goblin, Dungeon::RemovalReason::Despawn);  // not registered: nothing
  EXPECT_EQ(seen, (std::vector<std::string>{"added", "fainted", "death", "removed"}));
}

TEST_F(DungeonTest, ANullEmoteIsNotPassedOn) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  int emotes = 0;
  dungeon->OnCharacterEmote.Add(Listener<CharacterPtr, std::shared_ptr<EmoteDefinition>>(
      this, [&](const CharacterPtr&, const std::shared_ptr<EmoteDefinition>&) { ++emotes; }));
  goblin->Emote(nullptr);
  goblin->Emote(std::make_shared<EmoteDefinition>());
  EXPECT_EQ(emotes, 1);
}

TEST_F(DungeonTest, ARemovedCharacterIsUpdatedOnceMoreButNeverAgain) {
  // The order of adding matters: a has to be updated before b for the removal to fall in the
  // middle of the tick.
  auto a = Add("goblin", kAttackers, Vector(10, 5));
  auto b = Add("goblin", kDefenders, Vector(12, 5));
  int fired = 0;
  // In a tick of 0.1 the 0.05 entry comes due and the 0.5 entry does not. The later update of 1.0
  // would fire the second one if it had outlived the removal.
  b->QueueAction([&] { ++fired; }, 0.5);
  b->QueueAction([&] { ++fired; }, 0.05);
  a->QueueAction([&] { dungeon->RemoveCharacter(b, Dungeon::RemovalReason::Death); }, 0);
  dungeon->Update(0.1);  // a removes b; b, later in the snapshot, still runs its due entry
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(b->QueuedActionCount(), 0u);  // its queue went when the tick ended
  dungeon->Update(1.0);
  EXPECT_EQ(fired, 1);
}

// An action that captures its own character and sits in that character's queue forms a reference
// cycle. No update would ever drain the queue of a removed character, so the entry is refused
// instead of stored.
TEST_F(DungeonTest, NothingIsQueuedOnARemovedCharacterUntilItIsAddedAgain) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  dungeon->RemoveCharacter(goblin, Dungeon::RemovalReason::Death);
  // A late impact on the removed character would hold it through its own queue.
  goblin->QueueAction([goblin] {}, 0.2);
  EXPECT_EQ(goblin->QueuedActionCount(), 0u);
  std::weak_ptr<Character> gone = goblin;
  // This was the last strong reference, so expiry shows that the refused action kept none.
  goblin.reset();
  EXPECT_TRUE(gone.expired());
  auto archer = Add("archer", kAttackers, Vector(12, 5));
  dungeon->RemoveCharacter(archer, Dungeon::RemovalReason::Despawn);
  // Adding the same object again lifts the refusal, and its actions run as before.
  dungeon->AddCharacter(archer, Dungeon::AdditionReason::Exist);
  int fired = 0;
  archer->QueueAction([&] { ++fired; }, 0);
  dungeon->Update(0.1);
  EXPECT_EQ(fired, 1);
}

TEST_F(DungeonTest, EndsOnceAndCountsWaves) {
  int ended = 0;
  dungeon->OnDungeonEnded.Add(Delegate<Dungeon&, int>::Of(this, [&](Dungeon&, int) { ++ended; }));
  EXPECT_FALSE(dungeon->IsBattleOver());
  dungeon->EndDungeon(1);
  // The second call passes another value and is ignored as a whole: the event is not raised again.
  dungeon->EndDungeon(2);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(dungeon->IsBattleOver());

  dungeon->SetProperties(3, 99);
  dungeon->StartWave(2);
  EXPECT_EQ(dungeon->CurrentWave, 2);
  // Clearing a wave puts both CurrentWave and EndTime back to 0.
  dungeon->ClearWave(2, CharacterFaction::Attacker);
  EXPECT_EQ(dungeon->CurrentWave, 0);
  EXPECT_EQ(dungeon->EndTime, 0);
}

TEST_F(DungeonTest, BattleBoundsFollowTheWave) {
  EXPECT_EQ(dungeon->BattleBounds(), BoundingBox(0, 0, 20, 10));  // before the first wave: the first position
  dungeon->StartWave(1);
  EXPECT_EQ(dungeon->BattleBounds(), BoundingBox(0, 0, 20, 10));
  // By wave 5 the battle has moved one area to the right, from x 0-20 to x 20-40.
  dungeon->StartWave(5);
  EXPECT_EQ(dungeon->BattleBounds(), BoundingBox(20, 0, 40, 10));
  // This dungeon's battle area is simply its whole Bounds.
  Dungeon open("open");
  EXPECT_EQ(open.BattleBounds(), open.Bounds);
  // An unknown definition id fails in the constructor, so no half-built dungeon results.
  EXPECT_THROW(Dungeon("nowhere"), KeyNotFoundError);
}

TEST_F(DungeonTest, RandomPositionsStayInTheirAreas) {
  // The positions are random, so a single draw proves little; fifty make a stray one likely to
  // show.
  for (int i = 0; i < 50; ++i) {
    Vector near = dungeon->GetRandomPositionNear(Vector(5, 5), 1, 0, true);
    EXPECT_LE(std::abs(near.X - 5), 1);
    EXPECT_LE(std::abs(near.Y - 5), 1);
    // Outside on the right is a fixed x, 3 beyond the battle's right edge at 20.
    Vector outside = dungeon->GetRandomSpawnPosition(SpawnStyle::Outside, SpawnPosition::Right);
    EXPECT_EQ(outside.X, 23);
    Vector left = dungeon->GetRandomPosition(SpawnPosition::Left);
    EXPECT_TRUE(BoundingBox(0, 0, 5, 10).Contains(left));
    Vector pvp = dungeon->GetPVPSpawnPosition(CharacterFaction::Attacker);
    EXPECT_TRUE(BoundingBox(0.5, 0, 1, 10).Contains(pvp));
  }
}

TEST_F(DungeonTest, ATuningReplacedMidBattleLeavesCharactersTheirDefinitions) {
  auto goblin = Add("goblin", kAttackers, Vector(10, 5));
  auto foe = Add("goblin", kDefenders, Vector(11, 5));
  auto definition = goblin->Definition();
  // Parses the same fixture again, giving definitions with equal content but new addresses. The
  // pointer comparisons below can then tell whether the goblin kept its old one.
  Tuning::SetCurrentTuning(Tuning::Parse(Testing::ReadFixture("simulation_tuning.json")));
  EXPECT_EQ(goblin->Definition(), definition);
  EXPECT_NE(Monster("goblin"), definition);
  goblin->PerformAttack(
      foe, std::make_shared<AttackInfo>(5, AttackResult::Normal, true, ThreatPriority::Normal, nullptr, 0));
  dungeon->Update(0.1);
  // Combat goes on with the old definition: 100 - 5 = 95, under an unchanged maximum of 100.
  EXPECT_EQ(foe->Health, 95);
  EXPECT_EQ(goblin->HealthMax(), 100);
}

// The queued action captures a and sits in a's own queue, a cycle that reference counting cannot
// undo. Its delay of 5 never runs out here, so destroying the dungeon has to break the links.
TEST_F(DungeonTest, DroppingTheDungeonFreesCharactersThatHoldEachOther) {
  auto a = Add("goblin", kAttackers, Vector(10, 5));
  auto b = Add("goblin", kDefenders, Vector(11, 5));
  a->SetTarget(b);
  b->SetTarget(a);
  a->ApplyThreat(b, ThreatPriority::Normal);
  a->QueueAction([a, b] { a->SetTarget(b); }, 5);
  std::weak_ptr<Character> weakA = a, weakB = b;
  std::weak_ptr<Dungeon> weakDungeon = dungeon;
  // The test's own references go first; otherwise they alone would keep the characters alive.
  a.reset();
  b.reset();
  dungeon.reset();
  EXPECT_TRUE(weakDungeon.expired());
  EXPECT_TRUE(weakA.expired());
  EXPECT_TRUE(weakB.expired());
}

}  // namespace
}  // namespace Orrindel::Common
