// Reply records of the arena endpoints. The dungeon and arena definitions that a record names are looked up in
// the current tuning when asked for, never while the reply is read on the worker.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "client/net/quest_records.h"
#include "common/player/player.h"
#include "common/player/timed_reward.h"
#include "common/simulation/character_enums.h"

namespace Orrindel::Common {
class ArenaDefinition;
class DungeonDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct FindPVPOpponentResponse {
  std::shared_ptr<Common::Player> TargetPlayer;
  Common::CharacterFaction Faction = Common::CharacterFaction::Neutral;  // the local player's side
  std::optional<std::string> dungeonDefId;
  // The definition that "dungeon" names in the current tuning; null when it names none.
  std::shared_ptr<Common::DungeonDefinition> Dungeon() const;
  static constexpr auto Fields() {
    using T = FindPVPOpponentResponse;
    return std::tuple{Field{"TargetPlayer", &T::TargetPlayer}, Field{"Faction", &T::Faction},
                      Field{"dungeon", &T::dungeonDefId}};
  }
};

struct QueuePVPOpponentResponse {
  std::shared_ptr<Common::Player> TargetPlayer;
  Common::CharacterFaction Faction = Common::CharacterFaction::Neutral;
  std::string DungeonId;
  bool Wait = false;  // true: no opponent yet, the player stays queued
  static constexpr auto Fields() {
    using T = QueuePVPOpponentResponse;
    return std::tuple{Field{"TargetPlayer", &T::TargetPlayer}, Field{"Faction", &T::Faction},
                      Field{"DungeonId", &T::DungeonId}, Field{"Wait", &T::Wait}};
  }
};

struct PVPBattleResultResponse {
  std::optional<RankResult> Ranking;
  std::string SpecialBotOpponentId;
  std::shared_ptr<Common::PrizeReward> PrizeReward;
  std::optional<LootResultList> Loot;
  std::shared_ptr<Common::TimedReward> BattleReward;
  int VictoryGold = 0;
  std::optional<std::vector<Common::Player::UnlockedFeature>> UnlockedFeatures;
  static constexpr auto Fields() {
    using T = PVPBattleResultResponse;
    return std::tuple{Field{"Ranking", &T::Ranking},
                      Field{"SpecialBotOpponentId", &T::SpecialBotOpponentId},
                      Field{"PrizeReward", &T::PrizeReward},
                      Field{"Loot", &T::Loot},
                      Field{"BattleReward", &T::BattleReward},
                      Field{"VictoryGold", &T::VictoryGold},
                      Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

struct PlayerState {
  int Trophies = 0;
  std::shared_ptr<Common::PrizeReward> PrizeReward;
  static constexpr auto Fields() {
    return std::tuple{Field{"Trophies", &PlayerState::Trophies}, Field{"PrizeReward", &PlayerState::PrizeReward}};
  }
};

struct BattleLogRankResult {
  int Delta = 0;
  int OldRank = 0;
  int NewRank = 0;
  static constexpr auto Fields() {
    using T = BattleLogRankResult;
    return std::tuple{Field{"Delta", &T::Delta}, Field{"OldRank", &T::OldRank}, Field{"NewRank", &T::NewRank}};
  }
};

// One arena battle of the log.
struct BattleLogData {
  std::shared_ptr<Common::Player> Attacker;
  std::shared_ptr<Common::Player> Defender;
  Common::CharacterFaction WinningSide = Common::CharacterFaction::Neutral;
  DateTime EndedAt;
  std::optional<BattleLogRankResult> RankResults;
  static constexpr auto Fields() {
    using T = BattleLogData;
    return std::tuple{Field{"Attacker", &T::Attacker}, Field{"Defender", &T::Defender},
                      Field{"WinningSide", &T::WinningSide}, Field{"EndedAt", &T::EndedAt},
                      Field{"RankResults", &T::RankResults}};
  }
};

struct PVPBattleLogResponse {
  std::optional<std::vector<BattleLogData>> BattleEntries;
  int CurrentRanking = 0;
  static constexpr auto Fields() {
    using T = PVPBattleLogResponse;
    return std::tuple{Field{"BattleEntries", &T::BattleEntries}, Field{"CurrentRanking", &T::CurrentRanking}};
  }
};

struct PVPLeaderboardResponse {
  std::optional<std::vector<std::shared_ptr<Common::Player>>> Players;  // in the server's order
  static constexpr auto Fields() { return std::tuple{Field{"Players", &PVPLeaderboardResponse::Players}}; }
};

// Read by no endpoint; kept for the screens that show arena reward progress.
struct PVPRewardProgress {
  int Wins = 0;
  int ArenaLevel = 0;
  std::optional<DateTime> ClaimedAt;
  // The arena whose id is ArenaLevel in decimal, in the current tuning; null when there is none.
  std::shared_ptr<Common::ArenaDefinition> Arena() const;
  static constexpr auto Fields() {
    using T = PVPRewardProgress;
    return std::tuple{Field{"Wins", &T::Wins}, Field{"arena", &T::ArenaLevel}, Field{"ClaimedAt", &T::ClaimedAt}};
  }
};

struct PVPRewardData {
  std::optional<PVPRewardProgress> Reward;
  DateTime RefreshAt;
  static constexpr auto Fields() {
    return std::tuple{Field{"Reward", &PVPRewardData::Reward}, Field{"RefreshAt", &PVPRewardData::RefreshAt}};
  }
};

}  // namespace Orrindel::Client
