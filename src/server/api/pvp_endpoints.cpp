/*
 * Matches a player with a stored hero and later settles the battle. Each way of finding an
 * opponent ends in one helper that writes a match row; the result request reads that row to learn
 * whom to charge, deletes it, moves trophies, pays rewards and writes the battle log. The queue
 * keeps its times inside the player's state and is driven only by the client's polls. Changes to a
 * player's state are made in memory and need the save that ends each handler.
 */
#include "server/api/pvp_endpoints.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "common/data/arena_definition.h"
#include "common/data/general_tuning.h"
#include "server/api/api_error.h"
#include "server/push/socket_channel.h"
#include "server/world/battle_book.h"
#include "server/world/chest_slots.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

// The side numbers sent to clients as "Faction" and "WinningSide". The player who asks for a match
// is given the attacker's side.
constexpr int kAttacker = 1, kDefender = 2;
// Trophies for an arena battle; a loss never takes a player below zero. The defender of a stored hero wins what
// a beaten attacker loses and loses as much when beaten.
constexpr int kWinTrophies = 30, kLossTrophies = 15;
// The opponent is drawn among this many stored heroes nearest in trophies.
constexpr int kNearestOpponents = 3;
constexpr int kLeaderboardSize = 50;
constexpr int kBattleLogSize = 25;
constexpr size_t kMaxBotIdLength = 64;
// The queue answers "wait" for this long before it gives the stored rival, so that a search can be cancelled.
constexpr double kQueueWaitSeconds = 2.0;
// A queued player who has not polled for this long has left the map without cancelling: the entry lapses and
// the next poll queues afresh.
constexpr double kQueueExpirySeconds = 10.0;
// Member of the player's state holding "Since" (first poll) and "LastPoll" as ISO 8601 text. A
// lapsed entry stays there until the next poll or a cancel.
constexpr const char* kQueueKey = "PvpQueue";
constexpr const char* kVictoryGoldKey = "VictoryGoldPaid";  // {"Day": ticks of the UTC day, "Count"}

std::string ArenaDungeonFor(ApiRequest& request, int arena) {
  const auto& dungeons = request.Game().Rules->DungeonDefinitions;
  // Walks down from the player's arena to the nearest one with a dungeon: for arena 3 with only
  // arena_0 and arena_1 defined, it tries 3 and 2 in vain and answers arena_1.
  for (int index = arena; index >= 0; --index) {
    std::string id = fmt::format("arena_{}", index);
    if (dungeons && dungeons->Find(id)) return id;
  }
  throw OperationalError("No Arena", "There is no arena to fight in.");
}

// Remembers the match and answers the opponent, the side and the dungeon.
Json Match(ApiRequest& request, const StoredPlayer& opponent, const std::optional<std::string>& specialBot,
           const char* dungeonKey) {
  StoredPlayer& player = request.RequirePlayer();
  // A fixed opponent's id comes from the client and may be the player's own; PickOpponent already
  // leaves the player out in its queries.
  if (opponent.Id == player.Id) throw Conflict("No Opponent", "You cannot fight yourself.");
  PlayerRecord record(player.State, request.Game(), request.Now());
  std::string dungeon = ArenaDungeonFor(request, record.Arena());
  // The row outlives this request: GetPVPBattleResult looks it up by player_id to find the
  // defender. REPLACE lets a new match overwrite a row with the same unique key instead of
  // failing.
  Statement remember(request.Tx.Db(),
                     "INSERT OR REPLACE INTO pvp_matches (player_id, opponent_id, dungeon_id, special_bot, faction, "
                     "created_at) VALUES (?, ?, ?, ?, ?, ?)");
  // The binds follow the column order and continue on the next line. An ordinary opponent has no
  // special bot, which the result request recognises by a null column.
  remember.Bind(player.Id).Bind(opponent.Id).Bind(dungeon).Bind(specialBot).Bind(kAttacker);
  remember.Bind(request.Now().Ticks()).Run();
  return Json(Json::Object{
      {"TargetPlayer", PlayerStore::PublicState(opponent.State)}, {"Faction", kAttacker}, {dungeonKey, dungeon}});
}

