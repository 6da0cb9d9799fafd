// One executor per kind of effect a skill step can have. GenerateOutcome runs on the acting side while it rolls
// a step (all chance lives there) and its result travels in the step's SkillOutcome; GenerateAction runs on every
// side when the step executes and returns the callback that applies the rolled result at impact.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/simulation/vector.h"

namespace Orrindel::Common {

class ActionOverTimeData;
class AttackInfo;
class Character;
class CharacterDefinition;
class DungeonEntity;
class HealOutcome;
class SkillAreaOutcome;
class SkillAreaDefinition;
class SkillInfo;
class StatusOutcome;

using SkillCallback = std::function<void()>;
using StatusOutcomeList = std::vector<std::shared_ptr<StatusOutcome>>;

// The argument of the dungeon event "request_summon_spawn".
class SummonParameters {
 public:
  std::shared_ptr<CharacterDefinition> Definition;
  Vector Position;
  double Lifespan = 0;  // seconds
};

// The argument of the dungeon event "request_skillarea_spawn".
class SkillAreaSpawnParameters {
 public:
  std::shared_ptr<SkillAreaDefinition> Definition;
  Vector Position;
  double Duration = 0;  // seconds
  double Power = 0;     // potency multiplier of the area's own skills
};

struct ExecuteDamageSkill {
  // With a caster, its rolled attack; without one (a skill area), a plain hit that ignores armour when arcane.
  static std::shared_ptr<AttackInfo> GenerateOutcome(const SkillInfo& info, const std::shared_ptr<Character>& caster,
                                                     const std::shared_ptr<Character>& target);
  static SkillCallback GenerateAction(std::shared_ptr<AttackInfo> outcome, std::shared_ptr<DungeonEntity> actor,
                                      std::shared_ptr<Character> target);
};

struct ExecuteHealSkill {
  static std::shared_ptr<HealOutcome> GenerateOutcome(const SkillInfo& info, const std::shared_ptr<Character>& target);
  static SkillCallback GenerateAction(std::shared_ptr<HealOutcome> outcome, std::shared_ptr<Character> target);
};

struct ExecutePoisonSkill {
  static std::shared_ptr<ActionOverTimeData> GenerateOutcome(const SkillInfo& info,
                                                             const std::shared_ptr<Character>& target);
  static SkillCallback GenerateAction(std::shared_ptr<ActionOverTimeData> outcome, std::shared_ptr<Character> target);
};

struct ExecuteRegenSkill {
  static std::shared_ptr<ActionOverTimeData> GenerateOutcome(const SkillInfo& info,
                                                             const std::shared_ptr<Character>& target);
  static SkillCallback GenerateAction(std::shared_ptr<ActionOverTimeData> outcome, std::shared_ptr<Character> target);
};

struct ExecuteStatusEffectSkill {
  // Each of the step's statuses that passes the target's resistance, in order; possibly empty.
  static StatusOutcomeList GenerateOutcome(const SkillInfo& info, const std::shared_ptr<Character>& target);
  static SkillCallback GenerateAction(StatusOutcomeList outcomes, std::shared_ptr<Character> target);
};

struct ExecuteSkillAreaSkill {
  // Null unless the acting entity is a character.
  static std::shared_ptr<SkillAreaOutcome> GenerateOutcome(const SkillInfo& info,
                                                           const std::shared_ptr<DungeonEntity>& actor,
                                                           Vector location);
  static SkillCallback GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<SkillAreaOutcome> outcome,
                                      std::shared_ptr<DungeonEntity> actor);
};

struct ExecuteSummonSkill {
  static SkillCallback GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                      Vector location);
};

struct ExecuteThreatSkill {
  static SkillCallback GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                      std::shared_ptr<Character> target);
};

// Shows where the step will land for as long as its cast lasts.
struct ExecuteWarningSkill {
  static SkillCallback GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<DungeonEntity> actor,
                                      Vector location);
};

struct ExecuteReviveSkill {
  static SkillCallback GenerateAction(std::shared_ptr<SkillInfo> info, std::shared_ptr<Character> target);
};

}  // namespace Orrindel::Common
