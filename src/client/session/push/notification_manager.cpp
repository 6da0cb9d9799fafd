/*
 * Connects the push service to the game server and to analytics. The first frame configures and
 * starts the service, then asks for the device's ids; the user id that comes back is passed to the
 * server. An opened notification takes a separate path and becomes an analytics event.
 */
#include "client/session/push/notification_manager.h"

#include "client/framework/config/configuration_manager.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/analytics/analytics_module.h"
#include "client/session/analytics/service_links.h"

namespace Orrindel::Client {

void NotificationManager::OnFirstFrame() {
  using Push = Platform::PushService;
  Push::Settings settings;
  settings.Log = Push::LogLevel::Error;
  settings.VisualLog = Push::LogLevel::None;
  settings.AppId = ConfigurationManager::Instance().OneSignalAppId();
  settings.InFocusDisplaying = Push::ForegroundDisplay::None;
  // The service keeps these callbacks, so they hold a handle and do nothing once the manager is
  // gone.
  auto self = Platform::HandleOf(this);
  settings.NotificationOpened = [self](const Push::Notification& notification) {
    if (self) self->NotificationOpened(notification);
  };
  // Keeps the service from prompting by itself; PromptForPermission asks when a screen wants it.
  settings.AutoPrompt = false;
  settings.InAppLaunchURL = false;
  Push& service = Push::Current();
  service.Start(std::move(settings));
  service.IdsAvailable([self](const std::string& userId, const std::string& pushToken) {
    if (self) self->IdsAvailable(userId, pushToken);
  });
}

void NotificationManager::PromptForPermission() { Platform::PushService::Current().RegisterForPushNotifications(); }

void NotificationManager::IdsAvailable(const std::string& userId, const std::string&) {
  if (ServerRequestManager* server = ServiceLinks::Requests()) server->UpdatePushNotificationsEndpoint(userId, {});
}

void NotificationManager::NotificationOpened(const Platform::PushService::Notification& notification) {
  TrackNotification(notification.AdditionalData, AnalyticsModule::Get().Notification.Opened);
}

void NotificationManager::TrackNotification(const Json& additionalData, const AnalyticsField& field) {
  const Json* type = additionalData.Find("type");
  if (!type) {
    AnalyticsManager::Instance().SendEvent(field, false);
    return;
  }
  // A string is taken as it is, because Dump would put JSON quotes around it. Other values are
  // sent as their JSON text, so the number 3 becomes "3".
  std::string text = type->IsString() ? type->AsString() : type->Dump();
  AnalyticsManager::Instance().SendEvent(AnalyticsEvent(field, std::optional<AnalyticsProperty>(AnalyticsProperty(
                                                                   AnalyticsModule::Get().Notification.Type, text))),
                                         false);
}

}  // namespace Orrindel::Client