// A stored hero near the player's trophies: rivals and other players alike, never the player.
StoredPlayer PickOpponent(ApiRequest& request, bool weakest) {
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  // The weakest choice takes the keyless bot with the fewest trophies. The other takes any keyless
  // hero above level 0, ordered by distance in trophies: for a player at 100, heroes at 90, 105,
  // 140 and 300 are 10, 5, 40 and 200 away, so the draw is among the first three. The id breaks
  // ties, which keeps the order stable.
  Statement query(request.Tx.Db(),
                  weakest ? "SELECT id FROM players WHERE id != ? AND bot = 1 AND bot_key IS NULL "
                            "ORDER BY COALESCE(json_extract(state, '$.Trophies'), 0), id LIMIT ?"
                          : "SELECT id FROM players WHERE id != ? AND bot_key IS NULL "
                            "AND COALESCE(json_extract(state, '$.Level'), 0) > 0 "
                            "ORDER BY ABS(COALESCE(json_extract(state, '$.Trophies'), 0) - ?), id LIMIT ?");
  query.Bind(player.Id);
  // Only the second query has a placeholder for trophies; binding it for the first would put the
  // value in the LIMIT.
  if (!weakest) query.Bind(record.Trophies());
  query.Bind(weakest ? 1 : kNearestOpponents);
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Int(0));
  if (ids.empty()) throw OperationalError("No Opponent", "No opponent could be found. Please try again later.");
  // The remainder is taken by the number of rows found, so one or two candidates work as well as
  // three: a random 7 over 3 ids picks index 1.
  auto opponent = request.Players.FindById(ids[static_cast<size_t>(request.Server.Random() % ids.size())]);
  if (!opponent) throw OperationalError("No Opponent", "No opponent could be found. Please try again later.");
  return *opponent;
}

std::optional<StoredPlayer> SpecialBot(ApiRequest& request, const std::string& botId) {
  Statement query(request.Tx.Db(), "SELECT id FROM players WHERE bot_key = ?");
  query.Bind(botId);
  if (!query.Step()) return std::nullopt;
  return request.Players.FindById(query.Int(0));
}

void CountBattle(Json& state, const char* side, bool won) {
  Json* stats = state.Find("BattleStats");
  // A missing or malformed object is replaced by an empty one, and Set returns the stored value,
  // so the steps below write into the state and not into a copy.
  if (!stats || !stats->IsObject()) stats = &state.Set("BattleStats", Json::MakeObject());
  Json* record = stats->Find(side);
  if (!record || !record->IsObject()) record = &stats->Set(side, Json(Json::Object{{"Wins", 0}, {"Losses", 0}}));
  const char* key = won ? "Wins" : "Losses";
  const Json* count = record->Find(key);
  // A count that is absent or not an integer starts from 0, so the first win stores 1.
  record->Set(key, (count && count->IsInteger() ? count->AsInt() : 0) + 1);
}

Json StatusOk() { return Json(Json::Object{{"status", "ok"}}); }

// The victory gold of the player's arena, paid for the first GeneralTuning.VictoryGoldLimit victories of each
// (UTC) day; 0 past the limit. Counts the victory.
int PayVictoryGold(ApiRequest& request, PlayerRecord& record, Json& state, int arenaLevel) {
  const auto& arenas = request.Game().Rules->ArenaDefinitions;
  const auto* arena = arenas ? arenas->Find(std::to_string(arenaLevel)) : nullptr;
  // An arena without a definition pays nothing.
  int gold = arena && *arena ? (*arena)->VictoryGold : 0;
  int64_t today = request.Now().Date().Ticks();
  const Json* counted = state.Find(kVictoryGoldKey);
  // The stored day is compared as ticks of midnight. An entry from another day makes paid 0, which
  // restarts the count without a separate reset.
  bool sameDay = counted && (*counted)["Day"].IsInteger() && (*counted)["Day"].AsInt64() == today;
  int paid = sameDay && (*counted)["Count"].IsInteger() ? (*counted)["Count"].AsInt() : 0;
  // Returning here leaves the count alone, so only paid victories raise it. With a limit of 5, a
  // count of 4 pays and stores 5; the next victory that day gets 0.
  if (gold <= 0 || paid >= request.Game().General().VictoryGoldLimit) return 0;
  state.Set(kVictoryGoldKey, Json(Json::Object{{"Day", today}, {"Count", paid + 1}}));
  record.AdjustResource("gold", gold);
  return gold;
}

