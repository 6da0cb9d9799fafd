/*
 * Forwards each analytics call to the one proxy the manager owns. Profile setters catch standard
 * exceptions and log them, so a rejected property cannot interrupt the caller. Event and session
 * calls let exceptions through.
 */
#include "client/session/analytics/analytics_manager.h"

#include "base/log.h"

namespace Orrindel::Client {

AnalyticsManager& AnalyticsManager::Instance() {
  static AnalyticsManager manager;
  return manager;
}

// Wraps the bare field in an event with an empty property list and goes on through the other
// overload.
void AnalyticsManager::SendEvent(const AnalyticsField& analyticsField, bool batch) {
  SendEvent(AnalyticsEvent(analyticsField), batch);
}

void AnalyticsManager::SendEvent(const AnalyticsEvent& analyticsEvent, bool batch) {
  analyticsProxy->Track(analyticsEvent, batch);
}

void AnalyticsManager::SetProperty(const AnalyticsProperty& analyticsProperty) {
  try {
    analyticsProxy->SetProperty(analyticsProperty);
  } catch (const std::exception& e) {
    Log::Error("Error while setting analytics property: {}", e.what());
  }
}

// One try covers the whole list, so a failure is logged once, not per property.
void AnalyticsManager::SetProperties(const std::vector<AnalyticsProperty>& analyticsProperties) {
  try {
    analyticsProxy->SetProperties(analyticsProperties);
  } catch (const std::exception& e) {
    Log::Error("Error while setting analytics properties: {}", e.what());
  }
}

void AnalyticsManager::SetUserId(uint32_t userId) {
  try {
    analyticsProxy->SetUserId(userId);
  } catch (const std::exception& e) {
    Log::Error("Error while setting analytics user ID: {}", e.what());
  }
}

void AnalyticsManager::StartSession() { analyticsProxy->StartSession(); }
void AnalyticsManager::EndSession() { analyticsProxy->EndSession(); }

// The old session must end before the new one starts; if EndSession throws, no new session is
// started.
void AnalyticsManager::RestartSession() {
  analyticsProxy->EndSession();
  analyticsProxy->StartSession();
}

void AnalyticsManager::StoreSessionEnd() { analyticsProxy->StoreSessionEnd(); }

}  // namespace Orrindel::Client
