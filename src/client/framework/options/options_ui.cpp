/*
 * Connects the popup's controls to the device settings, the audio and the account services. The
 * first frame loads the saved values into the controls and asks the server about the signed-in
 * user's account; after that each handler stores its control's new value and applies it. The
 * server's reply is kept, since it decides whether the recovery button shows and is later handed
 * to the recovery popup.
 */
#include "client/framework/options/options_ui.h"

#include "base/log.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/widgets/network_status_overlay.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/service_links.h"
#include "client/session/social/facebook_friends_popup.h"
#include "client/session/social/recover_account_popup.h"
#include "client/session/social/social_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/services/social_network.h"

namespace Orrindel::Client {

void OptionsUI::OnFirstFrame() {
  if (musicSlider) musicSlider->SetValueQuietly(DeviceUtils::MusicVolume());
  if (soundSlider) soundSlider->SetValueQuietly(DeviceUtils::SoundVolume());
  if (lowPowerModeToggle) lowPowerModeToggle->SetOnQuietly(DeviceUtils::LowPowerMode());
  if (debugPanel) debugPanel->SetActive(ServiceLinks::DevelopmentBuild());
  // Hidden until a reply says otherwise: it stays hidden when the user is not a real one, when
  // there is no request manager, or when no reply comes.
  if (recoverAccountButtonGO) recoverAccountButtonGO->SetActive(false);
  CheckExistingAccount();
  UpdateFacebookButton();
}

void OptionsUI::CheckExistingAccount() {
  const Platform::GameServicesUser& user = Platform::GameServices::Current().LocalUser();
  if (!SocialExtensions::IsReal(user)) return;
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  // The reply can arrive after the popup has closed; the handle is then empty and the reply is
  // dropped.
  auto self = Platform::HandleOf(this);
  server->CheckExistingAccount(user.Id, [self](const LinkAccountsResponse& reply) {
    if (!self) return;
    // Kept whichever way the comparison below goes, because ShowRecoverAccountPopup opens nothing
    // without it.
    self->linkAccountsResponse = reply;
    // The account of this identity lives on another device: it can be brought here.
    if (self->recoverAccountButtonGO)
      self->recoverAccountButtonGO->SetActive(reply.DeviceId != DeviceUtils::CachedDeviceId());
  });
}

void OptionsUI::OnMusicSliderChanged() {
  if (!musicSlider) return;
  DeviceUtils::SetMusicVolume(static_cast<float>(musicSlider->Value()));
  // The volume is read back from DeviceUtils instead of the slider, so what plays matches what is
  // stored.
  if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(DeviceUtils::MusicVolume());
}

void OptionsUI::OnSoundSliderChanged() {
  if (!soundSlider) return;
  DeviceUtils::SetSoundVolume(static_cast<float>(soundSlider->Value()));
  if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundVolume(DeviceUtils::SoundVolume());
}

void OptionsUI::OnLowPowerModeToggled() {
  if (lowPowerModeToggle) ToggleLowPowerMode(lowPowerModeToggle->IsOn());
}

void OptionsUI::ToggleLowPowerMode(bool isChecked) {
  DeviceUtils::SetLowPowerMode(isChecked);
  // Applies the choice at once, without a restart: 30 frames per second in low-power mode, 60
  // otherwise.
  GetScene().GetClock().SetTargetFrameRate(isChecked ? 30 : 60);
}

void OptionsUI::ShowCreditsPopup() {
  if (UIManager* ui = UIManager::Instance()) ui->SpawnPopup<CreditsPopup>(CreditsTemplate, true);
}

void OptionsUI::ShowFacebookFriendsPopup() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto self = Platform::HandleOf(this);
  // The friends popup gets a callback to refresh this popup's button, as the login state may
  // change while it is open. The callback holds a handle because the options may be gone by then.
  ui->SpawnPopup<FacebookFriendsPopup>(FacebookFriendsPopup::Template, true).Init([self] {
    if (self) self->UpdateFacebookButton();
  });
}

// Asks for the login state on each call and keeps no copy, so it can be called at any time.
// Picture and label are set independently, and either may be absent.
void OptionsUI::UpdateFacebookButton() {
  bool connected = Platform::SocialNetwork::Current().IsLoggedIn();
  if (fbButtonImage) fbButtonImage->Picture = connected ? fbConnectedButtonSprite : fbDisconnectedButtonSprite;
  if (fbButtonLabel) fbButtonLabel->SetText(connected ? ConnectedText : DisconnectedText);
}

void OptionsUI::ShowRecoverAccountPopup() {
  if (!linkAccountsResponse) return;
  if (UIManager* ui = UIManager::Instance())
    ui->SpawnPopup<RecoverAccountPopup>(RecoverAccountPopup::Template, true).Init(*linkAccountsResponse);
}

}  // namespace Orrindel::Client
