// The application-wide bus on which screens, controllers, the quest trackers and the tutorial listen. The
// current player's bus and the joined place's dungeon bus are relayed into it by the client.
#pragma once

#include "common/foundation/event_manager.h"

namespace Orrindel::Common {

class GlobalEventManager {
 public:
  // The one global bus, created on first use and kept to the end of the process.
  static EventManager& Instance();
};

}  // namespace Orrindel::Common
