/*
 * Runs the chest deck: one prize chest, one free chest and a row of battle chests. The first frame
 * asks the server for the current rewards, and DisplayRewards draws the reply and keeps the prize
 * and free chests as members. Between replies OnFrame moves the countdowns on and switches states
 * once those chests report a change. Each claim ends in a fresh reply that goes through
 * DisplayRewards again, so the deck is always redrawn from what the server sent. Callbacks hold a
 * handle to the deck and skip the redraw if it is gone.
 */
#include "client/collection/chests/rewards_ui.h"

#include <fmt/format.h>

#include "base/error_text.h"
#include "base/fields.h"
#include "base/log.h"
#include "client/collection/chests/timed_reward_entry.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "common/data/chest_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

void SetClaimable(const Platform::Handle<Platform::Animator>& animator, bool value) {
  if (animator) animator->SetBool("claimable", value);
}

// A chest's picture; an icon without one is hidden, since it would draw as a blank rectangle.
void ShowIcon(const Platform::Handle<Platform::Image>& image, const std::optional<std::string>& name) {
  // The node is switched both ways, so an icon hidden in OnCreated comes back with the first name
  // that has a sprite.
  if (!image) return;
  image->Picture = CollectionLinks::TrySprite(name);
  image->GetNode().SetActive(image->Picture != nullptr);
}

void SetActive(const Platform::Handle<Platform::Node>& node, bool value) {
  if (node) node->SetActive(value);
}

// An unset node counts as not shown.
bool IsShown(const Platform::Handle<Platform::Node>& node) { return node && node->ActiveSelf(); }

}  // namespace

void RewardsUI::OnCreated() {
  // Until the server's chests come, the free and prize chests have no picture to show.
  ShowIcon(activeFreeRewardIcon, std::nullopt);
  ShowIcon(prizeRewardIcon, std::nullopt);
  // The icons above must be hidden on every device, so this return comes after them. On the
  // devices it lets through, the deck moves to local height 0 and keeps its other two coordinates;
  // without a rewardsDeck node the screen's own node is moved.
  if (!DeviceUtils::IsIPhoneX()) return;
  Platform::Node& deck = rewardsDeck ? *rewardsDeck : GetNode();
  auto at = deck.LocalPosition();
  deck.SetLocalPosition({at.X, 0, at.Z});
}

// Without a request manager nothing is fetched, and OnFrame stays idle because the prize and free
// chests remain null.
void RewardsUI::OnFirstFrame() {
  auto* server = CollectionLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  server->GetCurrentRewards([self](const CurrentRewardsResponse& reply) {
    if (self) self->DisplayRewards(reply);
  });
}

void RewardsUI::DisplayRewards(const CurrentRewardsResponse& reply) {
  if (IsDestroyed()) return;
  // Both a prize and a free chest are required. If either list is absent or empty, the whole reply
  // is reported and the deck keeps what it showed before, battle chests included. A missing battle
  // list is fine and counts as empty.
  if (!reply.Prize || reply.Prize->empty() || !reply.Free || reply.Free->empty()) return ReportMissingChests(reply);
  DisplayPrizeReward(reply.Prize->front());
  DisplayBattleRewards(reply.Battle.value_or(std::vector<std::shared_ptr<Common::TimedReward>>{}));
  DisplayFreeReward(reply.Free->front());
}

// Writes the same text to the local log and, if there is a request manager, to the server. A
// missing player is reported with an empty name and id 0.
void RewardsUI::ReportMissingChests(const CurrentRewardsResponse& reply) {
  auto* server = CollectionLinks::Requests();
  auto player = CollectionLinks::Player();
  std::string text =
      fmt::format("Player {0} ({1}) has missing prize or free chest reward ({2})",
                  player ? player->Name() : std::string(), player ? player->Id : 0u, ToJson(reply).Dump());
  // Passed as an argument and not as the format, because the JSON in it contains braces that would
  // be read as placeholders.
  Log::Warning("{0}", text);
  if (server) server->LogClientError(text, "", [](const StatusResponse&) {});
}

