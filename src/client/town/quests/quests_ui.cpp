/*
 * Draws the main quest's chest and carries a collection from the button to the paid reward. Each
 * redraw compares the manager's current main quest with the one kept from the last drawing, to
 * choose between setting the bar at once and animating it. Collecting first runs the bar down,
 * then completes the quest, waits, shows the loot and applies the balances. The callbacks may
 * outlive the screen, so they hold a handle to it and test it before use.
 */
#include "client/town/quests/quests_ui.h"

#include <algorithm>

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/session_records.h"
#include "client/town/quests/pausable.h"
#include "client/town/quests/quest_entry.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/town_session.h"
#include "common/data/chest_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/vendor_product.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"
#include "platform/app/application.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

// Null while no game runs (the content checks spawn the screen bare).
QuestTrackerManager* QuestsUI::QuestManager() {
  return Platform::Application::Current() ? QuestTrackerManager::Instance() : nullptr;
}

namespace {
constexpr Platform::Color kReadyArenaColour{0, 0, 0, 1};                                 // "#000000"
constexpr Platform::Color kArenaColour{0x02 / 255.0f, 0x68 / 255.0f, 0x98 / 255.0f, 1};  // "#026898"
constexpr double kRevealDelaySeconds = 2;

std::shared_ptr<Common::Player> LocalPlayer() {
  // The session is tested before Current() is called, so the screen can also be drawn without one;
  // callers must accept null.
  return TownSession::IsInstalled() ? TownSession::Current().Player() : nullptr;
}

// The balances after the grant; with no player signed in there is nobody to pay.
void ApplyResources(const QuestRewardResponse& reply) {
  if (auto player = LocalPlayer()) player->UpdateResources(reply.Resources);
}
}  // namespace

void QuestsUI::OnCreated() {
  UIScreen::OnCreated();
  // The first drawing is done directly and does not wait for a bus event.
  UpdateMainQuest();
  UpdateDailyQuests();
}

void QuestsUI::OnEnabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(QuestTrackerManager::QuestsUpdated, Platform::HandleOf(this), &QuestsUI::QuestsUpdated);
  // Both events lead to one handler that ignores the payload and reads the manager again, so their
  // different data does not matter.
  bus.AddListener(QuestTrackerManager::QuestProgressUpdated, Platform::HandleOf(this), &QuestsUI::QuestsUpdated);
  UIScreen::OnEnabled();
}

void QuestsUI::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.RemoveListener(QuestTrackerManager::QuestsUpdated, Platform::HandleOf(this), &QuestsUI::QuestsUpdated);
  bus.RemoveListener(QuestTrackerManager::QuestProgressUpdated, Platform::HandleOf(this), &QuestsUI::QuestsUpdated);
  if (TownSession::IsInstalled())
    TownSession::Current().UpdateNewStateTracking(Common::NewStateTrackingType::Quests,
                                                  [](const std::shared_ptr<Common::NewStateTracking>& seen) {
                                                    // The callback looks the player up afresh and
                                                    // captures nothing of the screen, so the reply may
                                                    // arrive after the screen has closed.
                                                    if (auto player = LocalPlayer(); player && seen)
                                                      player->SetNewStateTracking(seen);
                                                  });
  Common::GlobalEventManager::Instance().SendEvent(QuestsUIClosed, this);
  UIScreen::OnDisabled();
}

void QuestsUI::QuestsUpdated(std::string_view, Object*, const std::any&) {
  UpdateMainQuest();
  UpdateDailyQuests();
}

// ---- the main quest

std::shared_ptr<Common::ChestVisualSet> QuestsUI::ChestSetOf(const std::shared_ptr<QuestInstance>& quest) const {
  // A missing link at any step ends in null, which UpdateMainQuest takes as nothing to draw.
  // Without a player the table for arena 0 is used.
  auto product = quest ? quest->Definition()->VendorProduct() : nullptr;
  auto player = LocalPlayer();
  auto table = product ? product->ChestTableForArena(player ? player->Arena() : 0) : nullptr;
  return table ? table->VisualSet() : nullptr;
}

void QuestsUI::UpdateMainQuest() {
  auto* manager = QuestManager();
  auto current = manager ? manager->MainQuest() : nullptr;
  // Without a main quest, or one whose chest is not in the tuning, there is nothing to draw.
  bool shown = current && current->Definition()->VendorProduct() && ChestSetOf(current);
  if (mainQuestPanel) mainQuestPanel->SetActive(shown);
  if (!shown) {
    // The hidden quest is remembered too. If it is null, the next main quest counts as a first
    // drawing and appears without animation.
    mainQuest = current;
    return;
  }
  auto player = LocalPlayer();
  if (chestArenaLabel) chestArenaLabel->SetText("Arena " + std::to_string(player ? player->Arena() : 0));
  if (chestTitleLabel) chestTitleLabel->SetText(current->Definition()->VendorProduct()->Name);
  if (!chestProgressMeter) return;

  if (!mainQuest) {
    mainQuest = current;
    // The first drawing sets the bar straight to the count and picks the face at once, since no
    // animation will end and do it.
    chestProgressMeter->Init(current->ProgressCount(), current->GoalCount());
    DrawMainQuestFace(current->IsReadyToComplete());
    return;
  }
  auto self = Platform::HandleOf(this);
  auto redraw = [self] {
    // Reads the quest held when the animation ends, not the one at its start, so a count that came
    // in between is respected. The collect button thus appears only after the bar has filled.
    if (self && self->mainQuest) self->DrawMainQuestFace(self->mainQuest->IsReadyToComplete());
  };
  // A different quest starts from an empty bar: one at 3 of 10 is set to 0 of 10 and then animated
  // to 3. The plain face is drawn here because the bar still has to move.
  if (mainQuest->Id != current->Id) {
    mainQuest = current;
    DrawMainQuestFace(false);
    chestProgressMeter->Init(0, current->GoalCount());
  } else {
    // Init builds new instances even for an unchanged quest, so the newer object must replace the
    // old one or later reads would use stale counts.
    mainQuest = current;
  }
  // Set before SetValue, so the callback is in place when the movement starts.
  chestProgressMeter->AnimationCompleteCallback = redraw;
  chestProgressMeter->SetValue(current->ProgressCount());
}

