/*
 * Carries a tap through Flip to SetOn, which stores the state, updates the mark and reports the
 * change, then turns off the other members of the group that are on. SetOnQuietly touches one
 * toggle alone: it reports nothing and does not apply the group's rule. Both join the group first,
 * because a toggle can be switched off by another only once it is in the group's list.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Platform {

void Toggle::OnCreated() {
  Join();
  Show();
}

void Toggle::Join() {
  ToggleGroup* group = Group.Get();
  if (!group) return;
  Handle<Toggle> self = HandleOf(this);
  if (std::find(group->members.begin(), group->members.end(), self) == group->members.end())
    group->members.push_back(self);
}

void Toggle::OnDestroyed() {
  if (ToggleGroup* group = Group.Get()) std::erase(group->members, HandleOf(this));
}

void Toggle::Show() {
  if (Node* mark = Mark.Get()) mark->SetActive(on);
}

void Toggle::SetOnQuietly(bool value) {
  Join();
  on = value;
  Show();
}

void Toggle::SetOn(bool value) {
  Join();
  if (value == on) return;
  ToggleGroup* group = Group.Get();
  if (!value && group && !group->AllowSwitchOff) return;  // one of the group stays on
  SetOnQuietly(value);
  Changed(on);
  InvokeAll(OnChangedActions);
  if (!value || !group) return;
  // Works on a copy, since the handlers called in the loop may add or destroy toggles and so
  // change the group's own list.
  for (auto& member : std::vector(group->members)) {
    Toggle* other = member.Get();
    if (!other || other == this || !other->on) continue;
    other->SetOnQuietly(false);
    other->Changed(false);
    InvokeAll(other->OnChangedActions);
  }
}

void Toggle::OnTap(const Pointer&) {
  if (!Interactable || !UiGroup::AllowsInteraction(GetNode())) return;
  // In a group that keeps one on, tapping the one that is on leaves it on.
  Flip();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& member : members)
    if (Toggle* t = member.Get(); t && t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllOff() {
  for (auto& member : members)
    if (Toggle* t = member.Get()) t->SetOnQuietly(false);
}

}  // namespace Orrindel::Platform
