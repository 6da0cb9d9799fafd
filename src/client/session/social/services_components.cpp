/*
 * Connects the session and the template system to the social, news, message and options code. One
 * part assigns function hooks that the session controller and the screens call, turning their JSON
 * and string keys into typed analytics fields and dialog settings. The other part registers
 * component types together with the methods that can be reached by name.
 * RegisterServicesComponents runs both parts, and it must run before the session starts for the
 * hooks to be in place.
 */
#include "client/session/social/services_components.h"

#include <mutex>
#include <set>

#include "base/log.h"
#include "client/framework/options/options_ui.h"
#include "client/framework/ui/ui_screen.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/analytics/analytics_module.h"
#include "client/session/analytics/service_links.h"
#include "client/session/push/notification_manager.h"
#include "client/session/session_links.h"
#include "client/session/social/facebook_friends_popup.h"
#include "client/session/social/message_popup.h"
#include "client/session/social/messaging_ui.h"
#include "client/session/social/news_popup.h"
#include "client/session/social/recover_account_popup.h"
#include "client/session/social/social_manager.h"
#include "platform/scene/component_types.h"
#include "platform/services/rate_dialog.h"
#include "platform/services/social_network.h"

namespace Orrindel::Client {

namespace {

// Maps a JSON member name to its catalogue field. The match is exact, so "name" does not find
// Name, and an unknown name gives null, which the caller must test.
const AnalyticsField* ProfileField(std::string_view member) {
  const auto& player = AnalyticsModule::Get().Player;
  if (member == "DeviceId") return &player.DeviceId;
  if (member == "Name") return &player.Name;
  if (member == "CharacterLevel") return &player.CharacterLevel;
  if (member == "DeviceModel") return &player.DeviceModel;
  if (member == "OperatingSystem") return &player.OperatingSystem;
  if (member == "Id") return &player.Id;
  if (member == "Arena") return &player.Arena;
  return nullptr;
}

// The integer test comes before the general number test so that whole values stay integers: 12
// becomes an int32_t, while 1.5 becomes a float. An integer has to fit in 32 bits to keep its
// value. Null, arrays and objects end up as the empty monostate.
AnalyticsValue ValueOf(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return static_cast<int32_t>(value.AsInt64());
  if (value.IsNumber()) return static_cast<float>(value.AsDouble());
  if (value.IsString()) return value.AsString();
  return std::monostate{};
}

// A value of the wrong type does not stop the conversion: a text that is not a string becomes
// empty, and a cooldown that is not an integer becomes 0. So a cooldown given as the string "60"
// counts as 0.
Platform::RateDialog::Configuration RateDialogConfiguration(const Json& json) {
  Platform::RateDialog::Configuration configuration;
  auto text = [&](const char* key) { return json[key].IsString() ? json[key].AsString() : std::string(); };
  configuration.StoreId = text("StoreId");
  configuration.BundleIdentifier = text("BundleIdentifier");
  configuration.PostponeCooldownSeconds =
      json["PostponeCooldownSeconds"].IsInteger() ? json["PostponeCooldownSeconds"].AsInt() : 0;
  configuration.Title = text("Title");
  configuration.Message = text("Message");
  configuration.RateButton = text("RateButton");
  configuration.LaterButton = text("LaterButton");
  configuration.NeverButton = text("NeverButton");
  return configuration;
}

// Plain assignments, so running this again replaces each hook with an equal one. Five of the hooks
// call MarkSessionStarted before their real work; the two for the rate dialog and the one that
// stores the session end do not.
void InstallSessionLinks() {
  // Each of these is called by the running session controller.
  SessionLinks::IdentifyAnalyticsUser = [](uint32_t userId, const Json& userProperties) {
    ServiceLinks::MarkSessionStarted();
    // This calls the namespace function defined further down, not the hook of the same name that
    // is being assigned.
    IdentifyAnalyticsUser(userId, userProperties);
  };
  SessionLinks::RestartAnalyticsSession = [] {
    ServiceLinks::MarkSessionStarted();
    AnalyticsManager::Instance().RestartSession();
  };
  SessionLinks::StoreAnalyticsSessionEnd = [] { AnalyticsManager::Instance().StoreSessionEnd(); };
  SessionLinks::InitializeSocialSdk = [] {
    ServiceLinks::MarkSessionStarted();
    auto& network = Platform::SocialNetwork::Current();
    // Activation waits for the callback, so it cannot come before initialization has reported
    // back. The capture refers to the network object itself, which must therefore outlive the
    // callback.
    network.Init([&network] { network.ActivateApp(); });
  };
  SessionLinks::ConfigureSocialPlatform = [](bool newPlayer) {
    ServiceLinks::MarkSessionStarted();
    SocialManager::ConfigureSocialPlatform(newPlayer);
  };
  SessionLinks::CreateNotificationManager = [] {
    ServiceLinks::MarkSessionStarted();
    NotificationManager::Instance();
  };
  SessionLinks::ConfigureRateDialog = [](const Json& configuration) {
    Platform::RateDialog::Current().Configure(RateDialogConfiguration(configuration));
  };
  SessionLinks::ShowRateDialog = [] { Platform::RateDialog::Current().Show(); };
  // Screens report through this sink, which takes a string key; SendScreenEvent looks up the field
  // for it.
  UIScreen::AnalyticsSink = SendScreenEvent;
}

}  // namespace

// Sets the user id first, then hands over the profile properties in a single call. That call is
// made even when the list is empty, as it is when userProperties is not an object.
void IdentifyAnalyticsUser(uint32_t userId, const Json& userProperties) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.SetUserId(userId);
  std::vector<AnalyticsProperty> properties;
  if (userProperties.IsObject())
    for (const auto& [member, value] : userProperties.AsObject()) {
      // An unknown name drops only that property; the others are still sent.
      if (const AnalyticsField* field = ProfileField(member))
        properties.emplace_back(*field, ValueOf(value));
      else
        Log::Warning("No analytics profile property is called {}", member);
    }
  analytics.SetProperties(properties);
}

