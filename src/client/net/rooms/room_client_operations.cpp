// The room client's requests, and its handling of operation responses and events.
#include "base/log.h"
#include "client/net/rooms/room_client.h"

namespace Orrindel::Client {

namespace Op = Platform::RoomCode::Operation;
namespace Param = Platform::RoomCode::Parameter;
namespace Ev = Platform::RoomCode::Event;
using Platform::NetValue;
using Platform::PropertyTable;

namespace {

// Gives null both for a missing key and for a value of another type, so callers treat a mistyped
// parameter as absent.
template <class T>
const T* Read(const Platform::ParameterTable& parameters, uint8_t key) {
  const NetValue* value = parameters.Find(key);
  return value ? value->Get<T>() : nullptr;
}

}  // namespace

bool RoomClient::OpJoinLobby(const TypedLobby& lobby) { return roomPeer->OpJoinLobby(lobby); }

// First half of the two-step join when called on the master. The cache outlives the change of
// server, and Authenticated sends the same request again from it once the game server has accepted
// the client.
bool RoomClient::OpJoinRoom(const std::string& roomName, std::vector<std::string> expectedUsers) {
  SetState(ClientState::Joining);
  lastJoinType = JoinType::JoinRoom;
  // Starting from an empty record keeps the options and expected users of an earlier attempt out
  // of this one.
  enterRoomParamsCache = EnterRoomParams{};
  enterRoomParamsCache.RoomName = roomName;
  enterRoomParamsCache.OnGameServer = Server == ServerConnection::GameServer;
  enterRoomParamsCache.ExpectedUsers = std::move(expectedUsers);
  // The master gets no player properties; for a join begun there, Authenticated fills them in
  // before the game server sees the request.
  if (enterRoomParamsCache.OnGameServer) enterRoomParamsCache.PlayerProperties = LocalPlayer()->AllProperties();
  return roomPeer->OpJoinRoom(enterRoomParamsCache);
}

bool RoomClient::OpCreateRoom(const std::string& roomName, const RoomOptions& options) {
  SetState(ClientState::Joining);
  lastJoinType = JoinType::CreateRoom;
  enterRoomParamsCache = EnterRoomParams{};
  enterRoomParamsCache.RoomName = roomName;
  enterRoomParamsCache.Options = options;
  enterRoomParamsCache.OnGameServer = Server == ServerConnection::GameServer;
  if (enterRoomParamsCache.OnGameServer) enterRoomParamsCache.PlayerProperties = LocalPlayer()->AllProperties();
  // A provisional room, so that CurrentRoom is available during the move to the game server.
  // IsLocalClientInside is still false, so property changes made on it stay local.
  // GameEnteredOnGameServer replaces it with a new one.
  currentRoom = CreateRoom(roomName, options);
  return roomPeer->OpCreateRoom(enterRoomParamsCache);
}

bool RoomClient::OpRaiseEvent(uint8_t code, const NetValue* content, bool reliable, const RaiseEventOptions& options) {
  return roomPeer->OpRaiseEvent(code, content, reliable, options);
}

bool RoomClient::OpLeaveRoom() {
  // The Leave response then closes this connection, and from the game server the client goes back
  // to the master.
  SetState(ClientState::Leaving);
  return roomPeer->SendOperation(Op::Leave, {});
}

bool RoomClient::OpSetCustomProperties(int32_t actorNumber, const PropertyTable& properties,
                                       const std::optional<PropertyTable>& expected, uint8_t webFlags) {
  Platform::ParameterTable parameters;
  parameters.Set(Param::Properties, properties);
  parameters.Set(Param::ActorNr, actorNumber);
  // A table that is present but empty is sent too, which matches the callers: they skip their
  // local merge whenever the optional holds a table.
  if (expected) parameters.Set(RoomParameter::ExpectedValues, *expected);
  if (webFlags != 0) parameters.Set(RoomParameter::EventForward, webFlags);
  return roomPeer->SendOperation(Op::SetProperties, parameters);
}

// Both OpCreateRoom and GameEnteredOnGameServer make their rooms here, so one override gives a
// derived client its own room type throughout.
std::unique_ptr<Room> RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  return std::make_unique<Room>(name, options, this);
}

