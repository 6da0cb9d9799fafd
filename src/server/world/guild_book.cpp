/*
 * Reads and writes the guild tables through SQL statements on one database, stamping the rows it
 * inserts with the `now` it was given. Changes of guild end in Join, which runs Leave first, so a
 * player's old membership is gone before the new one is written. A leader is stored twice, as a
 * rank in guild_members and as leader_id in guilds, and Join, Leave and SetStatus move the two
 * together. The Json methods build the client's records from the rows on each call, with flags
 * that stop guild and player records from nesting in each other forever.
 */
#include "server/world/guild_book.h"

#include <fmt/format.h>

#include "base/error.h"

namespace Orrindel::Server {

namespace {

std::optional<std::string> OptionalText(const Statement& row, int column) {
  if (row.IsNull(column)) return std::nullopt;
  return row.Text(column);
}

// A LIKE pattern that matches the text literally anywhere in a name.
std::string ContainsPattern(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    // The backslash is the escape character named in Search's query, so it needs escaping as well.
    // The text "50%" becomes "%50\%%", where only the outer signs are wildcards.
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace

std::optional<GuildBook::Membership> GuildBook::MembershipOf(int64_t playerId) {
  Statement query(database, "SELECT guild_id, status FROM guild_members WHERE player_id = ?");
  query.Bind(playerId);
  if (!query.Step()) return std::nullopt;
  return Membership{query.Int(0), static_cast<int>(query.Int(1))};
}

GuildBook::Membership GuildBook::EnsureMembership(int64_t playerId) {
  if (auto membership = MembershipOf(playerId)) return *membership;
  MoveToProvisional(playerId);
  // Has a value because MoveToProvisional ends in Join, which inserts the row.
  return *MembershipOf(playerId);
}

std::optional<GuildBook::GuildRow> GuildBook::Find(int64_t guildId) {
  Statement query(database,
                  "SELECT id, name, description, banner, privacy, leader_id, created_at FROM guilds WHERE id = ?");
  query.Bind(guildId);
  if (!query.Step()) return std::nullopt;
  // The column numbers follow the order of the SELECT list, so a change to one needs the other.
  GuildRow row{query.Int(0), query.Text(1), query.Text(2), OptionalText(query, 3), static_cast<int>(query.Int(4)),
               std::nullopt, query.Int(6)};
  if (!query.IsNull(5)) row.LeaderId = query.Int(5);
  return row;
}

// Leave takes the first id as the next leader, so this order also decides the succession. The id
// comes last to settle members who joined at the same tick.
std::vector<int64_t> GuildBook::MemberIds(int64_t guildId) {
  Statement query(database,
                  "SELECT player_id FROM guild_members WHERE guild_id = ? ORDER BY status DESC, joined_at, player_id");
  query.Bind(guildId);
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Int(0));
  return ids;
}

int GuildBook::MemberCount(int64_t guildId) {
  Statement query(database, "SELECT COUNT(*) FROM guild_members WHERE guild_id = ?");
  query.Bind(guildId);
  query.Step();
  return static_cast<int>(query.Int(0));
}

// An unknown player gives null, and a key that the stored state lacks is left out of the record.
Json GuildBook::PlayerJson(int64_t playerId, bool withMembership) {
  Statement query(database, "SELECT state, bot FROM players WHERE id = ?");
  query.Bind(playerId);
  if (!query.Step()) return Json();
  Json state = Json::Parse(query.Text(0));
  Json record = Json::MakeObject();
  record.Set("Id", playerId);
  for (const char* key : {"Name", "Level", "Trophies", "Arena", "LastSeenAt", "Platform", "roundsWon"})
    if (const Json* value = state.Find(key)) record.Set(key, *value);
  // A membership holds a guild, which holds its leader as a player. GuildJson asks for players
  // without this part, which ends the circle.
  if (withMembership) record.Set("GuildMembership", MembershipJson(playerId));
  return record;
}

Json GuildBook::MembershipJson(int64_t playerId) {
  auto membership = MembershipOf(playerId);
  if (!membership) return Json();
  return Json(Json::Object{{"Guild", GuildJson(membership->GuildId)}, {"Status", membership->Status}});
}

// The stored "#Wanderers 42" is shown as "Wanderers"; a founded guild's name passes unchanged.
std::string GuildBook::ShownName(const std::string& storedName) {
  return storedName.starts_with('#') ? std::string(kBandName) : storedName;
}

Json GuildBook::GuildJson(int64_t guildId, bool withMembers) {
  auto guild = Find(guildId);
  if (!guild) return Json();
  // SUM over no rows is NULL in SQL, so COALESCE gives a guild without members 0 trophies.
  Statement trophies(database,
                     "SELECT COALESCE(SUM(json_extract(p.state, '$.Trophies')), 0) FROM guild_members m "
                     "JOIN players p ON p.id = m.player_id WHERE m.guild_id = ?");
  trophies.Bind(guildId);
  trophies.Step();
  Json record = Json::MakeObject();
  record.Set("Id", guild->Id);
  record.Set("Name", ShownName(guild->Name));
  record.Set("Description", guild->Description);
  record.Set("Privacy", guild->Privacy);
  record.Set("CreatedAt", DateTime(guild->CreatedAt).ToIso8601());
  record.Set("MemberCount", MemberCount(guildId));
  record.Set("trophies", trophies.Int(0));
  if (guild->Banner) record.Set("banner", *guild->Banner);
  if (guild->LeaderId) record.Set("leader", PlayerJson(*guild->LeaderId, false));
  if (withMembers) {
    Json members = Json::MakeArray();
    for (int64_t id : MemberIds(guildId)) members.Push(PlayerJson(id, false));
    record.Set("Members", std::move(members));
  }
  return record;
}

int64_t GuildBook::Create(const std::string& name, const std::string& description, int privacy,
                          const std::optional<std::string>& banner, int64_t leaderId) {
  Statement insert(database,
                   "INSERT INTO guilds (name, description, banner, privacy, leader_id, created_at) "
                   "VALUES (?, ?, ?, ?, NULL, ?)");
  insert.Bind(name).Bind(description).Bind(banner).Bind(privacy).Bind(now.Ticks()).Run();
  // Read before Join, which inserts a row of its own and could change the last id. Join also fills
  // in the leader_id that was inserted as NULL.
  int64_t id = database.LastInsertId();
  Join(leaderId, id, kLeader);
  return id;
}

void GuildBook::Leave(int64_t playerId) {
  auto membership = MembershipOf(playerId);
  if (!membership) return;
  // Deleted before the rest are listed below, so that the leaver cannot be picked as their own
  // successor.
  Statement remove(database, "DELETE FROM guild_members WHERE player_id = ?");
  remove.Bind(playerId).Run();
  auto guild = Find(membership->GuildId);
  // A guild with no leader_id also returns here, since an empty optional never equals an id.
  if (!guild || guild->LeaderId != playerId) return;
  // The leadership goes to the highest rank that has been there longest; an emptied guild closes.
  std::vector<int64_t> rest = MemberIds(guild->Id);
  if (rest.empty()) {
    // The row stays and is only marked. Search and Leaderboard pass over it, NameTaken still finds
    // its name, and MoveToProvisional can open a player's own band again.
    Statement close(database, "UPDATE guilds SET leader_id = NULL, privacy = ? WHERE id = ?");
    close.Bind(kDeleted).Bind(guild->Id).Run();
    return;
  }
  SetStatus(rest.front(), kLeader);
}

void GuildBook::Join(int64_t playerId, int64_t guildId, int status) {
  Leave(playerId);
  Statement join(database, "INSERT INTO guild_members (guild_id, player_id, status, joined_at) VALUES (?, ?, ?, ?)");
  join.Bind(guildId).Bind(playerId).Bind(status).Bind(now.Ticks()).Run();
  // Drops the player's requests to every guild, not just this one, so none can be accepted after
  // the player has settled.
  Statement requests(database, "DELETE FROM guild_requests WHERE player_id = ?");
  requests.Bind(playerId).Run();
  if (status == kLeader) {
    Statement lead(database, "UPDATE guilds SET leader_id = ? WHERE id = ?");
    lead.Bind(playerId).Bind(guildId).Run();
  }
}

void GuildBook::MoveToProvisional(int64_t playerId) {
  // Must come before the reopening below. For a player alone in their own band it marks that guild
  // deleted, and the reopening then sets it back; in the other order the band would end up closed.
  Leave(playerId);
  // Kept under a name made of the player's id, which no founded guild can take: founders' names may not start
  // with "#". Players see it as the band's own name.
  std::string name = fmt::format("#{} {}", kBandName, playerId);
  // A player who has had a band before gets the same row back, so repeated moves do not pile up
  // guilds under one name.
  Statement reuse(database, "SELECT id FROM guilds WHERE name = ?");
  reuse.Bind(name);
  if (reuse.Step()) {
    int64_t id = reuse.Int(0);
    Statement reopen(database, "UPDATE guilds SET privacy = ? WHERE id = ?");
    reopen.Bind(kProvisional).Bind(id).Run();
    Join(playerId, id, kLeader);
    return;
  }
  Statement insert(database,
                   "INSERT INTO guilds (name, description, banner, privacy, leader_id, created_at) "
                   "VALUES (?, '', NULL, ?, NULL, ?)");
  insert.Bind(name).Bind(kProvisional).Bind(now.Ticks()).Run();
  Join(playerId, database.LastInsertId(), kLeader);
}

// Writes this player's rank and, for a leader, the guild's leader_id. The rank of a former leader
// who stays is not touched, so it takes a call of its own.
void GuildBook::SetStatus(int64_t playerId, int status) {
  Statement update(database, "UPDATE guild_members SET status = ? WHERE player_id = ?");
  update.Bind(status).Bind(playerId).Run();
  if (status != kLeader) return;
  Statement lead(database,
                 "UPDATE guilds SET leader_id = ? WHERE id = (SELECT guild_id FROM guild_members WHERE player_id = ?)");
  lead.Bind(playerId).Bind(playerId).Run();
}

// Saves only the description, banner and privacy; a changed name or leader in `guild` is ignored.
void GuildBook::Update(const GuildRow& guild) {
  Statement update(database, "UPDATE guilds SET description = ?, banner = ?, privacy = ? WHERE id = ?");
  update.Bind(guild.Description).Bind(guild.Banner).Bind(guild.Privacy).Bind(guild.Id).Run();
}

// Compares with stored names in every privacy, so the name of a closed guild still counts as
// taken.
bool GuildBook::NameTaken(const std::string& name) {
  Statement query(database, "SELECT 1 FROM guilds WHERE name = ?");
  query.Bind(name);
  return query.Step();
}

std::vector<int64_t> GuildBook::Search(const std::string& text, int limit) {
  // The LEFT JOIN keeps guilds without members, and counting m.player_id rather than rows gives
  // them 0 instead of 1. The privacy filter hides provisional bands, so their stored "#" names are
  // never matched.
  Statement query(database,
                  "SELECT g.id FROM guilds g LEFT JOIN guild_members m ON m.guild_id = g.id "
                  "WHERE g.privacy IN (?, ?) AND g.name LIKE ? ESCAPE '\\' "
                  "GROUP BY g.id ORDER BY COUNT(m.player_id) DESC, g.id LIMIT ?");
  query.Bind(kPublic).Bind(kInviteOnly).Bind(ContainsPattern(text)).Bind(limit);
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Int(0));
  return ids;
}

std::vector<int64_t> GuildBook::Leaderboard(int limit) {
  // Sums the same trophies as GuildJson, so the order agrees with the totals shown. Equal sums
  // fall back to the lower guild id.
  Statement query(database,
                  "SELECT g.id FROM guilds g LEFT JOIN guild_members m ON m.guild_id = g.id "
                  "LEFT JOIN players p ON p.id = m.player_id WHERE g.privacy IN (?, ?) GROUP BY g.id "
                  "ORDER BY COALESCE(SUM(json_extract(p.state, '$.Trophies')), 0) DESC, g.id LIMIT ?");
  query.Bind(kPublic).Bind(kInviteOnly).Bind(limit);
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Int(0));
  return ids;
}

