// One step of a character's skill as a synchronized action: the acting character, the step's targets, the rolled
// SkillInfo and where the step was aimed. Executed alike on the acting side and on every peer, it plays the
// step and schedules each target's pre-rolled effects for the moment of impact.
#pragma once

#include <memory>
#include <vector>

#include "common/simulation/actions/character_action.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class SkillInfo;

class CharacterSkillAction : public CharacterAction {
 public:
  // Receiving side: targets and info come from the payload.
  explicit CharacterSkillAction(const std::shared_ptr<Common::Dungeon>& dungeon);
  CharacterSkillAction(const std::shared_ptr<Character>& character, std::vector<std::shared_ptr<Character>> targets,
                       std::shared_ptr<Common::SkillInfo> info, Vector location);

  // 0 actor id, 1 target ids, 2 the SkillInfo as JSON text, 3 and 4 the aimed location.
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // The character's rule; then the targets the dungeon still holds, in order.
  ValidationStatus Validate() override;
  void Execute() override;

  std::vector<std::shared_ptr<Character>> Targets;
  std::shared_ptr<Common::SkillInfo> SkillInfo;

 private:
  std::vector<int32_t> targetIds;
  Vector location = Vector::InvalidVector();  // invalid when the step was aimed at no point
};

}  // namespace Orrindel::Common
