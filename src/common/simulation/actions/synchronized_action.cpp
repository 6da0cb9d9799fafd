/*
 * Ties an action to its dungeon through a weak pointer, so queued actions alone do not keep the
 * dungeon alive.
 */
#include "common/simulation/actions/synchronized_action.h"

#include "base/error.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

SynchronizedAction::SynchronizedAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& dungeon)
    : id(id), dungeon(dungeon) {}

// The returned pointer keeps the dungeon alive while the caller holds it.
std::shared_ptr<Common::Dungeon> SynchronizedAction::Dungeon() const {
  auto d = dungeon.lock();
  if (!d) throw NullReferenceError("The dungeon of a synchronized action is gone.");
  return d;
}

}  // namespace Orrindel::Common
