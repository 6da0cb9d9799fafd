// What the screens' fixtures share: the game's content folder and its tuning, a main canvas with a UI manager
// on the default theme, the screens' pictures found by asset name, frames that step a scene and a request
// manager together, a record of one event name on the global bus, and the text of a label found by path.
#pragma once

#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/framework/ui/ui_manager.h"
#include "client/net/server_request_manager.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/foundation/global_event_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/label.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

inline const std::filesystem::path kContent = ORRINDEL_PROJECT_CONTENT;

// The sample world's tuning, read once for the test process.
inline std::shared_ptr<Common::Tuning> SampleTuning() {
  static auto tuning = Common::Tuning::FromJson(Common::TuningFolder::Assemble(kContent / "tuning"));
  return tuning;
}

// Makes the "MainCanvas" node at the game's reference size, with the UI manager that screens open under.
inline UIManager& AddMainCanvas(Orrindel::Testing::TestApp& app) {
  app.GetAssets().SetTheme("default");
  Platform::Node& root = app.GetScene().CreateNode("MainCanvas");
  root.SetLayer(Platform::Layers::kUi);
  root.AddComponent<Platform::Canvas>().ReferenceSize = {1920, 1080};
  root.AddComponent<Platform::UiRect>();
  return root.AddComponent<UIManager>();
}

// A picture by its asset name, as the game finds it in its bundles: here in the content folders that the
// bundles pack. For CollectionLinks::TryLoadSprite, which the screens' icons, chests and emotes go through.
inline std::function<std::shared_ptr<const Platform::Sprite>(const std::string&)> ContentSprites(
    Orrindel::Testing::TestApp& app) {
  return [&app](const std::string& name) -> std::shared_ptr<const Platform::Sprite> {
    for (const char* folder : {"icons/", "ui/", "chests/", "emotes/", "grounds/", "town/", ""})
      if (auto sprite = app.GetAssets().TryLoadSprite(folder + name)) return sprite;
    return nullptr;
  };
}

// Frames for the scene and the requests together until `done` holds, at most `frames` of them.
inline bool RunFrames(Orrindel::Testing::TestApp& app, ServerRequestManager& manager, const std::function<bool()>& done,
                      int frames = 600) {
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    app.Step();
    manager.Update(Orrindel::Testing::TestApp::kFrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// The shown text of the label on the node at `path` below `root`.
inline std::string TextAt(Platform::Node& root, std::string_view path) {
  Platform::Node* node = root.FindChild(path);
  auto* label = node ? node->Find<Platform::Label>() : nullptr;
  return label ? label->Text : "<no label at " + std::string(path) + ">";
}

// Records every send of one event name on the global bus with its argument.
struct EventRecorder {
  explicit EventRecorder(std::string name) : name(std::move(name)) {
    Common::GlobalEventManager::Instance().AddListener(this->name, listener);
  }
  ~EventRecorder() { Common::GlobalEventManager::Instance().RemoveListener(name, listener); }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::string name;
  std::vector<std::any> heard;
  Common::EventManager::HandleEventDelegate listener = Common::EventManager::HandleEventDelegate::Of(
      this, [this](std::string_view, Object*, const std::any& data) { heard.push_back(data); });
};

}  // namespace Orrindel::Client::Testing
