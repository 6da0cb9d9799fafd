// The calls by which the actions reach skill execution.
#include "common/simulation/character_skill_action.h"
#include "common/simulation/simulation_links.h"
#include "common/simulation/skill_info.h"
#include "common/simulation/skill_utils.h"

namespace Orrindel::Common::Links {

std::shared_ptr<SynchronizedAction> ReceivedCharacterSkill(const std::shared_ptr<Dungeon>& d) {
  return std::make_shared<CharacterSkillAction>(d);
}

void ExecuteSkillInfo(const SkillInfo& info, const std::shared_ptr<DungeonEntity>& actor,
                      const std::vector<std::shared_ptr<Character>>& targets) {
  // The impacts keep the info alive past this call: give them their own shared copy of its pointer.
  auto shared = std::const_pointer_cast<SkillInfo>(info.shared_from_this());
  SkillUtils::GetExecution(shared, actor, targets, Vector::InvalidVector())();
}

void ExecuteAreaSkill(const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<SkillArea>& area,
                      const std::vector<std::shared_ptr<Character>>& targets) {
  SkillUtils::ExecuteSkillAction(skill, 0, area, targets);
}

}  // namespace Orrindel::Common::Links
