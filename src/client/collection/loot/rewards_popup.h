// The one popup that shows what the server has just granted: it may play the chest's opening first, then
// reveals the rewards one card at a time and grants each to the local player as its card appears. When the
// last card has played it closes, runs the opener's action and, if a reward raised the level, sends
// "post_level_up". Openers hand over the server's list and never grant it themselves. The UI manager owns it.
//
// A reveal that goes before its last card still grants what it had not shown: closed by the back key or
// replaced by another reveal, it grants the rest in order and then closes as if it had ended; on entering a
// new place it only grants, since the opener's action may open screens there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/collection/loot/tappable_animation.h"
#include "client/framework/ui/ui_popup.h"
#include "common/player/loot_result.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ChestVisualSet;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class LootRewards;

class RewardsPopup : public UIPopup, public ITappableAnimationHandler {
 public:
  static constexpr const char* Template = "ui/vendors/rewards_popup";
  static constexpr const char* PostLevelUpEvent = "post_level_up";

  Platform::Handle<LootRewards> rewards;
  Platform::Handle<Platform::Node> chestContainer;
  Platform::Handle<Platform::Label> bannerLabel;
  Platform::Handle<Platform::Image> chestContainerNew;
  Platform::Handle<Platform::Label> remainingCardCounter;

  static constexpr auto Fields() {
    using T = RewardsPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"rewards", &T::rewards}, Field{"chestContainer", &T::chestContainer},
                   Field{"bannerLabel", &T::bannerLabel}, Field{"chestContainerNew", &T::chestContainerNew},
                   Field{"remainingCardCounter", &T::remainingCardCounter}});
  }

  using LootList = std::vector<std::shared_ptr<Common::LootResult>>;
  // `visualSet` may be null (no chest); `items` should hold one result or more; `cb` may be empty.
  void Init(const std::string& name, const std::shared_ptr<Common::ChestVisualSet>& visualSet, const LootList& items,
            std::function<void()> cb);
  // Bound to the popup's tap area: taps every active animation under the popup.
  void TapAnimationsInChildren();
  // The chest has opened: the cards start.
  void OnAnimationComplete() override;
  // The back key, or a newer reveal replacing this one.
  void Close() override;
  // The reveal has ended, or has gone with a place left: it grants nothing more.
  bool IsFinished() const { return finished; }

  bool HidePlayerInfo() const override { return false; }
  bool HideCurrencyMeters() const override { return false; }
  int RemainingCards() const { return remainingCards; }
  Platform::Animator* ChestAnimator() const { return chestAnimator.Get(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowRewards();
  void DidShowReward(const Common::LootResult& loot);
  // Closes, runs the opener's action and announces a level-up; at most once.
  void Finish();
  void OnJoinNewPlace(std::string_view name, Object* sender, const std::any& data);

  LootList items;
  int remainingCards = 0;
  std::function<void()> callback;
  Platform::Handle<Platform::Animator> chestAnimator;
  bool started = false;
  bool finished = false;
};

}  // namespace Orrindel::Client
