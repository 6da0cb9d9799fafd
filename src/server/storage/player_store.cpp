/*
 * Keeps each player as one row: the ids are columns and the record is a single JSON text. Lookups
 * parse that text into a StoredPlayer, and Save writes the whole document back, so saving an older
 * copy overwrites changes made since it was read.
 */
#include "server/storage/player_store.h"

namespace Orrindel::Server {

std::optional<StoredPlayer> PlayerStore::FindByDevice(std::string_view deviceId) {
  Statement query(database, "SELECT id, state FROM players WHERE device_id = ?");
  query.Bind(deviceId);
  if (!query.Step()) return std::nullopt;
  return StoredPlayer{query.Int(0), Json::Parse(query.Text(1))};
}

std::optional<StoredPlayer> PlayerStore::FindById(int64_t id) {
  Statement query(database, "SELECT id, state FROM players WHERE id = ?");
  query.Bind(id);
  if (!query.Step()) return std::nullopt;
  return StoredPlayer{query.Int(0), Json::Parse(query.Text(1))};
}

StoredPlayer PlayerStore::Create(std::string_view deviceId, Json state, int64_t createdAtTicks) {
  // The id exists only after the insert, so the row starts with '{}' to satisfy NOT NULL, and Save
  // then stores the record with its id inside. A device id already in use breaks the UNIQUE column
  // and throws from Run.
  Statement insert(database, "INSERT INTO players (device_id, created_at, state) VALUES (?, ?, '{}')");
  insert.Bind(deviceId).Bind(createdAtTicks).Run();
  StoredPlayer player{database.LastInsertId(), std::move(state)};
  player.State.Set("Id", player.Id);
  player.State.Set("DeviceId", std::string(deviceId));
  Save(player);
  return player;
}

void PlayerStore::Save(const StoredPlayer& player) {
  Statement update(database, "UPDATE players SET state = ? WHERE id = ?");
  update.Bind(player.State.Dump()).Bind(player.Id).Run();
  // SQLite counts a matched row even when its text is unchanged, so 0 means the id does not exist.
  if (database.Changes() != 1) throw StorageError("No player " + std::to_string(player.Id) + " to save");
}

bool PlayerStore::Owns(int64_t id, std::string_view deviceId) {
  Statement query(database, "SELECT 1 FROM players WHERE id = ? AND device_id = ?");
  query.Bind(id).Bind(deviceId);
  return query.Step();
}

// Filters a copy, top-level members only; a new private member stays visible until it is named in
// this list.
Json PlayerStore::PublicState(const Json& state) {
  Json copy = state;
  if (copy.IsObject()) {
    auto& members = copy.AsObject();
    // The device id is the account's secret; the push id, the card counter and the chest slots are the
    // server's business.
    std::erase_if(members, [](const Json::Member& m) {
      return m.first == "DeviceId" || m.first == "PushEndpoint" || m.first == "NextCardId" || m.first == "ChestSlots";
    });
  }
  return copy;
}

}  // namespace Orrindel::Server
