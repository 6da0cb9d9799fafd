// The record of each battle room: who fought on which side, what each of them killed and how it ended. The
// room that runs the battle writes it; the REST side reads it to pay each player out exactly once, so the
// result paid is always the room's own and never the client's claim. A battle's id is its room's full name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "server/storage/database.h"

namespace Orrindel::Server {

struct BattleResult {
  std::string BattleId;
  std::string DungeonId;
  bool Pvp = false;
  int Faction = 0;
  bool Won = false;
  int Experience = 0;  // of the monsters this player's side killed
  int Kills = 0;
  int RoundsWon = 0;
};

class BattleBook {
 public:
  explicit BattleBook(Database& database) : database(database) {}

  // Room side. Each runs inside the caller's transaction.
  void Open(const std::string& battleId, const std::string& dungeonId, bool pvp, DateTime now);
  void AddPlayer(const std::string& battleId, int64_t playerId, int faction);
  // The stored hero an arena battle is fought against: counted for its rounds, never paid out.
  void AddDefender(const std::string& battleId, int64_t playerId, int faction);
  void RecordKill(const std::string& battleId, int64_t playerId, int experience);
  void RecordRoundWon(const std::string& battleId, int64_t playerId);
  // Only the first call counts. `winner` is the winning faction.
  void End(const std::string& battleId, int winner, DateTime now);

  // REST side: the most recent ended encounter of `dungeonId` that has not been paid to the player, marked paid.
  // Arena battles are left to TakeUnpaidBattle: their result is collected by its own request.
  std::optional<BattleResult> TakeUnpaid(int64_t playerId, const std::string& dungeonId);
  // The same for one named battle.
  std::optional<BattleResult> TakeUnpaidBattle(int64_t playerId, const std::string& battleId);
  // Whether the player may have one more kill-loot roll in its latest battle of `dungeonId`, running or ended:
  // one per kill the room counted. Counts the roll when it may.
  bool TakeKillLootRoll(int64_t playerId, const std::string& dungeonId);
  bool IsEnded(const std::string& battleId);

 private:
  std::optional<BattleResult> Take(Statement& query, int64_t playerId);

  Database& database;
};

}  // namespace Orrindel::Server
