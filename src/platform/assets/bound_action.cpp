/*
 * Runs bound actions in order, each through GuardHook under its method's name, or "action" without
 * one.
 */
#include "platform/assets/bound_action.h"

#include "platform/scene/hook_guard.h"

namespace Orrindel::Platform {

void InvokeAll(const ActionList& actions) {
  for (const BoundAction& action : actions)
    GuardHook(action.Method ? action.Method->Name : "action", action.Target.Get(), action);
}

}  // namespace Orrindel::Platform
