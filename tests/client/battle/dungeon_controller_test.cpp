// The battle controller: the HUD, the monsters' warm-up, skill areas, target rings, join events and the end of
// the battle down to the summary and the return to the town.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "client/battle/battle_ui.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/effects/death_effect.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/skill_area_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/simulation/skill_area.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::CharacterFaction;
using Common::Dungeon;
// Characters, skill areas and EndDungeon take the side as a plain int; for EndDungeon it is the
// side that won.
constexpr int kAttacker = static_cast<int>(CharacterFaction::Attacker);
constexpr int kDefender = static_cast<int>(CharacterFaction::Defender);

// Replaces the services around a battle with recorders. Service calls go to calls and global
// events to events, and the end of a battle passes through promises that the test holds, so each
// stage stands still until the test resolves it and the state in between can be checked.
class DungeonControllerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    auto& services = WorldServices::Current();
    // Returns a copy of the member promise. Copies share one state, so resolving completion in a
    // test continues the controller that waits on its own copy.
    services.CompleteDungeon = [this](const std::shared_ptr<Common::Dungeon>&, bool won) {
      calls.push_back(won ? "complete won" : "complete lost");
      return completion;
    };
    services.OpenSummary = [this](const SummaryRequest& request) {
      calls.push_back(request.IsPVP ? "summary pvp" : "summary pve");
      return summaryClosed;
    };
    services.PlayDialog = [this](const std::string& id) {
      calls.push_back("dialog " + id);
      return dialogEnded;
    };
    // The event manager is a singleton that outlives the fixture, and the listener captures this,
    // so TearDown must remove it under each of the same names.
    for (const char* name : {"dungeon.victory", "pvp.victory", "pvp.join_battle", "dungeon.join_attack"})
      Common::GlobalEventManager::Instance().AddListener(
          name, Common::EventManager::HandleEventDelegate::Of(
                    this, [this](std::string_view n, Object*, const std::any&) { events.emplace_back(n); }));
  }
  void TearDown() override {
    // Removal passes an empty function with the same owner: the listener is identified by the
    // owner and not by the lambda.
    for (const char* name : {"dungeon.victory", "pvp.victory", "pvp.join_battle", "dungeon.join_attack"})
      Common::GlobalEventManager::Instance().RemoveListener(name,
                                                            Common::EventManager::HandleEventDelegate::Of(this, {}));
    BattleFixture::TearDown();
  }
  // The controller starts loading in here. A test that wants to hold back or record that load must
  // install its service hooks before calling this; hooks set afterwards see only later work.
  std::unique_ptr<DungeonController> Enter(const std::string& id) {
    MakeDungeon(id);
    auto controller = std::make_unique<DungeonController>(dungeon, CharacterFaction::Attacker);
    Step();
    return controller;
  }
  bool Grey() const { return Camera().Find<DeathEffect>() != nullptr; }
  // Turns seconds into frames of the 60 Hz clock, with two spare frames so that a timer of exactly
  // that length has surely fired: 3 s become 182 steps.
  void Wait(double seconds) { Step(static_cast<int>(seconds * 60) + 2); }

  Promise<BattleReply> completion;
  Promise<void> summaryClosed, dialogEnded;
  std::vector<std::string> events;
};

TEST_F(DungeonControllerTest, TheHudComesWithTheInitialLoad) {
  auto controller = Enter("meadow_path");
  ASSERT_NE(controller->HUD(), nullptr);
  // The cast matters because an interface base may sit at another address than the object itself.
  EXPECT_EQ(controller->UI(), static_cast<IWorldUI*>(controller->HUD()));
  EXPECT_TRUE(controller->IsLoaded());
  // An encounter shows the boss part of the HUD and hides the PvP part.
  EXPECT_FALSE(controller->HUD()->pvpContainerGO->ActiveSelf());
  EXPECT_TRUE(controller->HUD()->bossContainerGO->ActiveSelf());
}

