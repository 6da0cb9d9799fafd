// Reply records of the quest and dungeon endpoints. Quest instances stay in their JSON form for the quest
// tracker to read, as in the handshake's quest data.
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "client/net/handshake_records.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

struct QuestRefreshResponse {
  std::optional<Client::QuestData> QuestData;
  std::shared_ptr<Common::PlayerResource> Gems;  // the gem balance after paying
  static constexpr auto Fields() {
    using T = QuestRefreshResponse;
    return std::tuple{Field{"QuestData", &T::QuestData}, Field{"Gems", &T::Gems}};
  }
};

// Absent lists read as empty; the features stay absent when none changed.
struct QuestRewardResponse {
  Common::Player::ResourceMap Resources;  // by resource id
  Client::QuestData QuestData;
  std::vector<std::shared_ptr<Common::LootResult>> LootResults;
  std::optional<std::vector<Common::Player::UnlockedFeature>> UnlockedFeatures;
  static constexpr auto Fields() {
    using T = QuestRewardResponse;
    return std::tuple{Field{"Resources", &T::Resources}, Field{"QuestData", &T::QuestData},
                      Field{"LootResults", &T::LootResults}, Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

// A change of arena rank; negative for a loss.
struct RankResult {
  int Delta = 0;
  int OldRank = 0;
  int NewRank = 0;
  int OldArena = 0;
  int NewArena = 0;
  static constexpr auto Fields() {
    using T = RankResult;
    return std::tuple{Field{"Delta", &T::Delta}, Field{"OldRank", &T::OldRank}, Field{"NewRank", &T::NewRank},
                      Field{"OldArena", &T::OldArena}, Field{"NewArena", &T::NewArena}};
  }
};

struct DungeonCompleteResponse {
  std::optional<RankResult> Ranking;
  std::optional<std::vector<std::shared_ptr<Common::LootResult>>> LootResults;
  std::optional<std::vector<Common::Player::UnlockedFeature>> UnlockedFeatures;
  static constexpr auto Fields() {
    using T = DungeonCompleteResponse;
    return std::tuple{Field{"Ranking", &T::Ranking}, Field{"LootResults", &T::LootResults},
                      Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

using LootResultList = std::vector<std::shared_ptr<Common::LootResult>>;

}  // namespace Orrindel::Client
