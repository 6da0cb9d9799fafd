/*
 * Fills the gate from the quest and the opener's data, then hands control back through the stored
 * action once the player confirms. Init does all the drawing. OnConfirm either starts at once or
 * first spawns the intro dialog, while a routine hides the popup's children and watches that
 * dialog. Both ways end in CloseAndStart, whose `confirmed` flag tells the routine not to bring
 * the contents back.
 */
#include "client/town/quests/campaign_quest_popup.h"

#include "base/error.h"
#include "client/collection/collection_links.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/town/quests/quest_instance.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/chest_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/quest_objective.h"
#include "common/data/vendor_product.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {
constexpr double kBossSize = 2.7, kBotSize = 1.0;
}

void CampaignQuestPopup::Init(std::shared_ptr<QuestInstance> shown,
                              const std::shared_ptr<Common::CharacterDefinition>& boss,
                              const std::shared_ptr<Common::Player>& bot, const std::optional<std::string>& unlockText,
                              std::function<void()> action) {
  quest = std::move(shown);
  callback = std::move(action);
  // A null quest throws too, so the code below can use `quest` without another test.
  if (!quest || quest->Type() != Common::QuestType::Campaign)
    throw VarnException("Campaign Quest Popup opened for a non-campaign quest");
  auto definition = quest->Definition();
  if (nameLabel) nameLabel->SetText(UIUtils::GetFormattedVarnString(&definition->Name));
  if (descriptionLabel) descriptionLabel->SetText(UIUtils::GetFormattedVarnString(&definition->Description));

  // Both previews are hidden first, so the objective alone decides who is seen. Any other
  // objective, or "qo_defeat_bot" with a null bot, leaves both hidden.
  if (botPreview) botPreview->GetNode().SetActive(false);
  if (bossPreview) bossPreview->GetNode().SetActive(false);
  auto objective = definition->Objective();
  std::string objectiveId = objective ? objective->Id : std::string();
  if (objectiveId == "qo_defeat_boss") {
    if (bossPreview) {
      bossPreview->GetNode().SetActive(true);
      bossPreview->InitAsync(boss, false, kBossSize);
    }
  } else if (objectiveId == "qo_defeat_bot" && bot) {
    // Without the bot's record there is nobody to show; the gate still works.
    if (botPreview) {
      botPreview->GetNode().SetActive(true);
      botPreview->InitAsync(*bot, false, kBotSize);
    }
  }

  // An absent text and an empty one are treated alike: the label is left as it is and the
  // container is hidden.
  bool unlocks = unlockText && !unlockText->empty();
  if (unlocks && unlockLabel) unlockLabel->SetText(*unlockText);
  if (unlockContainerGO) unlockContainerGO->SetActive(unlocks);

  // The chest appears only if product, chest table, visual set and sprite are all found; a gap at
  // any step leaves it hidden. Without a player the table is the one for arena 0.
  if (chestRewardGO) chestRewardGO->SetActive(false);
  if (auto product = definition->VendorProduct()) {
    auto player = TownSession::Current().Player();
    auto table = product->ChestTableForArena(player ? player->Arena() : 0);
    auto visuals = table ? table->VisualSet() : nullptr;
    if (auto picture = visuals ? CollectionLinks::TrySprite(visuals->Icon) : nullptr) {
      if (chestRewardIcon) {
        chestRewardIcon->Picture = std::move(picture);
        chestRewardIcon->PreserveAspect = true;
      }
      if (chestRewardGO) chestRewardGO->SetActive(true);
    }
  }

  // Sent last, so whatever the tutorial does with this popup finds it already filled.
  if (auto* tutorial = TutorialController::Instance()) tutorial->SendEvent(OpenedTutorialEvent, this);
}

void CampaignQuestPopup::OnConfirm() {
  // Copied out as an optional, so a missing quest and a quest without an intro take the same short
  // way to CloseAndStart.
  std::optional<std::string> intro = quest ? quest->Definition()->IntroSequence : std::nullopt;
  auto* ui = UIManager::Instance();
  if (!intro || !ui) {
    CloseAndStart();
    return;
  }
  auto& dialog = ui->SpawnPopup<DialogSequenceUI>(DialogTemplate, true);
  // A handle, not a raw `this`: the popup may be gone when the dialog ends, and the callback then
  // does nothing.
  auto self = HandleOf(this);
  StartRoutine(StepAsideFor(Platform::HandleOf(&dialog)));
  dialog.Init(*intro, [self] {
    if (self) self->CloseAndStart();
  });
}

Platform::Routine CampaignQuestPopup::StepAsideFor(Platform::Handle<DialogSequenceUI> dialog) {
  // The dialog plays over the town or the map, not over the gate; a dialog closed before its end (a back key)
  // brings the gate back.
  SetContentsShown(false);
  while (dialog && !dialog->IsDestroyed()) co_await Platform::NextFrame();
  // When the dialog ran to its end, CloseAndStart has already set the flag; without this test the
  // closing gate would show its contents again.
  if (!confirmed) SetContentsShown(true);
}

void CampaignQuestPopup::SetContentsShown(bool shown) {
  // Only direct children are switched. Deeper nodes keep the active state that Init gave them.
  for (Platform::Node* child : GetNode().Children()) child->SetActive(shown);
}

void CampaignQuestPopup::CloseAndStart() {
  confirmed = true;
  // The action moves into a local because the popup may not outlive Close. Emptying the member
  // also means that a second call runs no action, so the battle starts at most once.
  auto action = std::move(callback);
  callback = nullptr;
  Close();
  if (action) action();
}

}  // namespace Orrindel::Client
