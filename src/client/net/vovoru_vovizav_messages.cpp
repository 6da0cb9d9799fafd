// The visit's side of the join, the room's events and the connection's state changes.
#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "client/net/operation_payload.h"
#include "client/net/vovoru_vovizav.h"
#include "client/session/game_controller.h"

namespace Orrindel::Client {

namespace Op = Platform::RoomCode::Operation;
namespace Param = Platform::RoomCode::Parameter;
using Common::DungeonDefinition;

namespace {
// Both bounds belong to the range: codes 100 and 200 are handled as dungeon operations, while 99
// and 201 go no further than the base class.
constexpr uint8_t kFirstDungeonOperation = 100, kLastDungeonOperation = 200;

// These refusals are announced with JoinDungeonErrorEvent; OnOpJoinGame turns the other failures
// into an interruption.
bool IsListedJoinRefusal(int16_t code) {
  return code == ErrorCode::GameDoesNotExist || code == ErrorCode::UserBlocked || code == ErrorCode::GameClosed ||
         code == ErrorCode::GameFull;
}
}  // namespace

// The base class handles the response first, then listeners hear of it, and then the visit acts on
// it. Either of the first two may end in Leave, so the flag is checked after each.
void VovoruVovizav::OnOperationResponse(const Platform::OperationResponse& response) {
  if (ConfigurationManager::Instance().IsDevelopmentBuild())
    Log::Info(
        "[VovoruVovizav] OnOperationResponse called. Operation Code: {}, Return Code: {}, Server Type: {}, Game ID: "
        "{}, Debug Message: {}",
        response.Code, response.ReturnCode, static_cast<int>(Server), CurrentRoom() ? CurrentRoom()->Name : "",
        response.DebugMessage.value_or(""));
  RoomClient::OnOperationResponse(response);
  if (left) return;
  Send(OpResponseEvent, response);
  if (left) return;
  switch (response.Code) {
    case Op::JoinLobby: OnOpJoinLobby(); break;
    case Op::Authenticate: OnOpAuthenticate(response); break;
    // The two custom joins and the plain join by room name share one handler, since their answers
    // are read in the same way.
    case VarnOperationCode::JoinRandomOrCreateSocialSpace:
    case VarnOperationCode::JoinRandomOrCreateBattle:
    case Op::JoinGame: OnOpJoinGame(response); break;
    case VarnOperationCode::SpawnReady: Send(SpawnReadyAcknowledgedEvent); break;
    default: break;
  }
}

// Chooses one of three joins. A dungeon that already has an instance id joins exactly that room;
// otherwise the server is asked for a random or new room under the definition id, with one
// operation for social places and another for battles.
void VovoruVovizav::OnOpJoinLobby() {
  if (!dungeon) return;
  if (dungeon->Instance.InstanceId) {
    OpJoinRoom(dungeon->Instance.ToString());
    return;
  }
  std::optional<Platform::PropertyTable> roomProperties;
  if (IsSocial()) {
    // An empty table and not nullopt: OpJoinRandomOrCreateRoom then replaces the remembered
    // properties and sends the parameter, which it would skip for nullopt.
    roomProperties = Platform::PropertyTable{};
    OpJoinRandomOrCreateRoom(JoinType::JoinRandomOrCreateSocialSpace, VarnOperationCode::JoinRandomOrCreateSocialSpace,
                             dungeon->Instance.DefinitionId, roomProperties);
    return;
  }
  roomProperties = Platform::PropertyTable{};
  // Each property is set only when its object exists, so a battle without an encounter or target
  // player sends a smaller table, not placeholder values.
  if (encounter) roomProperties->Set(std::string("C2"), encounter->Id);
  if (targetPlayer) roomProperties->Set(std::string("targetPlayerId"), static_cast<int32_t>(targetPlayer->Id));
  if (dungeon->Definition() && dungeon->Definition()->Type == DungeonDefinition::DungeonType::PvPTeam && !targetPlayer)
    Log::Error("Attempting to create a PVP dungeon instance without a target player");
  OpJoinRandomOrCreateRoom(JoinType::JoinRandomOrCreateBattleInstance, VarnOperationCode::JoinRandomOrCreateBattle,
                           dungeon->Instance.DefinitionId, roomProperties);
}

// Second half of a custom join. After the master has passed the client on, the game server needs
// the join as well, so it is sent again with the remembered type, room name and properties. Other
// join types send nothing from here, and neither does authentication on other servers.
void VovoruVovizav::OnOpAuthenticate(const Platform::OperationResponse& response) {
  if (response.ReturnCode != ErrorCode::Ok || Server != ServerConnection::GameServer) return;
  // By value: the room name lives in the entry cache, which the join rebuilds.
  std::string roomName = enterRoomParamsCache.RoomName;
  if (lastJoinType == JoinType::JoinRandomOrCreateBattleInstance)
    OpJoinRandomOrCreateRoom(lastJoinType, VarnOperationCode::JoinRandomOrCreateBattle, roomName, joinRoomProperties);
  else if (lastJoinType == JoinType::JoinRandomOrCreateSocialSpace)
    OpJoinRandomOrCreateRoom(lastJoinType, VarnOperationCode::JoinRandomOrCreateSocialSpace, roomName,
                             joinRoomProperties);
}

// The same success code means two things: on the master a room has been assigned, while on the
// game server the player is in it.
void VovoruVovizav::OnOpJoinGame(const Platform::OperationResponse& response) {
  if (response.ReturnCode == ErrorCode::Ok) {
    if (Server == ServerConnection::GameServer)
      OnOpJoinGameOnGameServer(response);
    else
      OnOpJoinGameOnMasterServer(response);
    return;
  }
  if (IsListedJoinRefusal(response.ReturnCode)) {
    Send(JoinDungeonErrorEvent, response.ReturnCode);
    return;
  }
  // Any other refusal would leave the player waiting on the loading screen: it is reported as a failed connect.
  Log::Warning("The room server refused the join with code {}: {}", response.ReturnCode,
               response.DebugMessage.value_or(""));
  RaiseInterruption(DisconnectCause::ExceptionOnConnect);
}

// The dungeon takes its instance from the room name in the answer, since a random join does not
// know beforehand which room it gets. Without a string under that parameter the instance stays as
// it was.
void VovoruVovizav::OnOpJoinGameOnMasterServer(const Platform::OperationResponse& response) {
  const auto* name = response.Parameters.Find(Param::RoomName);
  if (dungeon && name && name->Get<std::string>())
    dungeon->Instance = Common::Dungeon::DungeonInstance::InstanceFromId(*name->Get<std::string>());
}

void VovoruVovizav::OnOpJoinGameOnGameServer(const Platform::OperationResponse& response) {
  // With no dungeon there is nothing to enter, so the player is sent to the town hall if a game
  // controller exists.
  if (!dungeon) {
    Log::Warning("Attempting to join game on game server, but dungeon is set to null. OperationResponse: {}",
                 response.Code);
    if (GameController* controller = GameController::Instance()) controller->LoadTownHall();
    return;
  }
  const auto* number = response.Parameters.Find(Param::ActorNr);
  // A missing number, or one of another type, becomes 0, the same value the field has before a
  // join; OnStateChanged reads 0 as never joined.
  actorNumber = number && number->Get<int32_t>() ? *number->Get<int32_t>() : 0;
  // The actor id and the player's instance are set before the event and the controller call below,
  // so that handlers find them in place.
  dungeon->ActorId = actorNumber;
  if (player) player->SetDungeonInstance(dungeon->Instance);
  Send(JoinedDungeonEvent, dungeon->Instance);
  // A listener to the joined event may already have left the visit.
  if (left) return;
  if (worldController) worldController->OnConnectToServer();
  if (ConfigurationManager::Instance().IsDevelopmentBuild())
    Log::Info("[VovoruVovizav] Joined {} as actor {}", dungeon ? dungeon->Instance.ToString() : "", actorNumber);
}

// Runs twice in a normal custom join, first from the lobby on the master and then from
// OnOpAuthenticate on the game server. It records the type, name and properties on the first run
// for use by the second.
void VovoruVovizav::OpJoinRandomOrCreateRoom(JoinType joinType, uint8_t operationCode, const std::string& roomName,
                                             const std::optional<Platform::PropertyTable>& roomProperties) {
  if (roomPeer->DebugOut >= RoomPeer::DebugLevel::Info) Log::Info("OpJoinRandomOrCreateRoom()");
  SetState(ClientState::Joining);
  lastJoinType = joinType;
  currentRoom = CreateRoom(roomName, RoomOptions{});
  Platform::ParameterTable parameters;
  parameters.Set(Param::RoomName, roomName);
  // On the game server the argument is joinRoomProperties itself, so the assignment keeps the same
  // table. With nullopt the table remembered earlier is left untouched and no room properties are
  // sent.
  if (roomProperties) {
    joinRoomProperties = roomProperties;
    currentRoom->CustomProperties = *roomProperties;
    parameters.Set(Param::GameProperties, *roomProperties);
  }
  Platform::PropertyTable actor = LocalPlayer()->AllProperties();
  // Broadcast goes along with the player's properties and is left out when there are none.
  if (!actor.empty()) {
    parameters.Set(Param::PlayerProperties, actor);
    parameters.Set(Param::Broadcast, true);
  }
  // Starts from a fresh record so that nothing from an earlier join remains. OnOpAuthenticate
  // reads the room name back from here.
  enterRoomParamsCache = EnterRoomParams{};
  enterRoomParamsCache.RoomName = roomName;
  roomPeer->SendOperation(operationCode, parameters);
}

// The base class sees each event before the range check. Within the range, the content must be a
// parameter table, and a missing one and one of another type are both dropped through the same
// catch.
void VovoruVovizav::OnEvent(const Platform::EventData& event) {
  RoomClient::OnEvent(event);
  if (left || event.Code < kFirstDungeonOperation || event.Code > kLastDungeonOperation) return;
  try {
    const auto* content = event.Parameters.Find(Param::Data);
    const auto* table = content ? content->Get<Platform::ParameterTable>() : nullptr;
    if (!table) throw FormatError("The room event carries no operation table");
    networkBridge->HandleOperation(event.Code, ToOperationData(*table));
  } catch (const std::exception& error) {
    // One malformed event is dropped; the room goes on.
    Log::Error("Dropped room event {}: {}", event.Code, error.what());
  }
}

// Reported once per visit: the first cause wins and later calls return at once. The cause is
// stored before the event is sent, so a handler can read InterruptionCause.
void VovoruVovizav::RaiseInterruption(DisconnectCause cause) {
  if (interrupted) return;
  interrupted = true;
  interruptionCause = cause;
  Log::Warning("The connection to the room of {} was interrupted (cause {})",
               dungeon ? dungeon->Instance.ToString() : std::string("a place"), static_cast<int>(cause));
  Send(NetworkInterruptedEvent);
}

// Only a fresh change to Disconnected counts, and the order of the tests decides the outcome. A
// social place with actor number 0 goes offline even after a timeout; one joined as actor 3
// reports that timeout. If it is lost for a cause not listed here, nothing is raised, whereas an
// unfinished battle is still reported, as a failed connect.
void VovoruVovizav::OnStateChanged(ClientState state) {
  if (state != ClientState::Disconnected) {
    if (ConfigurationManager::Instance().IsDevelopmentBuild())
      Log::Info("[VovoruVovizav] OnStateChanged called. New State: {}", static_cast<int>(state));
    return;
  }
  if (PreviousState() == ClientState::Disconnected || left) return;
  if (actorNumber == 0 && !isOffline && IsSocial()) {
    StartOfflineSession();
    return;
  }
  if (DisconnectedCause == DisconnectCause::TimeoutDisconnect ||
      DisconnectedCause == DisconnectCause::ExceptionOnConnect) {
    RaiseInterruption(DisconnectedCause);
    return;
  }
  // A battle that is being joined or still running can never end without its room.
  if (!IsSocial() && !(worldController && worldController->IsBattleOver()))
    RaiseInterruption(DisconnectCause::ExceptionOnConnect);
}

// Stands in for the game server's join: it sets the actor id and the player's instance and tells
// the controller it is connected, but does not send JoinedDungeonEvent. The nonzero actor number
// and isOffline keep OnStateChanged from starting it a second time.
void VovoruVovizav::StartOfflineSession() {
  Log::Info("The room of {} cannot be reached; it runs offline", dungeon->Instance.DefinitionId);
  isOffline = true;
  actorNumber = OfflineActorId;
  dungeon->ActorId = OfflineActorId;
  if (player) player->SetDungeonInstance(dungeon->Instance);
  if (worldController) worldController->OnConnectToServer();
  if (left || !dungeon) return;
  // While the place is loading, the flag leaves the spawn to Update, which carries it out once
  // when the controller reports loaded. Without a controller there is nothing to wait for.
  if (worldController && !worldController->IsLoaded())
    offlineSpawnHeld = true;
  else if (player)
    SpawnOfflineCharacter(*player);
}

// Builds the character from the local player's own data, as no server supplies it. The callback
// holds the player by reference, so the player must stay alive until it has run.
void VovoruVovizav::SpawnOfflineCharacter(Common::Player& player) {
  dungeon->AddPlayerCharacter(player, OfflineActorId, Common::CharacterFaction::Attacker,
                              Common::Vector::InvalidVector(), player.Level(),
                              [&player](const Common::Dungeon::CharacterPtr& character) {
                                character->PlayerId = player.Id;
                                character->SetName(player.Name());
                                character->SetCustomizations(player.Customizations());
                                // Takes only the items marked as equipped; a missing inventory or
                                // a null entry is passed over.
                                if (player.Inventory)
                                  for (const auto& item : *player.Inventory)
                                    if (item && item->IsEquipped) character->EquipItem(item, false);
                                // Set last, so that the maximum is read after the equipment is on.
                                character->Health = character->HealthMax();
                              });
}

}  // namespace Orrindel::Client
