// A lasting patch of ground left by a skill: an entity of the dungeon with a side, a power and a definition that
// says how large it is, whom it concerns and which skills it runs on those who enter, stay in and leave it. The
// dungeon owns it; its rules run only where a SkillAreaBehavior is attached (the authoritative side), and every
// other peer only mirrors it.
#pragma once

#include <memory>

#include "common/simulation/dungeon_entity.h"

namespace Orrindel::Common {

class SkillAreaDefinition;

class SkillArea : public DungeonEntity {
 public:
  SkillArea(int id, const std::shared_ptr<Common::Dungeon>& dungeon, std::shared_ptr<SkillAreaDefinition> def,
            Vector position, int factionId, double power);

  std::shared_ptr<SkillAreaDefinition> Definition;
  // The strength that the area's skills scale with.
  double Power = 0;

  // The definition's radius at level 1: areas do not grow with level.
  double Footprint() const override;
  // True for a character of another side when the definition targets exactly enemies.
  bool IsDangerous(const Character& c) const;
  // Whether the character's footprint touches the area, counting the vertical offset double.
  bool ContainsCharacter(const Character& c) const;
};

}  // namespace Orrindel::Common
