// A client scene for tests of the session: the game's content and theme, a main canvas with its UI manager,
// the session controller with a clock the test moves, and a record of error lines. Each test is a process of
// its own, so the session's singletons start fresh.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "client/session/session_components.h"
#include "common/data/tuning.h"
#include "platform/device/stored_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "support/fixture.h"
#include "support/server_fixture.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

struct SessionFixture : ::testing::Test {
  std::filesystem::path root = Orrindel::Testing::FreshFolder("session");
  std::unique_ptr<Orrindel::Testing::TestApp> app;
  UIManager* ui = nullptr;
  GameController* controller = nullptr;
  double now = 100;  // seconds since start-up, as the controller reads them
  std::vector<std::string> errors;
  Log::Watch watch{[this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  }};

  void SetUp() override {
    Platform::StoredSettings::SetCurrent(root / "settings.json");
    Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(Orrindel::Testing::ReadFixture("sample_tuning.json")));
    app = std::make_unique<Orrindel::Testing::TestApp>(Orrindel::Testing::TestApp::Options{
        .Width = 1280, .Height = 720, .Resources = {std::filesystem::path(ORRINDEL_PROJECT_CONTENT)}});
    RegisterSessionComponents();
    app->GetAssets().SetTheme("default");
    Platform::Node& canvasNode = app->GetScene().CreateNode("MainCanvas");
    canvasNode.SetLayer(Platform::Layers::kUi);
    canvasNode.AddComponent<Platform::Canvas>();
    canvasNode.AddComponent<Platform::UiRect>();
    ui = &canvasNode.AddComponent<UIManager>();
    GameController::RealTimeSinceStartup = [this] { return now; };
    controller = GameController::Instance();
  }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(root);
  }

  bool Logged(std::string_view text) const {
    for (const auto& line : errors)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::string AlertTitle() const {
    BaseAlert* alert = ui->CurrentAlert();
    if (!alert) return "";
    Platform::Node* title = alert->GetNode().FindChild("Panel/Ribbon/Title");
    auto* label = title ? title->Find<Platform::Label>() : nullptr;
    return label ? label->Text : "?";
  }
  std::string AlertMessage() const {
    BaseAlert* alert = ui->CurrentAlert();
    Platform::Node* message = alert ? alert->GetNode().FindChild("Panel/Page/Message") : nullptr;
    auto* label = message ? message->Find<Platform::Label>() : nullptr;
    return label ? label->Text : "";
  }
};

}  // namespace Orrindel::Client::Testing
