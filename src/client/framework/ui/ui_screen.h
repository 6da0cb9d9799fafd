// A full screen: a popup that keeps the town's currency meters visible and reports its opening and closing to
// analytics (batched). The UI manager keeps one current screen.
#pragma once

#include <functional>
#include <string>

#include "client/framework/ui/ui_popup.h"

namespace Orrindel::Client {

class UIScreen : public UIPopup {
 public:
  bool HideCurrencyMeters() const override { return false; }
  // The analytics fields of this screen's entry, sent when it is enabled and disabled.
  virtual std::string OpenedUIAnalyticsField() const = 0;
  virtual std::string ClosedUIAnalyticsField() const = 0;

  // Where the fields go: the analytics manager sets it when it starts (field, batched).
  static std::function<void(const std::string& field, bool batched)> AnalyticsSink;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Orrindel::Client
