/*
 * Adds analytics reports to the popup's enable and disable hooks; the base hooks must still run,
 * since they manage the join listener.
 */
#include "client/framework/ui/ui_screen.h"

namespace Orrindel::Client {

// Shared by all screens; while it is empty, nothing is reported.
std::function<void(const std::string&, bool)> UIScreen::AnalyticsSink;

void UIScreen::OnEnabled() {
  UIPopup::OnEnabled();
  if (AnalyticsSink) AnalyticsSink(OpenedUIAnalyticsField(), true);
}

void UIScreen::OnDisabled() {
  UIPopup::OnDisabled();
  if (AnalyticsSink) AnalyticsSink(ClosedUIAnalyticsField(), true);
}

}  // namespace Orrindel::Client
