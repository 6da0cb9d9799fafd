// The application-wide bus on which screens, controllers, the quest trackers and the tutorial listen. The
// current player's bus and the joined place's dungeon bus are relayed into it by the client.
//
// Listeners belong to the application that runs when they are added. Once it has ended (the run source names
// another application, or none), the bus forgets them, so that an application made later in the process (a
// test binary makes one after another) never calls into what the one before left behind.
#pragma once

#include <cstdint>

#include "common/foundation/event_manager.h"

namespace Orrindel::Common {

class GlobalEventManager {
 public:
  // The one global bus, created on first use.
  static EventManager& Instance();
  // How the bus learns which application runs: its number, 0 when none. Unset, the bus keeps every listener.
  static void SetRunSource(uint64_t (*source)());
};

}  // namespace Orrindel::Common
