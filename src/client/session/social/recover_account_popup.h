// Moves the account that the player's game-services identity belongs to onto this device, from the options
// screen: it shows the account found, asks the player to type "confirm", confirms once more, links the account
// on the server, ends the analytics session and restarts the game, which then signs in as that account.
// Opened from "ui/options/recover_account_popup"; the UI manager owns it.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "client/net/session_records.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class RecoverAccountPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/options/recover_account_popup";
  static constexpr const char* ConfirmString = "confirm";
  static constexpr const char* ConfirmTitle = "Confirm Recovery";
  static constexpr const char* ConfirmMessage =
      "Account recovery is a one-time process. Your current account will become inactive and this device will "
      "immediately be linked to your previous account.\n\nAre you sure you want to recover your previous account?";

  Platform::Handle<Platform::Label> nameLabel, levelLabel, lastSeenAtLabel;
  Platform::Handle<Platform::Button> recoverButton;
  static constexpr auto Fields() {
    using T = RecoverAccountPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"levelLabel", &T::levelLabel},
                   Field{"lastSeenAtLabel", &T::lastSeenAtLabel}, Field{"recoverButton", &T::recoverButton}});
  }

  void Init(const LinkAccountsResponse& response);
  // Bound to the confirmation field: the button works exactly when the text is "confirm" in any letter case.
  void ConfirmFieldValueChanged(const std::string& value);
  // Bound to the recover button.
  void ConfirmAccountRecovery();

 private:
  void Recover();
  std::optional<LinkAccountsResponse> linkAccountsResponse;
};

}  // namespace Orrindel::Client