void RoomClient::OnOperationResponse(const Platform::OperationResponse& response) {
  // Taken before the routing, because a handler below may start the move to the next server, where
  // AuthValues is used to authenticate again.
  if (const auto* token = Read<std::string>(response.Parameters, Param::Secret)) AuthValues.Token = *token;
  switch (response.Code) {
    case 217:  // the game's own joins, routed as ours
    case 218:
    case Op::JoinRandomGame:
    case Op::JoinGame:
    case Op::CreateGame:
      // Both servers answer with the same operation codes, so Server tells which half of the join
      // this is: the master's answer names the game server, the game server's answer means the
      // room was entered.
      if (Server == ServerConnection::GameServer)
        GameEnteredOnGameServer(response);
      else
        JoinAnsweredOnMaster(response);
      break;
    case Op::LeaveLobby:
      inLobby = false;
      SetState(ClientState::ConnectedToMaster);
      break;
    case Op::JoinLobby:
      inLobby = true;
      SetState(ClientState::JoinedLobby);
      break;
    case Op::Authenticate:
    case RoomOperation::AuthenticateOnce: Authenticated(response); break;
    case Op::Leave: DisconnectToReconnect(); break;
    default: break;
  }
  // Runs after the routing, so the receiver sees the state that the response led to.
  if (OnOpResponseAction) OnOpResponseAction(response);
}

void RoomClient::Authenticated(const Platform::OperationResponse& response) {
  if (response.ReturnCode != ErrorCode::Ok) {
    Log::Error("Authentication failed on the room server: {} {}", response.ReturnCode,
               response.DebugMessage.value_or(""));
    switch (response.ReturnCode) {
      case ErrorCode::InvalidAuthentication: DisconnectedCause = DisconnectCause::InvalidAuthentication; break;
      case ErrorCode::CustomAuthenticationFailed:
        DisconnectedCause = DisconnectCause::CustomAuthenticationFailed;
        break;
      case ErrorCode::InvalidRegion: DisconnectedCause = DisconnectCause::InvalidRegion; break;
      case ErrorCode::MaxCcuReached: DisconnectedCause = DisconnectCause::MaxCcuReached; break;
      case ErrorCode::OperationNotAllowedInCurrentState:
        DisconnectedCause = DisconnectCause::OperationNotAllowedInCurrentState;
        break;
      default: break;
    }
    // With Disconnecting set, the peer's Disconnect status ends in Disconnected instead of trying
    // another server. The cause above is recorded first, so the state callback can read it.
    SetState(ClientState::Disconnecting);
    roomPeer->Disconnect();
    return;
  }
  // The user id and nick name are taken from the master or name server only. The nick name then
  // reaches the game server through AllProperties.
  if (Server == ServerConnection::MasterServer || Server == ServerConnection::NameServer) {
    if (const auto* userId = Read<std::string>(response.Parameters, Param::UserId)) AuthValues.UserId = *userId;
    if (const auto* nick = Read<std::string>(response.Parameters, Param::NickName)) LocalPlayer()->NickName = *nick;
  }
  switch (Server) {
    case ServerConnection::MasterServer:
      SetState(ClientState::ConnectedToMaster);
      // The state callback for ConnectedToMaster has already run by now; JoinedLobby follows only
      // when the lobby request is answered.
      if (autoJoinLobby) OpJoinLobby(CurrentLobby);
      break;
    case ServerConnection::GameServer:
      SetState(ClientState::Joining);
      // Read afresh at this point, so a nick name or custom property changed since the join was
      // requested on the master is included.
      enterRoomParamsCache.PlayerProperties = LocalPlayer()->AllProperties();
      enterRoomParamsCache.OnGameServer = true;
      switch (lastJoinType) {
        case JoinType::JoinRoom:
        case JoinType::JoinRandomRoom:
        case JoinType::JoinOrCreateRoom: roomPeer->OpJoinRoom(enterRoomParamsCache); break;
        case JoinType::CreateRoom: roomPeer->OpCreateRoom(enterRoomParamsCache); break;
        default: break;  // the game's own joins are repeated by the game's client
      }
      break;
    case ServerConnection::NameServer:
      // Stored before the disconnect is requested, because Connect uses this address once the name
      // server connection is gone.
      if (const auto* address = Read<std::string>(response.Parameters, Param::Address)) MasterServerAddress = *address;
      DisconnectToReconnect();
      break;
  }
}

