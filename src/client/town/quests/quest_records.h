// The reply of a quest completion: the new quest data, the granted loot, the resource balances after the grant
// and the features the quest unlocked.
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "client/net/handshake_records.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

struct QuestRewardResponse {
  Common::Player::ResourceMap Resources;
  Client::QuestData QuestData;
  std::vector<std::shared_ptr<Common::LootResult>> LootResults;
  std::optional<std::vector<Common::Player::UnlockedFeature>> UnlockedFeatures;  // absent: none changed

  static constexpr auto Fields() {
    using T = QuestRewardResponse;
    return std::tuple{Field{"Resources", &T::Resources}, Field{"QuestData", &T::QuestData},
                      Field{"LootResults", &T::LootResults}, Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

}  // namespace Orrindel::Client
