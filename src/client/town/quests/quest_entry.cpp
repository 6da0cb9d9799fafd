/*
 * Shows a quest, a countdown, a lock or a blank in one slot by switching between three face nodes.
 * The methods that fill it remember the screen, set or clear the quest, pick a face and, if given
 * a callback, start a routine that waits for the opening animation. While enabled, the slot
 * listens for progress events and passes those with its quest's Id to UpdateQuest, which moves the
 * bar. When the bar has finished and the goal is met, the collect button takes its place, and
 * pressing that hands the quest back to the screen.
 */
#include "client/town/quests/quest_entry.h"

#include <fmt/format.h>

#include "client/collection/collection_links.h"
#include "client/framework/utils/text_utils.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/quests/quests_ui.h"
#include "common/data/chest_table_summary.h"
#include "common/data/quest_definition.h"
#include "common/data/rarity.h"
#include "common/foundation/global_event_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
constexpr double kStatePollSeconds = 0.1;
constexpr const char* kTimerPrefix = "<sprite name=\"timer\"> ";

// An unset handle is skipped, so a template may leave nodes out.
void SetActive(const Platform::Handle<Platform::Node>& node, bool active) {
  if (node) node->SetActive(active);
}
}  // namespace

void QuestEntry::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(QuestTrackerManager::QuestProgressUpdated,
                                                     Platform::HandleOf(this), &QuestEntry::HandleQuestProgressUpdated);
}

void QuestEntry::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(
      QuestTrackerManager::QuestProgressUpdated, Platform::HandleOf(this), &QuestEntry::HandleQuestProgressUpdated);
}

// Faces are compared by address, so showing one hides the other two. A null `face` hides all
// three.
void QuestEntry::ShowFace(Platform::Node* face) {
  SetActive(activeStateGO, activeStateGO.Get() == face);
  SetActive(inActiveStateGO, inActiveStateGO.Get() == face);
  SetActive(lockedStateGO, lockedStateGO.Get() == face);
}

// The bar and the button exclude each other. The button is made interactable again here because
// CollectQuestRewards switches it off and the same slot can be filled anew.
void QuestEntry::ShowCollect(bool ready) {
  if (progressMeter) progressMeter->GetNode().SetActive(!ready);
  if (collectButton) {
    collectButton->GetNode().SetActive(ready);
    collectButton->SetInteractable(true);
  }
}

void QuestEntry::Init(QuestsUI& screen, std::shared_ptr<QuestInstance> shown, Callback callback) {
  questsUI = Platform::HandleOf(&screen);
  quest = std::move(shown);
  ShowFace(activeStateGO.Get());
  auto definition = quest->Definition();
  if (questTitleLabel) questTitleLabel->SetText(UIUtils::GetFormattedVarnString(&definition->Name));
  if (questDescriptionLabel) questDescriptionLabel->SetText(UIUtils::GetFormattedVarnString(&definition->Description));

  SetActive(rewardIconGems, false);
  SetActive(rewardIconGold, false);
  SetActive(rewardIconCards, false);
  // Only one reward is shown, in the order gems, gold, cards: a quest with 5 gems and 100 gold
  // shows the gem icon and 5. With none of them, no icon is lit and the amount is 0.
  int amount = 0;
  if (definition->Gems > 0) {
    SetActive(rewardIconGems, true);
    amount = definition->Gems;
  } else if (definition->Gold > 0) {
    SetActive(rewardIconGold, true);
    amount = definition->Gold;
  } else if (definition->Contents && definition->Contents->Quantity > 0) {
    SetActive(rewardIconCards, true);
    amount = definition->Contents->Quantity;
    auto rarity = definition->Contents->Rarity();
    if (rewardIconCardsImage && rarity)
      if (auto picture = CollectionLinks::TrySprite(rarity->TinyCardIconSprite))
        rewardIconCardsImage->Picture = std::move(picture);
  }
  if (rewardQuantity) rewardQuantity->Init(amount, 1);
  if (rewardQuestPoints) rewardQuestPoints->Init(definition->QuestPoints, 1);

  bool ready = quest->IsReadyToComplete();
  ShowCollect(ready);
  // The bar is set up only when it is visible; a quest that is ready, say 3 of 3, shows the button
  // instead.
  if (!ready && progressMeter) progressMeter->Init(quest->ProgressCount(), quest->GoalCount());
  if (callback) StartRoutine(Open(std::move(callback)));
}

