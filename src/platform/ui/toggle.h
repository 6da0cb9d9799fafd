// A toggle: a tap flips it; its mark shows while on. Setting it from code fires its change as a tap does
// (SetOnQuietly does not). In a ToggleGroup at most one is on; switching the last one off is refused unless
// the group allows it.
#pragma once

#include <tuple>
#include <vector>

#include "base/event.h"
#include "platform/assets/template_fields.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class ToggleGroup;

class Toggle : public Component, public TapTarget {
 public:
  Handle<Node> Mark;  // shown while on
  Handle<ToggleGroup> Group;
  ActionList OnChangedActions;
  Event<bool> Changed;
  bool Interactable = true;

  static constexpr auto Fields() {
    using T = Toggle;
    return std::tuple{Property{"isOn", &T::IsOn, &T::SetOnQuietly}, Field{"mark", &T::Mark}, Field{"group", &T::Group},
                      Field{"onChanged", &T::OnChangedActions}, Field{"interactable", &T::Interactable}};
  }

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnQuietly(bool value);
  void Flip() { SetOn(!on); }
  void OnTap(const Pointer&) override;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { Join(); }
  void OnDestroyed() override;

 private:
  void Show();
  // Enters its group's list; the group may be set after the toggle was made.
  void Join();
  bool on = false;
};

class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff = false;
  static constexpr auto Fields() { return std::tuple{Field{"allowSwitchOff", &ToggleGroup::AllowSwitchOff}}; }

  // The toggles that are on; at most one.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllOff();

 private:
  friend class Toggle;
  std::vector<Handle<Toggle>> members;
};

}  // namespace Orrindel::Platform
