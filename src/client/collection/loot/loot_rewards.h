// The sequencer of the loot reveal: it spawns one card reveal after another, in the order of the server's
// list, and grants each reward to the local player as its card appears. Its promise resolves when the last
// card's animation has finished. Lives inside the rewards popup, which owns it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <tuple>

#include "base/promise.h"
#include "client/collection/loot/tappable_animation.h"
#include "common/player/loot_result.h"
#include "platform/assets/template.h"

namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client {

class CardRevealAnimation;

class LootRewards : public Platform::Component, public ITappableAnimationHandler {
 public:
  static constexpr const char* RevealTemplate = "ui/cards/card_animations";
  static constexpr int PatternRarity = 4;

  using LootList = std::vector<std::shared_ptr<Common::LootResult>>;
  using ShowAction = std::function<void(const Common::LootResult&)>;

  Platform::Handle<Platform::Node> container;
  std::shared_ptr<const Platform::Template> itemPrefab, skillPrefab, patternPrefab, resourcePrefab, experiencePrefab;

  static constexpr auto Fields() {
    using T = LootRewards;
    return std::tuple{Field{"container", &T::container},           Field{"itemPrefab", &T::itemPrefab},
                      Field{"skillPrefab", &T::skillPrefab},       Field{"patternPrefab", &T::patternPrefab},
                      Field{"resourcePrefab", &T::resourcePrefab}, Field{"experiencePrefab", &T::experiencePrefab}};
  }

  // Copies the list; `player` is who receives the rewards (none: nothing is granted).
  ::Orrindel::Promise<void> Init(const LootList& results, Platform::Handle<Platform::Animator> chestAnimator,
                                 ShowAction didShowReward, const std::shared_ptr<Common::Player>& player);
  void SpawnNextReward();
  void OnAnimationComplete() override;

  // Grants, in order, every reward whose card has not been shown, and forgets them. For a reveal that ends
  // before its last card; the player must still be the one the reveal was opened for.
  void GrantRemaining();
  size_t RemainingCount() const { return rewards.size(); }
  int CurrentRewardNumber() const { return currentRewardNumber; }
  CardRevealAnimation* CurrentAnimation() const { return currentAnimation.Get(); }

 private:
  void Reveal(const Common::LootResult& loot, CardRevealAnimation& reveal);
  void RevealItem(const Common::LootResult& loot, CardRevealAnimation& reveal);
  void RevealSkill(const Common::LootResult& loot, CardRevealAnimation& reveal);
  // The receiving player, or null once the record has been fetched anew (it then holds the loot already).
  std::shared_ptr<Common::Player> Receiver() const;

  std::deque<std::shared_ptr<Common::LootResult>> rewards;
  Platform::Handle<CardRevealAnimation> currentAnimation;
  ShowAction didShowRewardCallback;
  ::Orrindel::Promise<void> promise;
  Platform::Handle<Platform::Animator> chestAnimator;
  std::weak_ptr<Common::Player> player;
  int currentRewardNumber = 0;
};

}  // namespace Orrindel::Client
