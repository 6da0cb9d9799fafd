// The guilds' side of the push channel, on the "/guild" namespace: the handshake's answer (the guild's chat
// history and the mates' open dungeons, for the guild the server's records give the player), the "join" push
// after joining or approval, the chat echoed to the whole guild, the sender included, the mates' rooms
// opened and left, and the arena battles that a guild's member fights or suffers. The server owns one; the guild
// endpoints reach it through the server context. Runs on the server's thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/json.h"
#include "server/push/socket_channel.h"
#include "server/server_context.h"
#include "server/storage/database.h"
#include "server/world/guild_book.h"

namespace Orrindel::Server {

class GuildChannel {
 public:
  static constexpr const char* Namespace = "/guild";

  GuildChannel(SocketChannel& channel, Database& database, const ServerContext& server)
      : channel(channel), database(database), server(server) {}

  // Puts a connection into its player's guild as the records have it, whatever guild its handshake claimed.
  void PlaceInGuild(PushClient& client);
  // The "/guild" handshake's acknowledgement: [chat entries, open dungeons]. It places the connection too.
  Json::Array Handshake(PushClient& client);
  // The player was put into a guild by another's hand (a join, an approval, a removal): move its connections and
  // push "join" with the guild, its chat and its open dungeons.
  void Joined(GuildBook& guilds, int64_t playerId, int64_t guildId);
  // The player's connections now hear this guild, with no "join": a founder stays its leader.
  void Moved(int64_t playerId, int64_t guildId) { channel.SetPlayerGuild(playerId, guildId); }
  void Chat(int64_t guildId, const Json& entry);
  // A player's actor entered or left a room; dungeons that call for help are announced to the guild, and an
  // arena battle to the attacker's and the defender's guilds.
  void ActorMoved(const std::string& roomName, const std::string& definitionId, int64_t playerId, bool entered);

 private:
  Json::Array OpenDungeonsOf(int64_t guildId, int64_t exceptPlayer);
  // "battle:start" when the attacker the arena endpoints matched enters the battle's room, "battle:end" when
  // that attacker leaves it.
  void ArenaBattleMoved(const std::string& roomName, const std::string& definitionId, int64_t playerId, bool entered);
  void EmitToBattleGuilds(const std::string& roomName, const std::string& event, const Json& payload);

  SocketChannel& channel;
  Database& database;
  const ServerContext& server;
  // Each player's open dungeon that called for help: the entry's JSON text, and the player's guild then.
  struct OpenDungeon {
    std::string Room;
    std::string EntryText;
  };
  std::map<int64_t, OpenDungeon> openDungeons;
  // Live arena battles by room name: the attacker, and the guilds told of the start (told again of the end).
  struct LiveBattle {
    int64_t AttackerId = 0;
    int64_t AttackingGuildId = 0;
    int64_t DefendingGuildId = 0;
  };
  std::map<std::string, LiveBattle> liveBattles;
};

}  // namespace Orrindel::Server
