// The client side of the room protocol: the connection state, authentication on the master and the game
// server, the lobby, the two-step join (the master names a game server and a room; the client reconnects there
// and enters), and the room's actor and property tables. The game's room client derives from it and adds its own
// join operations, which this layer routes like its own. Network conditions are reported only through State,
// DisconnectedCause and return codes; nothing here throws for them or retries on its own. Every callback runs
// inside Service(), on the caller's thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/net/rooms/room.h"
#include "client/net/rooms/room_peer.h"
#include "client/net/rooms/room_types.h"

namespace Orrindel::Client {

class RoomClient {
 public:
  RoomClient();
  virtual ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  std::string AppId;
  std::string AppVersion;
  AuthenticationValues AuthValues;
  AuthModeOption AuthMode = AuthModeOption::Auth;
  std::string MasterServerAddress, GameServerAddress, NameServerAddress;
  ServerConnection Server = ServerConnection::MasterServer;
  DisconnectCause DisconnectedCause = DisconnectCause::None;
  TypedLobby CurrentLobby;
  std::string CloudRegion;
  // Called with the new state after every change.
  std::function<void(ClientState)> OnStateChangeAction;
  // Optional extra receivers, after the layer's own handling; the game sets none.
  std::function<void(const Platform::OperationResponse&)> OnOpResponseAction;
  std::function<void(const Platform::EventData&)> OnEventAction;

  ClientState State() const { return state; }
  ClientState PreviousState() const { return previousState; }
  void SetState(ClientState value);
  bool IsConnectedAndReady() const;
  bool InLobby() const { return inLobby; }

  Room* CurrentRoom() const { return currentRoom.get(); }
  const std::shared_ptr<RoomPlayer>& LocalPlayer();
  // The lobby's rooms by name, from the master's room lists.
  const std::map<std::string, RoomInfo>& RoomInfoList() const { return roomInfoList; }
  // The last application and lobby statistics, as the master sent them.
  const Platform::ParameterTable& AppStats() const { return appStats; }
  const Platform::ParameterTable& LobbyStatistics() const { return lobbyStatistics; }

  RoomPeer& Peer() { return *roomPeer; }

  virtual bool Connect();
  bool ConnectToNameServer();
  void Disconnect();
  void Service() { roomPeer->Service(); }

  bool OpJoinLobby(const TypedLobby& lobby);
  bool OpJoinRoom(const std::string& roomName, std::vector<std::string> expectedUsers = {});
  bool OpCreateRoom(const std::string& roomName, const RoomOptions& options);
  bool OpRaiseEvent(uint8_t code, const Platform::NetValue* content, bool reliable,
                    const RaiseEventOptions& options = {});
  bool OpLeaveRoom();
  // SetProperties for an actor, or for the room with actor number 0.
  bool OpSetCustomProperties(int32_t actorNumber, const Platform::PropertyTable& properties,
                             const std::optional<Platform::PropertyTable>& expected, uint8_t webFlags);
  virtual std::unique_ptr<Room> CreateRoom(const std::string& name, const RoomOptions& options);

 protected:
  virtual void OnOperationResponse(const Platform::OperationResponse& response);
  virtual void OnEvent(const Platform::EventData& event);
  virtual void OnStatusChanged(Platform::PeerStatus status);

  JoinType lastJoinType = JoinType::JoinRoom;
  EnterRoomParams enterRoomParamsCache;
  bool autoJoinLobby = true;
  bool inLobby = false;
  bool didAuthenticate = false;
  std::unique_ptr<Room> currentRoom;
  std::unique_ptr<RoomPeer> roomPeer;

 private:
  bool CallAuthenticate();
  void ConnectToGameServer();
  void DisconnectToReconnect();
  void CleanCachedValues();
  void Fail(DisconnectCause cause);
  void GameEnteredOnGameServer(const Platform::OperationResponse& response);
  void JoinAnsweredOnMaster(const Platform::OperationResponse& response);
  void Authenticated(const Platform::OperationResponse& response);
  void ReadActorProperties(const Platform::PropertyTable& table);
  void UpdateRoomList(const Platform::EventData& event, bool replace);

  ClientState state = ClientState::Uninitialized;
  ClientState previousState = ClientState::Uninitialized;
  std::shared_ptr<RoomPlayer> localPlayer;
  std::map<std::string, RoomInfo> roomInfoList;
  Platform::ParameterTable appStats, lobbyStatistics;
};

}  // namespace Orrindel::Client