void GuildBook::AddRequest(int64_t guildId, int64_t playerId) {
  // Asking again refreshes the time of the one existing request instead of failing, which moves it
  // to the end of RequestsJson's list.
  Statement insert(database,
                   "INSERT INTO guild_requests (guild_id, player_id, requested_at) VALUES (?, ?, ?) "
                   "ON CONFLICT (guild_id, player_id) DO UPDATE SET requested_at = excluded.requested_at");
  insert.Bind(guildId).Bind(playerId).Bind(now.Ticks()).Run();
}

bool GuildBook::TakeRequest(int64_t guildId, int64_t playerId) {
  Statement remove(database, "DELETE FROM guild_requests WHERE guild_id = ? AND player_id = ?");
  remove.Bind(guildId).Bind(playerId).Run();
  // The delete is itself the test, so one request can be taken only once: a second call for it
  // changes no row and gets false.
  return database.Changes() == 1;
}

Json GuildBook::RequestsJson(int64_t guildId) {
  Statement query(database,
                  "SELECT player_id, requested_at FROM guild_requests WHERE guild_id = ? ORDER BY requested_at, "
                  "player_id");
  query.Bind(guildId);
  Json requests = Json::MakeArray();
  while (query.Step()) {
    requests.Push(Json(Json::Object{{"Player", PlayerJson(query.Int(0))},
                                    {"GuildId", guildId},
                                    {"Status", 0},
                                    {"RequestedAt", DateTime(query.Int(1)).ToIso8601()}}));
  }
  return requests;
}

