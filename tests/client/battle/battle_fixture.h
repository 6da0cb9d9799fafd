// A world scene for the battle presentation: the main camera and touch surface of the game's content, a UI
// canvas with its manager, the sample world's tuning, and the services the session would lend, filled with
// recorders. Character views are a plain stand-in that follows its character, shows its rig when the content
// has one, and records what the controller asked of it.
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
#include "client/battle/world_character_view.h"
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

class FixtureView : public Platform::Component, public WorldCharacterView {
 public:
  Platform::Component& ViewComponent() override { return *this; }
  std::shared_ptr<Common::Character> GetCharacter() const override { return character; }
  void Init(WorldController&, const std::shared_ptr<Common::Character>& c, const std::string&, TrackingStyle,
            bool left) override;
  void HandleSpawn() override { spawned = true; }
  Platform::Node* InitUI(Platform::Node&, bool health) override {
    overlayAsked = true;
    healthBar = health;
    return nullptr;
  }
  Platform::Handle<Platform::Node> OverlayUI() const override { return {}; }
  void FinalizeCreate() override { finalized = true; }
  void ShowPlayerRing() override { SetRing("player"); }
  void ShowAllyRing() override { SetRing("ally"); }
  void ShowEnemyRing() override { SetRing("enemy"); }
  void ShowHighlightRing() override { SetRing("highlight"); }
  void HideRing() override { SetRing("none"); }
  void DieAndDestroy() override;
  void SimpleDestroy() override;
  std::optional<Platform::Bounds> RigBounds() const override;

  std::shared_ptr<Common::Character> character;
  bool faceLeft = false, spawned = false, finalized = false, overlayAsked = false, healthBar = false;
  bool hasRigRenderer = true;
  std::optional<Platform::Bounds> fixedBounds;  // around the character, in place of the rig's
  std::string ring = "none";
  static inline std::vector<std::string> Deaths;  // "died <name>", "despawned <name>"

 protected:
  void OnFrame() override;

 private:
  void SetRing(const std::string& value);
  void Follow();
};

// A character layer that only lists the overlays it is given.
class FixtureLayer : public Platform::Component, public ICharacterUILayer {
 public:
  Platform::Node& LayerNode() override { return GetNode(); }
  void AddUI(Platform::Node& overlay) override { overlays.push_back(Platform::HandleOf(&overlay)); }
  void RemoveUI(const Platform::Handle<Platform::Node>& overlay) override { std::erase(overlays, overlay); }
  std::vector<Platform::Handle<Platform::Node>> overlays;
};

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
  FixtureView* ViewOf(const CharacterPtr& character);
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
  std::vector<Common::Vector> spawnedAt;
  Platform::Node* camera = nullptr;
  Platform::Node* canvas = nullptr;
  std::shared_ptr<Common::Dungeon> dungeon;
};

}  // namespace Orrindel::Client::Testing
