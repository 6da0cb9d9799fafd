/*
 * Runs a loot reveal from one of two starts to a single end. Init hands the rewards to the card
 * sequencer; with a chest animator the cards wait for OnAnimationComplete, without one they start
 * at once. The sequencer reports a shown card through DidShowReward and its own end through
 * Finish. The started flag allows one start and the finished flag one end, whichever of the last
 * card, Close or a place change comes first.
 */
#include "client/collection/loot/rewards_popup.h"

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/loot_rewards.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/chest_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void RewardsPopup::Init(const std::string& name, const std::shared_ptr<Common::ChestVisualSet>& visualSet,
                        const LootList& list, std::function<void()> cb) {
  items = list;
  // Starts at the full list and loses one per DidShowReward: with 3 rewards the counter reads 3,
  // then 2 after the first card.
  remainingCards = static_cast<int>(items.size());
  if (remainingCardCounter) remainingCardCounter->SetText(NumberExtensions::ToUIString(remainingCards));
  if (bannerLabel) bannerLabel->SetText(name);
  callback = std::move(cb);

  if (visualSet) {
    Common::GlobalEventManager::Instance().SendEvent(Common::QuestEvents::OpenChest, this);
    if (chestContainerNew) chestContainerNew->Picture = CollectionLinks::TrySprite(visualSet->IconOpen);
    auto animation = CollectionLinks::TryLoadTemplate && !visualSet->Animation.empty()
                         ? CollectionLinks::TryLoadTemplate(visualSet->Animation)
                         : nullptr;
    if (animation) {
      Platform::Node& chest =
          SceneObjectUtils::SpawnPrefab(*animation, chestContainer ? chestContainer.Get() : &GetNode());
      // The handle stays empty when the spawned chest has no Animator, and the cards then start
      // right away below.
      if (auto* found = chest.FindDown<Platform::Animator>()) chestAnimator = Platform::HandleOf(found);
    }
  } else if (chestContainerNew) {
    chestContainerNew->GetNode().SetActive(false);
  }

  if (!rewards) {
    Log::Error("The rewards popup {0} has no card sequencer", GetNode().Name());
    return;
  }
  // The sequencer may call back after this popup is gone, so the callbacks test a handle instead
  // of capturing a bare this.
  auto self = Platform::HandleOf(this);
  rewards
      ->Init(
          items, chestAnimator,
          [self](const Common::LootResult& loot) {
            if (self) self->DidShowReward(loot);
          },
          CollectionLinks::Player())
      .Then([self] {
        if (self) self->Finish();
      })
      .Catch([](std::exception_ptr error) { Log::Error("The loot reveal failed to close: {}", ErrorText(error)); });

  if (!chestAnimator) {
    ShowRewards();
  } else {
    rewards->GetNode().SetActive(false);
  }
}

void RewardsPopup::ShowRewards() {
  if (started || !rewards) return;
  started = true;
  rewards->GetNode().SetActive(true);
  if (rewards->RemainingCount() > 0)
    rewards->SpawnNextReward();
  else
    Finish();  // an empty list has nothing to reveal: close as a finished reveal would
}

void RewardsPopup::DidShowReward(const Common::LootResult& loot) {
  --remainingCards;
  if (remainingCardCounter) remainingCardCounter->SetText(NumberExtensions::ToUIString(remainingCards));
  if (bannerLabel) bannerLabel->SetText(loot.GetBannerString());
}

void RewardsPopup::TapAnimationsInChildren() {
  for (TappableAnimation* animation : GetNode().FindAllDown<TappableAnimation>()) animation->OnTap();
}

void RewardsPopup::OnAnimationComplete() { ShowRewards(); }

void RewardsPopup::Finish() {
  if (finished) return;
  finished = true;
  // Taken out of the member before the close, so the action can run only from this local.
  auto run = std::move(callback);
  callback = {};
  UIPopup::Close();
  // An exception from the opener's action is logged here, so that the level-up check below still
  // runs.
  try {
    if (run) run();
  } catch (const std::exception& e) {
    Log::Error("The loot reveal's closing action failed: {0}", e.what());
  }
  bool leveled =
      std::any_of(items.begin(), items.end(), [](const auto& loot) { return loot && loot->TimesLeveledUp > 0; });
  if (leveled) Common::GlobalEventManager::Instance().SendEvent(PostLevelUpEvent, this);
}

void RewardsPopup::Close() {
  if (finished) {
    UIPopup::Close();
    return;
  }
  // The rest is granted before Finish, so the opener's action runs after those grants.
  if (rewards) rewards->GrantRemaining();
  Finish();
}

void RewardsPopup::OnEnabled() {
  // Heard before the base's own listener, which takes the popup away without its Close.
  Common::GlobalEventManager::Instance().AddListener(JoinDungeonEvent, Platform::HandleOf(this),
                                                     &RewardsPopup::OnJoinNewPlace);
  UIPopup::OnEnabled();
}

void RewardsPopup::OnDisabled() {
  UIPopup::OnDisabled();
  Common::GlobalEventManager::Instance().RemoveListener(JoinDungeonEvent, Platform::HandleOf(this),
                                                        &RewardsPopup::OnJoinNewPlace);
}

void RewardsPopup::OnJoinNewPlace(std::string_view, Object*, const std::any&) {
  if (finished) return;
  // Marked finished before granting, so a Finish that the sequencer triggers later returns at
  // once.
  finished = true;
  callback = {};
  if (rewards) rewards->GrantRemaining();
}

}  // namespace Orrindel::Client
