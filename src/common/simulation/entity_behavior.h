// The base of the drivers that a dungeon ticks beside its entities: a character's AI, a skill area's behaviour.
// The dungeon holds at most one behaviour per entity and owns it while it is attached.
#pragma once

#include "common/foundation/update_manager.h"

namespace Orrindel::Common {

class EntityBehavior : public IUpdateable {
 public:
  UpdatePriority GetPriority() const override { return UpdatePriority::Normal; }
  // Called once when the dungeon detaches the behaviour from its entity, so that it can stop listening to
  // whatever it subscribed to.
  virtual void OnDetached() {}
};

}  // namespace Orrindel::Common
