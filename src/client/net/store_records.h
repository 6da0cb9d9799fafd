// Reply records of the item, skill, trainer, customization, reward, store and purchase endpoints, and the store
// purchase that the in-app purchases forward. The server decides each outcome; the screens apply what these
// carry to the player.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "client/collection/shop/vendor_deal.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "common/player/skill_instance.h"
#include "common/player/timed_reward.h"

namespace Orrindel::Common {
class ChestDefinition;
}

namespace Orrindel::Client {

using LootList = std::vector<std::shared_ptr<Common::LootResult>>;
using FeatureList = std::vector<Common::Player::UnlockedFeature>;

struct LevelUpItemResponse {
  std::shared_ptr<Common::Item> Item;
  std::shared_ptr<Common::PlayerResource> Gold;
  std::shared_ptr<Common::LootResult> Loot;  // the player experience the level-up gave; may be absent
  std::optional<FeatureList> UnlockedFeatures;
  static constexpr auto Fields() {
    using T = LevelUpItemResponse;
    return std::tuple{Field{"Item", &T::Item}, Field{"Gold", &T::Gold}, Field{"Loot", &T::Loot},
                      Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

struct LevelUpSkillResponse {
  std::shared_ptr<Common::SkillInstance> Skill;
  std::shared_ptr<Common::PlayerResource> Gold;
  std::shared_ptr<Common::LootResult> Loot;
  std::optional<FeatureList> UnlockedFeatures;
  static constexpr auto Fields() {
    using T = LevelUpSkillResponse;
    return std::tuple{Field{"Skill", &T::Skill}, Field{"Gold", &T::Gold}, Field{"Loot", &T::Loot},
                      Field{"UnlockedFeatures", &T::UnlockedFeatures}};
  }
};

struct CurrentRewardsResponse {
  std::optional<std::vector<std::shared_ptr<Common::TimedReward>>> Free;
  std::optional<std::vector<std::shared_ptr<Common::TimedReward>>> Battle;
  std::optional<std::vector<std::shared_ptr<Common::PrizeReward>>> Prize;
  static constexpr auto Fields() {
    using T = CurrentRewardsResponse;
    return std::tuple{Field{"Free", &T::Free}, Field{"Battle", &T::Battle}, Field{"Prize", &T::Prize}};
  }
};

struct ClaimRewardResponse {
  std::optional<CurrentRewardsResponse> CurrentRewards;
  std::optional<LootList> Loot;
  std::optional<OrderedMap<std::string, std::shared_ptr<Common::PlayerResource>>> Resources;
  static constexpr auto Fields() {
    using T = ClaimRewardResponse;
    return std::tuple{Field{"CurrentRewards", &T::CurrentRewards}, Field{"Loot", &T::Loot},
                      Field{"Resources", &T::Resources}};
  }
};

struct CollectRewardResponse {
  std::string Title;
  std::string Body;
  std::optional<LootList> Rewards;  // absent when there is nothing to collect
  std::optional<std::string> ChestId;
  // The chest under ChestId in the current tuning, or null; looked up at each read, never sent.
  std::shared_ptr<Common::ChestDefinition> Chest() const;
  static constexpr auto Fields() {
    using T = CollectRewardResponse;
    return std::tuple{Field{"Title", &T::Title}, Field{"Body", &T::Body}, Field{"Rewards", &T::Rewards},
                      Field{"chestId", &T::ChestId}};
  }
};

struct VendorProductResponse {
  std::shared_ptr<Common::PlayerResource> Gold;
  std::shared_ptr<Common::PlayerResource> Gems;
  std::optional<LootList> LootResults;
  static constexpr auto Fields() {
    using T = VendorProductResponse;
    return std::tuple{Field{"Gold", &T::Gold}, Field{"Gems", &T::Gems}, Field{"LootResults", &T::LootResults}};
  }
};

struct VendorDealResponse {
  std::shared_ptr<Common::PlayerResource> Gold;  // each balance may be absent
  std::shared_ptr<Common::PlayerResource> Gems;
  std::optional<LootList> LootResults;
  std::optional<std::vector<std::shared_ptr<VendorDeal>>> Deals;
  static constexpr auto Fields() {
    using T = VendorDealResponse;
    return std::tuple{Field{"Gold", &T::Gold}, Field{"Gems", &T::Gems}, Field{"LootResults", &T::LootResults},
                      Field{"Deals", &T::Deals}};
  }
};

struct GemsResponse {
  std::shared_ptr<Common::PlayerResource> Gems;
  static constexpr auto Fields() { return std::tuple{Field{"Gems", &GemsResponse::Gems}}; }
};

// Kept for replies that older servers send; no endpoint reads them.
struct ItemExperienceResult {
  std::shared_ptr<Common::Item> Item;
  int OriginalLevel = 0;
  int OriginalExperience = 0;
  int ExperienceDelta = 0;
  static constexpr auto Fields() {
    using T = ItemExperienceResult;
    return std::tuple{Field{"Item", &T::Item}, Field{"OriginalLevel", &T::OriginalLevel},
                      Field{"OriginalExperience", &T::OriginalExperience},
                      Field{"ExperienceDelta", &T::ExperienceDelta}};
  }
};

struct UpgradeItemResponse {
  std::shared_ptr<Common::Item> NewItem;
  std::optional<std::vector<std::shared_ptr<Common::Item>>> Materials;
  static constexpr auto Fields() {
    using T = UpgradeItemResponse;
    return std::tuple{Field{"NewItem", &T::NewItem}, Field{"Materials", &T::Materials}};
  }
};

struct CheckRewardResponse {
  std::string Id;
  std::string Message;
  std::string RewardAnimation;
  std::optional<LootList> Reward;
  DateTime ExpiresAt;
  static constexpr auto Fields() {
    using T = CheckRewardResponse;
    return std::tuple{Field{"Id", &T::Id}, Field{"Message", &T::Message}, Field{"RewardAnimation", &T::RewardAnimation},
                      Field{"Reward", &T::Reward}, Field{"ExpiresAt", &T::ExpiresAt}};
  }
};

// A purchase that the platform's store has completed, as the server needs it to check and grant it.
struct StorePurchase {
  std::string ProductId;  // the store's product definition id
  std::string Receipt;
  std::string TransactionId;
  std::string IsoCurrencyCode;
  double LocalizedPrice = 0;  // a decimal amount in the local currency
  std::string LocalizedPriceString;
  std::string LocalizedTitle;
};

}  // namespace Orrindel::Client
