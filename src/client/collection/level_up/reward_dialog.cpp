/*
 * Fills a reward message with its icon and holds an action that runs as the dialog closes. Init
 * falls back to a plain OK dialog when the icon cannot be loaded.
 */
#include "client/collection/level_up/reward_dialog.h"

#include "client/collection/collection_links.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void RewardDialog::Init(const std::string& message, const std::string& rewardIconName, std::function<void()> cb) {
  if (messageLabel) messageLabel->SetText(message);
  callback = std::move(cb);
  if (characterPreview && CollectionLinks::ShowAllyPreview)
    CollectionLinks::ShowAllyPreview(*characterPreview, QuestGiverAlly);
  auto sprite = CollectionLinks::TrySprite(rewardIconName);
  if (sprite) {
    if (rewardIcon) {
      rewardIcon->Picture = std::move(sprite);
      rewardIcon->GetNode().SetActive(true);
    }
    return;
  }
  if (buttonLabel) buttonLabel->SetText("OK");
  if (rewardLabel) rewardLabel->GetNode().SetActive(false);
  if (rewardIcon) rewardIcon->GetNode().SetActive(false);
}

void RewardDialog::Close() {
  // The member is emptied before the action runs, so a repeated Close finds nothing left to run.
  auto run = std::move(callback);
  callback = {};
  if (run) run();
  UIPopup::Close();
}

}  // namespace Orrindel::Client
