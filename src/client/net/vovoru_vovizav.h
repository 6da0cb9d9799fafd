// The realtime room client of one visit to a place: it carries the place's dungeon over the room server. It
// builds the network bridge over the dungeon, creates the place's presentation controller, connects to the
// master, joins or creates the room named after the dungeon definition through the game server's own join
// operations, relays synchronized operations as room events both ways and drives the dungeon each frame. A town
// that cannot be reached before it was ever joined runs offline with the local player alone. The session
// controller (GameController) owns one at a time, calls Update each frame and may replace it from inside a handler, so
// every step checks whether the visit has been left.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "base/object.h"
#include "base/promise_timer.h"
#include "client/battle/world_controller.h"
#include "client/net/rooms/room_client.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/player/player.h"
#include "common/simulation/actions/network_bridge.h"
#include "common/simulation/character.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

namespace VarnOperationCode {
constexpr uint8_t JoinRandomOrCreateSocialSpace = 217, JoinRandomOrCreateBattle = 218, SpawnReady = 241,
                  CombatReady = 242;
}

class VovoruVovizav : public RoomClient, public Object {
 public:
  static constexpr const char* ServerApplication = "Orrindel";
  static constexpr int SendIntervalMs = 25;
  static constexpr int OfflineActorId = 9999;
  static constexpr double LoadingWidgetDelaySeconds = 0.75;
  static constexpr const char* JoinDungeonEvent = "realtime_dungeon_join_dungeon";
  static constexpr const char* JoinedDungeonEvent = "realtime_dungeon_joined_dungeon";
  static constexpr const char* JoinDungeonErrorEvent = "realtime_dungeon_join_dungeon_error";
  static constexpr const char* OpResponseEvent = "realtime_dungeon_op_response";
  static constexpr const char* NetworkInterruptedEvent = "VovoruVovizav:NetworkInterrupted";
  static constexpr const char* SpawnReadyAcknowledgedEvent = "VovoruVovizav:SpawnReadyAcknowledged";
  static constexpr const char* ToggleLoadingWidgetEvent = "UIManager:ToggleLoadingWidget";

  VovoruVovizav(std::shared_ptr<Common::Dungeon> dungeon, std::shared_ptr<Common::EncounterDefinition> encounter,
                std::shared_ptr<Common::Player> targetPlayer, Common::CharacterFaction playerFaction);
  ~VovoruVovizav() override;

  void Join();
  void Update(double deltaTime);
  void Leave();
  void ReportSpawnReady();
  void ReportCombatReady();

  const std::shared_ptr<Common::Dungeon>& GetDungeon() const { return dungeon; }
  Client::WorldController* GetWorldController() const { return worldController.get(); }
  Common::NetworkBridge* GetNetworkBridge() const { return networkBridge.get(); }
  int ActorNumber() const { return actorNumber; }
  bool IsOffline() const { return isOffline; }
  bool HasLeft() const { return left; }
  // The cause the interruption alert names: a timeout as such, everything else as a failed connect.
  DisconnectCause InterruptionCause() const { return interruptionCause; }
  Platform::PeerStatistics Statistics() const { return roomPeer->Statistics(); }
  bool CrcEnabled() const { return roomPeer->CrcEnabled(); }

 protected:
  void OnOperationResponse(const Platform::OperationResponse& response) override;
  void OnEvent(const Platform::EventData& event) override;
  void OnStateChanged(ClientState state);

 private:
  static int64_t TickCount();
  void Send(const char* name, const std::any& data = {});
  void ConnectToMaster();
  void OnOpJoinLobby();
  void OnOpAuthenticate(const Platform::OperationResponse& response);
  void OnOpJoinGame(const Platform::OperationResponse& response);
  void OnOpJoinGameOnMasterServer(const Platform::OperationResponse& response);
  void OnOpJoinGameOnGameServer(const Platform::OperationResponse& response);
  void OpJoinRandomOrCreateRoom(JoinType joinType, uint8_t operationCode, const std::string& roomName,
                                const std::optional<Platform::PropertyTable>& roomProperties);
  void DispatchEvent(uint8_t opId, const Common::OperationData& data);
  void RaiseInterruption(DisconnectCause cause);
  void StartOfflineSession();
  void SpawnOfflineCharacter(Common::Player& player);
  bool IsSocial() const;

  std::shared_ptr<Common::Dungeon> dungeon;
  std::unique_ptr<Client::WorldController> worldController;
  bool offlineSpawnHeld = false;  // the offline hero waits for the place's HUD
  std::unique_ptr<Common::NetworkBridge> networkBridge;
  std::shared_ptr<Common::Player> targetPlayer;
  std::shared_ptr<Common::EncounterDefinition> encounter;
  std::shared_ptr<Common::Player> player;  // the session's player when the visit began
  bool social = false;
  std::optional<Platform::PropertyTable> joinRoomProperties;  // remembered for the game server
  int64_t nextSendTickCount = 0;
  int actorNumber = 0;
  bool isOffline = false;
  bool left = false;
  bool interrupted = false;
  DisconnectCause interruptionCause = DisconnectCause::None;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // read by the delayed loading widget
};

}  // namespace Orrindel::Client
