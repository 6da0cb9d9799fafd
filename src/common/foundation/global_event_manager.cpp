#include "common/foundation/global_event_manager.h"

namespace Orrindel::Common {

EventManager& GlobalEventManager::Instance() {
  static EventManager instance;
  return instance;
}

}  // namespace Orrindel::Common