void SendScreenEvent(const std::string& key, bool batched) {
  if (const AnalyticsField* field = AnalyticsModule::FindUIField(key)) {
    AnalyticsManager::Instance().SendEvent(*field, batched);
    return;
  }
  // Both statics live until the program ends and are shared by every caller, hence the lock around
  // the insert and the log.
  static std::mutex guard;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(guard);
  // insert reports true only for a key not yet in the set, so a second "UI.Example.Open" adds
  // nothing and logs nothing.
  if (reported.insert(key).second) Log::Warning("No analytics screen event is called {}", key);
}

void RegisterServicesComponents() {
  // Stands before the check below, so the hooks are assigned on every call while the types are
  // added once.
  InstallSessionLinks();
  using Platform::ComponentTypes;
  // NewsPopup stands for the whole list: once it is found, nothing below runs. It has to stay
  // registered here for the check to work.
  if (ComponentTypes::Find("NewsPopup")) return;
  // The string is the name a method is looked up by, separate from the C++ name, so renaming the
  // function alone leaves the string unchanged.
  ComponentTypes::Add<NewsPopup>("NewsPopup")
      .Method("NavigateToFacebookPage", &NewsPopup::NavigateToFacebookPage)
      .Method("EmailSupport", &NewsPopup::EmailSupport)
      .Method("Close", &NewsPopup::Close);
  // Has no named methods, because NewsPopup fills each row directly through Init.
  ComponentTypes::Add<NewsEntry>("NewsEntry");
  ComponentTypes::Add<MessagingUI>("MessagingUI").Method("Close", &MessagingUI::Close);
  ComponentTypes::Add<MessageEntry>("MessageEntry").Method("ShowMessagePopup", &MessageEntry::ShowMessagePopup);
  ComponentTypes::Add<MessagePopup>("MessagePopup")
      .Method("ClaimRewards", &MessagePopup::ClaimRewards)
      .Method("Close", &MessagePopup::Close);
  ComponentTypes::Add<MessageLogUI>("MessageLogUI");
  ComponentTypes::Add<FacebookFriendsPopup>("FacebookFriendsPopup")
      .Method("Close", &FacebookFriendsPopup::Close)
      .Method("RetryLogin", &FacebookFriendsPopup::RetryLogin)
      .Method("InviteFriends", &FacebookFriendsPopup::InviteFriends);
  ComponentTypes::Add<FacebookFriendEntry>("FacebookFriendEntry")
      .Method("SelectFriend", &FacebookFriendEntry::SelectFriend);
  ComponentTypes::Add<RecoverAccountPopup>("RecoverAccountPopup")
      .Method("ConfirmFieldValueChanged", &RecoverAccountPopup::ConfirmFieldValueChanged)
      .Method("ConfirmAccountRecovery", &RecoverAccountPopup::ConfirmAccountRecovery)
      .Method("Close", &RecoverAccountPopup::Close);
  ComponentTypes::Add<OptionsUI>("OptionsUI")
      .Method("OnMusicSliderChanged", &OptionsUI::OnMusicSliderChanged)
      .Method("OnSoundSliderChanged", &OptionsUI::OnSoundSliderChanged)
      .Method("OnLowPowerModeToggled", &OptionsUI::OnLowPowerModeToggled)
      .Method("ShowCreditsPopup", &OptionsUI::ShowCreditsPopup)
      .Method("ShowFacebookFriendsPopup", &OptionsUI::ShowFacebookFriendsPopup)
      .Method("ShowRecoverAccountPopup", &OptionsUI::ShowRecoverAccountPopup)
      .Method("ShowEncounterMenu", &OptionsUI::ShowEncounterMenu)
      .Method("ShowDialogMenu", &OptionsUI::ShowDialogMenu)
      .Method("ShowAnimationPreviewer", &OptionsUI::ShowAnimationPreviewer)
      .Method("ShowPlayerTweaker", &OptionsUI::ShowPlayerTweaker)
      .Method("ShowNetworkOverlay", &OptionsUI::ShowNetworkOverlay)
      .Method("ClearCache", &OptionsUI::ClearCache)
      .Method("Close", &OptionsUI::Close);
  ComponentTypes::Add<CreditsPopup>("CreditsPopup").Method("Close", &CreditsPopup::Close);
}

}  // namespace Orrindel::Client
