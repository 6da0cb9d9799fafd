// The room-client layer's networking peer: the platform's realtime peer with the builders of the operations
// that the layer sends. Owned by one RoomClient; callbacks reach it only inside Service().
#pragma once

#include <string>

#include "client/net/rooms/room_types.h"
#include "platform/net/realtime_peer.h"
#include "platform/net/room_codes.h"

namespace Orrindel::Client {

class RoomPeer : public Platform::RealtimePeer {
 public:
  // Whether the log gets the builders' own lines.
  enum class DebugLevel { Off = 0, Error = 1, Warning = 2, Info = 3, All = 5 };
  DebugLevel DebugOut = DebugLevel::Error;

  // JoinLobby with its name and type; the default lobby goes without parameters.
  bool OpJoinLobby(const TypedLobby& lobby);
  bool OpRaiseEvent(uint8_t code, const Platform::NetValue* content, bool reliable, const RaiseEventOptions& options);
  // The game authenticates by user id alone; custom authentication is refused by our servers, so it sends none
  // of its values.
  bool OpAuthenticate(const std::string& appId, const std::string& appVersion, const AuthenticationValues& auth,
                      const std::string& region, bool getLobbyStatistics);
  // JoinGame or CreateGame; actor properties travel only on the game server.
  bool OpJoinRoom(const EnterRoomParams& params);
  bool OpCreateRoom(const EnterRoomParams& params);

 private:
  bool SendEnter(uint8_t code, const EnterRoomParams& params);
};

}  // namespace Orrindel::Client
