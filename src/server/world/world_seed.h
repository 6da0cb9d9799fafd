// The rival heroes and guilds that a new database starts with, so that the arena, the leaderboards and guild
// search have someone in them. Rivals are accounts that nobody signs in to: each has a random device id that
// never leaves the server, and the special ones carry the bot key that quests and arena screens name.
#pragma once

#include <random>

#include "base/date_time.h"
#include "server/storage/database.h"
#include "server/world/game_data.h"

namespace Orrindel::Server {

// Seeds once: a database that already has rivals is left as it is.
void SeedWorld(Database& database, const GameData& game, DateTime now, std::mt19937_64& random);

}  // namespace Orrindel::Server
