/*
 * Tells guild members about their guild's chat and about the dungeons their fellows have open.
 * Open dungeons are kept in memory in openDungeons, one per player, filled and emptied by
 * ActorMoved; guild membership is looked up in the database when it is needed. A client gets the
 * full picture from Handshake or Joined, and single changes after that as events.
 */
#include "server/push/guild_channel.h"

#include "base/log.h"
#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "server/world/game_data.h"

namespace Orrindel::Server {

// The client must already have its PlayerId, which is dereferenced unchecked. A GuildId of 0
// stands for no guild.
void GuildChannel::PlaceInGuild(PushClient& client) {
  auto membership = GuildBook(database, server.Clock.UtcNow()).MembershipOf(*client.PlayerId);
  client.GuildId = membership ? membership->GuildId : 0;
}

Json::Array GuildChannel::Handshake(PushClient& client) {
  PlaceInGuild(client);
  // Both lists are returned even without a guild, so the reply has the same shape either way.
  if (!client.GuildId) return {Json::MakeArray(), Json::MakeArray()};
  GuildBook guilds(database, server.Clock.UtcNow());
  return {guilds.ChatHistory(client.GuildId), Json(OpenDungeonsOf(client.GuildId, *client.PlayerId))};
}

void GuildChannel::Joined(GuildBook& guilds, int64_t playerId, int64_t guildId) {
  // The channel learns the new guild before the "join" event goes out with the chat and the open
  // dungeons.
  channel.SetPlayerGuild(playerId, guildId);
  Json joined = Json::MakeObject();
  joined.Set("guild", guilds.GuildJson(guildId).Dump());
  joined.Set("chatEntries", guilds.ChatHistory(guildId));
  joined.Set("dungeonInstances", Json(OpenDungeonsOf(guildId, playerId)));
  channel.EmitToPlayer(playerId, Namespace, "join", {std::move(joined)});
}

void GuildChannel::Chat(int64_t guildId, const Json& entry) {
  channel.EmitToGuild(guildId, Namespace, "chat:receive", {entry});
}

Json::Array GuildChannel::OpenDungeonsOf(int64_t guildId, int64_t exceptPlayer) {
  GuildBook guilds(database, server.Clock.UtcNow());
  Json::Array open;
  for (const auto& [playerId, dungeon] : openDungeons) {
    if (playerId == exceptPlayer) continue;
    // Membership is asked for now and not stored with the dungeon, so a player who changes guild
    // takes the open dungeon along to the new one.
    auto membership = guilds.MembershipOf(playerId);
    if (membership && membership->GuildId == guildId) open.push_back(Json(dungeon.EntryText));
  }
  return open;
}

void GuildChannel::ActorMoved(const std::string& roomName, const std::string& definitionId, int64_t playerId,
                              bool entered) {
  // Comes before the early returns below, so every move reaches it, including those that announce
  // no dungeon.
  ArenaBattleMoved(roomName, definitionId, playerId, entered);
  GuildBook guilds(database, server.Clock.UtcNow());
  auto membership = guilds.MembershipOf(playerId);
  auto open = openDungeons.find(playerId);
  if (!entered) {
    // Only leaving the recorded room counts. If the player has since entered room B, a late leave
    // of room A must not remove B's entry.
    if (open == openDungeons.end() || open->second.Room != roomName) return;
    // Copied before the erase, which invalidates the iterator. The leave event carries the same
    // text the join event did.
    std::string text = open->second.EntryText;
    openDungeons.erase(open);
    if (membership) channel.EmitToGuild(membership->GuildId, Namespace, "dungeon:leave", {Json(text)});
    return;
  }
  const auto& rules = server.Game ? server.Game->Rules : nullptr;
  const auto* definition = rules && rules->DungeonDefinitions ? rules->DungeonDefinitions->Find(definitionId) : nullptr;
  if (!definition || !*definition || !(*definition)->ShowNotification) return;
  Json entry = Json(Json::Object{{"Player", guilds.PlayerJson(playerId, false)}, {"DungeonInstanceId", roomName}});
  // Recorded even for a player without a guild, so the dungeon shows up in OpenDungeonsOf if the
  // player joins one while it is open.
  openDungeons[playerId] = OpenDungeon{roomName, entry.Dump()};
  if (membership) channel.EmitToGuild(membership->GuildId, Namespace, "dungeon:join", {Json(entry.Dump())});
}

}  // namespace Orrindel::Server
