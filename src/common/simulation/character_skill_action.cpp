/*
 * Carries one skill step between peers and plays it. The acting side builds it from live
 * characters, so the targets and their ids are filled together. A receiving side gets only ids
 * from Deserialize and turns them into characters in Validate, which therefore has to run before
 * Execute there. Execute makes the character play the step, then queues the step's effects with
 * the delay its definition gives.
 */
#include "common/simulation/character_skill_action.h"

#include "common/data/skill_action_definition.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_info.h"
#include "common/simulation/skill_utils.h"

namespace Orrindel::Common {

CharacterSkillAction::CharacterSkillAction(const std::shared_ptr<Common::Dungeon>& dungeon)
    : CharacterAction(DungeonOperationId::CharacterSkill, dungeon) {}

CharacterSkillAction::CharacterSkillAction(const std::shared_ptr<Character>& character,
                                           std::vector<std::shared_ptr<Character>> targets,
                                           std::shared_ptr<Common::SkillInfo> info, Vector aimed)
    : CharacterAction(DungeonOperationId::CharacterSkill, character),
      Targets(std::move(targets)),
      SkillInfo(std::move(info)),
      location(aimed) {
  for (const auto& target : Targets) targetIds.push_back(target->Id);
}

OperationData CharacterSkillAction::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  data.SetInts(1, targetIds);
  data.SetString(2, SkillInfo->ToJson().Dump());
  data.SetDouble(3, location.X);
  data.SetDouble(4, location.Y);
  return data;
}

void CharacterSkillAction::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  targetIds = data.GetInts(1);
  Json json = Json::Parse(data.GetText(2));
  if (!json.IsObject()) throw FormatError("The skill step of key 2 is not a JSON object.");
  SkillInfo = SkillInfo::FromJson(json);
  location = Vector(data.GetDouble(3), data.GetDouble(4));
}

// Targets that have left the dungeon are skipped without failing the step: ids 4, 7 and 9 with 7
// gone leave 4 and 9.
SynchronizedAction::ValidationStatus CharacterSkillAction::Validate() {
  ValidationStatus status = CharacterAction::Validate();
  if (status != ValidationStatus::Execute) return status;
  const auto& characters = Dungeon()->Characters;
  for (int id : targetIds)
    if (std::shared_ptr<Character> target = characters.Get(id); target && characters.ContainsId(id))
      Targets.push_back(target);
  return status;
}

void CharacterSkillAction::Execute() {
  std::shared_ptr<SkillActionDefinition> action = SkillInfo->Action();
  // A lone enemy target also becomes the character's current target; a step with several targets
  // leaves the current one as it is.
  if (HasFlag(action->TargetType, TargetType::Enemy) && Targets.size() == 1) character->SetTarget(Targets.front());
  character->UseSkillAction(Targets, *SkillInfo, location);
  // A step without targets has still been played, with its movement and recovery; there is just
  // nothing to queue.
  if (Targets.empty()) return;
  SkillUtils::Callback schedule = SkillUtils::GetExecution(SkillInfo, character, Targets, location);
  character->QueueAction(schedule, action->GetActionDelay(character.get()));
}

}  // namespace Orrindel::Common
