// The chest deck: the free chest, one slot per battle chest and the prize chest that fills with wins. It asks
// the server for the current chests when it first runs and shows every reply of a claim or an unlock again,
// rebuilding the battle slots. A component of the screen template that places it; the scene owns it.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "client/net/store_records.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class RewardsUI : public Platform::Component {
 public:
  static constexpr const char* ChestReadySound = "sfx_ui_chest_ready";
  // The countdown's H, M and S marks, in percent of the timer label's size.
  static constexpr int CountdownSize = 70;

  std::vector<Platform::Handle<Platform::Node>> victoryRewardContainers;
  std::shared_ptr<const Platform::Template> rewardPrefab;
  Platform::Handle<Platform::Node> inactivePrizeRewardStateGO;
  Platform::Handle<Platform::Label> inactivePrizeRewardTimerLabel;
  Platform::Handle<Platform::Node> activePrizeRewardStateGO;
  Platform::Handle<Platform::Image> activePrizeRewardFill;
  Platform::Handle<Platform::Label> activePrizeRewardLabel;
  Platform::Handle<Platform::Image> prizeRewardIcon;
  Platform::Handle<Platform::Node> claimablePrizeRewardStateGO;
  Platform::Handle<Platform::Node> activeFreeRewardStateGO;
  Platform::Handle<Platform::Label> activeFreeRewardTimerLabel;
  Platform::Handle<Platform::Image> activeFreeRewardIcon;
  Platform::Handle<Platform::Node> claimableFreeRewardStateGO;
  Platform::Handle<Platform::Animator> prizeChestAnimator, freeChestAnimator;
  Platform::Handle<Platform::Node> rewardsDeck;

  static constexpr auto Fields() {
    using T = RewardsUI;
    return std::tuple{Field{"victoryRewardContainers", &T::victoryRewardContainers},
                      Field{"rewardPrefab", &T::rewardPrefab},
                      Field{"inactivePrizeRewardStateGO", &T::inactivePrizeRewardStateGO},
                      Field{"inactivePrizeRewardTimerLabel", &T::inactivePrizeRewardTimerLabel},
                      Field{"activePrizeRewardStateGO", &T::activePrizeRewardStateGO},
                      Field{"activePrizeRewardFill", &T::activePrizeRewardFill},
                      Field{"activePrizeRewardLabel", &T::activePrizeRewardLabel},
                      Field{"prizeRewardIcon", &T::prizeRewardIcon},
                      Field{"claimablePrizeRewardStateGO", &T::claimablePrizeRewardStateGO},
                      Field{"activeFreeRewardStateGO", &T::activeFreeRewardStateGO},
                      Field{"activeFreeRewardTimerLabel", &T::activeFreeRewardTimerLabel},
                      Field{"activeFreeRewardIcon", &T::activeFreeRewardIcon},
                      Field{"claimableFreeRewardStateGO", &T::claimableFreeRewardStateGO},
                      Field{"prizeChestAnimator", &T::prizeChestAnimator},
                      Field{"freeChestAnimator", &T::freeChestAnimator},
                      Field{"rewardsDeck", &T::rewardsDeck}};
  }

  void ClaimFreeReward();
  void ClaimPrizeReward();
  // Shows a reply: the prize chest, the battle chests, then the free chest. A reply without a prize or a free
  // chest is reported to the server and changes nothing.
  void DisplayRewards(const CurrentRewardsResponse& reply);

  const std::shared_ptr<Common::PrizeReward>& Prize() const { return prizeReward; }
  const std::shared_ptr<Common::TimedReward>& Free() const { return freeReward; }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void DisplayPrizeReward(const std::shared_ptr<Common::PrizeReward>& prize);
  void DisplayBattleRewards(const std::vector<std::shared_ptr<Common::TimedReward>>& battle);
  void DisplayFreeReward(const std::shared_ptr<Common::TimedReward>& free);
  void ReportMissingChests(const CurrentRewardsResponse& reply);

  std::shared_ptr<Common::PrizeReward> prizeReward;
  std::shared_ptr<Common::TimedReward> freeReward;
};

}  // namespace Orrindel::Client