// The stored hero's side of the battle: its defence counted and its trophies moved opposite to the attacker's.
// A special bot keeps its trophies, since quests and dialogues place it by them. Returns the defender's change.
int ChargeDefender(ApiRequest& request, int64_t defenderId, bool attackerWon, bool specialBot) {
  auto defender = request.Players.FindById(defenderId);
  // A hero no longer stored is not charged, and the battle can still be settled for the attacker.
  if (!defender) return 0;
  // The attacker's win is the defender's loss, so the flag is turned round.
  CountBattle(defender->State, "Defense", !attackerWon);
  int delta = 0;
  if (!specialBot) {
    PlayerRecord record(defender->State, request.Game(), request.Now());
    int before = record.Trophies();
    record.SetTrophies(attackerWon ? before - kLossTrophies : before + kLossTrophies);
    // The change is measured after the write, not taken from the constant, because the floor at
    // zero can shorten a loss: a defender with 10 trophies who is beaten goes to 0, and the delta
    // is -10, not -15.
    delta = record.Trophies() - before;
  }
  request.Players.Save(*defender);
  return delta;
}

void LeaveQueue(Json& state) {
  // Erasing by key does nothing when the player isn't queued, so callers need not check first.
  if (state.IsObject()) std::erase_if(state.AsObject(), [](const Json::Member& m) { return m.first == kQueueKey; });
}

// Tells every other player's connection that one more arena opponent is searching, or one fewer.
void AnnounceSearch(ApiRequest& request, StoredPlayer& player, bool started) {
  // Without a push channel the search goes on unannounced; matching doesn't depend on it.
  if (!request.Server.Push) return;
  if (!started) {
    request.Server.Push->EmitToOthers(player.Id, "/", "player-battle:searching:stop", {});
    return;
  }
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json entry(Json::Object{{"PlayerId", player.Id}, {"Arena", record.Arena()}, {"Trophies", record.Trophies()}});
  // The entry travels as one argument holding JSON text, not as a nested object.
  request.Server.Push->EmitToOthers(player.Id, "/", "player-battle:searching:start", {Json(entry.Dump())});
}

std::optional<DateTime> QueueTime(const Json& queue, const char* key) {
  const Json* value = queue.IsObject() ? queue.Find(key) : nullptr;
  // Absent, non-text and unparsable times all give no value, which the queue treats as a lapsed
  // entry.
  return value && value->IsString() ? DateTime::ParseIso8601(value->AsString()) : std::nullopt;
}

}  // namespace

Json GetSpecialBot(ApiRequest& request) {
  request.RequirePlayer();
  auto bot = SpecialBot(request, request.Arguments.at(0));
  if (!bot) throw Conflict("Opponent Not Found", "This opponent could not be found.");
  return PlayerStore::PublicState(bot->State);
}

// The first poll queues the player and each poll while the wait lasts answers "wait"; the first poll after it
// takes the player out of the queue with a stored rival. Polls are idempotent: a repeated one moves nothing on.
Json QueuePVPOpponent(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  DateTime now = request.Now();
  const Json* queue = player.State.IsObject() ? player.State.Find(kQueueKey) : nullptr;
  std::optional<DateTime> since = queue ? QueueTime(*queue, "Since") : std::nullopt;
  std::optional<DateTime> polled = queue ? QueueTime(*queue, "LastPoll") : std::nullopt;
  // The order of the tests matters: the last one reads polled only once both times are known to
  // exist. A poll 11 seconds after the previous one exceeds 10 and lapses; one at exactly 10 does
  // not.
  bool lapsed = !since || !polled || (now - *polled).TotalSeconds() > kQueueExpirySeconds;
  if (lapsed) {
    // A lapsed entry's search ended unannounced; the new one starts now.
    if (queue) AnnounceSearch(request, player, false);
    AnnounceSearch(request, player, true);
    since = now;
  }
  // The wait counts from the first poll. Polls at 0, 1 and 2.5 seconds answer wait, wait and a
  // rival.
  if (!lapsed && (now - *since).TotalSeconds() >= kQueueWaitSeconds) {
    LeaveQueue(player.State);
    // Both calls can throw when no opponent or dungeon exists, so the stop is announced and the
    // player saved only once a match is made.
    Json found = Match(request, PickOpponent(request, false), std::nullopt, "DungeonId");
    found.Set("Wait", false);
    AnnounceSearch(request, player, false);
    request.Players.Save(player);
    return found;
  }
  // Since keeps the start of the search while LastPoll moves to now. Renewing Since on each poll
  // would keep a steady poller waiting forever.
  player.State.Set(kQueueKey, Json(Json::Object{{"Since", since->ToIso8601()}, {"LastPoll", now.ToIso8601()}}));
  request.Players.Save(player);
  return Json(Json::Object{{"Wait", true}});
}

