// Delayed work bound to a component: it runs after a number of scaled seconds unless the component is destroyed
// or its node deactivated first; on an inactive node it runs at once, and for a destroyed component never.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Orrindel::Client {

void ExecuteAfterDelay(Platform::Component& owner, double seconds, std::function<void()> action);

}  // namespace Orrindel::Client