void RoomClient::JoinAnsweredOnMaster(const Platform::OperationResponse& response) {
  if (response.ReturnCode != ErrorCode::Ok) {
    // The connection to the master stays up, so the state returns to where a new join can start:
    // the lobby if the client was in it, otherwise the master.
    SetState(inLobby ? ClientState::JoinedLobby : ClientState::ConnectedToMaster);
    if (roomPeer->DebugOut >= RoomPeer::DebugLevel::Error)
      Log::Warning("Joining a room failed on the master: {} {}", response.ReturnCode,
                   response.DebugMessage.value_or(""));
    return;
  }
  if (const auto* address = Read<std::string>(response.Parameters, Param::Address)) GameServerAddress = *address;
  // The room name in the answer replaces the requested one, because the cached name is what the
  // game server is asked for and what the new Room is called. If the request held "a" and the
  // answer says "b", the client enters "b"; an empty name in the answer leaves "a" in place.
  if (const auto* name = Read<std::string>(response.Parameters, Param::RoomName); name && !name->empty())
    enterRoomParamsCache.RoomName = *name;
  DisconnectToReconnect();
}

void RoomClient::GameEnteredOnGameServer(const Platform::OperationResponse& response) {
  if (response.ReturnCode != ErrorCode::Ok) {
    Log::Warning("Entering the room failed on the game server: {} {}", response.ReturnCode,
                 response.DebugMessage.value_or(""));
    // A refused entry is not tried again on the game server: the client leaves it and reconnects
    // to the master.
    DisconnectToReconnect();
    return;
  }
  currentRoom = CreateRoom(enterRoomParamsCache.RoomName, enterRoomParamsCache.Options);
  // Set before the state change, so a handler of Joined can already send room properties. The
  // actors and the server's properties are read only after that callback, so the handler finds
  // Players still empty.
  currentRoom->IsLocalClientInside = true;
  SetState(ClientState::Joined);
  if (!currentRoom) return;  // a handler of the state change may have left
  const auto& local = LocalPlayer();
  if (const auto* number = Read<int32_t>(response.Parameters, Param::ActorNr)) local->ActorNumber = *number;
  // Without an actor number in the reply the local number can still be -1, and such a record must
  // not enter the table.
  if (local->ActorNumber > 0) currentRoom->StorePlayer(local);
  // The list carries numbers only. Records are made from it first, then the property table below
  // fills in nick names and custom properties.
  if (const auto* actors = Read<std::vector<int32_t>>(response.Parameters, Param::ActorList))
    for (int32_t number : *actors)
      if (number != local->ActorNumber) currentRoom->StorePlayer(std::make_shared<RoomPlayer>(number, false));
  if (const auto* properties = Read<PropertyTable>(response.Parameters, Param::PlayerProperties))
    ReadActorProperties(*properties);
  // Merged over the properties the room was created with: the server's values win, its nulls
  // remove keys, and keys it does not mention stay.
  if (const auto* properties = Read<PropertyTable>(response.Parameters, Param::GameProperties))
    MergeProperties(currentRoom->CustomProperties, StringKeysOnly(*properties));
}

