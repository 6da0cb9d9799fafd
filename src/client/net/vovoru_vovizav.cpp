// Setting up a visit, the per-frame step, and leaving.
#include "client/net/vovoru_vovizav.h"

#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "client/net/operation_payload.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

using Common::DungeonDefinition;

// Milliseconds on a clock that never goes back when the system time is changed. Its starting point
// is arbitrary, so compare these values with each other and not with a date.
int64_t VovoruVovizav::TickCount() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Prepares the visit without connecting; Join does that.
VovoruVovizav::VovoruVovizav(std::shared_ptr<Common::Dungeon> dungeonToRun,
                             std::shared_ptr<Common::EncounterDefinition> encounterToFight,
                             std::shared_ptr<Common::Player> target, Common::CharacterFaction playerFaction)
    : player(GameController::GetPlayer()) {
  nextSendTickCount = TickCount();
  // Sent before the target is moved into its member. The dungeon, bridge and world controller are
  // still null here, so a handler must not reach for them through the sender.
  Send(JoinDungeonEvent, target);
  bool development = ConfigurationManager::Instance().IsDevelopmentBuild();
  if (development)
    Log::Info("[VovoruVovizav] Starting VovoruVovizav for dungeon ID '{}'", dungeonToRun->Instance.ToString());

  roomPeer->SetSentCountAllowance(8);
  roomPeer->SetTrafficStatsEnabled(true);

  dungeon = std::move(dungeonToRun);
  networkBridge = std::make_unique<Common::NetworkBridge>(dungeon);
  targetPlayer = std::move(target);
  encounter = std::move(encounterToFight);
  // Worked out once and kept, so IsSocial still answers after Leave has dropped the dungeon. A
  // dungeon without a definition counts as not social.
  social = dungeon->Definition() && dungeon->Definition()->Type == DungeonDefinition::DungeonType::Social;

  MasterServerAddress = ConfigurationManager::Instance().RealtimeMasterServerAddress().value_or("");
  AppId = ServerApplication;
  if (player) AuthValues.UserId = std::to_string(player->Id);

  Platform::PropertyTable properties;
  if (player) {
    // Ids travel as signed 32-bit numbers.
    properties.Set(std::string("playerId"), static_cast<int32_t>(player->Id));
    properties.Set(std::string("playerDeviceId"), player->DeviceId);
    properties.Set(std::string("playerGuildId"), static_cast<int32_t>(player->GuildId()));
  }
  LocalPlayer()->SetCustomProperties(properties);

  // Captures a bare this, which is why the destructor clears the action.
  OnStateChangeAction = [this](ClientState state) { OnStateChanged(state); };

  // The factory is a link that may be unset; the controller then stays null, so its uses must test
  // for it.
  if (SessionLinks::CreateWorldController)
    worldController = SessionLinks::CreateWorldController(dungeon, social, playerFaction);
}

VovoruVovizav::~VovoruVovizav() {
  *alive = false;
  OnStateChangeAction = nullptr;
}

void VovoruVovizav::Send(const char* name, const std::any& data) {
  Common::GlobalEventManager::Instance().SendEvent(name, this, data);
}

bool VovoruVovizav::IsSocial() const { return social; }

void VovoruVovizav::Join() {
  roomPeer->SetCrcEnabled(false);
  ConnectToMaster();
  networkBridge->OperationDispatch.Add(this, &VovoruVovizav::DispatchEvent);
}

void VovoruVovizav::ConnectToMaster() {
  dungeon->RemoveAllCharacters();
  CurrentLobby =
      TypedLobby{dungeon->Instance.DefinitionId, IsSocial() ? LobbyType::SocialSpaceLobby : LobbyType::BattleLobby};
  if (ConfigurationManager::Instance().IsDevelopmentBuild())
    Log::Info("[VovoruVovizav] Connecting to the master server at {}", MasterServerAddress);
  Connect();
  // The widget shows only while the join is still under way: a fast join has already hidden the splash.
  GameController::GetPromiseTimer().WaitFor(LoadingWidgetDelaySeconds).Then([this, alive = alive] {
    // The alive flag must be tested first: the other conditions read members, which are gone if
    // the visit was destroyed during the 0.75 second wait.
    if (!*alive || left || (worldController && worldController->PlayerCharacter())) return;
    Send(ToggleLoadingWidgetEvent, true);
  });
}

// Any step may run a handler that leaves the visit, and Leave sets the dungeon to null, so the
// checks between steps must stay.
void VovoruVovizav::Update(double deltaTime) {
  if (left) return;
  // Received operations wait, in order, until the place has loaded and its HUD exists: adding a character
  // needs both.
  bool ready = !worldController || worldController->IsLoaded();
  if (ready) networkBridge->ExecutePendingOperations();
  if (left || !dungeon) return;
  if (ready && offlineSpawnHeld && player) {
    offlineSpawnHeld = false;
    SpawnOfflineCharacter(*player);
    if (left || !dungeon) return;
  }
  dungeon->Update(deltaTime);
  if (left) return;
  if (worldController) worldController->Update(static_cast<float>(deltaTime));
  if (left) return;
  if (IsConnectedAndReady()) {
    int64_t now = TickCount();
    // Once connected, the peer is serviced at intervals of more than 25 ms: a service at 1000 sets
    // 1025, a frame at 1025 is skipped and one at 1033 services and sets 1058. Before that, each
    // frame services it so that connecting is not slowed.
    if (nextSendTickCount < now) {
      nextSendTickCount = now + SendIntervalMs;
      Service();
    }
  } else {
    Service();
  }
  if (left) return;
  networkBridge->FlushOutgoingOperations();
}

// The operation id doubles as the event code, which OnEvent on the receiving side checks against
// its range and passes to HandleOperation.
void VovoruVovizav::DispatchEvent(uint8_t opId, const Common::OperationData& data) {
  Platform::NetValue content(ToParameterTable(data));
  OpRaiseEvent(opId, &content, true);
}

void VovoruVovizav::ReportSpawnReady() { roomPeer->SendOperation(VarnOperationCode::SpawnReady, {}); }
void VovoruVovizav::ReportCombatReady() { roomPeer->SendOperation(VarnOperationCode::CombatReady, {}); }

// Can be called again without effect, also from inside a handler. The world controller is told to
// destroy its content, but the object stays until the visit itself is destroyed, so an Update
// further up the stack can still return through it.
void VovoruVovizav::Leave() {
  if (left) return;
  if (ConfigurationManager::Instance().IsDevelopmentBuild())
    Log::Info("[VovoruVovizav] Leaving {}", dungeon ? dungeon->Instance.ToString() : std::string("(none)"));
  // Set before the teardown, so that a state change raised by Disconnect finds it and neither
  // reports an interruption nor starts an offline session.
  left = true;
  networkBridge->OperationDispatch.Remove(this, &VovoruVovizav::DispatchEvent);
  if (worldController) worldController->Destroy();
  if (player) player->SetDungeonInstance(std::nullopt);
  dungeon = nullptr;
  DisconnectedCause = DisconnectCause::None;
  Disconnect();
  roomPeer->DisconnectNow();
}

}  // namespace Orrindel::Client
