// The local character's AI as the presentation drives it: the taps of the touch input, the skill buttons, the
// emote tray and teleports become its commands. The client AI of the simulation stands behind it; the world
// controller makes one through WorldServices when the local character is set, attached to the dungeon.
#pragma once

#include <memory>

#include "base/event.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {
class AnimationDefinition;
class Character;
class InteractionDefinition;
class SkillDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class PlayerAI {
 public:
  using CharacterPtr = std::shared_ptr<Common::Character>;
  virtual ~PlayerAI() = default;

  virtual CharacterPtr Owner() const = 0;
  // False while the owner is fainted, confused or panicking.
  virtual bool HasControl() const = 0;
  // The character the player chose by tapping, or null.
  virtual CharacterPtr SelectedTarget() const = 0;
  virtual void SetAllowAISkills(bool allowed) = 0;

  virtual void HandleGroundTapped(Common::Vector location) = 0;
  virtual void HandleCharacterTapped(const CharacterPtr& character) = 0;
  // Each of these forces its state on the AI with no auto-play pause.
  virtual void MoveToLocation(Common::Vector location) = 0;
  virtual void UseSkill(const std::shared_ptr<Common::SkillDefinition>& skill, const CharacterPtr& target) = 0;
  virtual void TeleportToLocation(Common::Vector position,
                                  const std::shared_ptr<Common::AnimationDefinition>& animation) = 0;
  // The state the interaction generates for the owner at `location`.
  virtual void StartInteraction(const std::shared_ptr<Common::InteractionDefinition>& interaction,
                                Common::Vector location) = 0;

  // (current target, new target); either may be null.
  Event<CharacterPtr, CharacterPtr> OnTargetChanged;
};

}  // namespace Orrindel::Client
