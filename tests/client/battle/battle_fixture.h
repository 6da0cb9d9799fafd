// A world scene for the battle presentation: the main camera and touch surface of the game's content, a UI
// canvas with its manager, the sample world's tuning, and the services the session would lend: the game's
// own templates from the content folder, and recorders for everything that would reach a server.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/promise_timer.h"
#include "client/battle/player_ai.h"
#include "client/battle/views/character_view.h"
#include "client/battle/world_services.h"
#include "client/battle/world_ui.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/component.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

// Records the commands that the presentation gives the local character's AI.
class FakeAI : public PlayerAI {
 public:
  explicit FakeAI(CharacterPtr owner) : owner(std::move(owner)) {}
  CharacterPtr Owner() const override { return owner; }
  bool HasControl() const override { return control; }
  CharacterPtr SelectedTarget() const override { return selected; }
  void SetAllowAISkills(bool allowed) override { allowSkills = allowed; }
  void HandleGroundTapped(Common::Vector location) override;
  void HandleCharacterTapped(const CharacterPtr& character) override;
  void MoveToLocation(Common::Vector location) override;
  void UseSkill(const std::shared_ptr<Common::SkillDefinition>& skill, const CharacterPtr& target) override;
  void TeleportToLocation(Common::Vector position,
                          const std::shared_ptr<Common::AnimationDefinition>& animation) override;
  void StartInteraction(const std::shared_ptr<Common::InteractionDefinition>& interaction,
                        Common::Vector location) override;

  CharacterPtr owner;
  bool control = true;
  CharacterPtr selected;
  std::optional<bool> allowSkills;
  std::vector<std::string> commands;  // "ground 3.0 2.0", "tap <name>", "skill <id> <target>", ...
  std::vector<Common::Vector> walks;  // where ground taps pointed
};

// The ring a view wears: "none", "player", "ally", "enemy" or "highlight".
std::string RingOf(const CharacterView* view);

class BattleFixture : public ::testing::Test {
 protected:
  using CharacterPtr = std::shared_ptr<Common::Character>;

  void SetUp() override;
  void TearDown() override;

  // A dungeon of the sample world, with this client's actor set.
  std::shared_ptr<Common::Dungeon> MakeDungeon(const std::string& id, int actor = 7);
  CharacterPtr AddMonster(const std::string& id, int faction, Common::Vector at,
                          Common::Dungeon::AdditionReason reason = Common::Dungeon::AdditionReason::Spawn);
  // A player character; the local one when `actor` is the dungeon's.
  CharacterPtr AddHero(int actor, int faction, Common::Vector at, const std::string& name = "Hero");
  CharacterView* ViewOf(const CharacterPtr& character);
  // Frames until the controller has loaded (its HUD exists), at most a few seconds.
  void Step(int frames = 1) { app.Step(frames); }
  Platform::Node& Camera() const { return *camera; }
  Platform::Vec2 ScreenOf(Common::Vector world) const;

  Orrindel::Testing::TestApp app{
      {.Width = 1280, .Height = 720, .Resources = {std::filesystem::path(ORRINDEL_PROJECT_CONTENT)}}};
  PromiseTimer timer;
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();
  std::shared_ptr<FakeAI> ai;      // the last one made
  std::vector<std::string> calls;  // "town", "spawn-ready", "combat-ready", "music x", "loot", "tutorial ..."
  std::map<std::string, int> spawnedTemplates;
  std::function<Promise<WorldServices::LootList>()> lootReply;
  std::vector<std::string> bossNames;
  Platform::Node* camera = nullptr;
  Platform::Node* canvas = nullptr;
  std::shared_ptr<Common::Dungeon> dungeon;
};

}  // namespace Orrindel::Client::Testing
