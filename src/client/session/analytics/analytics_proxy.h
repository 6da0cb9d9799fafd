// What the analytics manager hands its calls to, and the one implementation: it turns names and values into
// the service's texts and passes them to the delivery component, which it makes on first use. While the
// application quits there is no component, and nothing is handed over.
#pragma once

#include <cstdint>
#include <vector>

#include "client/session/analytics/analytics_adapters.h"
#include "client/session/analytics/analytics_field.h"

namespace Orrindel::Client {

class IAnalyticsProxy {
 public:
  virtual ~IAnalyticsProxy() = default;
  virtual void Track(const AnalyticsEvent& analyticsEvent, bool batch) = 0;
  virtual void SetProperty(const AnalyticsProperty& analyticsProperty) = 0;
  virtual void SetProperties(const std::vector<AnalyticsProperty>& analyticsProperties) = 0;
  virtual void SetUserId(uint32_t userId) = 0;
  virtual void StartSession() = 0;
  virtual void StoreSessionEnd() = 0;
  virtual void EndSession() = 0;
};

class MixpanelAnalyticsProxy : public IAnalyticsProxy {
 public:
  MixpanelAnalyticsProxy();
  void Track(const AnalyticsEvent& analyticsEvent, bool batch) override;
  void SetProperty(const AnalyticsProperty& analyticsProperty) override;
  void SetProperties(const std::vector<AnalyticsProperty>& analyticsProperties) override;
  void SetUserId(uint32_t userId) override;
  // Queues Session - Start with the player's level, gold and gems, and stores its time.
  void StartSession() override;
  // Stores Session - End with the same three, for the next session start to send.
  void StoreSessionEnd() override;
  void EndSession() override;

 private:
  MixpanelAnalyticsFieldNameAdapter analyticsFieldNameAdapter;
  MixpanelAnalyticsPropertyAdapter analyticsPropertyAdapter;
};

}  // namespace Orrindel::Client
