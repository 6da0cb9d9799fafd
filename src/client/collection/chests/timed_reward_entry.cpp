/*
 * Draws one chest slot from its record and turns taps into server requests. Init picks the
 * starting look and hands out a promise, OnFrame moves a running countdown on to the ready look,
 * and HandleTap chooses claim, paid claim or unlock by the record's state at that moment. The
 * steps that talk to the server are static and carry the chest and the promise themselves, so a
 * reply may arrive after the slot has been destroyed. Resolving the promise hands the new slot
 * lists to the owner.
 */
#include "client/collection/chests/timed_reward_entry.h"

#include <algorithm>

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "client/town/tutorial/tutorial_events.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/chest_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

// Without an audio manager the sound is skipped and the caller carries on.
void PlaySound(const char* sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// Ends the popup chains below. The error is only logged; the slot's own promise stays pending, so
// no rebuild follows.
void LogRejection(std::exception_ptr error) { Log::Error("A chest slot's step failed: {0}", ErrorText(error)); }

}  // namespace

// Each call makes a new promise. An empty slot gets one too, which stays pending because HandleTap
// returns early without a granted chest.
Promise<CurrentRewardsResponse> TimedRewardEntry::Init(std::shared_ptr<Common::TimedReward> chest, bool anyActive) {
  reward = std::move(chest);
  promise = Promise<CurrentRewardsResponse>().WithName("TimedRewardEntry");
  // An empty slot shows its hint; a pictureless icon would draw as a blank rectangle over it.
  if (icon) icon->GetNode().SetActive(reward && reward->IsGranted());
  // An empty slot leaves the state nodes, labels and button untouched.
  if (!reward || !reward->IsGranted()) return promise;
  hasActive = anyActive;
  if (icon) icon->PreserveAspect = true;
  if (buttonScript) buttonScript->SetInteractable(true);
  // All six go off first, so the one pair switched on below is the only one showing, whatever the
  // template had active.
  for (auto* state : {grantedStateGO.Get(), grantedCardGO.Get(), activeStateGO.Get(), activeCardGO.Get(),
                      claimableStateGO.Get(), claimableCardGO.Get()})
    if (state) state->SetActive(false);

  auto look = reward->VisualSet();
  auto show = [this](const std::string& name) {
    if (icon) icon->Picture = CollectionLinks::TrySprite(name);
  };
  if (!reward->IsActive()) {
    // The title matches what a tap will do: with another chest unlocking, HandleTap takes the gem
    // route instead of starting a second timer.
    if (grantedTitleLabel) grantedTitleLabel->SetText(hasActive ? "LOCKED" : "TAP TO UNLOCK");
    if (grantedClaimTimeLabel) grantedClaimTimeLabel->SetText(reward->Definition()->TimerString());
    if (grantedArenaLabel) grantedArenaLabel->SetText("Arena " + std::to_string(reward->ArenaLevel));
    if (look) show(look->Icon);
    for (auto* state : {grantedStateGO.Get(), grantedCardGO.Get()})
      if (state) state->SetActive(true);
  } else if (reward->IsClaimable()) {
    if (look) show(look->IconOpen);
    for (auto* state : {claimableStateGO.Get(), claimableCardGO.Get()})
      if (state) state->SetActive(true);
  } else {
    // Set here so the countdown is right before the first OnFrame; the gem cost is filled in by
    // OnFrame.
    if (activeTimerLabel) activeTimerLabel->SetText(TimeUtils::FormattedCountdown(reward->ClaimAt, CountdownSize));
    if (look) show(look->Icon);
    for (auto* state : {activeStateGO.Get(), activeCardGO.Get()})
      if (state) state->SetActive(true);
  }
  // A chest without a visual set keeps the template's picture and scale.
  if (icon && look) icon->GetNode().SetLocalScale({look->ScaleAmount(), look->ScaleAmount(), 1});
  return promise;
}

