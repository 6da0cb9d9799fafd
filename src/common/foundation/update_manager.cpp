/*
 * Keeps shared pointers in insertion order and ticks over a copy of the list.
 */
#include "common/foundation/update_manager.h"

#include <algorithm>

namespace Orrindel::Common {

void UpdateManager::AddUpdateable(std::shared_ptr<IUpdateable> updateable) {
  updateables.push_back(std::move(updateable));
}

void UpdateManager::RemoveUpdateable(const IUpdateable* updateable) {
  auto found = std::find_if(updateables.begin(), updateables.end(),
                            [updateable](const auto& u) { return u.get() == updateable; });
  // Erasing shifts the later entries down, so their tick order is kept.
  if (found != updateables.end()) updateables.erase(found);
}

void UpdateManager::ExecuteUpdate(double dt) {
  // Copied pointers keep removed members alive until the tick ends.
  const std::vector<std::shared_ptr<IUpdateable>> snapshot = updateables;
  for (const auto& updateable : snapshot) updateable->Update(dt);
}

}  // namespace Orrindel::Common
