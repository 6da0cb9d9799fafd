// What a character view asks of the presenter of its place (the world controller of a battle or of the town):
// the room, the local player's side, the root that world objects go under, the views of other characters, and
// the place-wide effects. The world controller implements it; previews pass none.
#pragma once

#include <memory>

#include "common/simulation/character_enums.h"
#include "platform/scene/math.h"
#include "platform/scene/node.h"

namespace Orrindel::Common {
class Character;
class Dungeon;
struct VisualEffectDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class CharacterView;

class CharacterViewWorld {
 public:
  virtual ~CharacterViewWorld() = default;

  virtual std::shared_ptr<Common::Dungeon> GetDungeon() const = 0;
  // The faction of the local player's character; None before it has one.
  virtual Common::CharacterFaction PlayerFaction() const = 0;
  // Stays at the world origin; projectiles and place-wide effects go under it.
  virtual Platform::Node& Root() const = 0;
  // The live view of the character, or null.
  virtual CharacterView* GetCharacterView(const Common::Character& character) const = 0;
  // An effect of an animation played at a point of the world, not on a character.
  virtual void PlayAnimatedEffect(const std::shared_ptr<Common::VisualEffectDefinition>& effect,
                                  Platform::Vec3 position) = 0;
  virtual void DarkenEnvironment() = 0;
};

}  // namespace Orrindel::Client