// Hides all three state nodes and then shows at most one: claimable, granted with its progress, or
// waiting with a countdown. Claimable is tested first, so it wins if a chest is also granted. A
// null prize leaves all three hidden.
void RewardsUI::DisplayPrizeReward(const std::shared_ptr<Common::PrizeReward>& prize) {
  prizeReward = prize;
  SetActive(inactivePrizeRewardStateGO, false);
  SetActive(activePrizeRewardStateGO, false);
  SetActive(claimablePrizeRewardStateGO, false);
  auto look = prize ? prize->VisualSet() : nullptr;
  if (prize && prize->IsClaimable()) {
    if (look) ShowIcon(prizeRewardIcon, look->IconOpen);
    SetActive(claimablePrizeRewardStateGO, true);
    SetClaimable(prizeChestAnimator, true);
    return;
  }
  SetClaimable(prizeChestAnimator, false);
  if (look) ShowIcon(prizeRewardIcon, look->Icon);
  if (prize && prize->IsGranted()) {
    if (activePrizeRewardFill) activePrizeRewardFill->FillAmount = prize->Progress();
    // The label counts wins against the tuned requirement, so 3 wins of 10 read as 3/10, while the
    // bar takes its fill from Progress.
    int requirement = Common::Tuning::Current()->General()->PrizeChestRoundRequirement;
    if (activePrizeRewardLabel) activePrizeRewardLabel->SetText(fmt::format("{0}/{1}", prize->Wins, requirement));
    SetActive(activePrizeRewardStateGO, true);
  } else if (prize) {
    if (inactivePrizeRewardTimerLabel)
      inactivePrizeRewardTimerLabel->SetText(TimeUtils::FormattedCountdown(prize->ClaimAt, CountdownSize));
    SetActive(inactivePrizeRewardStateGO, true);
  }
}

void RewardsUI::DisplayBattleRewards(const std::vector<std::shared_ptr<Common::TimedReward>>& battle) {
  // Looks at the whole list, including chests that have no slot, because each entry is told
  // whether any battle chest is running.
  bool hasActive = std::any_of(battle.begin(), battle.end(), [](const auto& r) { return r && r->IsActive(); });
  if (battle.size() > victoryRewardContainers.size())
    Log::Warning("The chest deck has {0} battle slots for {1} battle chests; the rest are not shown",
                 victoryRewardContainers.size(), battle.size());
  auto self = Platform::HandleOf(this);
  // Chest and slot go together by index. With 4 slots and 5 chests the first 4 are drawn and the
  // warning above is logged.
  for (size_t index = 0; index < battle.size() && index < victoryRewardContainers.size(); ++index) {
    Platform::Node* container = victoryRewardContainers[index].Get();
    if (!container) continue;
    // This runs again for every reply, so the old entry goes before a new one is spawned. It also
    // comes before the checks below, so that a null or ungranted chest leaves its slot empty.
    SceneObjectUtils::DestroyChildren(*container);
    const auto& chest = battle[index];
    if (!chest || !chest->IsGranted() || !rewardPrefab) continue;
    SceneObjectUtils::SpawnPrefabAs<TimedRewardEntry>(*rewardPrefab, container)
        .Init(chest, hasActive)
        .Then([self](const CurrentRewardsResponse& reply) {
          // One battle chest's reply redraws the whole deck, since starting or claiming it can
          // change what the other entries offer.
          if (self) self->DisplayRewards(reply);
        })
        .Catch([](std::exception_ptr error) { Log::Error("A battle chest failed: {0}", ErrorText(error)); });
  }
}

