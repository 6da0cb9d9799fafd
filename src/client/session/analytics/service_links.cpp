#include "client/session/analytics/service_links.h"

#include "client/framework/config/configuration_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "platform/device/device_folders.h"

namespace Orrindel::Client {

namespace {

bool sessionStarted = false;

// The running session controller. Before the session has started its services there may be none, and asking
// would make one (a screen's test); once it has gone, the singleton answers null without touching the scene.
GameController* Session() { return sessionStarted ? GameController::Instance() : nullptr; }

}  // namespace

std::function<std::shared_ptr<Common::Player>()> ServiceLinks::LocalPlayer;
std::function<ServerRequestManager*()> ServiceLinks::Server;
std::function<bool()> ServiceLinks::IsDevelopmentBuild;
std::function<bool()> ServiceLinks::SessionAlive;
std::function<void(int)> ServiceLinks::IncreaseRestartTimeout;
std::function<void()> ServiceLinks::RestartGame;
std::function<std::filesystem::path()> ServiceLinks::DataFolder;
std::function<void(uint32_t)> ServiceLinks::ShowPlayerProfile;
std::function<bool()> ServiceLinks::IsTutorialActive;

void ServiceLinks::MarkSessionStarted() { sessionStarted = true; }

// Lambdas that capture nothing are stored in place, so nothing here allocates or throws.
void ServiceLinks::Reset() noexcept {
  LocalPlayer = []() -> std::shared_ptr<Common::Player> { return Session() ? GameController::GetPlayer() : nullptr; };
  Server = []() -> ServerRequestManager* { return Session() ? &GameController::Server() : nullptr; };
  IsDevelopmentBuild = [] { return ConfigurationManager::Instance().IsDevelopmentBuild(); };
  SessionAlive = [] { return Session() != nullptr; };
  IncreaseRestartTimeout = [](int seconds) {
    if (GameController* session = Session()) session->IncreaseRestartTimeout(seconds);
  };
  RestartGame = [] {
    if (GameController* session = Session()) session->Restart();
  };
  DataFolder = [] { return Platform::DeviceFolders::Current().Data(); };
  IsTutorialActive = [] { return UIManager::IsTutorialActive && UIManager::IsTutorialActive(); };
}

namespace {

// The session's own entries are there before any caller can read them.
const bool linksReady = (ServiceLinks::Reset(), true);

}  // namespace

}  // namespace Orrindel::Client
