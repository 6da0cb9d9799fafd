// The one entry point through which screens and services report analytics: events (batched or sent at once),
// the user's profile properties and the session's start and end. A plain object made on first use; main
// thread only. Profile failures are logged and dropped; an event's failure reaches its caller.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/session/analytics/analytics_field.h"
#include "client/session/analytics/analytics_proxy.h"

namespace Orrindel::Client {

class AnalyticsManager {
 public:
  static AnalyticsManager& Instance();

  void SendEvent(const AnalyticsField& analyticsField, bool batch);
  void SendEvent(const AnalyticsEvent& analyticsEvent, bool batch);
  void SetProperty(const AnalyticsProperty& analyticsProperty);
  void SetProperties(const std::vector<AnalyticsProperty>& analyticsProperties);
  void SetUserId(uint32_t userId);
  void StartSession();
  void EndSession();
  // Sends the stored end of the last session, then starts a new one.
  void RestartSession();
  void StoreSessionEnd();

 private:
  AnalyticsManager() : analyticsProxy(std::make_unique<MixpanelAnalyticsProxy>()) {}
  std::unique_ptr<IAnalyticsProxy> analyticsProxy;
};

}  // namespace Orrindel::Client
