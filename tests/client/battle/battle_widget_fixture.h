// The widget fixture with a main camera over the world, the overlay layer of a battle HUD, and a battle room
// over the small simulation tuning, for the battle's overlays and effects.
#pragma once

#include <memory>
#include <string>

#include "client/battle/overlays/character_ui_layer.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/graphics/camera.h"
#include "support/fixture.h"
#include "widgets/widget_fixture.h"

namespace Orrindel::Client::Testing {

struct BattleWidgetFixture : WidgetFixture {
  Platform::Camera* camera = nullptr;
  Platform::Node* layerNode = nullptr;
  CharacterUILayer* layer = nullptr;
  std::shared_ptr<Common::Dungeon> dungeon;

  void SetUp() override {
    WidgetFixture::SetUp();
    Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(Orrindel::Testing::ReadFixture("simulation_tuning.json")));
    Common::RandomUtils::Seed(7);
    dungeon = std::make_shared<Common::Dungeon>("battle");
    camera = &scene.CreateNode("Main Camera").AddComponent<Platform::Camera>();
    camera->HalfHeight = 3.6;  // world units: a character stands about 1.5 tall
    camera->Background = Platform::Color::FromHex(0x9FD3F0FF);
    layerNode = &scene.CreateNode("CharacterUILayer", canvas);
    layerNode->AddComponent<Platform::UiRect>().Stretch();
    layer = &layerNode->AddComponent<CharacterUILayer>();
  }
  void TearDown() override {
    dungeon.reset();
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  std::shared_ptr<Common::Character> Monster(const std::string& id, int faction, Common::Vector at) {
    auto def = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, id);
    auto c = dungeon->InstantiateCharacter(def, 1, faction);
    c->SetInitialPosition(at);
    dungeon->AddCharacter(c, Common::Dungeon::AdditionReason::Spawn);
    return c;
  }
};

}  // namespace Orrindel::Client::Testing