TEST_F(DungeonControllerTest, MonstersAndTheirDeathSpawnsAreWarmedBeforeSpawnReady) {
  // The small tuning serves only the rig check. The sample one must be back before Enter, which
  // needs its dungeon, and before slime is looked up again below.
  auto saved = Common::Tuning::Current();
  Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(R"({"Monster Definitions": {
      "egg": {"Id": "egg", "Rig": "egg_rig", "deathSpawn": "chick"},
      "chick": {"Id": "chick", "Rig": "chick_rig", "deathSpawn": "egg"},
      "slime": {"Id": "slime", "Rig": "slime"}}})"));
  auto& monsters = *Common::Tuning::Current()->MonsterDefinitions;
  // Traced: slime gives its rig; egg gives egg_rig, then its death spawn chick gives chick_rig,
  // whose own spawn is egg again, so the chain stops. The second slime is listed again, so the
  // guard against cycles works per monster and does not remove duplicates from the list.
  auto rigs = DungeonController::CollectRigs({*monsters.Find("slime"), *monsters.Find("egg"), *monsters.Find("slime")});
  EXPECT_EQ(rigs, std::vector<std::string>({"slime", "egg_rig", "chick_rig", "slime"})) << "a cycle ends";
  Common::Tuning::SetCurrentTuning(saved);

  auto controller = Enter("meadow_path");
  Promise<void> warm;
  std::vector<std::string> warmed;
  // Installed after Enter, so the environment has already loaded and only the monsters' warm-up
  // hangs on this promise.
  WorldServices::Current().WarmTextures = [&](const std::vector<std::string>& names) {
    warmed = names;
    return warm;
  };
  calls.clear();
  dungeon->Join(std::nullopt);
  EXPECT_EQ(calls.back(), "spawn-ready") << "no monster list: at once";
  calls.clear();
  auto slime = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, "slime");
  dungeon->Join(std::vector{slime});
  EXPECT_EQ(warmed, std::vector<std::string>({"slime"}));
  EXPECT_TRUE(calls.empty());
  // No step follows: the continuation runs inside Resolve, and spawn-ready is reported exactly
  // once.
  warm.Resolve();
  EXPECT_EQ(calls, std::vector<std::string>({"spawn-ready"}));
}

TEST_F(DungeonControllerTest, AWarmUpThatEndsAfterLeavingReportsNothing) {
  Promise<void> warm;
  // Installed before Enter, so the environment and the monsters both wait on this one promise, and
  // a single Resolve after the tear-down would wake both continuations.
  WorldServices::Current().WarmTextures = [&](const std::vector<std::string>&) { return warm; };
  auto controller = Enter("meadow_path");
  ASSERT_FALSE(controller->IsLoaded()) << "the environment's warm-up waits too";
  auto slime = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, "slime");
  dungeon->Join(std::vector{slime});
  // The order is the point of the test: the promise is resolved only after the controller has been
  // torn down, so both continuations must notice that and stop.
  controller->Destroy();
  warm.Resolve();
  EXPECT_TRUE(calls.empty()) << "no spawn-ready, no music for the next place";
  EXPECT_EQ(spawnedTemplates.count("meadow"), 0u) << "no environment spawned after tear-down";
}

