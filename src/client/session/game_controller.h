// The session controller: the one long-lived component that owns the signed-in player, the promise timer, the
// main camera, the REST client and the realtime room client of the current place. It starts the services in a
// fixed order once the game handshake and the tuning are in, enters places, advances the promise timer and the
// room each frame, restarts the load chain after a long pause, and turns room interruptions and join errors into
// alerts that bring the player back to the town. A scene singleton for the whole run; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/promise.h"
#include "base/promise_timer.h"
#include "client/framework/scene/singleton.h"
#include "client/net/handshake_records.h"
#include "client/net/maintenance_response.h"
#include "client/net/server_request_manager.h"
#include "client/net/vovoru_vovizav.h"
#include "common/data/animation_definition.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/vector.h"
#include "platform/graphics/camera.h"

namespace Orrindel::Client {

class GameController : public Singleton<GameController> {
 public:
  static constexpr const char* HandshakeCompletedEvent = "GameController:HandshakeCompleted";
  static constexpr const char* TownHallDungeonDefId = "town_hall";
  static constexpr const char* TextureLoaderTemplate = "texture_loader/texture_loader_camera";
  static constexpr const char* NetworkInterruptedEvent = "VovoruVovizav:NetworkInterrupted";
  static constexpr const char* JoinDungeonErrorEvent = "realtime_dungeon_join_dungeon_error";
  static constexpr int DefaultRestartTimeout = 10;  // seconds
  static constexpr int LongRestartTimeout = 300;    // seconds: the store, the rate dialog, a social login
  static constexpr int RecentlyWonSeconds = 300;

  // ---- the session's shared objects; each reads the singleton
  static std::shared_ptr<Common::Player> GetPlayer();
  static void SetPlayer(std::shared_ptr<Common::Player> player);
  static Orrindel::PromiseTimer& GetPromiseTimer();
  static Platform::Camera* GetCamera();
  // The REST client of the session, made on first use with the framework's services.
  static ServerRequestManager& Server();

  std::shared_ptr<Common::Character> LocalCharacter;  // set by the world controller
  VovoruVovizav* GetVovoruVovizav() const { return vovoruVovizav.get(); }
  WorldController* CurrentWorld() const { return vovoruVovizav ? vovoruVovizav->GetWorldController() : nullptr; }
  const std::shared_ptr<Common::Dungeon>& GetDungeon() const { return dungeon; }

  bool RecentlyWon() const { return recentlyWonTimer > 0; }
  // True adds five minutes; false ends it at once.
  void SetRecentlyWon(bool value);
  int RecentlyWonTimeLeft() const { return recentlyWonTimer; }
  int RestartTimeout() const { return restartTimeout; }
  bool RealtimeErrorDisplayed() const { return realtimeErrorDisplayed; }

  // ---- the load chain's steps
  Promise<void> ApplicationHandshake();
  Promise<HandshakeResponse> GameHandshake();
  using Singleton<GameController>::Init;  // forces creation
  // Fetches the tuning, then starts the services in their order.
  Promise<void> Init(HandshakeResponse handshake);

  // ---- entering places
  void StartGame(const std::string& dungeonDefId, Common::CharacterFaction faction);
  void JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter);
  void JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::Player> target,
                   Common::CharacterFaction faction);
  void JoinDungeon(const std::string& dungeonId, Common::CharacterFaction faction);
  void JoinDungeonInstance(const Common::Dungeon::DungeonInstance& instance);
  void LoadTownHall();
  void TeleportToArea(const std::string& dungeonDefId, std::optional<Common::Vector> spawnPosition,
                      std::shared_ptr<Common::AnimationDefinition> teleportAnimation);
  void ReportSpawnReady();
  void ReportCombatReady();
  bool IsPlayerInTownHall() const;
  // The rigs and effects that battles use, each once.
  static std::vector<std::string> GetPreloadAssets();

  // ---- the session's life
  void IncreaseRestartTimeout(int seconds) { restartTimeout = seconds; }
  void ResetRestartTimeout() { restartTimeout = DefaultRestartTimeout; }
  void TryShowRateDialog();
  Promise<bool> ShowPendingMaintenanceAlertIfActive(const CheckForMaintenanceResponse& response);
  void Restart();
  void TryLeaveDungeon();
  // A lighter resume than Restart, kept for a platform that wants one (nothing here calls it): both
  // handshakes again, the tuning only when it changed, then ReInit; a room that is no longer connected
  // sends the player back to the town.
  Promise<void> ResetSessionState();
  // Installs a new handshake's state: the tuning when one was fetched, the player, the quests, the server's
  // settings and the systems cache; then says so with HandshakeCompletedEvent.
  void ReInit(const HandshakeResponse& handshake, std::shared_ptr<Common::Tuning> tuning);

  // Seconds of real time since start-up; tests may replace the clock.
  static std::function<double()> RealTimeSinceStartup;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnPaused() override;
  void OnResumed() override;
  void OnQuit() override;
  void OnDestroyed() override;

 private:
  void JoinDungeonInternal(std::shared_ptr<Common::EncounterDefinition> encounter,
                           std::shared_ptr<Common::Player> target, Common::CharacterFaction faction);
  void StartServices(const HandshakeResponse& handshake);
  void InitAnalytics();
  void HandleSessionStart();
  void StartRecentlyWonCountdown();
  void OnNetworkInterrupted(std::string_view, Object* sender, const std::any&);
  void OnJoinDungeonError(std::string_view, Object* sender, const std::any& e);
  void OnJoinedDungeon(std::string_view, Object* sender, const std::any& e);
  void ShowJoinErrorAlert(const std::string& title, const std::string& message);
  void DropRoomClient();

  std::shared_ptr<Common::Player> player;
  std::unique_ptr<Orrindel::PromiseTimer> promiseTimer = std::make_unique<Orrindel::PromiseTimer>();
  Platform::Handle<Platform::Camera> camera;
  std::unique_ptr<ServerRequestManager> server;
  std::unique_ptr<VovoruVovizav> vovoruVovizav;
  std::vector<std::unique_ptr<VovoruVovizav>> leftRoomClients;  // freed at the next frame, never inside their calls
  std::shared_ptr<Common::Dungeon> dungeon;
  bool realtimeErrorDisplayed = false;
  double pausedAt = 0;
  int restartTimeout = DefaultRestartTimeout;
  int recentlyWonTimer = 0;
  bool recentlyWonCountdownRunning = false;
};

}  // namespace Orrindel::Client
