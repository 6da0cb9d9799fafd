// One message of the inbox: its title and text, the resources it carries, and the claim of those rewards.
// Opening it marks the message seen on the server each time. A claim is allowed once; the server decides.
// MessageLogUI is a small fading log of message entries. The UI manager owns the popup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_popup.h"
#include "common/player/player_message.h"
#include "platform/assets/template.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Client {

class MessagePopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/messaging/message_popup";

  Platform::Handle<Platform::Label> titleLabel, bodyLabel;
  Platform::Handle<Platform::Node> rewardsContainerGO, rewardsContainer;
  std::shared_ptr<const Platform::Template> rewardPrefab;
  Platform::Handle<Platform::Button> claimButton;
  Platform::Handle<Platform::Label> claimButtonLabel;
  static constexpr auto Fields() {
    using T = MessagePopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"titleLabel", &T::titleLabel}, Field{"bodyLabel", &T::bodyLabel},
                   Field{"rewardsContainerGO", &T::rewardsContainerGO}, Field{"rewardsContainer", &T::rewardsContainer},
                   Field{"rewardPrefab", &T::rewardPrefab}, Field{"claimButton", &T::claimButton},
                   Field{"claimButtonLabel", &T::claimButtonLabel}});
  }

  void Init(std::shared_ptr<Common::PlayerMessage> shown);
  // Bound to the claim button.
  void ClaimRewards();
  const std::shared_ptr<Common::PlayerMessage>& Message() const { return message; }

  // Fills one reward row (icon and quantity) from a resource amount; the store's resource row does this once
  // it is there, and until then the row's own "Icon" image and "Quantity" label are filled.
  static inline std::function<void(Platform::Node& row, const Common::ResourceAmount& resource)> InitRewardRow;

 private:
  std::shared_ptr<Common::PlayerMessage> message;
};

class MessageLogUI : public Platform::Component {
 public:
  static constexpr double fadeDuration = 1.0;  // seconds
  static constexpr size_t maxVisibleEntries = 4;
  static constexpr double ShowSeconds = 5.0;  // of real time, before the fade

  std::shared_ptr<const Platform::Template> messagePrefab;
  Platform::Handle<Platform::Node> messageContainer;
  Platform::Handle<Platform::UiGroup> messageCanvasGroup;
  static constexpr auto Fields() {
    using T = MessageLogUI;
    return std::tuple{Field{"messagePrefab", &T::messagePrefab}, Field{"messageContainer", &T::messageContainer},
                      Field{"messageCanvasGroup", &T::messageCanvasGroup}};
  }

  // Appends the entry's object; past four, the oldest goes. Unless quiet (or while inactive), shows the log.
  void AddMessage(Platform::Node& entry, bool quiet);
  size_t EntryCount() const { return entryGOs.size(); }

 protected:
  void OnDisabled() override;

 private:
  Platform::Routine Show();
  void Hide();
  std::vector<Platform::Handle<Platform::Node>> entryGOs;
  Platform::RoutineId currentCoroutine = 0;
};

}  // namespace Orrindel::Client
