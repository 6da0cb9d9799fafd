/*
 * Stores one letter as a row of the messages table, with an id built from the player id and 48
 * random bits, and the rewards kept as dumped JSON text.
 */
#include "server/world/mailbox.h"

#include <fmt/format.h>

namespace Orrindel::Server {

void SendLetter(Database& database, int64_t playerId, const std::string& title, const std::string& body,
                const Json& rewards, DateTime now, std::mt19937_64& random) {
  Statement insert(database,
                   "INSERT INTO messages (id, player_id, title, body, rewards, created_at) VALUES (?, ?, ?, ?, ?, ?)");
  insert.Bind(fmt::format("m{}-{:012x}", playerId, random() & 0xFFFFFFFFFFFFull)).Bind(playerId).Bind(title);
  insert.Bind(body).Bind(rewards.Dump()).Bind(now.Ticks()).Run();
}

}  // namespace Orrindel::Server
