// The town's fixture on the sample world: its tuning, a signed-in player, sprites by asset name from the content
// folders, the collection's cards and loot reveal, heroes and monsters drawn in the previews as the game draws them,
// and the quest manager filled from quest data the test writes.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../preview_support.h"
#include "../screen_support.h"
#include "client/collection/collection_components.h"
#include "client/collection/collection_links.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "common/data/character_definition.h"
#include "common/simulation/character.h"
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
    // The previews draw as the game's do, and the fixture notes whom they show.
    previews.emplace(scene);
    UICharacterPreview::SpawnView = [this, draw = UICharacterPreview::SpawnView](
                                        Platform::Node& root, const std::shared_ptr<Common::Character>& character,
                                        bool faceLeft, bool async) -> Platform::Node* {
      previewed.push_back(character->Name().value_or("?") + (faceLeft ? " facing left" : " facing right"));
      return draw(root, character, faceLeft, async);
    };
  }
  void TearDown() override {
    previews.reset();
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
  std::optional<GamePreviews> previews;

  using Recorder = EventRecorder;
};

}  // namespace Orrindel::Client::Testing
