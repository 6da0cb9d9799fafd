#include "client/town/quests/pausable.h"

#include "platform/scene/node.h"

namespace Orrindel::Client {

// Pausing may change what the pausables hold, never the hierarchy, so one walk of the snapshot is safe.
void Pausables::PauseAll(const Platform::Node& root) {
  for (IPausable* pausable : root.FindAllDown<IPausable>()) pausable->Pause();
}

void Pausables::UnPauseAll(const Platform::Node& root) {
  for (IPausable* pausable : root.FindAllDown<IPausable>()) pausable->UnPause();
}

}  // namespace Orrindel::Client