TEST_F(DungeonControllerTest, SkillAreasShowTheTemplateOfTheirSide) {
  std::vector<std::string> asked;
  // Requests stay open and keep their order, so an index here matches the one in asked: 0 is the
  // own ring, 1 the enemy ring, 2 the overlay.
  std::vector<Promise<Platform::Node*>> pending;
  WorldServices::Current().SpawnPrefabAsync = [&](const std::string& name, Platform::Node* parent) {
    asked.push_back(name + (parent == &Camera() ? " (camera)" : ""));
    pending.emplace_back();
    return pending.back();
  };
  auto controller = Enter("meadow_path");
  // The actor id makes this hero the player's own character, and its faction decides which areas
  // count as allied.
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  auto makeArea = [&](std::string ally, std::string enemy, std::string overlay, int faction) {
    auto definition = std::make_shared<Common::SkillAreaDefinition>();
    definition->AllyAsset = std::move(ally);
    definition->EnemyAsset = std::move(enemy);
    definition->Overlay = std::move(overlay);
    auto area = dungeon->InstantiateSkillArea(definition, {10, 2}, 0, faction, 1);
    dungeon->AddSkillArea(area);
    return area;
  };
  auto own = makeArea("ring_ally", "ring_enemy", "", kAttacker);
  makeArea("ring_ally", "ring_enemy", "", kDefender);
  makeArea("", "", "screen_tint", kDefender);
  // With no asset and no overlay there is nothing to show, so this area must not ask for a view;
  // asked ends with three names, not four.
  makeArea("", "", "", kDefender);
  EXPECT_EQ(asked, std::vector<std::string>({"ring_ally", "ring_enemy", "screen_tint (camera)"}));

  // The first view arrives after its area has gone: it must not stay for the rest of the battle.
  dungeon->RemoveSkillArea(own);
  Platform::Node& late = app.GetScene().CreateNode("late view");
  pending[0].Resolve(&late);
  EXPECT_TRUE(late.IsDestroyed());
  // Created under the camera, as the spawner would do. The camera outlives the battle, so the
  // controller has to destroy this node itself.
  Platform::Node& tint = app.GetScene().CreateNode("tint", &Camera());
  pending[2].Resolve(&tint);
  EXPECT_FALSE(tint.IsDestroyed());
  // One unit in front of the camera's origin along z, not at the origin itself.
  EXPECT_EQ(tint.LocalPosition(), Platform::Vec3(0, 0, 1));
  controller->Destroy();
  EXPECT_TRUE(tint.IsDestroyed()) << "overlays under the camera go with the room";
}

TEST_F(DungeonControllerTest, BeforeTheOwnCharacterArrivesEveryAreaIsTheEnemys) {
  std::vector<std::string> asked;
  WorldServices::Current().SpawnPrefabAsync = [&](const std::string& name, Platform::Node*) {
    asked.push_back(name);
    return Promise<Platform::Node*>();
  };
  auto controller = Enter("meadow_path");
  auto definition = std::make_shared<Common::SkillAreaDefinition>();
  definition->AllyAsset = "ring_ally";
  definition->EnemyAsset = "ring_enemy";
  // The area belongs to the attackers, the side the controller was created for, and still gets the
  // enemy template: the choice rests on the own character, not on the constructor's faction.
  dungeon->AddSkillArea(dungeon->InstantiateSkillArea(definition, {10, 2}, 0, kAttacker, 1));
  EXPECT_EQ(asked, std::vector<std::string>({"ring_enemy"}));
}

TEST_F(DungeonControllerTest, TheTargetOfThePlayerWearsARing) {
  auto controller = Enter("meadow_path");
  auto hero = AddHero(dungeon->ActorId, kAttacker, {4, 2});
  auto slime = AddMonster("slime", kDefender, {10, 2});
  auto goblin = AddMonster("goblin", kDefender, {11, 2});
  auto friendHero = AddHero(3, kAttacker, {5, 2}, "Friend");
  // The arguments are the previous target and the new one. Each call must clear the ring of the
  // first and set the ring of the second, so the chain below always passes on the last target.
  ai->OnTargetChanged(nullptr, slime);
  EXPECT_EQ(RingOf(ViewOf(slime)), "enemy");
  ai->OnTargetChanged(slime, goblin);
  EXPECT_EQ(RingOf(ViewOf(slime)), "none");
  EXPECT_EQ(RingOf(ViewOf(goblin)), "enemy");
  ai->OnTargetChanged(goblin, friendHero);
  EXPECT_EQ(RingOf(ViewOf(friendHero)), "ally");
  // The own character already wears the player ring. Marking it as a target would replace that
  // ring with the ally one.
  ai->OnTargetChanged(friendHero, hero);
  EXPECT_EQ(RingOf(ViewOf(hero)), "player") << "targeting oneself changes no ring";
}

TEST_F(DungeonControllerTest, JoinEventsDependOnTheKindOfBattle) {
  {
    auto controller = Enter("meadow_path");
    AddHero(dungeon->ActorId, kAttacker, {4, 2});
    EXPECT_TRUE(events.empty()) << "an encounter sends none";
    controller->Destroy();
  }
  auto controller = Enter("arena_0");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  // The list was not cleared in between, so a single entry also proves that leaving the encounter
  // sent nothing.
  EXPECT_EQ(events, std::vector<std::string>({"pvp.join_battle"}));
}