// Two states only, claimable or counting down. With a null chest both are hidden, and OnFrame does
// nothing until a later reply brings one.
void RewardsUI::DisplayFreeReward(const std::shared_ptr<Common::TimedReward>& free) {
  freeReward = free;
  SetActive(claimableFreeRewardStateGO, false);
  SetActive(activeFreeRewardStateGO, false);
  auto look = free ? free->VisualSet() : nullptr;
  if (free && free->IsClaimable()) {
    if (look) ShowIcon(activeFreeRewardIcon, look->IconOpen);
    SetActive(claimableFreeRewardStateGO, true);
    SetClaimable(freeChestAnimator, true);
  } else if (free) {
    if (activeFreeRewardTimerLabel)
      activeFreeRewardTimerLabel->SetText(TimeUtils::FormattedCountdown(free->ClaimAt, CountdownSize));
    if (look) ShowIcon(activeFreeRewardIcon, look->Icon);
    SetActive(activeFreeRewardStateGO, true);
    SetClaimable(freeChestAnimator, false);
  }
}

// Makes the changes that come with time alone, without asking the server. It needs both chests, so
// nothing moves before the first complete reply.
void RewardsUI::OnFrame() {
  if (!prizeReward || !freeReward) return;
  // The check on the node makes this a single change: once the claimable state is shown, later
  // frames skip the block and the sound is not repeated. A chest that is already claimable when
  // its reply arrives is drawn by DisplayFreeReward and makes no sound.
  if (freeReward->IsClaimable() && !IsShown(claimableFreeRewardStateGO)) {
    SetActive(activeFreeRewardStateGO, false);
    SetActive(claimableFreeRewardStateGO, true);
    if (auto look = freeReward->VisualSet()) ShowIcon(activeFreeRewardIcon, look->IconOpen);
    SetClaimable(freeChestAnimator, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(ChestReadySound);
  }
  // The waiting prize chest turns into a running one with an empty bar. Progress is read only when
  // a reply is drawn, so the bar stays at 0 until then.
  if (prizeReward->IsGrantable() && !IsShown(activePrizeRewardStateGO)) {
    SetActive(inactivePrizeRewardStateGO, false);
    if (activePrizeRewardFill) activePrizeRewardFill->FillAmount = 0;
    SetActive(activePrizeRewardStateGO, true);
  }
  // The countdowns come after the switches above, so a timer hidden in this frame is no longer
  // written.
  if (IsShown(inactivePrizeRewardStateGO) && inactivePrizeRewardTimerLabel)
    inactivePrizeRewardTimerLabel->SetText(TimeUtils::FormattedCountdown(prizeReward->ClaimAt, CountdownSize));
  if (IsShown(activeFreeRewardStateGO) && activeFreeRewardTimerLabel)
    activeFreeRewardTimerLabel->SetText(TimeUtils::FormattedCountdown(freeReward->ClaimAt, CountdownSize));
}

void RewardsUI::ClaimFreeReward() {
  if (!freeReward) return;
  auto self = Platform::HandleOf(this);
  // The reply to a claim carries the new set of rewards, which replaces freeReward and restarts
  // its countdown or state.
  TimedRewardEntry::Claim(freeReward, [self](const CurrentRewardsResponse& rewards) {
    if (self) self->DisplayRewards(rewards);
  });
}

void RewardsUI::ClaimPrizeReward() {
  auto* server = CollectionLinks::Requests();
  if (!prizeReward || !server) return;
  auto self = Platform::HandleOf(this);
  // Kept apart from the member, which another reply may replace before this one arrives; the
  // reveal has to show the name and look of the chest that was claimed.
  auto prize = prizeReward;
  server->ClaimPrizeReward(*prize, [self, prize](const ClaimRewardResponse& reply) {
    // The reveal does not depend on the deck: if the screen has closed in the meantime the chest
    // is still revealed, and only the redraw is skipped.
    TimedRewardEntry::RevealClaim(prize->Definition()->Name, prize->VisualSet(), reply,
                                  [self](const CurrentRewardsResponse& rewards) {
                                    if (self) self->DisplayRewards(rewards);
                                  });
  });
}

}  // namespace Orrindel::Client