void TimedRewardEntry::OnFrame() {
  if (!reward || !reward->IsActive()) return;
  if (reward->IsClaimable()) {
    // The node's own active flag remembers whether the switch was made, so the sound plays once,
    // on the change. A slot built with a ready chest has the node on from Init and stays silent.
    if (claimableStateGO && !claimableStateGO->ActiveSelf()) {
      for (auto* state : {activeStateGO.Get(), activeCardGO.Get()})
        if (state) state->SetActive(false);
      for (auto* state : {claimableStateGO.Get(), claimableCardGO.Get()})
        if (state) state->SetActive(true);
      PlaySound(ChestReadySound);
    }
    return;
  }
  if (activeTimerLabel) activeTimerLabel->SetText(TimeUtils::FormattedCountdown(reward->ClaimAt, CountdownSize));
  if (activeSpeedupCostLabel) activeSpeedupCostLabel->SetText(NumberExtensions::ToUIString(reward->ClaimGemCost()));
}

// True when there are contents to preview for the arena the player is in now, which need not be
// the ArenaLevel printed on the slot. Without a player it is false, and callers act without a
// preview.
bool TimedRewardEntry::HasChestTable() const {
  auto player = CollectionLinks::Player();
  return player && reward && reward->Definition()->ChestTableForArena(player->Arena());
}

void TimedRewardEntry::HandleTap() {
  if (!reward || !reward->IsGranted()) return;
  // Tested before hasActive, so a ready chest opens without gems even while another one is
  // unlocking.
  if (reward->IsClaimable()) {
    // The callback holds a copy of the promise rather than `this`, as the slot may be gone when
    // the reply comes.
    auto answer = promise;
    Claim(reward, [answer](const CurrentRewardsResponse& rewards) { answer.Resolve(rewards); });
  } else if (reward->IsActive() || hasActive) {
    // Covers a chest that is counting down and a locked one waiting behind another; both can only
    // be opened early for gems.
    ClaimImmediately();
  } else if (HasChestTable()) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto chest = reward;
    auto answer = promise;
    ui->SpawnPopup<ChestPreviewPopup>(ChestPreviewPopup::Template, true)
        .Init(reward, hasActive)
        .Then([chest, answer] { SelectTimedReward(chest, answer); })
        .Catch(LogRejection);
  } else {
    StartUnlock();
  }
}

void TimedRewardEntry::ClaimImmediately() {
  auto chest = reward;
  auto answer = promise;
  UIManager* ui = UIManager::Instance();
  // With nothing to preview, or no UI to show it in, the tap goes straight to the payment step.
  if (!HasChestTable() || !ui) return ClaimImmediatelyNoPreview(chest, answer);
  ui->SpawnPopup<ChestPreviewPopup>(ChestPreviewPopup::Template, true)
      .Init(reward, hasActive)
      .Then([chest, answer] { ClaimImmediatelyNoPreview(chest, answer); })
      .Catch(LogRejection);
}

void TimedRewardEntry::ClaimImmediatelyNoPreview(const std::shared_ptr<Common::TimedReward>& chest,
                                                 const Promise<CurrentRewardsResponse>& answer) {
  auto player = CollectionLinks::Player();
  auto* server = CollectionLinks::Requests();
  if (!player || !server) return;
  // Read after the preview closes and then kept, so the amount checked here is the amount deducted
  // later, even if the record's cost changes while the request runs.
  int cost = chest->ClaimGemCost();
  // Equal is enough: at a cost of 15, a player with 15 gems goes on, while one with 14 gets the
  // gem vendor and no request is sent.
  if (player->GetResourceAmount("gem") < cost) {
    CollectionLinks::ShowGemVendor(NotEnoughGems);
    return;
  }
  server->ClaimTimedRewardImmediately(*chest, [chest, answer, cost, player](const ClaimRewardResponse& reply) {
    // Shown as spent at once; the reply's balances replace it when the reveal ends.
    if (cost > 0) player->AdjustResourceQuantity("gem", -cost);
    RevealClaim(chest->Definition()->Name, chest->VisualSet(), reply,
                [answer](const CurrentRewardsResponse& rewards) { answer.Resolve(rewards); });
  });
}

