#include "client/town/hub/reward_dialog_opener.h"

#include "base/log.h"
#include "client/framework/ui/ui_manager.h"

namespace Orrindel::Client {

// The reward message belongs to the collection's level-up screens. Until its popup is on the shelf, the town
// says what it would have shown and goes straight on to the reveal.
void OpenRewardDialog(const std::string& message, const std::string& iconName, std::function<void()> then) {
  Log::Info("Reward message \"{}\" ({}) is not available; revealing the reward at once", message, iconName);
  if (then) then();
}

}  // namespace Orrindel::Client
