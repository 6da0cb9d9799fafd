/*
 * Shows or hides the tip through its animator, with one time stamp limiting both the button's
 * changes and the press that hides it.
 */
#include "client/framework/widgets/tool_tip.h"

#include "platform/animation/animator.h"
#include "platform/app/application.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void ToolTip::ShowToolTip(bool show) {
  DateTime now = DateTime::UtcNow();
  // An ignored call leaves the stamp alone, so repeated taps do not prolong the wait.
  if ((now - lastClick).TotalSeconds() <= MinSecondsBetweenChanges) return;
  if (auto* animator = GetNode().Find<Platform::Animator>()) animator->SetBool("show", show);
  IsShowing = show;
  lastClick = now;
}

void ToolTip::OnFrame() {
  if (!IsShowing) return;
  auto* app = Platform::Application::Current();
  const Platform::Pointer* primary = app ? app->GetInput().Primary() : nullptr;
  if (primary && primary->Down) ShowToolTip(false);
}

}  // namespace Orrindel::Client
