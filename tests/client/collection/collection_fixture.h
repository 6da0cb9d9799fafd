// A main canvas with a UI manager on the game's content and theme, the sample world's tuning, and a signed-in
// player whose cards the screens show. Sprites load by asset name from the content folders the bundles pack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../screen_support.h"
#include "client/collection/collection_components.h"
#include "client/collection/collection_links.h"
#include "client/framework/framework_components.h"
#include "common/player/player.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct CollectionFixture : ::testing::Test {
  Orrindel::Testing::TestApp app{{.Width = 1280, .Height = 720, .Resources = {kContent}}};
  Platform::Scene& scene = app.GetScene();
  UIManager* ui = nullptr;
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();

  void SetUp() override {
    RegisterFrameworkComponents();
    RegisterCollectionComponents();
    Common::Tuning::SetCurrentTuning(SampleTuning());
    ui = &AddMainCanvas(app);
    player->SetLevel(1);
    player->Inventory.emplace();
    player->Skills.emplace();
    CollectionLinks::LocalPlayer = [this] { return player; };
    CollectionLinks::TryLoadSprite = ContentSprites(app);
  }
  void TearDown() override {
    CollectionLinks::LocalPlayer = {};
    CollectionLinks::TryLoadSprite = {};
    CollectionLinks::TryLoadTemplate = {};
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  std::shared_ptr<Common::Item> OwnItem(const std::string& id, const std::string& definition, int quantity, int level) {
    auto item = std::make_shared<Common::Item>();
    item->Id = id;
    item->DefinitionId = definition;
    item->SetQuantity(quantity);
    item->Level = level;
    player->Inventory->push_back(item);
    return item;
  }

  using Recorder = EventRecorder;
};

}  // namespace Orrindel::Client::Testing
