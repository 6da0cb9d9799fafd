// The player's chest slots as the server keeps them in the record: one free chest that refills on a timer, a
// fixed row of battle chest slots (granted locked by won battles, unlocked one at a time by a timer the player
// starts, opened when ready or at once for gems) and the prize chest that fills with won rounds. It also rolls
// what a chest table gives. Endpoints wrap a player's record in one of these for one request.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/json.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

class ChestSlots {
 public:
  static constexpr int BattleSlotCount = 4;
  static constexpr const char* FreeDefinition = "timed_daily";
  static constexpr const char* BattleDefinition = "timed_arena";
  static constexpr const char* PrizeDefinition = "timed_prize";

  ChestSlots(Json& state, const GameData& game, DateTime now, std::mt19937_64& random);

  // {"Free": [...], "Battle": [...], "Prize": [...]}, making the slots on first use and granting a prize chest
  // whose waiting time is over.
  Json Current();
  // Puts a locked chest of the player's arena into the first empty battle slot and returns it; nothing when
  // all are full.
  std::optional<Json> GrantBattleChest();
  // One more won round on a granted prize chest, never past the requirement.
  void CountPrizeWin();
  // The prize chest as it stands, granted first when its waiting time is over.
  Json Prize();

  // The refusals are conflicts (409) with the texts the player sees.
  void StartUnlock(int rewardId);
  // Opens the free chest or a battle chest: a ready one, or with `force` one that is not, for its gem cost.
  // Returns the loot; the balances are the record's.
  Json ClaimTimed(int rewardId, bool force);
  Json ClaimPrize(int rewardId);

  // The gems to open a battle chest now: one for every started ten minutes of its wait; 0 when ready.
  int OpenNowCost(const Json& chest) const;
  // What one chest table gives, granted to the record: gold, then the cards by rarity.
  Json RollTable(std::string_view tableId);

 private:
  Json& Slots();
  Json NewTimed(std::string_view definition, bool granted);
  Json NewPrize();
  int Requirement() const;
  int TimerSeconds(std::string_view definition) const;
  std::string TableFor(std::string_view definition, int arena) const;
  int NextId();
  int PlayerArena() const;

  Json& state;
  const GameData& game;
  DateTime now;
  std::mt19937_64& random;
  PlayerRecord record;
};

}  // namespace Orrindel::Server