Json CancelQueuePVPOpponent(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  // The stop is announced only if an entry exists, so a repeated cancel sends no second one.
  if (player.State.Find(kQueueKey)) AnnounceSearch(request, player, false);
  LeaveQueue(player.State);
  request.Players.Save(player);
  // Any remembered match goes too, including one found by another request than the queue.
  Statement forget(request.Tx.Db(), "DELETE FROM pvp_matches WHERE player_id = ?");
  forget.Bind(player.Id).Run();
  return StatusOk();
}

Json FindSoloPVPOpponent(ApiRequest& request) {
  return Match(request, PickOpponent(request, false), std::nullopt, "dungeon");
}

Json FindPVPSpecialBotOpponent(ApiRequest& request) {
  const std::string& botId = request.RequireText("botId", kMaxBotIdLength);
  auto bot = SpecialBot(request, botId);
  if (!bot) throw Conflict("Opponent Not Found", "This opponent could not be found.");
  // The bot's key is stored with the match so that the result request can spare its trophies.
  return Match(request, *bot, botId, "dungeon");
}

Json FindPVPTutorialOpponent(ApiRequest& request) {
  // The tutorial asks for the weakest bot, with no random choice since its query returns a single
  // row.
  return Match(request, PickOpponent(request, true), std::nullopt, "dungeon");
}

Json FindFixedPVPOpponent(ApiRequest& request) {
  const Json& id = request.Require("opponentId");
  // Ids are accepted from 0 to 4294967295, the range of an unsigned 32-bit number.
  if (!id.IsInteger() || id.AsInt64() < 0 || id.AsInt64() > 0xFFFFFFFFll)
    throw BadRequest("\"opponentId\" must be a player id.");
  auto opponent = request.Players.FindById(id.AsInt64());
  if (!opponent) throw Conflict("Opponent Not Found", "This opponent could not be found.");
  return Match(request, *opponent, std::nullopt, "dungeon");
}