// A table of actor number (int key) to that actor's properties.
void RoomClient::ReadActorProperties(const PropertyTable& table) {
  if (!currentRoom) return;
  for (const auto& [key, value] : table) {
    const auto* number = std::get_if<int32_t>(&key);
    const auto* properties = value.Get<PropertyTable>();
    // An entry with another key or value type is skipped alone; the rest of the table is still
    // read.
    if (!number || !properties) continue;
    auto player = currentRoom->GetPlayer(*number);
    // An actor may appear here without being in the actor list. With a list of 1 and 2 and a table
    // that also holds 3, a record for 3 is made now.
    if (!player) player = currentRoom->StorePlayer(std::make_shared<RoomPlayer>(*number, false));
    player->InternalCacheProperties(*properties);
  }
}

void RoomClient::OnEvent(const Platform::EventData& event) {
  const auto& p = event.Parameters;
  switch (event.Code) {
    case Ev::Join: {
      const auto* number = Read<int32_t>(p, Param::ActorNr);
      // The break leaves only the switch, so OnEventAction still receives an event that this layer
      // could not use.
      if (!currentRoom || !number) break;
      auto player = currentRoom->GetPlayer(*number);
      // The client's own join event must store the shared local record. A second record under the
      // same number would be marked as not local and would miss later changes to LocalPlayer.
      if (!player)
        player = currentRoom->StorePlayer(
            *number == LocalPlayer()->ActorNumber ? LocalPlayer() : std::make_shared<RoomPlayer>(*number, false));
      if (const auto* properties = Read<PropertyTable>(p, Param::PlayerProperties))
        player->InternalCacheProperties(*properties);
      break;
    }
    case Ev::Leave:
      if (const auto* number = Read<int32_t>(p, Param::ActorNr); number && currentRoom)
        currentRoom->RemovePlayer(*number);
      break;
    case Ev::PropertiesChanged: {
      const auto* changes = Read<PropertyTable>(p, Param::Properties);
      if (!currentRoom || !changes) break;
      const auto* target = Read<int32_t>(p, Param::TargetActorNr);
      // A target above 0 names an actor, while a missing target or 0 means the room itself. With
      // target 3 the changes go to actor 3, and they are dropped if the room has no such actor.
      if (target && *target > 0) {
        if (auto player = currentRoom->GetPlayer(*target)) player->InternalCacheProperties(*changes);
      } else {
        MergeProperties(currentRoom->CustomProperties, StringKeysOnly(*changes));
      }
      break;
    }
    case RoomEvent::AuthEvent:
      if (const auto* token = Read<std::string>(p, Param::Secret)) AuthValues.Token = *token;
      break;
    // A full list replaces what is known, while an update touches only the rooms it names.
    case RoomEvent::GameList: UpdateRoomList(event, true); break;
    case RoomEvent::GameListUpdate: UpdateRoomList(event, false); break;
    case RoomEvent::AppStats: appStats = p; break;
    case RoomEvent::LobbyStats: lobbyStatistics = p; break;
    default: break;  // the game's events, and ErrorInfo, are for the optional receiver
  }
  if (OnEventAction) OnEventAction(event);
}

// Parameter 222: room name (text key) to the room's properties; in an update a null value removes the room.
void RoomClient::UpdateRoomList(const Platform::EventData& event, bool replace) {
  // Cleared before the list is looked up, so a full list event without a readable table leaves no
  // rooms.
  if (replace) roomInfoList.clear();
  const auto* rooms = Read<PropertyTable>(event.Parameters, RoomParameter::GameList);
  if (!rooms) return;
  for (const auto& [key, value] : *rooms) {
    const auto* name = std::get_if<std::string>(&key);
    if (!name) continue;
    const auto* properties = value.Get<PropertyTable>();
    // Any value that is not a property table removes the room, not null alone.
    if (!properties) {
      roomInfoList.erase(*name);
      continue;
    }
    // An entry already known is kept and merged into, so an update needs to carry only the
    // properties that changed. If a room has "map" and "mode" and the update holds only "mode",
    // "map" stays.
    auto& info = roomInfoList.try_emplace(*name, *name).first->second;
    MergeProperties(info.CustomProperties, StringKeysOnly(*properties));
  }
}

}  // namespace Orrindel::Client
