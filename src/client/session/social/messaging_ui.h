// The inbox: the messaging screen lists the server's messages of the player, one entry each; an entry opens the
// message popup, which marks the message seen and claims its rewards. The screen shows the inbox reply's
// messages, not the player model's; the popup and its entry share one message. The UI manager owns both.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "client/framework/ui/ui_screen.h"
#include "common/player/player_message.h"
#include "platform/assets/template.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class MessageEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> rewardsIconGO, claimedLabelGO, newLabelGO;
  Platform::Handle<Platform::Label> titleLabel, receivedAtLabel;
  static constexpr auto Fields() {
    using T = MessageEntry;
    return std::tuple{Field{"rewardsIconGO", &T::rewardsIconGO}, Field{"claimedLabelGO", &T::claimedLabelGO},
                      Field{"newLabelGO", &T::newLabelGO}, Field{"titleLabel", &T::titleLabel},
                      Field{"receivedAtLabel", &T::receivedAtLabel}};
  }

  void Init(std::shared_ptr<Common::PlayerMessage> message);
  // Bound to the entry.
  void ShowMessagePopup();
  const std::shared_ptr<Common::PlayerMessage>& Message() const { return message; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnClaimedMessageRewards(std::string_view, Object*, const std::any& data);
  std::shared_ptr<Common::PlayerMessage> message;
};

class MessagingUI : public UIScreen {
 public:
  static constexpr const char* Template = "ui/messaging/messaging_ui";
  static constexpr const char* ClaimedMessageRewardsEvent = "MessagingUI:ClaimedMessageRewards";

  std::shared_ptr<const Platform::Template> messagePrefab;
  Platform::Handle<Platform::Node> messagesContainer;
  static constexpr auto Fields() {
    using T = MessagingUI;
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"messagePrefab", &T::messagePrefab},
                                                        Field{"messagesContainer", &T::messagesContainer}});
  }

  std::string OpenedUIAnalyticsField() const override { return "UI.MessagingScreen.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.MessagingScreen.Close"; }

 protected:
  void OnFirstFrame() override;
};

}  // namespace Orrindel::Client
