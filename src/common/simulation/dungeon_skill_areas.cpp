// The dungeon's registry of skill areas.
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_area.h"

namespace Orrindel::Common {

std::shared_ptr<SkillArea> Dungeon::InstantiateSkillArea(std::shared_ptr<SkillAreaDefinition> def, Vector pos,
                                                         int ownerId, int faction, double power) {
  // Only builds the area; it is registered by AddSkillArea. The id counter moves on after
  // construction, so a constructor that throws uses up no id.
  auto area = std::make_shared<SkillArea>(nextEntityId, shared_from_this(), std::move(def), pos, faction, power);
  ++nextEntityId;
  area->OwnerId = ownerId;
  return area;
}

void Dungeon::AddSkillArea(const std::shared_ptr<SkillArea>& area) {
  // Goes first because it throws on an id already registered, before the area is scheduled for
  // updates or announced.
  SkillAreas.Add(area);
  area->SetRemoved(false);
  updateManager.AddUpdateable(area);
  OnSkillAreaAdded(area);
}

void Dungeon::RemoveSkillArea(const std::shared_ptr<SkillArea>& area) {
  // A second removal of the same area stops here, so OnSkillAreaRemoved is not called twice.
  if (!SkillAreas.ContainsId(area->Id)) return;
  SkillAreas.Remove(area);
  updateManager.RemoveUpdateable(area.get());
  RemoveBehavior(*area);
  ReleaseRemoved(area);
  OnSkillAreaRemoved(area);
}

}  // namespace Orrindel::Common
