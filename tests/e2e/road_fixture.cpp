#include "road_fixture.h"

#include <mutex>
#include <thread>

#include "client/battle/views/character_view.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/client_components.h"
#include "client/content/content_manager.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/vovoru_vovizav.h"
#include "client/session/first_scene.h"
#include "client/session/game_controller.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/device/stored_settings.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client::Testing {

namespace {
std::mutex errorsLock;
}

void RoadFixture::SetUp() {
  root = Orrindel::Testing::FreshFolder("road");
  watch = std::make_unique<Log::Watch>([this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    std::lock_guard lock(errorsLock);
    errors.emplace_back(line);
  });
  Platform::StoredSettings::SetCurrent(root / "settings.json");
  StartServer();
  ConfigurationManager::Instance().SetHandshakeServerURL(server->Url());
  BeforeLaunch();
  Launch(PackedContent());
}

std::filesystem::path RoadFixture::PackedContent() const { return ORRINDEL_PACKED_DIR; }

void RoadFixture::StartServer() { server = std::make_unique<Orrindel::Testing::ServerFixture>(root / "server"); }

void RoadFixture::Launch(const std::filesystem::path& packed) {
  app = std::make_unique<Orrindel::Testing::TestApp>(
      Orrindel::Testing::TestApp::Options{.Width = 1280,
                                          .Height = 720,
                                          .Resources = {packed / "Resources"},
                                          .Bundles = packed / "StreamingAssets" / "AssetBundles" / "Standalone"});
  RegisterClientComponents();
  ContentManager::SetStreamingAssetsPath(packed / "StreamingAssets");
  app->GetAssets().SetTheme("default");
  SpawnFirstScene(app->GetAssets(), app->GetScene());
}

void RoadFixture::TearDown() {
  app.reset();
  server.reset();
  watch.reset();
  std::filesystem::remove_all(root);
}

bool RoadFixture::Until(const std::function<bool()>& condition, int frames) {
  return app->WaitUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        AnswerAlerts();
        return condition();
      },
      frames);
}

void RoadFixture::AnswerAlerts() {
  UIManager* ui = UIManager::Instance();
  BaseAlert* alert = ui ? ui->CurrentAlert() : nullptr;
  if (!alert) return;
  Platform::Node* title = alert->GetNode().FindChild("Panel/Ribbon/Title");
  auto* label = title ? title->Find<Platform::Label>() : nullptr;
  std::string text = label ? label->Text : "?";
  if (alertsSeen.empty() || alertsSeen.back() != text) alertsSeen.push_back(text);
  ui->DismissAlert();
}

std::shared_ptr<Common::Dungeon> RoadFixture::Room() const {
  GameController* controller = GameController::Instance();
  return controller ? controller->GetDungeon() : nullptr;
}

std::string RoadFixture::PlaceReached() const {
  auto room = Room();
  auto local = WorldServices::Current().LocalCharacter;
  if (!room || !local || local->GetDungeon() != room) return "";
  return room->Instance.DefinitionId;
}

bool RoadFixture::InRoom(std::string_view dungeonDefId) const {
  GameController* controller = GameController::Instance();
  auto* client = controller ? controller->GetVovoruVovizav() : nullptr;
  auto room = Room();
  return client && client->ActorNumber() > 0 && room && room->Instance.DefinitionId == dungeonDefId;
}

bool RoadFixture::TapNearestEnemy() {
  auto local = WorldServices::Current().LocalCharacter;
  GameController* controller = GameController::Instance();
  WorldController* world = controller ? controller->CurrentWorld() : nullptr;
  Platform::Camera* camera = GameController::GetCamera();
  if (!local || !world || !camera) return false;
  CharacterView* nearest = nullptr;
  double best = 0;
  for (const auto& handle : world->CharacterViews()) {
    CharacterView* view = handle.Get();
    auto character = view ? view->Character() : nullptr;
    if (!character || character->Health <= 0 || character->IsRemoved() || character->FactionId == local->FactionId)
      continue;
    double distance = character->Position.GetDistance(local->Position);
    if (!nearest || distance < best) nearest = view, best = distance;
  }
  if (!nearest) return false;
  Platform::Vec3 centre = nearest->GetNode().Position();
  auto bounds = nearest->RigRenderer() ? nearest->RigRenderer()->GetBounds().Center() : centre;
  app->TapAt(camera->WorldToScreen(bounds));
  return true;
}

bool RoadFixture::TapUntil(std::string_view control, const std::function<bool()>& done, int taps) {
  for (int i = 0; i < taps; ++i) {
    if (done()) return true;
    AnswerAlerts();
    if (app->FindControl(control)) app->Tap(control);
    app->Step(3);
  }
  return done();
}

std::vector<std::string> RoadFixture::UnexpectedErrors() const {
  std::lock_guard lock(errorsLock);
  std::vector<std::string> unexpected;
  for (const auto& line : errors) {
    bool known = false;
    for (const auto& text : expectedErrors) known = known || line.find(text) != std::string::npos;
    if (!known) unexpected.push_back(line);
  }
  return unexpected;
}

void RoadFixture::Shot(std::string_view name) { app->SaveScreenshot(name); }

}  // namespace Orrindel::Client::Testing
