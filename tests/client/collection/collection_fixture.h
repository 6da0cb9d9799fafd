// A main canvas with a UI manager on the game's content and theme, the sample world's tuning, and a signed-in
// player whose cards the screens show. Sprites load by asset name from the content folders the bundles pack.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/collection/collection_components.h"
#include "client/collection/collection_links.h"
#include "client/framework/framework_components.h"
#include "client/framework/ui/ui_manager.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/ui/canvas.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

inline const std::filesystem::path kContent = ORRINDEL_PROJECT_CONTENT;

struct CollectionFixture : ::testing::Test {
  Orrindel::Testing::TestApp app{{.Width = 1280, .Height = 720, .Resources = {kContent}}};
  Platform::Scene& scene = app.GetScene();
  UIManager* ui = nullptr;
  std::shared_ptr<Common::Player> player = std::make_shared<Common::Player>();

  static std::shared_ptr<Common::Tuning> SampleTuning() {
    static auto tuning = Common::Tuning::FromJson(Common::TuningFolder::Assemble(kContent / "tuning"));
    return tuning;
  }

  void SetUp() override {
    RegisterFrameworkComponents();
    RegisterCollectionComponents();
    Common::Tuning::SetCurrentTuning(SampleTuning());
    app.GetAssets().SetTheme("default");
    Platform::Node& root = scene.CreateNode("MainCanvas");
    root.SetLayer(Platform::Layers::kUi);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.ReferenceSize = {1920, 1080};
    root.AddComponent<Platform::UiRect>();
    ui = &root.AddComponent<UIManager>();
    player->SetLevel(1);
    player->Inventory.emplace();
    player->Skills.emplace();
    CollectionLinks::LocalPlayer = [this] { return player; };
    CollectionLinks::TryLoadSprite = [this](const std::string& name) -> std::shared_ptr<const Platform::Sprite> {
      for (const char* folder : {"icons/", "ui/", "chests/", "emotes/"})
        if (auto sprite = app.GetAssets().TryLoadSprite(folder + name)) return sprite;
      return nullptr;
    };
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

  // Records every send of one event name on the global bus with its argument.
  struct Recorder {
    explicit Recorder(std::string name) : name(std::move(name)) {
      Common::GlobalEventManager::Instance().AddListener(this->name, listener);
    }
    ~Recorder() { Common::GlobalEventManager::Instance().RemoveListener(name, listener); }
    std::string name;
    std::vector<std::any> heard;
    Common::EventManager::HandleEventDelegate listener = Common::EventManager::HandleEventDelegate::Of(
        this, [this](std::string_view, Object*, const std::any& data) { heard.push_back(data); });
  };
};

}  // namespace Orrindel::Client::Testing
