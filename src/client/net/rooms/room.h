// The room-client layer's picture of a room and its actors: the lobby's room record, the room being joined
// or entered with its actor table, and an actor's record. The RoomClient owns them; the back links do not own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/net/rooms/room_types.h"

namespace Orrindel::Client {

class RoomClient;
class Room;

// Keeps the string keys of `properties`, the only ones custom properties may have.
Platform::PropertyTable StringKeysOnly(const Platform::PropertyTable& properties);
// Merges `changes` into `target`; a null value removes its key.
void MergeProperties(Platform::PropertyTable& target, const Platform::PropertyTable& changes);

// One actor of a room as this layer keeps it (not the game's player).
class RoomPlayer {
 public:
  RoomPlayer(int32_t actorNumber, bool isLocal) : ActorNumber(actorNumber), IsLocal(isLocal) {}

  int32_t ActorNumber = -1;
  bool IsLocal = false;
  std::string NickName;
  bool IsInactive = false;
  Platform::PropertyTable CustomProperties;  // string keys only
  Room* RoomReference = nullptr;             // the room it is an actor of, if any

  // The custom properties and the nick name under the byte key 255.
  Platform::PropertyTable AllProperties() const;
  // Takes a property table as sent by the server: the nick name from key 255, string keys as custom properties.
  void InternalCacheProperties(const Platform::PropertyTable& properties);
  // Without expected values, merges at once; sends SetProperties when its room is one the client is inside.
  void SetCustomProperties(const Platform::PropertyTable& properties,
                           const std::optional<Platform::PropertyTable>& expected = std::nullopt, uint8_t webFlags = 0);
};

class RoomInfo {
 public:
  explicit RoomInfo(std::string name) : Name(std::move(name)) {}
  virtual ~RoomInfo() = default;

  std::string Name;
  Platform::PropertyTable CustomProperties;
  bool IsOpen = true;
  bool IsVisible = true;
  uint8_t MaxPlayers = 0;
  int PlayerCount = 0;
  bool IsLocalClientInside = false;
};

class Room : public RoomInfo {
 public:
  Room(std::string name, const RoomOptions& options, RoomClient* client);
  ~Room() override;  // its actors no longer point at it
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  std::map<int32_t, std::shared_ptr<RoomPlayer>> Players;  // by actor number
  RoomClient* LoadBalancingClient = nullptr;

  std::shared_ptr<RoomPlayer> GetPlayer(int32_t actorNumber) const;
  // Adds the actor or returns the one already known under that number.
  std::shared_ptr<RoomPlayer> StorePlayer(const std::shared_ptr<RoomPlayer>& player);
  void RemovePlayer(int32_t actorNumber);
  // As for an actor; the room's properties are sent only while the client is inside.
  void SetCustomProperties(const Platform::PropertyTable& properties,
                           const std::optional<Platform::PropertyTable>& expected = std::nullopt, uint8_t webFlags = 0);
};

}  // namespace Orrindel::Client
