/*
 * Stores battles and their participants, and hands each finished result out for payment once. A
 * battle is opened first, then players are added, kills and rounds are counted on their rows, and
 * End fixes the winner. The Take methods read a result by joining the two tables and set its paid
 * flag in the same call, so they belong in the transaction that grants the reward: if that rolls
 * back, the result is unpaid again.
 */
#include "server/world/battle_book.h"

namespace Orrindel::Server {

// Opening the same id again is ignored, so the first dungeon, mode and start time stay.
void BattleBook::Open(const std::string& battleId, const std::string& dungeonId, bool pvp, DateTime now) {
  Statement insert(database, "INSERT OR IGNORE INTO battles (id, dungeon_id, pvp, created_at) VALUES (?, ?, ?, ?)");
  insert.Bind(battleId).Bind(dungeonId).Bind(pvp ? 1 : 0).Bind(now.Ticks()).Run();
}

// The foreign keys require the battle and the player to exist already. Adding a player twice keeps
// the first row, with its side and its counts.
void BattleBook::AddPlayer(const std::string& battleId, int64_t playerId, int faction) {
  Statement insert(database, "INSERT OR IGNORE INTO battle_players (battle_id, player_id, faction) VALUES (?, ?, ?)");
  insert.Bind(battleId).Bind(playerId).Bind(faction).Run();
}

void BattleBook::AddDefender(const std::string& battleId, int64_t playerId, int faction) {
  // The row starts with paid = 1, so the payout queries, which ask for paid = 0, pass over it.
  Statement insert(database,
                   "INSERT OR IGNORE INTO battle_players (battle_id, player_id, faction, paid) VALUES (?, ?, ?, 1)");
  insert.Bind(battleId).Bind(playerId).Bind(faction).Run();
}

void BattleBook::RecordKill(const std::string& battleId, int64_t playerId, int experience) {
  Statement update(database,
                   "UPDATE battle_players SET kills = kills + 1, experience = experience + ? "
                   "WHERE battle_id = ? AND player_id = ?");
  update.Bind(experience).Bind(battleId).Bind(playerId).Run();
}

void BattleBook::RecordRoundWon(const std::string& battleId, int64_t playerId) {
  Statement update(database,
                   "UPDATE battle_players SET rounds_won = rounds_won + 1 WHERE battle_id = ? AND player_id = ?");
  update.Bind(battleId).Bind(playerId).Run();
}

void BattleBook::End(const std::string& battleId, int winner, DateTime now) {
  Statement end(database, "UPDATE battles SET ended_at = ?, winner = ? WHERE id = ? AND ended_at IS NULL");
  end.Bind(now.Ticks()).Bind(winner).Bind(battleId).Run();
  // No row changes when the battle has already ended or is unknown; returning here keeps a later
  // call from rewriting who won.
  if (database.Changes() == 0) return;
  // The comparison yields 1 or 0: with winner 2, players of faction 2 get won = 1 and the others
  // 0.
  Statement won(database, "UPDATE battle_players SET won = (faction = ?) WHERE battle_id = ?");
  won.Bind(winner).Bind(battleId).Run();
}

bool BattleBook::IsEnded(const std::string& battleId) {
  Statement query(database, "SELECT ended_at IS NOT NULL FROM battles WHERE id = ?");
  query.Bind(battleId);
  return query.Step() && query.Int(0) != 0;
}

// Expects a query built on kResultColumns, with its values bound but not yet stepped. The update
// repeats paid = 0 and must change exactly one row, so a result that was paid in the meantime is
// not returned.
std::optional<BattleResult> BattleBook::Take(Statement& query, int64_t playerId) {
  if (!query.Step()) return std::nullopt;
  BattleResult result{query.Text(0),
                      query.Text(1),
                      query.Int(2) != 0,
                      static_cast<int>(query.Int(3)),
                      query.Int(4) != 0,
                      static_cast<int>(query.Int(5)),
                      static_cast<int>(query.Int(6)),
                      static_cast<int>(query.Int(7))};
  Statement paid(database, "UPDATE battle_players SET paid = 1 WHERE battle_id = ? AND player_id = ? AND paid = 0");
  paid.Bind(result.BattleId).Bind(playerId).Run();
  if (database.Changes() != 1) return std::nullopt;
  return result;
}

namespace {
// The column order is a contract with Take, which reads by position. COALESCE turns the won of a
// player added after End, which is still NULL, into a loss.
constexpr const char* kResultColumns =
    "SELECT b.id, b.dungeon_id, b.pvp, p.faction, COALESCE(p.won, 0), p.experience, p.kills, p.rounds_won "
    "FROM battle_players p JOIN battles b ON b.id = p.battle_id ";
}

// Marks one battle per call, the latest to end; older unpaid ones stay for later calls.
std::optional<BattleResult> BattleBook::TakeUnpaid(int64_t playerId, const std::string& dungeonId) {
  Statement query(database, std::string(kResultColumns) +
                                "WHERE p.player_id = ? AND b.dungeon_id = ? AND b.pvp = 0 AND b.ended_at IS NOT NULL "
                                "AND p.paid = 0 ORDER BY b.ended_at DESC LIMIT 1");
  query.Bind(playerId).Bind(dungeonId);
  return Take(query, playerId);
}

std::optional<BattleResult> BattleBook::TakeUnpaidBattle(int64_t playerId, const std::string& battleId) {
  Statement query(database, std::string(kResultColumns) +
                                "WHERE p.player_id = ? AND b.id = ? AND b.ended_at IS NOT NULL AND p.paid = 0");
  query.Bind(playerId).Bind(battleId);
  return Take(query, playerId);
}

bool BattleBook::TakeKillLootRoll(int64_t playerId, const std::string& dungeonId) {
  // Checks and counts in one statement: with 2 kills, two calls raise the counter to 1 and then 2,
  // and the third changes nothing and returns false. The subquery picks the latest battle whether
  // or not it has rolls left, so unused rolls of an earlier one are out of reach once a newer
  // battle exists. The rowid breaks ties between equal start times in favour of the later insert.
  Statement update(database,
                   "UPDATE battle_players SET kill_loot_rolls = kill_loot_rolls + 1 WHERE kill_loot_rolls < kills "
                   "AND rowid = (SELECT p.rowid FROM battle_players p JOIN battles b ON b.id = p.battle_id "
                   "WHERE p.player_id = ? AND b.dungeon_id = ? ORDER BY b.created_at DESC, b.rowid DESC LIMIT 1)");
  update.Bind(playerId).Bind(dungeonId).Run();
  return database.Changes() == 1;
}

}  // namespace Orrindel::Server
