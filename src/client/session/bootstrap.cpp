// Start-up's first run and the splash screen's reactions to the bus.
#include "client/session/bootstrap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error_text.h"
#include "base/log.h"
#include "client/content/content_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "common/foundation/global_event_manager.h"
#include "platform/app/application.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void Bootstrap::OnCreated() {
  if (instance) {
    Log::Error("Cannot have two objects with Bootstrap script");
    return;
  }
  instance = Platform::HandleOf(this);
}

void Bootstrap::OnDestroyed() {
  if (instance.Get() == this) instance = {};
}

void Bootstrap::OnEnabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  auto self = Platform::HandleOf(this);
  bus.AddListener(VarnSplashScreen::FinishedEvent, self, &Bootstrap::OnSplashFinished);
  bus.AddListener(ProgressUpdatedEvent, self, &Bootstrap::OnProgressUpdated);
  bus.AddListener(VovoruVovizav::JoinDungeonEvent, self, &Bootstrap::OnJoinDungeon);
  bus.AddListener(PlayerCharacterSetEvent, self, &Bootstrap::OnPlayerCharacterSet);
  bus.AddListener(UIManager::ToggleLoadingWidgetEvent, self, &Bootstrap::OnToggleLoadingWidget);
}

void Bootstrap::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  auto self = Platform::HandleOf(this);
  bus.RemoveListener(VarnSplashScreen::FinishedEvent, self, &Bootstrap::OnSplashFinished);
  bus.RemoveListener(ProgressUpdatedEvent, self, &Bootstrap::OnProgressUpdated);
  bus.RemoveListener(VovoruVovizav::JoinDungeonEvent, self, &Bootstrap::OnJoinDungeon);
  bus.RemoveListener(PlayerCharacterSetEvent, self, &Bootstrap::OnPlayerCharacterSet);
  bus.RemoveListener(UIManager::ToggleLoadingWidgetEvent, self, &Bootstrap::OnToggleLoadingWidget);
}

void Bootstrap::OnFirstFrame() {
  if (instance.Get() != this) return;  // a second Bootstrap does nothing
  // Screen orientation is the window's own on this platform, so the iPhone X landscape rule has no effect.
  SetUnhandledPromiseHandler([](uint64_t id, const std::string& name, std::exception_ptr error) {
    Log::Error("Unhandled promise exception ({}: {}): {}", id, name, ErrorText(error));
  });
  GetScene().GetClock().SetTargetFrameRate(DeviceUtils::LowPowerMode() ? 30 : 60);
  if (Platform::Application* app = Platform::Application::Current()) app->SetScreenSleep(false);
  GameController::Instance()->Init();
  DeviceUtils::SetAutoPlay(false);
  SpawnSplashArt();
  LoadGameWrapper();
}

Bootstrap::SplashShape Bootstrap::ShapeFor(double aspect) {
  if (DeviceUtils::IsWideAspect(aspect)) return SplashShape::Wide;
  if (std::fabs(aspect - 4.0 / 3.0) <= 1e-5) return SplashShape::FourByThree;
  return SplashShape::SixteenByNine;
}

void Bootstrap::SpawnSplashArt() {
  double aspect = 16.0 / 9.0;
  if (Platform::Camera* camera = GameController::GetCamera()) {
    Platform::Rect rect = camera->PixelRect();
    if (rect.Height > 0) aspect = rect.Width / rect.Height;
  }
  std::shared_ptr<const Platform::Template> art;
  switch (ShapeFor(aspect)) {
    case SplashShape::Wide: art = splashScreenWideAspect; break;
    case SplashShape::FourByThree: art = splashScreen4x3; break;
    case SplashShape::SixteenByNine: art = splashScreen16x9; break;
  }
  if (art) SceneObjectUtils::SpawnPrefab(*art, splashBGContainer.Get());
}

const std::string& Bootstrap::Status() const {
  static const std::string none;
  return statusLabel ? statusLabel->Text : none;
}

void Bootstrap::SetStatus(const std::string& text) {
  if (statusLabel) statusLabel->Text = Platform::Markup::Escape(text);
}

void Bootstrap::ShowSplash() {
  if (splashScreenGO) splashScreenGO->SetActive(true);
}

void Bootstrap::HideSplash() {
  if (splashScreenGO) {
    splashScreenGO->SetActive(false);
    // Back behind the UIs, where the new-player flow shows its story and its hero creation over it.
    splashScreenGO->SetFirstSibling();
  }
  if (Platform::Node* splash = overrideSplash.Get()) splash->Destroy();
  overrideSplash = {};
}

void Bootstrap::OnSplashFinished(std::string_view, Object*, const std::any&) {
  varnSplashScreenFinished = true;
  // A quick load can reach the town before the intro ends; the splash then would cover it for good.
  if (!characterSet) ShowSplash();
}

void Bootstrap::OnProgressUpdated(std::string_view, Object*, const std::any& e) {
  const auto* data = std::any_cast<ContentManager::UpdateEventData>(&e);
  if (data && progressBar) progressBar->FillAmount = std::clamp(data->Progress, 0.0, 1.0);
}

void Bootstrap::OnJoinDungeon(std::string_view, Object*, const std::any& e) {
  characterSet = false;
  ShowSplash();
  // A place is being left and the next one built: the splash covers every UI meanwhile (a popup playing its
  // close, the next place's HUD waiting for its character), and takes the taps meant for them. The loading
  // widget stays on top; alerts sort above all of it.
  if (splashScreenGO) splashScreenGO->SetLastSibling();
  if (loadingWidgetGO) loadingWidgetGO->SetLastSibling();
  SetStatus("Joining...");
  const auto* target = std::any_cast<std::shared_ptr<Common::Player>>(&e);
  if (!target || !*target || !pvpSplash) return;
  Platform::Node& splash = SceneObjectUtils::SpawnPrefab(*pvpSplash, splashBGContainer.Get());
  if (SessionLinks::InitPvpSplash) SessionLinks::InitPvpSplash(splash, GameController::GetPlayer(), *target);
  overrideSplash = Platform::HandleOf(&splash);
}

void Bootstrap::OnPlayerCharacterSet(std::string_view, Object*, const std::any&) {
  characterSet = true;
  HideSplash();
  if (loadingWidgetGO) loadingWidgetGO->SetActive(false);
}

void Bootstrap::OnToggleLoadingWidget(std::string_view, Object*, const std::any& e) {
  const bool* show = std::any_cast<bool>(&e);
  if (show && loadingWidgetGO) loadingWidgetGO->SetActive(*show);
}

void VarnSplashScreen::AnimationFinished() {
  Common::GlobalEventManager::Instance().SendEvent(FinishedEvent, this);
  GetNode().SetActive(false);
}

void PersistAcrossScenes::OnCreated() { GetNode().SetPersistent(true); }

}  // namespace Orrindel::Client
