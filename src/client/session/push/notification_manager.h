// Push notifications: starts the push service's SDK once, reports the device's push user id to the game server
// so that it knows where to push, records the opening of a notification as an analytics event, and asks for
// the system's permission when a screen wants it (never at start-up). A scene singleton for the whole run.
#pragma once

#include <string>
#include <tuple>

#include "base/fields.h"
#include "base/json.h"
#include "client/framework/scene/singleton.h"
#include "client/session/analytics/analytics_field.h"
#include "platform/services/push_service.h"

namespace Orrindel::Client {

// A device's push endpoints by service, as the server keeps them.
struct DeviceInfo {
  std::string GamethriveId, IOSToken, AndroidToken;
  static constexpr auto Fields() {
    using T = DeviceInfo;
    return std::tuple{Field{"GamethriveId", &T::GamethriveId}, Field{"IOSToken", &T::IOSToken},
                      Field{"AndroidToken", &T::AndroidToken}};
  }
};

class NotificationManager : public Singleton<NotificationManager> {
 public:
  // Shows the system's permission prompt, where the platform has one.
  void PromptForPermission();
  // The SDK's callback once the device's push ids are known; the token stays on the device.
  void IdsAvailable(const std::string& userId, const std::string& pushToken);
  void NotificationOpened(const Platform::PushService::Notification& notification);
  // Sends `field` at once, with "Type" when the notification's additional data has a "type".
  static void TrackNotification(const Json& additionalData, const AnalyticsField& field);

 protected:
  void OnFirstFrame() override;
};

}  // namespace Orrindel::Client
