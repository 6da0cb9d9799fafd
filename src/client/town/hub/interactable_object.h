// A piece of town furniture the hero walks up to and uses (a bench to sit on, a well to rest by): touch input
// hands the tapped object's interaction to the hero's AI at the spot the object names. Placed by the town's
// environment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "client/battle/world_targets.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class InteractableObject : public Platform::Component, public IInteractableObject {
 public:
  std::optional<std::string> interactionId;
  double range = 1;  // simulation units

  static constexpr auto Fields() {
    using T = InteractableObject;
    return std::tuple{Field{"interactionId", &T::interactionId}, Field{"range", &T::range}};
  }

  std::shared_ptr<Common::InteractionDefinition> Interaction() const override;
  Common::Vector GetInteractionPosition(const Common::Character& actor) const override;
};

}  // namespace Orrindel::Client