// Without a server or a chest it returns without calling `done`.
void TimedRewardEntry::Claim(const std::shared_ptr<Common::TimedReward>& chest,
                             std::function<void(const CurrentRewardsResponse&)> done) {
  auto* server = CollectionLinks::Requests();
  if (!server || !chest) return;
  server->ClaimTimedReward(*chest, [chest, done = std::move(done)](const ClaimRewardResponse& reply) {
    RevealClaim(chest->Definition()->Name, chest->VisualSet(), reply, done);
  });
}

void TimedRewardEntry::RevealClaim(const std::string& chestName, const std::shared_ptr<Common::ChestVisualSet>& look,
                                   const ClaimRewardResponse& reply,
                                   std::function<void(const CurrentRewardsResponse&)> done) {
  // Copies the reply, because the reveal outlasts the server callback that owns the original.
  auto finish = [reply, done = std::move(done)] {
    // Balances are set before `done`, so whatever it rebuilds already sees the new amounts.
    if (auto player = CollectionLinks::Player(); player && reply.Resources) player->UpdateResources(*reply.Resources);
    // A reply without slot lists still calls `done`, with an empty response.
    if (done) done(reply.CurrentRewards.value_or(CurrentRewardsResponse{}));
  };
  UIManager* ui = UIManager::Instance();
  // With no UI the reveal is skipped, but the balances and slot lists must still be passed on.
  if (!ui) return finish();
  ui->SpawnPopup<RewardsPopup>(RewardsPopup::Template, true)
      .Init(chestName, look, reply.Loot.value_or(RewardsPopup::LootList{}), finish);
}

void TimedRewardEntry::StartUnlock() { SelectTimedReward(reward, promise); }

void TimedRewardEntry::SelectTimedReward(const std::shared_ptr<Common::TimedReward>& chest,
                                         const Promise<CurrentRewardsResponse>& answer) {
  auto* server = CollectionLinks::Requests();
  if (!server || !chest) return;
  server->SelectTimedReward(*chest, [answer](const CurrentRewardsResponse& reply) {
    // The slot is gone once the answer is given; what follows needs nothing of it.
    answer.Resolve(reply);
    PlaySound(TimerStartSound);
    OfferPushNotifications();
  });
}

// Offers notifications until the player has answered once. The tip is recorded when the popup's
// promise resolves, not when it opens, so an unanswered offer comes back after the next unlock.
void TimedRewardEntry::OfferPushNotifications() {
  auto player = CollectionLinks::Player();
  UIManager* ui = UIManager::Instance();
  if (!player || !ui) return;
  const std::string tip(TutorialEvents::PushNotifications);
  const auto& shown = player->TutorialTipsState;
  // A list that was never set counts as nothing shown yet.
  if (shown && std::find(shown->begin(), shown->end(), tip) != shown->end()) return;
  auto general = Common::Tuning::Current()->General();
  std::string message = general ? general->TimedRewardsPushNotificationsMessage : std::string();
  auto& popup = ui->SpawnPopup<TutorialMessagePopup>(TutorialController::MessageTemplate, true);
  auto popupHandle = Platform::HandleOf(&popup);
  popup.Init("Notifications", message, [] {})
      .Then([popupHandle, player, tip] {
        if (popupHandle) popupHandle->Close();
        // The list is optional and must exist before the tip is appended.
        if (!player->TutorialTipsState) player->TutorialTipsState.emplace();
        player->TutorialTipsState->push_back(tip);
        auto* server = CollectionLinks::Requests();
        if (!server) return;
        // The permission prompt waits for the server's reply to the updated list.
        server->UpdateTutorialTipsState(player->TutorialTipsState, [](const ServerRequestManager::StateList&) {
          if (CollectionLinks::PromptForPushPermission) CollectionLinks::PromptForPushPermission();
        });
      })
      .Catch(LogRejection);
}

}  // namespace Orrindel::Client