// Shared by AddChat and ChatHistory so that a new line and its later copy have the same form. The
// inner object is dumped to text, so a reader has to parse "entry" a second time.
Json GuildBook::ChatEntry(int64_t playerId, const std::string& message, int64_t createdAt) {
  Json entry = Json(Json::Object{
      {"Player", PlayerJson(playerId, false)}, {"CreatedAt", DateTime(createdAt).ToIso8601()}, {"Message", message}});
  return Json(Json::Object{{"entry", entry.Dump()}});
}

Json GuildBook::AddChat(int64_t guildId, int64_t playerId, const std::string& message) {
  Statement insert(database, "INSERT INTO guild_chat (guild_id, player_id, message, created_at) VALUES (?, ?, ?, ?)");
  insert.Bind(guildId).Bind(playerId).Bind(message).Bind(now.Ticks()).Run();
  return ChatEntry(playerId, message, now.Ticks());
}

Json GuildBook::ChatHistory(int64_t guildId) {
  Statement query(database,
                  "SELECT player_id, message, created_at FROM (SELECT id, player_id, message, created_at FROM "
                  "guild_chat WHERE guild_id = ? ORDER BY id DESC LIMIT ?) ORDER BY id");
  query.Bind(guildId).Bind(kChatHistory);
  Json entries = Json::MakeArray();
  while (query.Step()) entries.Push(ChatEntry(query.Int(0), query.Text(1), query.Int(2)));
  return entries;
}

}  // namespace Orrindel::Server
