/*
 * Looks up the interaction the object names in the current tuning and works out where an actor
 * goes to use it.
 */
#include "client/town/hub/interactable_object.h"

#include "common/data/interaction_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

std::shared_ptr<Common::InteractionDefinition> InteractableObject::Interaction() const {
  if (!interactionId) return nullptr;
  auto tuning = Common::Tuning::Current();
  return tuning ? Common::Tuning::TryGetDefById(tuning->Interactions, *interactionId) : nullptr;
}

Common::Vector InteractableObject::GetInteractionPosition(const Common::Character& actor) const {
  Platform::Vec3 local = GetNode().LocalPosition();
  Common::Vector location(local.X, local.Y);
  auto dungeon = actor.GetDungeon();
  // Without a dungeon there is nobody to ask for a nearby spot, so the object's own position is
  // returned and range plays no part.
  return dungeon ? dungeon->GetInteractPositionNear(actor, location, range) : location;
}

}  // namespace Orrindel::Client
