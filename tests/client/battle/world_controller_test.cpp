// The world controller as a battle uses it: views for the characters that come and go, the local character,
// kills and their loot, teleports and tear-down.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "client/battle/battle_ui.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/player_input.h"
#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/foundation/random_utils.h"
#include "common/player/loot_result.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::CharacterFaction;
using Common::Dungeon;
// The character helpers and InstantiateCharacter are handed the faction as a plain int, while the
// DungeonController takes the enum, so the casts are made once here.
constexpr int kAttacker = static_cast<int>(CharacterFaction::Attacker);
constexpr int kDefender = static_cast<int>(CharacterFaction::Defender);

// Names of the global events sent while it lives.
struct EventLog {
  // Each listener captures this, so a log has to stay where it was built. The loop reads
  // this->names because the parameter of the same name hides the member and has already been moved
  // from.
  explicit EventLog(std::vector<std::string> names) : names(std::move(names)) {
    for (const auto& name : this->names)
      Common::GlobalEventManager::Instance().AddListener(
          name, Common::EventManager::HandleEventDelegate::Of(
                    this, [this](std::string_view n, Object*, const std::any&) { heard.emplace_back(n); }));
  }
  // The callback added in the constructor cannot be rebuilt here, so an empty one is passed: only
  // the event name and the owner can identify the listener. A listener left behind would write
  // into a dead log.
  ~EventLog() {
    for (const auto& name : names)
      Common::GlobalEventManager::Instance().RemoveListener(name,
                                                            Common::EventManager::HandleEventDelegate::Of(this, {}));
  }
  // heard keeps arrival order and repeats, so comparing it whole checks which events came, how
  // often and in what sequence.
  std::vector<std::string> names, heard;
};

// Tests enter a dungeon through Enter, then change its characters through the helpers or the
// dungeon itself. The controller's reaction is read from its views, the calls the fixture recorded
// and the global events.
class WorldControllerTest : public BattleFixture {
 protected:
  // The dungeon must exist before the controller that is built on it, and one step has to pass
  // before the room is expected to be loaded. The check is an EXPECT because gtest's ASSERT macros
  // cannot be used in a function that returns a value.
  std::unique_ptr<DungeonController> Enter(const std::string& id) {
    MakeDungeon(id);
    auto controller = std::make_unique<DungeonController>(dungeon, CharacterFaction::Attacker);
    Step();
    EXPECT_TRUE(controller->IsLoaded());
    return controller;
  }
};

// One monster and one hero stand on each side, so that template and facing can be told apart by
// kind and by faction.
TEST_F(WorldControllerTest, ChoosesTheViewTemplateAndTheFacingOfEachCharacter) {
  auto controller = Enter("golem_lair");
  auto golem = AddMonster("golem", kDefender, {20, 2});
  auto slime = AddMonster("slime", kAttacker, {10, 2});
  auto defenderHero = AddHero(3, kDefender, {12, 2}, "Rival");
  auto attackerHero = AddHero(4, kAttacker, {8, 2}, "Friend");
  // Only the golem uses the boss template; the slime and the two heroes share the ordinary one,
  // which makes three.
  EXPECT_EQ(spawnedTemplates["boss_wrapper"], 1);
  EXPECT_EQ(spawnedTemplates["character_wrapper"], 3);
  EXPECT_TRUE(ViewOf(golem)->IsFacingLeft());   // a Defender without FaceLeft
  EXPECT_FALSE(ViewOf(slime)->IsFacingLeft());  // an Attacker monster
  EXPECT_TRUE(ViewOf(defenderHero)->IsFacingLeft());
  EXPECT_FALSE(ViewOf(attackerHero)->IsFacingLeft());
  for (const auto& c : {golem, slime, defenderHero, attackerHero})
    EXPECT_EQ(controller->GetCharacterView(*c), ViewOf(c));
}

TEST_F(WorldControllerTest, OnlyNewArrivalsPlayTheSpawnAppearance) {
  auto controller = Enter("golem_lair");
  // Builds the golem by hand instead of through AddMonster, because the reason given to
  // AddCharacter is what this test varies.
  auto golem = [&](Dungeon::AdditionReason reason, double x) {
    auto definition = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, "golem");
    auto c = dungeon->InstantiateCharacter(definition, 1, kDefender);
    c->Activate();  // past its entrance
    c->SetInitialPosition({x, 2});
    dungeon->AddCharacter(c, reason);
  };
  golem(Dungeon::AdditionReason::Exist, 20);
  EXPECT_TRUE(bossNames.empty()) << "a boss that was already there is not announced";
  golem(Dungeon::AdditionReason::Spawn, 22);
  // The count is taken over both golems: 0 after the one that already existed, exactly 1 after the
  // spawned one.
  EXPECT_EQ(bossNames.size(), 1u);
}

