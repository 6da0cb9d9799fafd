/*
 * Creates the server's tables and brings an existing database up to the current layout. The
 * scripts sit in an array whose index is the version they start from, and the number of finished
 * steps is stored in the database file itself as user_version. MigrateSchema compares that number
 * with the array's length and runs the remainder in one transaction, so the file ends up either
 * fully migrated or exactly as it was.
 */
#include "server/storage/schema.h"

#include <array>
#include <string_view>

namespace Orrindel::Server {

namespace {

// Order matters: the second script alters the players table made by the first, and the third
// refers to guilds made by the second. The bot column needs its default because SQLite refuses to
// add a NOT NULL column without one. The array size must match the number of scripts, since a
// larger size would add an empty step that still counts as done. Some constraints carry game
// rules: a player_id that is UNIQUE in guild_members allows one guild per player, while the paired
// key of guild_requests allows requests to several guilds, one to each. NOCASE makes "Wolves" and
// "WOLVES" the same guild name.
constexpr std::array<std::string_view, 3> kSteps = {
    // Accounts. The device id is the account's sign-in secret: it is never logged and never leaves the server
    // except to its own device. `state` is the player's record as JSON.
    R"sql(
      CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        device_id TEXT NOT NULL UNIQUE,
        created_at INTEGER NOT NULL,
        state TEXT NOT NULL
      );
      CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    )sql",
    // The game's state beside the player records. Rival heroes are players with `bot` set and a device id that
    // nobody holds; `bot_key` names the special ones. A battle is the room's own record: the room writes who
    // fought and how it ended, and the REST side pays each player out once (`paid`).
    R"sql(
      ALTER TABLE players ADD COLUMN bot INTEGER NOT NULL DEFAULT 0;
      ALTER TABLE players ADD COLUMN bot_key TEXT;
      CREATE UNIQUE INDEX players_by_bot_key ON players(bot_key) WHERE bot_key IS NOT NULL;
      CREATE TABLE pending_rewards (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER NOT NULL REFERENCES players(id),
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        rewards TEXT NOT NULL,
        chest_id TEXT,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE quests (
        id TEXT PRIMARY KEY,
        player_id INTEGER NOT NULL REFERENCES players(id),
        definition_id TEXT NOT NULL,
        status INTEGER NOT NULL,
        progress TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        ended_at INTEGER
      );
      CREATE INDEX quests_by_player ON quests(player_id, status);
      CREATE TABLE battles (
        id TEXT PRIMARY KEY,
        dungeon_id TEXT NOT NULL,
        pvp INTEGER NOT NULL,
        created_at INTEGER NOT NULL,
        ended_at INTEGER,
        winner INTEGER
      );
      CREATE TABLE battle_players (
        battle_id TEXT NOT NULL REFERENCES battles(id),
        player_id INTEGER NOT NULL REFERENCES players(id),
        faction INTEGER NOT NULL,
        won INTEGER,
        experience INTEGER NOT NULL DEFAULT 0,
        kills INTEGER NOT NULL DEFAULT 0,
        rounds_won INTEGER NOT NULL DEFAULT 0,
        kill_loot_rolls INTEGER NOT NULL DEFAULT 0,
        paid INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (battle_id, player_id)
      );
      CREATE TABLE pvp_matches (
        player_id INTEGER PRIMARY KEY REFERENCES players(id),
        opponent_id INTEGER NOT NULL REFERENCES players(id),
        dungeon_id TEXT NOT NULL,
        special_bot TEXT,
        faction INTEGER NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE battle_log (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        battle_id TEXT NOT NULL,
        attacker_id INTEGER NOT NULL,
        defender_id INTEGER NOT NULL,
        attacker_won INTEGER NOT NULL,
        attacker_delta INTEGER NOT NULL,
        defender_delta INTEGER NOT NULL,
        rounds_won INTEGER NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE guilds (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        description TEXT NOT NULL,
        banner TEXT,
        privacy INTEGER NOT NULL,
        leader_id INTEGER,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE guild_members (
        guild_id INTEGER NOT NULL REFERENCES guilds(id),
        player_id INTEGER NOT NULL UNIQUE REFERENCES players(id),
        status INTEGER NOT NULL,
        joined_at INTEGER NOT NULL
      );
      CREATE TABLE messages (
        id TEXT PRIMARY KEY,
        player_id INTEGER NOT NULL REFERENCES players(id),
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        rewards TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        seen_at INTEGER,
        claimed_at INTEGER
      );
      CREATE TABLE news (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE social_ids (
        platform TEXT NOT NULL,
        social_id TEXT NOT NULL,
        player_id INTEGER NOT NULL REFERENCES players(id),
        name TEXT,
        PRIMARY KEY (platform, social_id)
      );
      CREATE TABLE facebook_ids (facebook_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL UNIQUE REFERENCES players(id));
      CREATE TABLE analytics_events (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER,
        kind TEXT NOT NULL,
        payload TEXT NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE TABLE client_errors (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER,
        kind TEXT NOT NULL,
        error TEXT NOT NULL,
        trace TEXT NOT NULL,
        created_at INTEGER NOT NULL
      );
    )sql",
    // The guilds' chat history and the open requests to join an invite-only guild.
    R"sql(
      CREATE TABLE guild_chat (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        guild_id INTEGER NOT NULL REFERENCES guilds(id),
        player_id INTEGER NOT NULL REFERENCES players(id),
        message TEXT NOT NULL,
        created_at INTEGER NOT NULL
      );
      CREATE INDEX guild_chat_by_guild ON guild_chat(guild_id, id);
      CREATE TABLE guild_requests (
        guild_id INTEGER NOT NULL REFERENCES guilds(id),
        player_id INTEGER NOT NULL REFERENCES players(id),
        requested_at INTEGER NOT NULL,
        PRIMARY KEY (guild_id, player_id)
      );
    )sql",
};

}  // namespace

// Runs the steps from the stored version up to the end of kSteps. A new file reports version 0 and
// gets all three; a file at version 1 runs the scripts at index 1 and 2 and is then marked 3; a
// file already at 3 runs none and keeps its number. If a script throws, the Transaction is dropped
// uncommitted and the tables made so far go with it.
void MigrateSchema(Database& database) {
  // The write lock is taken before the version is read. Otherwise two processes opening the same
  // file could both see the old number and both run the same CREATE TABLE; this way the second
  // waits, within the busy timeout, and then reads the new number.
  Transaction transaction(database);
  Statement version(database, "PRAGMA user_version");
  version.Step();
  auto done = static_cast<size_t>(version.Int(0));
  for (size_t step = done; step < kSteps.size(); ++step) database.Execute(kSteps[step]);
  if (done < kSteps.size()) database.Execute("PRAGMA user_version = " + std::to_string(kSteps.size()));
  transaction.Commit();
}

}  // namespace Orrindel::Server
