/*
 * Hands the wait to a coroutine that the owner itself runs; on an inactive node the action is
 * instead called synchronously and has finished before ExecuteAfterDelay returns.
 */
#include "client/battle/views/execute_after_delay.h"

#include "platform/scene/node.h"

namespace Orrindel::Client {
namespace {

Platform::Routine DelayThen(double seconds, std::function<void()> action) {
  co_await Platform::WaitForSeconds(seconds);
  action();
}

}  // namespace

void ExecuteAfterDelay(Platform::Component& owner, double seconds, std::function<void()> action) {
  if (owner.IsDestroyed()) return;
  if (!owner.GetNode().ActiveInHierarchy()) {
    action();
    return;
  }
  owner.StartRoutine(DelayThen(seconds, std::move(action)));
}

}  // namespace Orrindel::Client
