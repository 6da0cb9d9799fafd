// Accounts by device id, and each player's record as a JSON document. Callers pass the request's transaction,
// so a player created or changed by a request that fails afterwards is rolled back with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "server/storage/database.h"

namespace Orrindel::Server {

struct StoredPlayer {
  int64_t Id = 0;
  Json State;  // the player's record; its "DeviceId" member holds the device id
};

class PlayerStore {
 public:
  explicit PlayerStore(Database& database) : database(database) {}

  std::optional<StoredPlayer> FindByDevice(std::string_view deviceId);
  std::optional<StoredPlayer> FindById(int64_t id);
  // A new account with a fresh id; `state` gets its "Id" and "DeviceId" set here.
  StoredPlayer Create(std::string_view deviceId, Json state, int64_t createdAtTicks);
  void Save(const StoredPlayer& player);
  // Whether `deviceId` signs in as player `id`.
  bool Owns(int64_t id, std::string_view deviceId);

  // The record as another player may see it: without the device id.
  static Json PublicState(const Json& state);

 private:
  Database& database;
};

}  // namespace Orrindel::Server
