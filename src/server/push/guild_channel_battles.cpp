// The arena battles announced on the guild channel. A battle is the room of a match the arena endpoints made:
// it starts when the matched attacker enters that room and ends when the attacker leaves it, whether the battle
// was fought to its end or abandoned. Mates who join the room in between change nothing here.
#include "base/log.h"
#include "common/data/dungeon_definition.h"
#include "common/data/tuning.h"
#include "server/push/guild_channel.h"
#include "server/world/game_data.h"

namespace Orrindel::Server {

namespace {

bool IsArena(const ServerContext& server, const std::string& definitionId) {
  const auto& rules = server.Game ? server.Game->Rules : nullptr;
  const auto* definition = rules && rules->DungeonDefinitions ? rules->DungeonDefinitions->Find(definitionId) : nullptr;
  using Type = Common::DungeonDefinition::DungeonType;
  return definition && *definition && ((*definition)->Type == Type::PvPTeam || (*definition)->Type == Type::PvPSolo);
}

std::string NameOf(const Json& player) {
  const Json* name = player.IsObject() ? player.Find("Name") : nullptr;
  return name && name->IsString() ? name->AsString() : std::string();
}

}  // namespace

void GuildChannel::ArenaBattleMoved(const std::string& roomName, const std::string& definitionId, int64_t playerId,
                                    bool entered) {
  if (!entered) {
    auto live = liveBattles.find(roomName);
    if (live == liveBattles.end() || live->second.AttackerId != playerId) return;
    EmitToBattleGuilds(roomName, "battle:end", Json(Json::Object{{"battleId", roomName}}));
    liveBattles.erase(roomName);
    return;
  }
  if (liveBattles.contains(roomName) || !IsArena(server, definitionId)) return;
  Statement match(database, "SELECT opponent_id FROM pvp_matches WHERE player_id = ? AND dungeon_id = ?");
  match.Bind(playerId).Bind(definitionId);
  if (!match.Step()) return;  // a mate joining a running battle, or a room nobody was matched into
  int64_t defenderId = match.Int(0);

  GuildBook guilds(database, server.Clock.UtcNow());
  auto attacking = guilds.MembershipOf(playerId), defending = guilds.MembershipOf(defenderId);
  LiveBattle battle{playerId, attacking ? attacking->GuildId : 0, defending ? defending->GuildId : 0};
  std::string attackingGuildName;
  if (auto guild = battle.AttackingGuildId ? guilds.Find(battle.AttackingGuildId) : std::nullopt)
    attackingGuildName = guild->Name;
  Json entry(Json::Object{{"BattleId", roomName},
                          {"AttackerName", NameOf(guilds.PlayerJson(playerId, false))},
                          {"AttackingGuildName", attackingGuildName},
                          {"AttackingGuildId", battle.AttackingGuildId},
                          {"DefenderId", defenderId},
                          {"DefenderName", NameOf(guilds.PlayerJson(defenderId, false))},
                          {"DefendingGuildId", battle.DefendingGuildId}});
  liveBattles[roomName] = battle;
  Log::Info("Arena battle {} announced to guilds {} and {}", roomName, battle.AttackingGuildId,
            battle.DefendingGuildId);
  EmitToBattleGuilds(roomName, "battle:start", Json(entry.Dump()));
}

void GuildChannel::EmitToBattleGuilds(const std::string& roomName, const std::string& event, const Json& payload) {
  const LiveBattle& battle = liveBattles.at(roomName);
  // A defender is in a guild of its own at least, so its guild reaches it; one guild shared is told once.
  if (battle.AttackingGuildId) channel.EmitToGuild(battle.AttackingGuildId, Namespace, event, {payload});
  if (battle.DefendingGuildId && battle.DefendingGuildId != battle.AttackingGuildId)
    channel.EmitToGuild(battle.DefendingGuildId, Namespace, event, {payload});
}

}  // namespace Orrindel::Server
