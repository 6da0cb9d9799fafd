// What the touch input recognises in the world besides characters: town characters that open something when
// tapped, selectable town objects, and interactable objects that the local character walks up to and uses.
// The town's components implement these.
#pragma once

#include <memory>

#include "common/simulation/vector.h"

namespace Orrindel::Common {
class Character;
class InteractionDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class IClickableCharacterView {
 public:
  virtual ~IClickableCharacterView() = default;
  virtual void HandleClick() = 0;
};

class ISelectableObject {
 public:
  virtual ~ISelectableObject() = default;
  virtual void Select() = 0;
};

class IInteractableObject {
 public:
  virtual ~IInteractableObject() = default;
  // Null when its interaction id is empty or unknown to the tuning.
  virtual std::shared_ptr<Common::InteractionDefinition> Interaction() const = 0;
  virtual Common::Vector GetInteractionPosition(const Common::Character& actor) const = 0;
};

}  // namespace Orrindel::Client
