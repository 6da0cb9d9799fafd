// A room of the game server: the town or one battle, with its actors and properties. The registry owns rooms;
// the master creates them, the game server fills and empties them. An actor's properties are kept whole here,
// but only PublicProperties() ever leave the server: the device id stays behind.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/net_value.h"
#include "platform/net/realtime_listener.h"

namespace Orrindel::Server {

class RoomAuthority;

// The actor property that holds the device id, the account's secret.
inline constexpr const char* kDeviceIdProperty = "playerDeviceId";

// The game's own operations on the room servers.
namespace GameOperation {
constexpr uint8_t JoinRandomOrCreateSocialSpace = 217, JoinRandomOrCreateBattle = 218, SpawnReady = 241,
                  CombatReady = 242;
}  // namespace GameOperation

// Lobby types as the client sends them.
enum class LobbyKind : uint8_t { Default = 0, Battle = 3, SocialSpace = 5 };

struct RoomActor {
  int32_t Number = 0;
  Platform::ConnectionId Connection = 0;
  int64_t PlayerId = 0;
  Platform::PropertyTable Properties;

  Platform::PropertyTable PublicProperties() const;
};

struct Room {
  std::string Name;  // "definition`instance"
  std::string DefinitionId;
  LobbyKind Lobby = LobbyKind::Battle;
  int MaxActors = 4;
  bool Open = true;
  Platform::PropertyTable Properties;
  std::map<int32_t, RoomActor> Actors;
  int32_t NextActor = 1;
  std::chrono::steady_clock::time_point EmptySince = std::chrono::steady_clock::now();
  std::unique_ptr<RoomAuthority> Authority;  // the room's simulation, once there is one

  bool IsFull() const { return static_cast<int>(Actors.size()) >= MaxActors; }
  std::vector<int32_t> ActorNumbers() const;
};

}  // namespace Orrindel::Server
