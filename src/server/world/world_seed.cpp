/*
 * Fills a new database from the game's rivals data inside one transaction: guilds first, then the
 * rivals as player rows, then a news entry if the tuning has one. Guild ids are kept by name so
 * that each rival can be joined to the guild it names. Missing or wrongly typed text and numbers
 * in the data fall back to defaults.
 */
#include "server/world/world_seed.h"

#include <map>

#include <fmt/format.h>

#include "base/log.h"
#include "common/data/general_tuning.h"
#include "server/storage/player_store.h"
#include "server/world/guild_book.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

std::string Text(const Json& record, std::string_view key) {
  const Json* value = record.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

int Number(const Json& record, std::string_view key, int fallback) {
  const Json* value = record.Find(key);
  return value && value->IsInteger() ? value->AsInt() : fallback;
}

}  // namespace

void SeedWorld(Database& database, const GameData& game, DateTime now, std::mt19937_64& random) {
  Transaction transaction(database);
  Statement existing(database, "SELECT COUNT(*) FROM players WHERE bot = 1");
  existing.Step();
  // Any bot row means the seeding was done before. Leaving here skips the commit, and nothing has
  // been written yet.
  if (existing.Int(0) > 0) return;

  std::map<std::string, int64_t> guilds;
  if (const Json* list = game.Rivals.Find("Guilds"); list && list->IsArray())
    for (const Json& guild : list->AsArray()) {
      // The leader stays NULL for now because no rival has a player id yet; the first one to join
      // fills it in.
      Statement insert(database,
                       "INSERT INTO guilds (name, description, banner, privacy, leader_id, created_at) "
                       "VALUES (?, ?, ?, ?, NULL, ?)");
      insert.Bind(Text(guild, "Name")).Bind(Text(guild, "Description")).Bind(Text(guild, "Banner"));
      insert.Bind(Number(guild, "Privacy", 0));
      insert.Bind(now.Ticks()).Run();
      guilds[Text(guild, "Name")] = database.LastInsertId();
    }

  PlayerStore players(database);
  int count = 0;
  if (const Json* list = game.Rivals.Find("Rivals"); list && list->IsArray())
    for (const Json& rival : list->AsArray()) {
      Json state = PlayerRecord::NewPlayerState(game, now, Text(rival, "Name"), Text(rival, "StarterSet"));
      state.Set("Platform", "Bot");
      // Two 64-bit draws, each padded to 16 hex digits, give every device id the same length.
      std::string device = fmt::format("rival-{:016x}{:016x}", random(), random());
      StoredPlayer player = players.Create(device, std::move(state), now.Ticks());
      PlayerRecord record(player.State, game, now);
      player.State.Set("Level", Number(rival, "Level", 1));
      record.SetTrophies(Number(rival, "Trophies", 0));
      player.State.Set("wasBot", true);
      // Level, trophies and the wasBot mark are set after Create, so this save has to come after
      // them.
      players.Save(player);
      // The bot column is what the count at the top looks for, so without this update a later call
      // would seed again. A rival with no key gets NULL rather than an empty text.
      Statement mark(database, "UPDATE players SET bot = 1, bot_key = ? WHERE id = ?");
      std::string key = Text(rival, "BotKey");
      if (key.empty())
        mark.Bind(nullptr);
      else
        mark.Bind(key);
      mark.Bind(player.Id).Run();
      if (auto guild = guilds.find(Text(rival, "Guild")); guild != guilds.end()) {
        Statement leader(database, "SELECT leader_id FROM guilds WHERE id = ?");
        leader.Bind(guild->second);
        // The first rival listed for a guild leads it. If two name the same guild, the first finds
        // leader_id NULL, joins as leader and stores its id below; the second finds that id and
        // joins as a member. A rival whose guild name is unknown joins none.
        bool leads = leader.Step() && leader.IsNull(0);
        Statement join(database,
                       "INSERT INTO guild_members (guild_id, player_id, status, joined_at) VALUES (?, ?, ?, ?)");
        join.Bind(guild->second)
            .Bind(player.Id)
            .Bind(leads ? GuildBook::kLeader : GuildBook::kMember)
            .Bind(now.Ticks())
            .Run();
        if (leads) {
          Statement lead(database, "UPDATE guilds SET leader_id = ? WHERE id = ?");
          lead.Bind(player.Id).Bind(guild->second).Run();
        }
      }
      ++count;
    }
  const std::string& news = game.General().News;
  if (!news.empty()) {
    Statement insert(database, "INSERT INTO news (title, body, created_at) VALUES (?, ?, ?)");
    insert.Bind("News from Orrindel").Bind(news).Bind(now.Ticks()).Run();
  }
  transaction.Commit();
  if (count > 0) Log::Info("Seeded {} rival heroes and {} guilds", count, guilds.size());
}

}  // namespace Orrindel::Server
