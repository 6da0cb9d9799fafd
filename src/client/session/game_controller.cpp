// The controller's shared objects, its frame, and the session's life across pauses.
#include "client/session/game_controller.h"

#include <time.h>

#include "base/error_text.h"
#include "base/log.h"
#include "client/framework/config/device_utils.h"
#include "client/net/web_sockets_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/framework_request_host.h"
#include "client/session/session_links.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

namespace {

// A clock that keeps counting while the machine sleeps, so a long suspension counts as a long pause.
double BootClockSeconds() noexcept {
  // Zeroed first, so a failed clock call reads as 0 and not as random memory.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

const double kStartedAt = BootClockSeconds();

}  // namespace

// NOLINTNEXTLINE(cert-err58-cpp): a lambda that captures nothing is stored in place, without allocating.
std::function<double()> GameController::RealTimeSinceStartup = [] { return BootClockSeconds() - kStartedAt; };

std::shared_ptr<Common::Player> GameController::GetPlayer() {
  GameController* controller = Instance();
  return controller ? controller->player : nullptr;
}

void GameController::SetPlayer(std::shared_ptr<Common::Player> newPlayer) {
  GameController* controller = Instance();
  if (!controller) return;
  auto& global = Common::GlobalEventManager::Instance();
  // Screens hear "Player:" events of the current player only.
  if (controller->player) global.StopRelay(*controller->player->EventManager());
  // The old player's relay must be stopped before this assignment, which may release the last
  // reference to that player. A null player simply leaves no relay running.
  controller->player = std::move(newPlayer);
  if (controller->player) global.SetupRelay(*controller->player->EventManager());
}

Orrindel::PromiseTimer& GameController::GetPromiseTimer() {
  GameController* controller = Instance();
  // This getter returns a reference and cannot answer with null as GetPlayer and GetCamera do, so
  // it throws.
  if (!controller) throw InvalidOperationError("The session controller has gone; no timer runs.");
  return *controller->promiseTimer;
}

Platform::Camera* GameController::GetCamera() {
  GameController* controller = Instance();
  return controller ? controller->camera.Get() : nullptr;
}

ServerRequestManager& GameController::Server() {
  GameController* controller = Instance();
  if (!controller) throw InvalidOperationError("The session controller has gone; no request can be sent.");
  // Made on the first request; until then OnFrame finds no client to update.
  if (!controller->server)
    controller->server = std::make_unique<ServerRequestManager>(std::make_shared<FrameworkRequestHost>());
  return *controller->server;
}

void GameController::OnCreated() {
  // The main camera is the first camera that draws to the screen.
  for (Platform::Camera* found : GetScene().FindAll<Platform::Camera>())
    if (!found->Target) {
      camera = Platform::HandleOf(found);
      break;
    }
  // The function captures nothing and asks for the camera on each call, so it still works after
  // the controller or camera has gone. 16:9 stands in then, and also for a height of 0, which
  // would otherwise be a divisor.
  DeviceUtils::SetMainCameraAspect([] {
    Platform::Camera* main = GetCamera();
    if (!main) return 16.0 / 9.0;
    Platform::Rect rect = main->PixelRect();
    return rect.Height > 0 ? rect.Width / rect.Height : 16.0 / 9.0;
  });
  restartTimeout = DefaultRestartTimeout;
}

void GameController::OnFirstFrame() {
  // The camera is orthographic already: transparent sprites sort by depth as it needs.
}

void GameController::OnEnabled() {
  auto& global = Common::GlobalEventManager::Instance();
  auto self = Platform::HandleOf(this);
  // Each listener added here needs its match in OnDisabled, with the same event and method.
  global.AddListener(NetworkInterruptedEvent, self, &GameController::OnNetworkInterrupted);
  global.AddListener(JoinDungeonErrorEvent, self, &GameController::OnJoinDungeonError);
  global.AddListener(VovoruVovizav::JoinedDungeonEvent, self, &GameController::OnJoinedDungeon);
}

void GameController::OnDisabled() {
  auto& global = Common::GlobalEventManager::Instance();
  auto self = Platform::HandleOf(this);
  global.RemoveListener(NetworkInterruptedEvent, self, &GameController::OnNetworkInterrupted);
  global.RemoveListener(JoinDungeonErrorEvent, self, &GameController::OnJoinDungeonError);
  global.RemoveListener(VovoruVovizav::JoinedDungeonEvent, self, &GameController::OnJoinedDungeon);
}

void GameController::OnJoinedDungeon(std::string_view, Object*, const std::any& e) {
  // The pointer form of any_cast gives null for another payload type instead of throwing, and the
  // log line then says "a place".
  const auto* instance = std::any_cast<Common::Dungeon::DungeonInstance>(&e);
  auto* client = vovoruVovizav.get();
  Log::Info("Joined {} as actor {}", instance ? instance->ToString() : std::string("a place"),
            client ? client->ActorNumber() : 0);
}

void GameController::OnFrame() {
  // Room clients left during the last frame are freed now, outside every call of theirs.
  leftRoomClients.clear();
  double deltaTime = GetClock().DeltaTime();
  // Timers run first. A timer's callback may drop the room client, which is why the pointers are
  // tested only afterwards.
  promiseTimer->Update(deltaTime);
  if (server) server->Update(deltaTime);
  if (vovoruVovizav) vovoruVovizav->Update(deltaTime);
}

void GameController::DropRoomClient() {
  if (!vovoruVovizav) return;
  vovoruVovizav->Leave();
  // The move leaves vovoruVovizav null, so a second call does nothing and CurrentWorld reports no
  // world.
  leftRoomClients.push_back(std::move(vovoruVovizav));
}

void GameController::TryLeaveDungeon() { DropRoomClient(); }

void GameController::OnPaused() {
  pausedAt = RealTimeSinceStartup();
  if (SessionLinks::StoreAnalyticsSessionEnd) SessionLinks::StoreAnalyticsSessionEnd();
}

void GameController::OnResumed() {
  // Strictly longer: with the default of 10, a pause of exactly 10 seconds keeps the session and
  // one of 11 restarts it. A pausedAt of 0 means no pause was recorded.
  if (pausedAt > 0 && RealTimeSinceStartup() - pausedAt > restartTimeout) Restart();
  // A raised timeout covers one pause only; the next starts from the default again.
  restartTimeout = DefaultRestartTimeout;
}

void GameController::OnQuit() {
  if (vovoruVovizav) vovoruVovizav->Leave();
  if (SessionLinks::StoreAnalyticsSessionEnd) SessionLinks::StoreAnalyticsSessionEnd();
}

void GameController::OnDestroyed() {
  // The room is left before the base class does its own teardown.
  if (vovoruVovizav) vovoruVovizav->Leave();
  Singleton<GameController>::OnDestroyed();
}

void GameController::Restart() {
  restartTimeout = DefaultRestartTimeout;
  // The old room is left before the chain starts, so that its updates do not run on beneath the
  // loading.
  DropRoomClient();
  Bootstrap* bootstrap = Bootstrap::Instance();
  if (!bootstrap) {
    Log::Error("Cannot restart the game: there is no Bootstrap");
    return;
  }
  // Calls LoadGame and not its wrapper, so a failure here is logged without the retry alert. The
  // sockets reconnect only after the chain has resolved.
  bootstrap->LoadGame()
      .Then([] {
        if (WebSocketsManager* sockets = WebSocketsManager::Instance()) sockets->Reconnect();
      })
      .Catch([](std::exception_ptr error) { Log::Error("Restarting the game failed: {}", ErrorText(error)); });
}

void GameController::SetRecentlyWon(bool value) {
  // Wins add up: a second one with 250 seconds left makes 550.
  if (value)
    recentlyWonTimer += RecentlyWonSeconds;
  else
    recentlyWonTimer = 0;
}

void GameController::StartRecentlyWonCountdown() {
  // One countdown for the whole run, however often the session starts again.
  if (recentlyWonCountdownRunning) return;
  recentlyWonCountdownRunning = true;
  // The controller is passed as a parameter, which the coroutine keeps in its own frame. A capture
  // would live in the temporary lambda, which is gone after the first wait.
  StartRoutine([](GameController* self) -> Platform::Routine {
    for (;;) {
      co_await Platform::WaitForSeconds(1);
      // Stops at 0, so the time left never turns negative.
      if (self->recentlyWonTimer > 0) --self->recentlyWonTimer;
    }
  }(this));
}

}  // namespace Orrindel::Client
