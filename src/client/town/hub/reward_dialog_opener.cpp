#include "client/town/hub/reward_dialog_opener.h"

#include "base/log.h"
#include "client/collection/level_up/reward_dialog.h"
#include "client/framework/ui/ui_manager.h"

namespace Orrindel::Client {

void OpenRewardDialog(const std::string& message, const std::string& iconName, std::function<void()> then) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    if (then) then();
    return;
  }
  // An open copy stays: each pending reward brings its own message.
  ui->SpawnPopup<RewardDialog>(RewardDialog::Template).Init(message, iconName, std::move(then));
}

}  // namespace Orrindel::Client
