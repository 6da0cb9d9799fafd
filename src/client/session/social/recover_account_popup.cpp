/*
 * Control passes from Init, which fills the labels and locks the button, through the text
 * callback, which unlocks it, to an alert whose accept callback is the one caller of Recover. The
 * alert and the link request both answer later, so their callbacks hold a handle to the popup and
 * test it before use.
 */
#include "client/session/social/recover_account_popup.h"

#include "base/text.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/analytics/service_links.h"
#include "client/session/social/account_texts.h"
#include "platform/services/game_services.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void RecoverAccountPopup::Init(const LinkAccountsResponse& response) {
  linkAccountsResponse = response;
  if (nameLabel) nameLabel->SetText(Platform::Markup::Escape(response.Name));
  if (levelLabel) levelLabel->SetText(NumberExtensions::ToUIString(response.Level));
  if (lastSeenAtLabel) lastSeenAtLabel->SetText(AccountTexts::LocalDateTimeText(response.LastSeenAt));
  if (recoverButton) recoverButton->SetInteractable(false);
}

void RecoverAccountPopup::ConfirmFieldValueChanged(const std::string& value) {
  // The whole text is compared anew on each call: "Confirm" unlocks the button, and typing on to
  // "Confirms" locks it again.
  if (recoverButton) recoverButton->SetInteractable(EqualsIgnoreAsciiCase(value, ConfirmString));
}

void RecoverAccountPopup::ConfirmAccountRecovery() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto self = Platform::HandleOf(this);
  ui->ShowAlert(
      ConfirmTitle, ConfirmMessage, "Recover",
      [self] {
        if (self) self->Recover();
      },
      "Cancel", [] {}, true);
}

void RecoverAccountPopup::Recover() {
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  // A failed link leaves the popup open; the request layer shows why.
  server->LinkAccounts(Platform::GameServices::Current().LocalUser().Id, [self](const LinkAccountsResponse&) {
    // Only closing needs the popup. The analytics session must end before the restart, and both
    // steps run even if the popup is already gone.
    if (self) self->Close();
    AnalyticsManager::Instance().EndSession();
    if (ServiceLinks::RestartGame) ServiceLinks::RestartGame();
  });
}

}  // namespace Orrindel::Client
