/*
 * Signs the player in to the game services and passes the resulting identity to the server.
 * ConfigureSocialPlatform starts the sign-in, and its callback continues in
 * ProcessSocialAuthentication. From there a known player's identity is sent at once, while a new
 * player's is first looked up and may lead to an alert with two choices. The steps are
 * asynchronous, so what later callbacks need is copied into them, and the server is fetched again
 * when a choice is made.
 */
#include "client/session/social/social_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/session/analytics/service_links.h"
#include "client/session/social/account_texts.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

bool SocialExtensions::IsReal(const Platform::GameServicesUser& user) {
  return user.Authenticated && user.Id != Platform::GameServices::PlaceholderId;
}

void SocialManager::ConfigureSocialPlatform(bool newPlayer) {
  if (DidProcessAuthentication) return;
  auto& services = Platform::GameServices::Current();
  // Debug logging is switched on before Activate so that it already covers the activation.
  if (ServiceLinks::DevelopmentBuild()) services.SetDebugLog(true);
  services.Activate();
  // Someone already signed in: nothing to process, and the flag stays clear.
  if (services.LocalUser().Authenticated) return;
  services.Authenticate(
      [newPlayer](bool success, const std::string& error) { ProcessSocialAuthentication(success, error, newPlayer); });
}

void SocialManager::ProcessSocialAuthentication(bool wasSuccessful, const std::string& error, bool newPlayer) {
  // Set ahead of the early returns below, so a failed sign-in also counts as processed and a later
  // call does not try again.
  DidProcessAuthentication = true;
  const Platform::GameServicesUser& user = Platform::GameServices::Current().LocalUser();
  if (ServiceLinks::DevelopmentBuild()) {
    if (wasSuccessful)
      Log::Info("User logged into social API: {} ({})", user.UserName, user.Id);
    else
      Log::Info("User not logged into social API: {}", error);
  }
  // The user record decides here; wasSuccessful only selects the log text above.
  if (!SocialExtensions::IsReal(user)) return;
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  if (!newPlayer) {
    server->UpdateSocialData(user.Id, user.UserName, {});
    return;
  }
  // A copy, because the callback runs after this function has returned and user is only a
  // reference.
  std::string socialId = user.Id;
  server->CheckExistingAccount(socialId, [socialId](const LinkAccountsResponse& account) {
    // The account found already belongs to this device, so there is nothing to move.
    if (account.DeviceId == DeviceUtils::CachedDeviceId()) return;
    OfferExistingAccount(account, socialId);
  });
}

// The arguments fill {0} to {2} in the order level, name, last seen; level 12 reads "an existing
// level 12 account".
std::string SocialManager::ExistingAccountText(const LinkAccountsResponse& account) {
  // The name is shown as written, never read as markup.
  return fmt::format(fmt::runtime(ExistingAccountMessage), account.Level, Platform::Markup::Escape(account.Name),
                     AccountTexts::LocalDateTimeText(account.LastSeenAt));
}

void SocialManager::OfferExistingAccount(const LinkAccountsResponse& account, const std::string& socialId) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto useExisting = [socialId] {
    if (ServerRequestManager* server = ServiceLinks::Requests())
      server->LinkAccounts(socialId, [](const LinkAccountsResponse&) {
        if (ServiceLinks::RestartGame) ServiceLinks::RestartGame();
      });
  };
  auto createNew = [socialId] {
    // The id is the one that was looked up, but the user name is read afresh when the player
    // chooses.
    const Platform::GameServicesUser& user = Platform::GameServices::Current().LocalUser();
    if (ServerRequestManager* server = ServiceLinks::Requests()) server->UpdateSocialData(socialId, user.UserName, {});
  };
  ui->ShowAlert(ExistingAccountTitle, ExistingAccountText(account), UseExistingLabel, useExisting, CreateNewLabel,
                createNew, true);
}

}  // namespace Orrindel::Client