Json GetPVPBattleResult(ApiRequest& request) {
  const std::string& battleId = request.RequireText("battleId", 256);
  StoredPlayer& player = request.RequirePlayer();
  auto result = BattleBook(request.Tx.Db()).TakeUnpaidBattle(player.Id, battleId);
  // An unknown battle or one outside the arena stops here, before trophies, gold or the match row
  // are touched.
  if (!result || !result->Pvp) throw Conflict("Battle Not Found", "This battle has no result to collect.");

  Statement match(request.Tx.Db(), "SELECT opponent_id, special_bot FROM pvp_matches WHERE player_id = ?");
  match.Bind(player.Id);
  std::optional<int64_t> opponentId;
  std::optional<std::string> specialBot;
  // A battle without a match row still pays the attacker; it just has no defender to charge.
  if (match.Step()) {
    opponentId = match.Int(0);
    if (!match.IsNull(1)) specialBot = match.Text(1);
  }
  // The match is read first and then deleted, so it can't charge the same defender for a later
  // battle.
  Statement forget(request.Tx.Db(), "DELETE FROM pvp_matches WHERE player_id = ?");
  forget.Bind(player.Id).Run();

  PlayerRecord record(player.State, request.Game(), request.Now());
  // Both old values must be taken before the trophies move: the reply compares them with the new
  // ones, and the gold follows the old arena.
  int oldRank = record.Trophies(), oldArena = record.Arena();
  record.SetTrophies(result->Won ? oldRank + kWinTrophies : oldRank - kLossTrophies);
  // Measured like the defender's change: an attacker at 10 trophies who loses ends at 0 with a
  // delta of -10.
  int delta = record.Trophies() - oldRank;
  CountBattle(player.State, "Attack", result->Won);
  Json reply(Json::Object{{"Ranking", Json(Json::Object{{"Delta", delta},
                                                        {"OldRank", oldRank},
                                                        {"NewRank", record.Trophies()},
                                                        {"OldArena", oldArena},
                                                        {"NewArena", record.Arena()}})},
                          {"SpecialBotOpponentId", specialBot.value_or("")},
                          {"Loot", Json::MakeArray()},
                          {"UnlockedFeatures", record.UnlockedFeatures()}});
  int gold = 0;
  ChestSlots slots(player.State, request.Game(), request.Now(), request.Server.Random);
  if (result->Won) {
    // Gold is that of the arena the battle was fought from, even if this win lifts the player into
    // the next.
    gold = PayVictoryGold(request, record, player.State, oldArena);
    // When no chest is granted, the reply has no "BattleReward" member at all.
    if (auto chest = slots.GrantBattleChest()) reply.Set("BattleReward", std::move(*chest));
    slots.CountPrizeWin();
  }
  reply.Set("VictoryGold", gold);
  // Read after the win is counted, so the prize shown includes this battle.
  reply.Set("PrizeReward", slots.Prize());

  int defenderDelta = opponentId ? ChargeDefender(request, *opponentId, result->Won, specialBot.has_value()) : 0;
  Statement log(request.Tx.Db(),
                "INSERT INTO battle_log (battle_id, attacker_id, defender_id, attacker_won, attacker_delta, "
                "defender_delta, rounds_won, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  // A defender id of 0 is logged when no match was found.
  log.Bind(battleId).Bind(player.Id).Bind(opponentId.value_or(0)).Bind(result->Won ? 1 : 0).Bind(delta);
  log.Bind(defenderDelta).Bind(result->RoundsWon).Bind(request.Now().Ticks()).Run();
  // The player is saved once, after trophies, statistics, gold and chest slots have all changed
  // the same state.
  request.Players.Save(player);
  return reply;
}

Json GetPVPBattleLog(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  // The last column is the defender's rounds. If battle_players has no value for the defender, 1 -
  // attacker_won stands in: 0 after an attacker's win, 1 after a defender's.
  Statement query(request.Tx.Db(),
                  "SELECT attacker_id, defender_id, attacker_won, attacker_delta, defender_delta, rounds_won, "
                  "created_at, COALESCE((SELECT p.rounds_won FROM battle_players p WHERE p.battle_id = "
                  "battle_log.battle_id AND p.player_id = battle_log.defender_id), 1 - attacker_won) "
                  "FROM battle_log WHERE attacker_id = ? OR defender_id = ? "
                  "ORDER BY created_at DESC, id DESC LIMIT ?");
  query.Bind(player.Id).Bind(player.Id).Bind(kBattleLogSize);
  Json entries = Json::MakeArray();
  while (query.Step()) {
    auto attacker = request.Players.FindById(query.Int(0));
    auto defender = request.Players.FindById(query.Int(1));
    // Entries whose attacker or defender is no longer stored are left out after the limit is
    // applied, so fewer than 25 may be answered.
    if (!attacker || !defender) continue;
    bool attackerWon = query.Int(2) != 0;
    bool mine = query.Int(0) == player.Id;
    // The asking player sees their own change: the attacker's column if they attacked, otherwise
    // the defender's.
    int delta = static_cast<int>(mine ? query.Int(3) : query.Int(4));
    Json attackerState = PlayerStore::PublicState(attacker->State);
    attackerState.Set("roundsWon", static_cast<int>(query.Int(5)));
    Json defenderState = PlayerStore::PublicState(defender->State);
    defenderState.Set("roundsWon", static_cast<int>(query.Int(7)));
    entries.Push(Json(Json::Object{{"Attacker", std::move(attackerState)},
                                   {"Defender", std::move(defenderState)},
                                   {"WinningSide", attackerWon ? kAttacker : kDefender},
                                   {"EndedAt", DateTime(query.Int(6)).ToIso8601()},
                                   {"RankResults", Json(Json::Object{{"Delta", delta}})}}));
  }
  PlayerRecord record(player.State, request.Game(), request.Now());
  return Json(Json::Object{{"BattleEntries", std::move(entries)}, {"CurrentRanking", record.Trophies()}});
}

Json GetPVPLeaderboard(ApiRequest& request) {
  request.RequirePlayer();
  // Heroes without a level above 0 are left out, while bots are ranked alongside players. Missing
  // trophies count as 0, and equal ones are ordered by id.
  Statement query(request.Tx.Db(),
                  "SELECT id FROM players WHERE COALESCE(json_extract(state, '$.Level'), 0) > 0 "
                  "ORDER BY COALESCE(json_extract(state, '$.Trophies'), 0) DESC, id LIMIT ?");
  query.Bind(kLeaderboardSize);
  Json players = Json::MakeArray();
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Int(0));
  for (int64_t id : ids)
    if (auto found = request.Players.FindById(id)) players.Push(PlayerStore::PublicState(found->State));
  return Json(Json::Object{{"Players", std::move(players)}});
}

Json StartMatchmaking(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  // Kept apart from the queue entry: neither request here touches the other's member. Opening
  // again restarts the time.
  player.State.Set("MatchmakingSince", request.Now().ToIso8601());
  request.Players.Save(player);
  return StatusOk();
}

Json CancelMatchmaking(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  if (player.State.IsObject())
    std::erase_if(player.State.AsObject(), [](const Json::Member& m) { return m.first == "MatchmakingSince"; });
  request.Players.Save(player);
  return StatusOk();
}

}  // namespace Orrindel::Server
