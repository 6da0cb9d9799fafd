// The town's fixture on the sample world: its tuning, a signed-in player, sprites by asset name from the content
// folders, the collection's cards and loot reveal, heroes and monsters drawn on their rigs in the previews, and the
// quest manager filled from quest data the test writes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screen_support.h"
#include "client/collection/collection_components.h"
#include "client/collection/collection_links.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "common/data/character_definition.h"
#include "common/simulation/character.h"
#include "platform/animation/rig_view.h"
#include "platform/graphics/camera.h"
#include "town_fixture.h"

namespace Orrindel::Client::Testing {

struct QuestScreensFixture : TownFixture {
  std::shared_ptr<Common::Player> player;

  void SetUp() override {
    TownFixture::SetUp();
    RegisterCollectionComponents();
    Common::Tuning::SetCurrentTuning(SampleTuning());
    player = FromJsonText<std::shared_ptr<Common::Player>>(
        R"({"Id": 41, "Name": "Rowan", "Level": 1, "Trophies": 120, "Arena": 0,
            "Resources": {"gold": {"Id": 1, "definitionId": "gold", "Quantity": 500},
                          "gem": {"Id": 2, "definitionId": "gem", "Quantity": 40}},
            "Inventory": [], "Skills": []})");
    session->SignedIn = player;
    CollectionLinks::LocalPlayer = [this] { return player; };
    CollectionLinks::TryLoadSprite = ContentSprites(app);
    // The previews' stages render only beside a world camera, as in the game.
    scene.CreateNode("Main Camera").AddComponent<Platform::Camera>().HalfHeight = 3.6;
    UICharacterPreview::SpawnView = [this](Platform::Node& root, const std::shared_ptr<Common::Character>& character,
                                           bool faceLeft, bool) -> Platform::Node* {
      previewed.push_back(character->Name().value_or("?") + (faceLeft ? " facing left" : " facing right"));
      Platform::Node& node = scene.CreateNode("view", &root);
      node.SetLayer(root.Layer());
      // The rig view reads its rig and skins when enabled, so it is enabled once they are set.
      node.SetActive(false);
      auto& view = node.AddComponent<Platform::RigView>();
      if (const auto& definition = character->Definition(); definition && !definition->Rig.empty()) {
        view.Rig =
            Platform::RigAsset::Load(app.GetAssets(), "rigs/" + definition->Rig + "/" + definition->Rig + ".rig.json");
        view.Skins = definition->Skins;
      } else {
        view.Rig = Platform::RigAsset::Load(app.GetAssets(), "rigs/hero/hero.rig.json");
        view.Skins = {"skin_tone_2", "hair_spiky_brown", "face_determined",
                      "chest_rare",  "feet_rare",        "weapon_sword_rare"};
      }
      view.Animation = "idle";
      view.FlipX = faceLeft;
      node.SetActive(true);
      return &node;
    };
  }
  void TearDown() override {
    UICharacterPreview::SpawnView = {};
    CollectionLinks::LocalPlayer = {};
    CollectionLinks::TryLoadSprite = {};
    TownFixture::TearDown();
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  // One quest of the server's data: {"Id", "definitionId", "Progress": {objective: count}, "Status"}.
  static Json Quest(const std::string& id, const std::string& definition, int count = 0,
                    const std::string& status = "Accepted") {
    auto objective = SampleTuning()->Quests->Find(definition);
    std::string key = objective && (*objective)->ObjectiveId ? *(*objective)->ObjectiveId : "none";
    return Json::Parse(R"({"Id": ")" + id + R"(", "CreatedAt": "2026-12-29T00:00:00Z", "definitionId": ")" +
                       definition + R"(", "Progress": {")" + key + R"(": )" + std::to_string(count) +
                       R"(}, "Status": ")" + status + R"("})");
  }
  QuestTrackerManager& Quests() { return *QuestTrackerManager::Instance(); }
  void InstallQuests(std::vector<Json> quests, std::vector<Json> completed = {},
                     DateTime next = DateTime::UtcNow() + TimeSpan::FromSeconds(5 * 3600 + 12 * 60)) {
    QuestData data;
    data.Quests = std::move(quests);
    data.Completed = std::move(completed);
    data.NextUpdate = next;
    Quests().Init(data);
  }

  std::vector<std::string> previewed;

  using Recorder = EventRecorder;
};

}  // namespace Orrindel::Client::Testing
