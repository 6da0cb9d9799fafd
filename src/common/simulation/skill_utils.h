// Turns one use of a skill into the simulation's events. The acting side walks the skill's chain step by step
// (chance, retargeting, blocking delays), picks each step's targets, rolls every outcome once into a SkillInfo
// and sends the step as a CharacterSkillAction; executing that action, on every side alike, schedules each
// target's effects for the moment of impact. Skill areas use the same machinery for their own skills.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/simulation/vector.h"

namespace Orrindel::Common {

class Character;
class CharacterSkillAction;
class DungeonEntity;
class SkillActionDefinition;
class SkillArea;
class SkillAreaSkillAction;
class SkillDefinition;
class SkillInfo;
class SkillOutcome;

class SkillUtils {
 public:
  using CharacterList = std::vector<std::shared_ptr<Character>>;
  using Callback = std::function<void()>;

  // A character's use: starts the skill's cooldowns, then its first step on the target.
  static void ExecuteSkill(const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<Character>& owner,
                           const std::shared_ptr<Character>& target);
  static void ExecuteSkill(const std::shared_ptr<SkillDefinition>& skill, const std::shared_ptr<SkillArea>& area,
                           const CharacterList& targets);
  // Runs step `index` and arranges the next one.
  static void ExecuteSkillAction(const std::shared_ptr<SkillDefinition>& skill, size_t index,
                                 const std::shared_ptr<Character>& owner, std::shared_ptr<Character> target,
                                 Vector lastTargetLocation);
  // An area's: every step from `index` on, at once, on the same targets; no blocking and no retargeting.
  static void ExecuteSkillAction(const std::shared_ptr<SkillDefinition>& skill, size_t index,
                                 const std::shared_ptr<SkillArea>& area, const CharacterList& targets);

  static std::shared_ptr<CharacterSkillAction> CreateSkillAction(const std::shared_ptr<SkillDefinition>& skill,
                                                                 const std::shared_ptr<SkillActionDefinition>& action,
                                                                 const std::shared_ptr<Character>& owner,
                                                                 const std::shared_ptr<Character>& target,
                                                                 Vector lastTargetLocation);
  static std::shared_ptr<SkillAreaSkillAction> CreateSkillAction(const std::shared_ptr<SkillDefinition>& skill,
                                                                 const std::shared_ptr<SkillActionDefinition>& action,
                                                                 const std::shared_ptr<SkillArea>& area,
                                                                 const CharacterList& targets);

  static void PopulateOutcome(SkillInfo& info, const std::shared_ptr<DungeonEntity>& actor,
                              const CharacterList& targets, Vector location);
  // The rolls of one target, in a fixed order: resistance, area, then the step's kind, then its statuses.
  static std::shared_ptr<SkillOutcome> GetOutcome(const SkillInfo& info, const std::shared_ptr<DungeonEntity>& actor,
                                                  const std::shared_ptr<Character>& target, Vector location);

  // Schedules the impacts on every target, each after its own delay to impact.
  static Callback GetExecution(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                               CharacterList targets, Vector location);
  // One target's effects in order; null when its outcome is missing or gives nothing to do.
  static Callback GetExecution(const std::shared_ptr<SkillInfo>& info, const std::shared_ptr<DungeonEntity>& actor,
                               const std::shared_ptr<Character>& target);
};

}  // namespace Orrindel::Common