void QuestEntry::InitNextQuestTimer(QuestsUI& screen, Callback callback, const Callback& timerCallback) {
  questsUI = Platform::HandleOf(&screen);
  // With no quest held, progress events and CollectQuestRewards do nothing in this slot.
  quest = nullptr;
  ShowFace(inActiveStateGO.Get());
  // InitBlank uses this same face with its children switched off, so they must be switched on
  // again before a countdown can be seen.
  if (nextQuestTimerLabel && inActiveStateGO)
    for (Platform::Node* child : inActiveStateGO->Children()) child->SetActive(true);
  auto* manager = QuestsUI::QuestManager();
  DateTime next = manager ? manager->NextUpdateTime() : DateTime();
  // The server sends the refresh time in UTC, so the test is against the UTC clock too.
  DateTime now = DateTime::UtcNow();
  // A time exactly equal to now counts as passed. The callback runs even when there is no label to
  // write to.
  if (now >= next) {
    if (nextQuestTimerLabel) nextQuestTimerLabel->SetText("NOW");
    if (timerCallback) timerCallback();
  } else if (nextQuestTimerLabel) {
    nextQuestTimerLabel->SetText(kTimerPrefix + UIUtils::FormattedTimeSpan(now, next));
  }
  if (callback) StartRoutine(Open(std::move(callback)));
}

void QuestEntry::InitLocked(QuestsUI& screen, int level, Callback callback) {
  questsUI = Platform::HandleOf(&screen);
  quest = nullptr;
  ShowFace(lockedStateGO.Get());
  if (unlockLevelLabel) unlockLevelLabel->SetText("LEVEL " + std::to_string(level));
  if (callback) StartRoutine(Open(std::move(callback)));
}

void QuestEntry::InitBlank(QuestsUI& screen, Callback callback) {
  questsUI = Platform::HandleOf(&screen);
  quest = nullptr;
  // A blank is the countdown's face with its children hidden, not a face of its own.
  ShowFace(inActiveStateGO.Get());
  if (inActiveStateGO)
    for (Platform::Node* child : inActiveStateGO->Children()) child->SetActive(false);
  if (callback) StartRoutine(Open(std::move(callback)));
}

void QuestEntry::InitWithAnimation(Callback callback) { StartRoutine(Open(std::move(callback))); }

void QuestEntry::DestroyWithAnimation(Callback callback) { StartRoutine(CloseAndDestroy(std::move(callback))); }

// Starts no animation itself; it only polls until the animator reaches "idle". The callback is
// taken by value so that the routine owns it: a reference could dangle once the caller has
// returned at the first wait. Without an animator the callback runs with no wait.
Platform::Routine QuestEntry::Open(Callback callback) {
  if (auto* animator = GetNode().Find<Platform::Animator>())
    while (!animator->IsInState("idle")) co_await Platform::WaitForSeconds(kStatePollSeconds);
  if (callback) callback();
}

Platform::Routine QuestEntry::CloseAndDestroy(Callback callback) {
  if (auto* animator = GetNode().Find<Platform::Animator>()) {
    animator->SetBool("closed", true);
    while (!animator->IsInState("done")) co_await Platform::WaitForSeconds(kStatePollSeconds);
  }
  // After this line only the routine's own `callback` is used, no member of the slot. The order
  // lets the callback count on the slot having been given up already.
  GetNode().Destroy();
  if (callback) callback();
}

void QuestEntry::CollectQuestRewards() {
  if (!quest || !quest->IsReadyToComplete()) return;
  // Switched off before the screen is called, so a second press cannot ask for the same reward
  // while the first is being handled.
  if (collectButton) collectButton->SetInteractable(false);
  if (questsUI) questsUI->CollectQuestRewards(quest);
}

void QuestEntry::HandleQuestProgressUpdated(std::string_view, Object*, const std::any& data) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // foreign data is simply ignored.
  const auto* updated = std::any_cast<std::shared_ptr<QuestInstance>>(&data);
  if (!updated || !*updated || !quest || (*updated)->Id != quest->Id) return;
  UpdateQuest(*updated);
}

void QuestEntry::UpdateQuest(std::shared_ptr<QuestInstance> updated) {
  if (Paused) {
    // Only the newest update is kept: if counts of 2 and then 3 arrive during a pause, the bar
    // later goes straight to 3.
    pausedQuest = std::move(updated);
    return;
  }
  if (!updated) return;
  quest = std::move(updated);
  // The quest has been replaced by now, so a hidden bar costs only the animation, not the data.
  if (!progressMeter || !progressMeter->GetNode().ActiveInHierarchy()) return;
  auto self = Platform::HandleOf(this);
  // Set before SetValue, so the callback is in place when the bar starts to move. Going from 2 to
  // 3 of 3, the button appears only when the bar has arrived. Readiness is read at that moment,
  // from whichever quest the slot then holds.
  progressMeter->AnimationCompleteCallback = [self] {
    if (self && self->quest && self->quest->IsReadyToComplete()) self->ShowCollect(true);
  };
  progressMeter->SetValue(quest->ProgressCount());
}

void QuestEntry::UnPause() {
  // Must be cleared before UpdateQuest is called, which would otherwise put the held quest aside
  // again.
  Paused = false;
  auto held = std::move(pausedQuest);
  pausedQuest = nullptr;
  if (held) UpdateQuest(std::move(held));
}

}  // namespace Orrindel::Client