TEST_F(WorldControllerTest, TheOwnCharacterBecomesControllable) {
  // The log is made before the room, so an event sent during loading or for the other hero would
  // be caught too and break the exact comparison below.
  EventLog log({WorldController::PlayerCharacterSet});
  auto controller = Enter("meadow_path");
  // This hero shares the local player's faction and differs by actor id, so faction alone must not
  // make a character controllable.
  auto other = AddHero(3, kAttacker, {6, 2}, "Friend");
  EXPECT_EQ(ai, nullptr) << "another actor's hero is not ours";
  auto hero = AddHero(dungeon->ActorId, kAttacker, {4, 2});
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->Owner(), hero);
  EXPECT_EQ(WorldServices::Current().LocalCharacter, hero);
  EXPECT_EQ(RingOf(ViewOf(hero)), "player");
  EXPECT_EQ(RingOf(ViewOf(other)), "none");
  // Comparing the whole list also fixes the order, music before combat-ready, and shows that the
  // friend's arrival did not trigger either a second time.
  EXPECT_EQ(calls, std::vector<std::string>({"music music_battle", "combat-ready"}));
  EXPECT_EQ(log.heard, std::vector<std::string>({WorldController::PlayerCharacterSet}));
  auto* input = app.GetScene().FindFirst<PlayerInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->Initialized());
  EXPECT_NE(input->Cursor(), nullptr);
  auto* follow = Camera().Find<CameraFollowCharacter>();
  EXPECT_TRUE(follow->Enabled());
  EXPECT_EQ(follow->Target(), ViewOf(hero));
}

TEST_F(WorldControllerTest, EnemyDeathsAreKillsAndNothingElseIs) {
  EventLog log({"dungeon.kill", "pvp.kill_player"});
  auto controller = Enter("tutorial_intro");  // no kill loot here
  // The local hero has to be in the room first: without it kills are not reported at all, as the
  // late-join test below shows.
  auto hero = AddHero(dungeon->ActorId, kAttacker, {4, 2});
  auto friendHero = AddHero(3, kAttacker, {5, 2}, "Friend");
  auto enemy = AddMonster("slime", kDefender, {10, 2});
  auto leaving = AddMonster("slime", kDefender, {11, 2});
  // Handles turn false once their view is destroyed, so they are taken while both views still
  // exist and can be asked safely afterwards.
  Platform::Handle<CharacterView> dying = Platform::HandleOf(ViewOf(enemy)), gone = Platform::HandleOf(ViewOf(leaving));
  dungeon->RemoveCharacter(enemy, Dungeon::RemovalReason::Death);
  dungeon->RemoveCharacter(leaving, Dungeon::RemovalReason::Despawn);
  dungeon->RemoveCharacter(friendHero, Dungeon::RemovalReason::Death);
  dungeon->CharacterFainted(AddMonster("goblin", kDefender, {12, 2}));
  dungeon->CharacterFainted(friendHero);
  // Five removals and faints lead to two events. An extra event for the despawn, or for the
  // friend's death or faint, would make the list longer and fail here.
  EXPECT_EQ(log.heard, std::vector<std::string>({"dungeon.kill", "pvp.kill_player"}));
  EXPECT_TRUE(dying) << "a death plays before the view goes";
  EXPECT_FALSE(gone) << "a despawn goes at once";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "loot"), 0) << "a chance of 0 draws nothing";
  // The controller forgets a dead character at once, although the handle above shows its view
  // still playing the death.
  EXPECT_EQ(controller->GetCharacterView(*enemy), nullptr);
  // Five views were made and three characters removed, which leaves the local hero and the goblin:
  // fainting does not take a view away.
  EXPECT_EQ(controller->CharacterViews().size(), 2u);
  EXPECT_TRUE(app.WaitUntil([&] { return !dying; }, 600)) << "the dead view goes after its death";
}

TEST_F(WorldControllerTest, ARoomJoinedLateSendsNoKillsUntilItsOwnCharacterArrives) {
  EventLog log({"dungeon.kill", "pvp.kill_player"});
  auto controller = Enter("meadow_path");
  // With a chance of 1 a counted kill would be sure to draw loot, so the absence of a loot call
  // can only come from the missing local character.
  dungeon->Definition()->KillLootChance = 1;
  auto enemy = AddMonster("slime", kDefender, {10, 2});
  dungeon->RemoveCharacter(enemy, Dungeon::RemovalReason::Death);
  dungeon->CharacterFainted(AddMonster("goblin", kDefender, {12, 2}));
  dungeon->Definition()->KillLootChance = 0.1;
  EXPECT_TRUE(log.heard.empty());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "loot"), 0);
  EXPECT_EQ(controller->GetCharacterView(*enemy), nullptr) << "views still follow the room";
}

