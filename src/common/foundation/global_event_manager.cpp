#include "common/foundation/global_event_manager.h"

namespace Orrindel::Common {

namespace {

uint64_t (*runSource)() = nullptr;
uint64_t listenersRun = 0;  // the application the listeners were added in; 0 for none

}  // namespace

EventManager& GlobalEventManager::Instance() {
  static EventManager instance;
  if (runSource) {
    uint64_t run = runSource();
    if (run != listenersRun) {
      if (listenersRun != 0) instance.Clear();
      listenersRun = run;
    }
  }
  return instance;
}

void GlobalEventManager::SetRunSource(uint64_t (*source)()) { runSource = source; }

}  // namespace Orrindel::Common
