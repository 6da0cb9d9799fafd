// The master and the game room servers. The master authenticates a client, puts it in a lobby and picks or
// creates the room it asks for, naming the game server's address; the game server authenticates it again,
// lets it enter the room, and relays its room events and property changes to the other actors, through the
// room's authority when it has one. Each listens on its own UDP port; both run on the server's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/net/realtime_listener.h"
#include "server/rooms/room_authority.h"
#include "server/rooms/room_registry.h"

namespace Orrindel::Server {

struct RoomServerSettings {
  std::string ApplicationId = "Orrindel";
  std::string GameServerAddress;  // "host:port", as clients reach the game server
  // Whether `deviceId` is the device of player `playerId`; the actor property check at entry.
  std::function<bool(int64_t playerId, std::string_view deviceId)> VerifyDevice;
  RoomAuthorityFactory Authorities;  // empty: rooms only relay
  // Whether a room may be made for this dungeon definition; empty: any.
  std::function<bool(const std::string& definitionId)> KnowsDungeon;
  // Told after a player's actor entered (true) or left (false) a room: the guild channel follows mates' rooms.
  std::function<void(const Room& room, int64_t playerId, bool entered)> ActorMoved;
};

// What both servers keep of a connection.
struct RoomConnection {
  bool Authenticated = false;
  std::string UserId;
  std::string Room;   // game server: the room entered
  int32_t Actor = 0;  // game server: the actor number in it
};

class RoomServerBase {
 public:
  virtual ~RoomServerBase() = default;

 protected:
  RoomServerBase(RoomServerSettings& settings, RoomRegistry& rooms) : settings(settings), rooms(rooms) {}
  void Bind(Platform::RealtimeListener& listener);
  void Reply(Platform::ConnectionId id, uint8_t code, int16_t returnCode, Platform::ParameterTable parameters = {},
             std::string debug = {});
  // Handles Authenticate; false when the request was something else.
  bool Authenticate(Platform::ConnectionId id, const Platform::OperationRequest& request, bool encrypted);

  virtual void OnRequest(Platform::ConnectionId id, const Platform::OperationRequest& request) = 0;
  virtual void OnDisconnected(Platform::ConnectionId) {}

  RoomServerSettings& settings;
  RoomRegistry& rooms;
  Platform::RealtimeListener* listener = nullptr;
  std::map<Platform::ConnectionId, RoomConnection> connections;
};

class MasterServer : public RoomServerBase {
 public:
  MasterServer(RoomServerSettings& settings, RoomRegistry& rooms, Platform::RealtimeListener& listener);

 private:
  void OnRequest(Platform::ConnectionId id, const Platform::OperationRequest& request) override;
  void Answer(Platform::ConnectionId id, uint8_t code, const Room& room);
};

class GameServer : public RoomServerBase {
 public:
  GameServer(RoomServerSettings& settings, RoomRegistry& rooms, Platform::RealtimeListener& listener);
  void Tick(double seconds);

 private:
  void OnRequest(Platform::ConnectionId id, const Platform::OperationRequest& request) override;
  void OnDisconnected(Platform::ConnectionId id) override;
  void Enter(Platform::ConnectionId id, const Platform::OperationRequest& request);
  void RaiseEvent(Platform::ConnectionId id, Room& room, RoomActor& actor, const Platform::ParameterTable& p);
  void SetProperties(Platform::ConnectionId id, Room& room, RoomActor& actor, const Platform::ParameterTable& p);
  void LeaveRoom(Platform::ConnectionId id);
  void SendToOthers(Room& room, int32_t except, const Platform::EventData& event);
  RoomOutbox OutboxFor(const std::string& roomName);
};

}  // namespace Orrindel::Server
