/*
 * Drives a small badge that shows a count or a short text, and a cover that shows why something is
 * locked. SetValue and SetText each replace what the other left and end in Show or Hide, which
 * change the label and the node's active state together.
 */
#include "client/framework/widgets/notification_dot.h"

#include "platform/scene/node.h"
#include "platform/ui/layout_group.h"

namespace Orrindel::Client {

namespace {

// Lays out the dot's own groups now, so that it shows at its new size in this frame.
void RebuildLayout(Platform::Node& node) {
  // Sizes are fitted before the groups arrange, so that the groups work with the new sizes.
  for (auto* fitter : node.FindAllDown<Platform::SizeFitter>()) fitter->Fit();
  for (auto* group : node.FindAllDown<Platform::LayoutGroup>()) group->Arrange();
}

}  // namespace

void NotificationDot::SetValue(int value) {
  currentValue = value;
  currentText.clear();
  // Only 0 hides the dot; a negative value is shown with its sign.
  if (value == 0) return Hide();
  Show(std::to_string(value), 1);
}

void NotificationDot::SetText(const std::string& text) {
  currentValue = 0;
  currentText = text;
  if (text.empty()) return Hide();
  // A lone "!" is drawn half as wide again; "!!" keeps its normal width.
  Show(text, text == "!" ? 1.5 : 1);
}

void NotificationDot::Show(const std::string& text, double scaleX) {
  if (notificationLabel) {
    notificationLabel->SetText(text);
    // Set at each showing, so that the stretch of an earlier "!" does not stay on the next text.
    notificationLabel->GetNode().SetLocalScale({scaleX, 1, 1});
  }
  GetNode().SetActive(true);
  // Comes last because the layout depends on the text set above.
  RebuildLayout(GetNode());
}

void NotificationDot::Hide() {
  if (notificationLabel) notificationLabel->SetText("");
  GetNode().SetActive(false);
}

// Level 5 gives "UNLOCKS AT" with "LEVEL 5" on the line below.
void LockedOverlay::Init(int level) { Init("UNLOCKS AT\nLEVEL " + std::to_string(level)); }

void LockedOverlay::Init(const std::string& lockMessage) {
  if (lockLabel) lockLabel->SetText(lockMessage);
  GetNode().SetActive(true);
}

void LockedOverlay::ShowLockMessage() {
  if (animator) animator->SetTrigger("show_help");
}

}  // namespace Orrindel::Client
