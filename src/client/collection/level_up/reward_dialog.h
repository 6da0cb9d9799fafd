// A message from a townsperson with a reward icon, shown by the town before it reveals a level-up reward
// chest. Its OK runs the opener's action once, then closes. The UI manager owns it.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class RewardDialog : public UIPopup {
 public:
  static constexpr const char* Template = "ui/quests/reward_dialog";
  static constexpr const char* QuestGiverAlly = "quest_giver_ui";

  Platform::Handle<Platform::Label> messageLabel, buttonLabel, rewardLabel;
  Platform::Handle<Platform::Image> rewardIcon;
  Platform::Handle<Platform::Node> rewardContainer;
  Platform::Handle<Platform::Node> characterPreview;

  static constexpr auto Fields() {
    using T = RewardDialog;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"messageLabel", &T::messageLabel}, Field{"buttonLabel", &T::buttonLabel},
                   Field{"rewardLabel", &T::rewardLabel}, Field{"rewardIcon", &T::rewardIcon},
                   Field{"rewardContainer", &T::rewardContainer}, Field{"characterPreview", &T::characterPreview}});
  }

  // `rewardIconName` is an asset name; when it does not load, the button reads "OK" and the reward line goes.
  void Init(const std::string& message, const std::string& rewardIconName, std::function<void()> cb);
  // Bound to the OK button: the action once, then the close.
  void Close() override;

 private:
  std::function<void()> callback;
};

}  // namespace Orrindel::Client
