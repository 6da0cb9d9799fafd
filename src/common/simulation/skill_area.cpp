/*
 * Holds an area's state and answers who is inside it and whom it threatens, measuring from its
 * position and the radius in its definition.
 */
#include "common/simulation/skill_area.h"

#include "common/data/skill_area_definition.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

SkillArea::SkillArea(int id, const std::shared_ptr<Common::Dungeon>& dungeon, std::shared_ptr<SkillAreaDefinition> def,
                     Vector position, int factionId, double power)
    : DungeonEntity(id, dungeon), Definition(std::move(def)), Power(power) {
  Position = position;
  FactionId = factionId;
}

double SkillArea::Footprint() const { return Definition->Radius.ValueForLevel(1); }

bool SkillArea::IsDangerous(const Character& c) const {
  return FactionId != c.FactionId && Definition->TargetType == TargetType::Enemy;
}

// The edge counts as inside: with a radius of 3 and a character's footprint of 0.5, a distance of
// exactly 3.5 still touches.
bool SkillArea::ContainsCharacter(const Character& c) const {
  return (c.Position - Position).GroundMagnitude() <= Footprint() + c.Footprint();
}

}  // namespace Orrindel::Common