void QuestsUI::DrawMainQuestFace(bool ready) {
  if (chestProgressMeterGO) chestProgressMeterGO->SetActive(!ready);
  if (chestCollectButtonGO) chestCollectButtonGO->SetActive(ready);
  if (chestArenaLabel) chestArenaLabel->Colour = ready ? kReadyArenaColour : kArenaColour;
  auto visuals = ChestSetOf(mainQuest);
  if (!visuals || !chestIcon) return;
  // When the sprite cannot be found, the icon keeps its previous picture.
  if (auto picture = CollectionLinks::TrySprite(ready ? visuals->IconOpen : visuals->Icon))
    chestIcon->Picture = std::move(picture);
}

void QuestsUI::CollectMainQuestRewards() {
  if (!mainQuest) return;
  // The button gives way to the bar before the animation starts, so it is not on offer while the
  // bar runs down.
  if (chestCollectButtonGO) chestCollectButtonGO->SetActive(false);
  if (chestProgressMeterGO) chestProgressMeterGO->SetActive(true);
  if (chestArenaLabel) chestArenaLabel->Colour = kArenaColour;
  // A copy for the callback, because a redraw may replace mainQuest while the bar is moving.
  auto quest = mainQuest;
  if (!chestProgressMeter) {
    CollectQuestRewards(quest);
    return;
  }
  chestProgressMeter->Init(quest->ProgressCount(), quest->GoalCount());
  // The points beyond the goal stay in the bar.
  auto self = Platform::HandleOf(this);
  chestProgressMeter->AnimationCompleteCallback = [self, quest] {
    if (self) self->CollectQuestRewards(quest);
  };
  // A quest at 13 of 10 runs down to 3, and one at exactly 10 of 10 runs down to 0. The max keeps
  // the value from going negative when the count is below the goal.
  int rest = std::max(quest->ProgressCount() - quest->GoalCount(), 0);
  if (rest == chestProgressMeter->Value())
    CollectQuestRewards(quest);  // nothing to animate: the bar would not call back
  else
    chestProgressMeter->SetValue(rest);
}

// ---- collecting

void QuestsUI::CollectQuestRewards(const std::shared_ptr<QuestInstance>& quest) {
  auto* manager = QuestManager();
  if (!quest || !quest->IsReadyToComplete() || !manager) return;
  // The pause covers what lies under this node and lasts until finish runs, so the new quest data
  // that arrives in between does not move the slots during the reveal.
  Pausables::PauseAll(GetNode());
  auto self = Platform::HandleOf(this);
  // Name and chest visuals are taken before the request, because its reply replaces the quest data
  // and the screen may be gone by the reveal.
  std::string banner = quest->Definition()->Name;
  auto visuals = ChestSetOf(quest);
  manager->CompleteQuest(quest)
      .Then([self, banner, visuals](const QuestRewardResponse& reply) {
        // Past this point the reply changes the player even when the screen has gone.
        return TownSession::Current().WaitFor(kRevealDelaySeconds).Then([self, banner, visuals, reply] {
          // Shared by three endings: no loot, loot granted without a UI, and the reveal popup,
          // which gets it as its callback. The balances are applied even without the screen; only
          // the unpausing needs it.
          auto finish = [self, reply] {
            ApplyResources(reply);
            if (self) Pausables::UnPauseAll(self->GetNode());
          };
          if (reply.LootResults.empty()) {
            finish();
            return;
          }
          auto* ui = UIManager::Instance();
          if (!ui) {
            // No UI to reveal in: grant without the show rather than lose the loot.
            if (auto player = LocalPlayer())
              for (const auto& loot : reply.LootResults)
                if (loot) player->GrantLoot(*loot);
            // Runs after the grants, so the balances from the reply are written last.
            finish();
            return;
          }
          auto& reveal = ui->SpawnPopup<RewardsPopup>(RewardsTemplate, true);
          reveal.Init(UIUtils::GetFormattedVarnString(&banner), visuals, reply.LootResults, finish);
        });
      })
      .Catch([](std::exception_ptr error) { Log::Error("Collecting a quest failed: {}", ErrorText(error)); });
}

void QuestsUI::RefreshQuests() {
  TownSession::Current().GetQuests([](const QuestData& data) {
    // The reply goes to the manager, not to the screen: Init sends QuestsUpdated, and an enabled
    // screen redraws through its listener. The callback therefore needs no handle to the screen.
    if (auto* manager = QuestManager()) manager->Init(data);
  });
}

}  // namespace Orrindel::Client
