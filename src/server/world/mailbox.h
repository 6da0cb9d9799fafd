// The players' inboxes: letters with optional resource rewards, seen and claimed once. The server writes them
// (a welcome to every new hero); the message endpoints read them.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "base/date_time.h"
#include "base/json.h"
#include "server/storage/database.h"

namespace Orrindel::Server {

// `rewards`: a list of {"Id": resource id, "Quantity": n}.
void SendLetter(Database& database, int64_t playerId, const std::string& title, const std::string& body,
                const Json& rewards, DateTime now, std::mt19937_64& random);

}  // namespace Orrindel::Server
