#include "server/storage/schema.h"

#include <array>
#include <string_view>

namespace Orrindel::Server {

namespace {

constexpr std::array<std::string_view, 1> kSteps = {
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
};

}  // namespace

void MigrateSchema(Database& database) {
  Transaction transaction(database);
  Statement version(database, "PRAGMA user_version");
  version.Step();
  auto done = static_cast<size_t>(version.Int(0));
  for (size_t step = done; step < kSteps.size(); ++step) database.Execute(kSteps[step]);
  if (done < kSteps.size()) database.Execute("PRAGMA user_version = " + std::to_string(kSteps.size()));
  transaction.Commit();
}

}  // namespace Orrindel::Server
