/*
 * Plays the push service in one process-wide object, where the answer to the latest permission
 * prompt decides whether IdsAvailable hands out a token.
 */
#include "platform/services/push_service.h"

#include "platform/services/service_ids.h"

namespace Orrindel::Platform {

PushService& PushService::Current() {
  static PushService service;
  return service;
}

void PushService::Start(Settings withSettings) {
  settings = std::move(withSettings);
  started = true;
  if (settings.AutoPrompt) RegisterForPushNotifications();
}

void PushService::IdsAvailable(const IdsAvailableHandler& handler) {
  // A handler passed before Start is dropped, not kept for later.
  if (!started || !handler) return;
  std::string userId = StoredServiceId(UserIdKey, "");
  // A desktop has no push token of its own; the service's user id stands for it.
  handler(userId, permissionGranted ? userId : std::string());
}

void PushService::RegisterForPushNotifications() {
  ++prompts;
  // Each prompt replaces the earlier answer, so a refusal after a grant takes the token away
  // again.
  permissionGranted = PermissionOutcome == ServiceOutcome::Succeed;
}

void PushService::OpenNotification(const Notification& notification) {
  if (started && settings.NotificationOpened) settings.NotificationOpened(notification);
}

void PushService::Reset() { *this = PushService(); }

}  // namespace Orrindel::Platform
