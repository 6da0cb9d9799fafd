// The push-notification service's SDK: started once with the app's id and its settings, it tells the app the
// device's push ids once they are known, reports the notifications that the player opens, and asks the system
// for permission to show notifications when the app wants. A desktop has none, so this is a local stand-in:
// the ids are this device's own (kept in the stored settings), a tap on a notification is made with
// OpenNotification, and the permission prompt is answered as PermissionOutcome says. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "platform/services/service_outcome.h"

namespace Orrindel::Platform {

class PushService {
 public:
  enum class LogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };
  // How a notification that arrives while the app is in front is shown.
  enum class ForegroundDisplay { None, InAppAlert, Notification };
  struct Notification {
    std::string Title, Body;
    Json AdditionalData;  // null when the notification carries none
  };
  struct Settings {
    std::string AppId;
    LogLevel Log = LogLevel::Warn, VisualLog = LogLevel::None;
    ForegroundDisplay InFocusDisplaying = ForegroundDisplay::InAppAlert;
    bool AutoPrompt = true;      // ask for permission as soon as it starts
    bool InAppLaunchURL = true;  // open a notification's link inside the app
    std::function<void(const Notification&)> NotificationOpened;
  };
  using IdsAvailableHandler = std::function<void(const std::string& userId, const std::string& pushToken)>;
  static constexpr const char* UserIdKey = "services.push_user_id";

  static PushService& Current();

  // ---- what the client uses
  // Ends the initialisation; with AutoPrompt the permission prompt shows at once.
  void Start(Settings settings);
  bool IsStarted() const { return started; }
  const Settings& CurrentSettings() const { return settings; }
  // Called once the ids are known: at once when the service has started.
  void IdsAvailable(const IdsAvailableHandler& handler);
  // The system's permission prompt, where it has one.
  void RegisterForPushNotifications();

  // ---- how the stand-in answers
  ServiceOutcome PermissionOutcome = ServiceOutcome::Succeed;
  bool PermissionGranted() const { return permissionGranted; }
  int PermissionPrompts() const { return prompts; }
  // The player opens `notification`: the opened handler runs.
  void OpenNotification(const Notification& notification);
  void Reset();

 private:
  Settings settings;
  bool started = false;
  bool permissionGranted = false;
  int prompts = 0;
};

}  // namespace Orrindel::Platform
