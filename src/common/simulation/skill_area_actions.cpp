/*
 * Carries skill areas between peers as numbered operation data. An action starts either from a
 * live area, ready to be serialized, or from the dungeon alone, to be filled by Deserialize. For
 * actions on an existing area, Validate then turns the received ids into objects, and Execute
 * relies on having them. A spawn differs in that Deserialize builds the area itself.
 */
#include "common/simulation/skill_area_actions.h"

#include "base/error.h"
#include "common/data/skill_area_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_area.h"
#include "common/simulation/skill_info.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

// The area stays null until Validate finds it by the id that Deserialize reads.
SkillAreaAction::SkillAreaAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(id, d) {}
SkillAreaAction::SkillAreaAction(DungeonOperationId id, const std::shared_ptr<SkillArea>& area)
    : SynchronizedAction(id, area->GetDungeon()), skillArea(area), areaId(area->Id) {}

OperationData SkillAreaAction::Serialize() const {
  OperationData data;
  data.SetInt(0, areaId);
  return data;
}

// Only the id is stored, since the area may not have been spawned here yet; the lookup is left to
// Validate.
void SkillAreaAction::Deserialize(const OperationData& data) { areaId = data.GetInt(0); }

SynchronizedAction::ValidationStatus SkillAreaAction::Validate() {
  const auto& areas = Dungeon()->SkillAreas;
  if (!skillArea) {
    // An unknown id means that the spawn may still be on its way, so the action waits. A known id
    // with no area behind it belongs to one already removed, and waiting would not bring it back.
    if (!areas.IsIdKnown(areaId)) return ValidationStatus::Wait;
    skillArea = areas.Get(areaId);
    if (!skillArea) return ValidationStatus::Dismiss;
  }
  // This also covers an action made from a live area, which skips the lookup above: the area may
  // have left the dungeon since.
  return areas.ContainsId(skillArea->Id) ? ValidationStatus::Execute : ValidationStatus::Dismiss;
}

SkillAreaDespawn::SkillAreaDespawn(const std::shared_ptr<Common::Dungeon>& d)
    : SkillAreaAction(O::SkillAreaDespawn, d) {}
SkillAreaDespawn::SkillAreaDespawn(const std::shared_ptr<SkillArea>& area)
    : SkillAreaAction(O::SkillAreaDespawn, area) {}
void SkillAreaDespawn::Execute() { Dungeon()->RemoveSkillArea(skillArea); }

SkillAreaSkillAction::SkillAreaSkillAction(const std::shared_ptr<Common::Dungeon>& d)
    : SkillAreaAction(O::SkillAreaSkill, d) {}

SkillAreaSkillAction::SkillAreaSkillAction(const std::shared_ptr<SkillArea>& area,
                                           std::vector<std::shared_ptr<Character>> targets,
                                           std::shared_ptr<Common::SkillInfo> info)
    : SkillAreaAction(O::SkillAreaSkill, area), Targets(std::move(targets)), SkillInfo(std::move(info)) {
  // The ids are read from the member because the parameter of nearly the same name has been moved
  // from by now.
  for (const auto& target : Targets) targetIds.push_back(target->Id);
}

OperationData SkillAreaSkillAction::Serialize() const {
  OperationData data = SkillAreaAction::Serialize();
  data.SetInts(1, targetIds);
  data.SetString(2, SkillInfo->ToJson().Dump());
  return data;
}

// Everything is read and checked in locals before a member is assigned, so malformed data throws
// and leaves the action as it was. Calling the base version first would already have changed
// areaId.
void SkillAreaSkillAction::Deserialize(const OperationData& data) {
  int id = data.GetInt(0);
  auto ids = data.GetInts(1);
  auto info = Common::SkillInfo::FromJson(Json::Parse(data.GetText(2)));
  if (!info) throw FormatError("Operation data key 2 holds no skill info.");
  areaId = id;
  targetIds = std::move(ids);
  SkillInfo = std::move(info);
}

SynchronizedAction::ValidationStatus SkillAreaSkillAction::Validate() {
  // The base check comes first because it finds the area that Execute passes on as the actor.
  // While it answers Wait, no target is looked up.
  auto status = SkillAreaAction::Validate();
  if (status != ValidationStatus::Execute) return status;
  const auto& characters = Dungeon()->Characters;
  for (int id : targetIds)
    if (auto target = characters.Get(id)) Targets.push_back(target);
  return Targets.empty() ? ValidationStatus::Dismiss : ValidationStatus::Execute;
}

void SkillAreaSkillAction::Execute() { Links::ExecuteSkillInfo(*SkillInfo, skillArea, Targets); }

SkillAreaSpawn::SkillAreaSpawn(const std::shared_ptr<Common::Dungeon>& d) : SynchronizedAction(O::SkillAreaSpawn, d) {}
SkillAreaSpawn::SkillAreaSpawn(const std::shared_ptr<SkillArea>& area)
    : SynchronizedAction(O::SkillAreaSpawn, area->GetDungeon()), skillArea(area) {}

// The keys follow the numbers in Parameters and must agree with Deserialize. The definition
// travels as its id alone, so the receiver looks it up in its own tuning.
OperationData SkillAreaSpawn::Serialize() const {
  OperationData data;
  data.SetInt(0, skillArea->Id);
  data.SetInt(1, skillArea->OwnerId);
  data.SetString(2, skillArea->Definition->Id);
  data.SetDouble(3, skillArea->Position.X);
  data.SetDouble(4, skillArea->Position.Y);
  data.SetInt(5, skillArea->FactionId);
  data.SetDouble(6, skillArea->Power);
  return data;
}

// The finished area is assigned last, so a failed read leaves skillArea untouched. OwnerId is not
// a constructor argument and has to be set separately.
void SkillAreaSpawn::Deserialize(const OperationData& data) {
  int id = data.GetInt(0);
  auto def = Tuning::GetDefById(Tuning::Current()->SkillAreas, data.GetString(2));
  Vector position(data.GetDouble(3), data.GetDouble(4));
  int faction = data.GetInt(5);
  double power = data.GetDouble(6);
  int owner = data.GetInt(1);
  auto area = std::make_shared<SkillArea>(id, Dungeon(), std::move(def), position, faction, power);
  area->OwnerId = owner;
  skillArea = std::move(area);
}

// There is no Wait here: a spawn depends on no earlier operation, and the owner's id is not looked
// up.
SynchronizedAction::ValidationStatus SkillAreaSpawn::Validate() {
  return Dungeon()->SkillAreas.ContainsId(skillArea->Id) ? ValidationStatus::Dismiss : ValidationStatus::Execute;
}

void SkillAreaSpawn::Execute() { Dungeon()->AddSkillArea(skillArea); }

}  // namespace Orrindel::Common
