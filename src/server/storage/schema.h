// The database layout, as an ordered list of steps. A new database runs them all; an older one runs the steps it
// has not seen (PRAGMA user_version counts them). Add a step at the end; never change one that has shipped.
#pragma once

#include "server/storage/database.h"

namespace Orrindel::Server {

void MigrateSchema(Database& database);

}  // namespace Orrindel::Server