TEST_F(DungeonControllerTest, AWonEncounterReportsThenShowsTheSummaryThenGoesToTown) {
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  // Drops what entering the battle recorded, so the list below holds only the calls of the ending.
  calls.clear();
  dungeon->EndDungeon(kAttacker);
  // Checked without a step: the event, the hidden controls and the report all happen inside
  // EndDungeon.
  EXPECT_EQ(events, std::vector<std::string>({"dungeon.victory"}));
  EXPECT_FALSE(controller->HUD()->combatControls->ActiveSelf());
  EXPECT_FALSE(Grey());
  EXPECT_EQ(calls, std::vector<std::string>({"complete won"}));
  completion.Resolve(BattleReply{});
  // The reply alone does not open the summary. The list still holds just the report until the
  // delay has run out.
  EXPECT_EQ(calls.size(), 1u) << "the summary waits 3 s";
  Wait(DungeonController::ResultDelaySeconds);
  EXPECT_EQ(calls.back(), "summary pve");
  summaryClosed.Resolve();
  EXPECT_EQ(calls.back(), "town");
}

TEST_F(DungeonControllerTest, ALostBattleGreysTheWorldUntilTheSummaryCloses) {
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  dungeon->EndDungeon(kDefender);
  // Victory events are for the winning side only, so a defeat leaves the list empty.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Grey());
  EXPECT_EQ(calls.back(), "complete lost");
  completion.Resolve(BattleReply{});
  Wait(DungeonController::ResultDelaySeconds);
  summaryClosed.Resolve();
  // The effect sits on the camera, which stays for the town, so it has to be removed before the
  // player gets there.
  EXPECT_FALSE(Grey());
  EXPECT_EQ(calls.back(), "town");
}

TEST_F(DungeonControllerTest, AFailedCompletionOffersTheWayBackToTown) {
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  dungeon->EndDungeon(kAttacker);
  completion.Reject(std::make_exception_ptr(std::runtime_error("offline")));
  BattleUI* hud = controller->HUD();
  // No summary can follow a failed report, so the button appears at once, without the result
  // delay, and the player is not stuck in a finished battle.
  ASSERT_TRUE(hud->returnToTownButton->ActiveSelf());
  hud->OnReturnToTown();
  EXPECT_EQ(calls.back(), "town");
}

TEST_F(DungeonControllerTest, TheTutorialBattlePlaysItsDialogWithoutReporting) {
  auto controller = Enter("tutorial_intro");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  calls.clear();
  dungeon->EndDungeon(kDefender);
  // One second is well inside the delay: nothing may be reported to the server or shown yet. The
  // next wait takes the total past the 3 s.
  Wait(1);
  EXPECT_TRUE(calls.empty());
  Wait(DungeonController::ResultDelaySeconds);
  // The dialog stands in place of both the report and the summary, and the town follows only when
  // it ends.
  EXPECT_EQ(calls, std::vector<std::string>({"dialog tutorial_intro"}));
  dialogEnded.Resolve();
  EXPECT_EQ(calls.back(), "town");
}

TEST_F(DungeonControllerTest, ASummaryClosedAfterTheRoomWasLeftStartsNoSecondJoin) {
  auto controller = Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  dungeon->EndDungeon(kAttacker);
  completion.Resolve(BattleReply{});
  Wait(DungeonController::ResultDelaySeconds);
  controller->Destroy();  // another place is being entered
  // Cleared after Destroy, so only what the late close of the summary sets off would be counted.
  calls.clear();
  summaryClosed.Resolve();
  EXPECT_TRUE(calls.empty());
}

TEST_F(DungeonControllerTest, ABattleThatEndsBeforeTheOwnCharacterArrivesGoesToTown) {
  auto controller = Enter("meadow_path");
  calls.clear();
  dungeon->EndDungeon(kAttacker);
  EXPECT_TRUE(events.empty());
  // Without an own character there is no result to tell, so the report, the summary and the delay
  // are all skipped, and the return happens within EndDungeon.
  EXPECT_EQ(calls, std::vector<std::string>({"town"}));
}

}  // namespace
}  // namespace Orrindel::Client::Testing