// Tests both sides of the boundary. The random generator is seeded, the coming draw is read, and
// the chance is placed at, just below or above that draw.
TEST_F(WorldControllerTest, AKillRollsLootWhenTheDrawDoesNotExceedTheChance) {
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  // A reference into the definition, so that each assignment in the loop changes the chance the
  // room itself uses. The saved value is put back at the end.
  auto& chance = dungeon->Definition()->KillLootChance;
  double saved = chance;
  struct Case {
    double chance;
    double drawOffset;  // the chance minus the draw
    bool rolls;
  };
  // For non-zero cases the first number only marks that a chance exists; the real one is the draw
  // plus the offset. Offset 0 makes them equal and still rolls, -1e-9 puts the chance just under
  // the draw and does not. The -1 of the zero case is never used.
  for (Case c : {Case{0, -1, false}, Case{0.5, 0, true}, Case{0.5, -1e-9, false}, Case{0.5, 0.1, true}}) {
    Common::RandomUtils::Seed(99);
    double draw = Common::RandomUtils::GetDouble();
    chance = c.chance == 0 ? 0 : draw + c.drawOffset;
    auto victim = AddMonster("slime", kDefender, {10, 2});
    calls.clear();
    // Seeding again makes the removal see the draw read above. It comes after AddMonster, so
    // random numbers used while creating the victim cannot shift the sequence.
    Common::RandomUtils::Seed(99);
    dungeon->RemoveCharacter(victim, Dungeon::RemovalReason::Death);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "loot"), c.rolls ? 1 : 0) << "chance " << chance;
  }
  chance = saved;
}

TEST_F(WorldControllerTest, KillLootIsGrantedToThePlayerEvenWhenTheReplyComesAfterTheRoomIsLeft) {
  player->SetLevel(1);
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  dungeon->Definition()->KillLootChance = 1;
  // The hook hands out a copy of this promise while the test keeps its own and resolves it later,
  // so this relies on copies sharing one state.
  Promise<WorldServices::LootList> reply;
  lootReply = [reply] { return reply; };
  dungeon->RemoveCharacter(AddMonster("slime", kDefender, {10, 2}), Dungeon::RemovalReason::Death);
  dungeon->Definition()->KillLootChance = 0.1;
  // The request is already open when the controller is destroyed and freed, so whatever handles
  // the reply must not depend on the controller.
  controller->Destroy();
  controller.reset();
  auto experience = std::make_shared<Common::LootResult>();
  experience->Type = Common::LootType::Experience;
  experience->Level = 3;
  experience->NewExperience = 40;
  // The numbers agree with each other: the player starts at level 1, and two levels gained make
  // the 3 checked below.
  experience->TimesLeveledUp = 2;
  reply.Resolve(WorldServices::LootList{experience});
  EXPECT_EQ(player->Level(), 3);
  EXPECT_EQ(player->Experience(), 40);
}

TEST_F(WorldControllerTest, TeleportingPlaysAnotherAreasMusicButNotTheRoomsOwnAgain) {
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  // Drops the music and combat-ready calls made when the hero arrived, leaving only what the
  // teleports cause.
  calls.clear();
  controller->TeleportToArea("town_hall", std::nullopt, nullptr);
  controller->TeleportToArea("goblin_camp", Common::Vector(7, 1), nullptr);  // same music as the room's own
  EXPECT_EQ(calls, std::vector<std::string>({"music music_town"}));
  // Without a position the hero goes to the area's own point, 30.0 2.2; a given position, 7 and 1,
  // is used as it is.
  EXPECT_EQ(ai->commands, std::vector<std::string>({"teleport 30.0 2.2", "teleport 7.0 1.0"}));
  EXPECT_EQ(dungeon->Bounds.Max.X, 50);
  EXPECT_THROW(controller->TeleportToArea("nowhere", std::nullopt, nullptr), KeyNotFoundError);
}

TEST_F(WorldControllerTest, TearDownLeavesNothingOfTheRoomBehind) {
  auto controller = Enter("meadow_path");
  auto hero = AddHero(dungeon->ActorId, kAttacker, {4, 2});
  AddMonster("slime", kDefender, {10, 2});
  Platform::Handle<Platform::Node> root = Platform::HandleOf(&controller->Root());
  // The input is fetched before the tear-down and read after it: it is not part of the room's
  // tree, so it is reset rather than destroyed.
  auto* input = app.GetScene().FindFirst<PlayerInput>();
  controller->Destroy();
  EXPECT_FALSE(root);
  EXPECT_EQ(dungeon->Characters.Count(), 0u);
  EXPECT_FALSE(input->Initialized());
  EXPECT_EQ(input->Cursor(), nullptr);
  EXPECT_FALSE(Camera().Find<CameraFollowCharacter>()->Enabled());
  EXPECT_EQ(controller->UI(), nullptr);
  EXPECT_EQ(WorldServices::Current().LocalCharacter, hero) << "the local character outlives the room";
  // Views are looked for only after another step, which gives removals that wait for the frame's
  // end time to finish.
  Step();
  EXPECT_TRUE(app.GetScene().FindAll<CharacterView>(true).empty());
}

}  // namespace
}  // namespace Orrindel::Client::Testing
