// One battle chest slot of the chest deck: empty, locked, unlocking or ready, decided from the chest record
// each time the slot is built. A tap starts the unlock (after the chest preview), opens a ready chest, or opens
// one at once for gems. The slot's promise resolves with the server's new slot lists after a successful unlock
// or claim; its owner then rebuilds every slot, this one included. The owner's container owns it.
#pragma once

#include <memory>
#include <tuple>

#include "base/promise.h"
#include "client/net/store_records.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class TimedRewardEntry : public Platform::Component {
 public:
  static constexpr const char* ChestReadySound = "sfx_ui_chest_ready";
  static constexpr const char* TimerStartSound = "sfx_ui_chest_timer_start";
  static constexpr const char* NotEnoughGems = "You don't have enough gems!";
  // The countdown's H, M and S marks, in percent of the timer label's size.
  static constexpr int CountdownSize = 70;

  Platform::Handle<Platform::Node> grantedStateGO, grantedCardGO;
  Platform::Handle<Platform::Label> grantedTitleLabel, grantedClaimTimeLabel, grantedArenaLabel;
  Platform::Handle<Platform::Node> activeStateGO, activeCardGO;
  Platform::Handle<Platform::Label> activeTimerLabel, activeSpeedupCostLabel;
  Platform::Handle<Platform::Node> claimableStateGO, claimableCardGO;
  Platform::Handle<Platform::Button> buttonScript;
  Platform::Handle<Platform::Image> icon;

  static constexpr auto Fields() {
    using T = TimedRewardEntry;
    return std::tuple{Field{"grantedStateGO", &T::grantedStateGO},
                      Field{"grantedCardGO", &T::grantedCardGO},
                      Field{"grantedTitleLabel", &T::grantedTitleLabel},
                      Field{"grantedClaimTimeLabel", &T::grantedClaimTimeLabel},
                      Field{"grantedArenaLabel", &T::grantedArenaLabel},
                      Field{"activeStateGO", &T::activeStateGO},
                      Field{"activeCardGO", &T::activeCardGO},
                      Field{"activeTimerLabel", &T::activeTimerLabel},
                      Field{"activeSpeedupCostLabel", &T::activeSpeedupCostLabel},
                      Field{"claimableStateGO", &T::claimableStateGO},
                      Field{"claimableCardGO", &T::claimableCardGO},
                      Field{"buttonScript", &T::buttonScript},
                      Field{"icon", &T::icon}};
  }

  Promise<CurrentRewardsResponse> Init(std::shared_ptr<Common::TimedReward> reward, bool hasActive);
  void HandleTap();

  const std::shared_ptr<Common::TimedReward>& Reward() const { return reward; }

  // The claim of a ready chest; shared with the deck's free chest. The loot reveal opens on success, and when
  // it ends the balances are set from the reply and `done` gets the new slot lists.
  static void Claim(const std::shared_ptr<Common::TimedReward>& reward,
                    std::function<void(const CurrentRewardsResponse&)> done);
  // Shows a claim's loot, then sets the balances and hands on the slot lists.
  static void RevealClaim(const std::string& chestName, const std::shared_ptr<Common::ChestVisualSet>& look,
                          const ClaimRewardResponse& reply, std::function<void(const CurrentRewardsResponse&)> done);

 protected:
  void OnFrame() override;

 private:
  void ClaimImmediately();
  static void ClaimImmediatelyNoPreview(const std::shared_ptr<Common::TimedReward>& reward,
                                        const Promise<CurrentRewardsResponse>& answer);
  void StartUnlock();
  static void SelectTimedReward(const std::shared_ptr<Common::TimedReward>& reward,
                                const Promise<CurrentRewardsResponse>& answer);
  static void OfferPushNotifications();
  bool HasChestTable() const;

  std::shared_ptr<Common::TimedReward> reward;
  bool hasActive = false;
  Promise<CurrentRewardsResponse> promise;
};

}  // namespace Orrindel::Client
