// Every room of the server, by full name. The master picks or creates rooms here and the game server enters
// them; both run on the server's thread. Instance ids come from the server's random source, so a room's name
// cannot be guessed from another's.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "server/rooms/room.h"

namespace Orrindel::Server {

class RoomRegistry {
 public:
  static constexpr int kTownCapacity = 20;
  static constexpr int kBattleCapacity = 4;
  // A room nobody is in is dropped after this long, so a player can still come back to it briefly.
  static constexpr std::chrono::seconds kEmptyRoomGrace{30};

  explicit RoomRegistry(std::mt19937_64& random) : random(random) {}

  Room* Find(const std::string& name);
  // A town room of this definition with space in it, or a new one.
  Room& TownRoomFor(const std::string& definitionId);
  Room& CreateBattle(const std::string& definitionId, Platform::PropertyTable properties);
  void DropEmptyRooms();
  size_t Count() const { return rooms.size(); }
  std::map<std::string, std::unique_ptr<Room>>& All() { return rooms; }

 private:
  Room& Create(const std::string& definitionId, LobbyKind lobby);

  std::mt19937_64& random;
  std::map<std::string, std::unique_ptr<Room>> rooms;
};

}  // namespace Orrindel::Server
