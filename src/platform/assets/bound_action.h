// A call bound by name in a template: a control's tap, a slider's change, an animation event. It holds its
// target by handle, so a destroyed target is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component_types.h"

namespace Orrindel::Platform {

struct BoundAction {
  Handle<Component> Target;
  const ComponentMethod* Method = nullptr;
  ActionArgument Argument;

  // Calls the method; false when the target has gone.
  bool operator()() const {
    Component* target = Target.Get();
    if (!target || !Method) return false;
    Method->Call(*target, Argument);
    return true;
  }
};

using ActionList = std::vector<BoundAction>;

// Calls each action in turn; what one throws is logged and the rest still run.
void InvokeAll(const ActionList& actions);

}  // namespace Orrindel::Platform
