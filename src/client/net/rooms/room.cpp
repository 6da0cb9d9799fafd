/*
 * Keeps the local record of a room, its actors and their custom properties, and passes local
 * property changes on to the server. A room shares ownership of its actors, while each actor
 * points back with a plain pointer that StorePlayer sets and that RemovePlayer and the room's
 * destructor clear. Property changes are filtered to string keys, merged locally unless expected
 * values were given, and sent through the RoomClient only while the client is inside the room.
 */
#include "client/net/rooms/room.h"

#include "client/net/rooms/room_client.h"

namespace Orrindel::Client {

namespace {
constexpr uint8_t kNickNameKey = 255;
}

Platform::PropertyTable StringKeysOnly(const Platform::PropertyTable& properties) {
  Platform::PropertyTable kept;
  for (const auto& [key, value] : properties)
    if (std::holds_alternative<std::string>(key)) kept.Set(key, value);
  return kept;
}

void MergeProperties(Platform::PropertyTable& target, const Platform::PropertyTable& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNull())
      target.Erase(key);
    else
      target.Set(key, value);
  }
}

Platform::PropertyTable RoomPlayer::AllProperties() const {
  Platform::PropertyTable all = CustomProperties;
  all.Set(kNickNameKey, NickName);
  return all;
}

void RoomPlayer::InternalCacheProperties(const Platform::PropertyTable& properties) {
  if (const auto* nick = properties.Find(kNickNameKey))
    if (const auto* text = nick->Get<std::string>()) NickName = *text;
  // The filter drops byte key 255 here, so the nick name never lands among the custom properties.
  MergeProperties(CustomProperties, StringKeysOnly(properties));
}

void RoomPlayer::SetCustomProperties(const Platform::PropertyTable& properties,
                                     const std::optional<Platform::PropertyTable>& expected, uint8_t webFlags) {
  Platform::PropertyTable changes = StringKeysOnly(properties);
  // With expected values the server decides, and its PropertiesChanged event brings the result.
  if (!expected) MergeProperties(CustomProperties, changes);
  if (RoomReference && RoomReference->IsLocalClientInside && RoomReference->LoadBalancingClient)
    RoomReference->LoadBalancingClient->OpSetCustomProperties(ActorNumber, changes, expected, webFlags);
}

Room::Room(std::string name, const RoomOptions& options, RoomClient* client)
    : RoomInfo(std::move(name)), LoadBalancingClient(client) {
  IsOpen = options.IsOpen;
  IsVisible = options.IsVisible;
  MaxPlayers = options.MaxPlayers;
  CustomProperties = StringKeysOnly(options.CustomRoomProperties);
}

Room::~Room() {
  // Actors are shared and can outlive the room, as the client's local player does. The comparison
  // spares an actor that another room has stored since.
  for (auto& [number, player] : Players)
    if (player->RoomReference == this) player->RoomReference = nullptr;
}

std::shared_ptr<RoomPlayer> Room::GetPlayer(int32_t actorNumber) const {
  auto found = Players.find(actorNumber);
  return found == Players.end() ? nullptr : found->second;
}

std::shared_ptr<RoomPlayer> Room::StorePlayer(const std::shared_ptr<RoomPlayer>& player) {
  // An existing entry wins and the record passed in is not stored, so callers must go on with the
  // returned pointer.
  auto [entry, added] = Players.emplace(player->ActorNumber, player);
  entry->second->RoomReference = this;
  PlayerCount = static_cast<int>(Players.size());
  return entry->second;
}

void Room::RemovePlayer(int32_t actorNumber) {
  auto found = Players.find(actorNumber);
  if (found == Players.end()) return;
  // The link is cleared before the erase, which invalidates the iterator and may release the last
  // reference to the actor.
  found->second->RoomReference = nullptr;
  Players.erase(found);
  PlayerCount = static_cast<int>(Players.size());
}

void Room::SetCustomProperties(const Platform::PropertyTable& properties,
                               const std::optional<Platform::PropertyTable>& expected, uint8_t webFlags) {
  Platform::PropertyTable changes = StringKeysOnly(properties);
  if (!expected) MergeProperties(CustomProperties, changes);
  if (IsLocalClientInside && LoadBalancingClient)
    LoadBalancingClient->OpSetCustomProperties(0, changes, expected, webFlags);
}

}  // namespace Orrindel::Client
