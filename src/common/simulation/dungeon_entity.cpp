#include "common/simulation/dungeon_entity.h"

namespace Orrindel::Common {

DungeonEntity::DungeonEntity(int id, const std::shared_ptr<Common::Dungeon>& d) : Id(id), dungeon(d) {}

void DungeonEntity::QueueAction(std::function<void()> action, double time) {
  if (removed) return;
  delayedActions.push_back(DelayedAction{std::move(action), time, nextSequence++});
}

void DungeonEntity::ClearQueuedActions() {
  delayedActions.clear();
  ++clearCount;
}

void DungeonEntity::UpdateDelayedActions(double dt) {
  // A due entry leaves the queue before it is called, so that one that throws does not fire again next frame,
  // and one that clears the queue and queues anew cannot take a new entry out in its own place. Entries queued
  // during the pass wait for the next one; a clear ends the pass.
  uint64_t passStart = nextSequence;
  uint64_t clears = clearCount;
  for (size_t i = delayedActions.size(); i-- > 0;) {
    if (clearCount != clears || i >= delayedActions.size()) return;
    DelayedAction& entry = delayedActions[i];
    if (entry.Sequence >= passStart) continue;
    entry.Time -= dt;
    if (entry.Time > 0) continue;
    std::function<void()> action = std::move(entry.Action);
    delayedActions.erase(delayedActions.begin() + static_cast<std::ptrdiff_t>(i));
    action();
  }
}

}  // namespace Orrindel::Common
