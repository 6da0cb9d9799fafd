/*
 * Keeps rooms in a map of owning pointers, so a Room& stays valid while other rooms come and go,
 * until DropEmptyRooms erases that room itself. New rooms are all named and sized in Create.
 */
#include "server/rooms/room_registry.h"

#include <fmt/format.h>

#include "server/rooms/room_authority.h"

namespace Orrindel::Server {

Room* RoomRegistry::Find(const std::string& name) {
  auto found = rooms.find(name);
  return found == rooms.end() ? nullptr : found->second.get();
}

Room& RoomRegistry::Create(const std::string& definitionId, LobbyKind lobby) {
  std::string name;
  do {
    // The draw is padded to 16 hex digits, so 255 ends the name in 00000000000000ff; a name
    // already taken is drawn again.
    name = fmt::format("{}`{:016x}", definitionId, random());
  } while (rooms.contains(name));
  auto room = std::make_unique<Room>();
  room->Name = name;
  room->DefinitionId = definitionId;
  room->Lobby = lobby;
  room->MaxActors = lobby == LobbyKind::SocialSpace ? kTownCapacity : kBattleCapacity;
  return *rooms.emplace(name, std::move(room)).first->second;
}

Room& RoomRegistry::TownRoomFor(const std::string& definitionId) {
  for (auto& [name, room] : rooms)
    if (room->DefinitionId == definitionId && room->Lobby == LobbyKind::SocialSpace && room->Open && !room->IsFull())
      return *room;
  return Create(definitionId, LobbyKind::SocialSpace);
}

Room& RoomRegistry::CreateBattle(const std::string& definitionId, Platform::PropertyTable properties) {
  Room& room = Create(definitionId, LobbyKind::Battle);
  room.Properties = std::move(properties);
  return room;
}

void RoomRegistry::DropEmptyRooms() {
  auto now = std::chrono::steady_clock::now();
  // EmptySince starts at construction, so a new room that nobody has entered gets the same grace.
  std::erase_if(rooms, [&](const auto& entry) {
    return entry.second->Actors.empty() && now - entry.second->EmptySince > kEmptyRoomGrace;
  });
}

}  // namespace Orrindel::Server
