// A main canvas with a UI manager on the game's content and theme, test popups, screens and an overlay, and a
// record of what the global bus heard about UIs opening and closing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/framework/framework_components.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/ui/ui_overlay.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/component_types.h"
#include "platform/ui/canvas.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

// The OnClose steps run before the base Close, so they see the popup while the base class has not
// yet begun closing it. An empty OnClose leaves the plain UIPopup behaviour.
struct TestPopup : UIPopup {
  std::function<void()> OnClose;  // steps of a subclass's own Close
  void Close() override {
    // Runs a copy, so that the callable stays alive even if its own steps assign a new OnClose.
    if (auto run = OnClose) run();
    UIPopup::Close();
  }
};
struct TestScreen : UIScreen {
  std::string OpenedUIAnalyticsField() const override { return "test_screen.open"; }
  std::string ClosedUIAnalyticsField() const override { return "test_screen.close"; }
};
// A type of its own with the same behaviour, so that a test can have two different screens in
// play.
struct OtherTestScreen : TestScreen {};
struct TestOverlay : UIOverlay {};

inline void RegisterTestUis() {
  using Platform::ComponentTypes;
  RegisterFrameworkComponents();
  // SetUp calls this for each test, while registered types stay for the whole process. The four
  // types are added together, so finding the first one stands for all of them.
  if (ComponentTypes::Find("TestPopup")) return;
  ComponentTypes::Add<TestPopup>("TestPopup");
  ComponentTypes::Add<TestScreen>("TestScreen");
  ComponentTypes::Add<OtherTestScreen>("OtherTestScreen");
  ComponentTypes::Add<TestOverlay>("TestOverlay");
}

struct UiFixture : ::testing::Test {
  // Must stay ahead of `scene`, which is initialised from it: members are built in the order they
  // are declared.
  Orrindel::Testing::TestApp app{{.Width = 1280,
                                  .Height = 720,
                                  .Resources = {std::filesystem::path(ORRINDEL_FRAMEWORK_FIXTURES),
                                                std::filesystem::path(ORRINDEL_PROJECT_CONTENT)}}};
  Platform::Scene& scene = app.GetScene();
  UIManager* ui = nullptr;
  std::vector<std::string> events;  // "opened Popup", "closed Popup"
  // Its value is not used; its address is the owner handed to both delegates.
  int owner = 0;
  Common::EventManager::HandleEventDelegate opened = Common::EventManager::HandleEventDelegate::Of(
      &owner,
      [this](std::string_view, Object*, const std::any& data) {
        // An any_cast needs the exact type that was sent: the opened event carries a component
        // handle, the closed event a raw ICloseableUI pointer. Any other payload throws.
        auto handle = std::any_cast<Platform::Handle<Platform::Component>>(data);
        events.push_back("opened " + (handle ? handle->GetNode().Name() : std::string("?")));
      },
      &opened);
  Common::EventManager::HandleEventDelegate closed = Common::EventManager::HandleEventDelegate::Of(
      &owner,
      [this](std::string_view, Object*, const std::any& data) {
        auto* closedUi = std::any_cast<ICloseableUI*>(data);
        // ICloseableUI gives no access to a node, so the cast goes across to the component side of
        // the same object. If that fails, "?" is recorded in place of a name.
        auto* component = dynamic_cast<Platform::Component*>(closedUi);
        events.push_back("closed " + (component ? component->GetNode().Name() : std::string("?")));
      },
      &closed);

  void SetUp() override {
    RegisterTestUis();
    app.GetAssets().SetTheme("default");
    Platform::Node& root = scene.CreateNode("MainCanvas");
    root.SetLayer(Platform::Layers::kUi);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.ReferenceSize = {1920, 1080};
    root.AddComponent<Platform::UiRect>();
    ui = &root.AddComponent<UIManager>();
    auto& bus = Common::GlobalEventManager::Instance();
    bus.AddListener(UIManager::UIOpenedEvent, opened);
    bus.AddListener(UIManager::UIClosedEvent, closed);
  }
  void TearDown() override {
    // The bus is a singleton that outlives the fixture, and both listeners capture `this`; left on
    // it, they would write into a destroyed `events` in the next test.
    auto& bus = Common::GlobalEventManager::Instance();
    bus.RemoveListener(UIManager::UIOpenedEvent, opened);
    bus.RemoveListener(UIManager::UIClosedEvent, closed);
  }

  // Names of the live open UIs, bottom first.
  std::vector<std::string> Open() const {
    std::vector<std::string> names;
    for (ICloseableUI* open : ui->OpenUIs())
      names.push_back(dynamic_cast<Platform::Component*>(open)->GetNode().Name());
    return names;
  }
  // Tests look at the stack straight after this call, without a step of their own.
  void Back() { app.PressKey(SDLK_ESCAPE); }
};

}  // namespace Orrindel::Client::Testing
