// One executed step of a skill, as the acting side rolled it: the skill and step by id, the caster's multipliers
// and the pre-rolled outcome on each target, keyed by the target's entity id. It travels as JSON text inside the
// skill operation, so that every peer applies the same hits, heals, effects and spawns.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "common/simulation/attack_info.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class ActionOverTimeData;
class SkillActionDefinition;
class SkillAreaOutcome;
class SkillDefinition;
class StatusEffectDefinition;

class StatusOutcome {
 public:
  std::optional<std::string> DefinitionId;
  double Duration = 0;                           // seconds; 0 for a counted status
  std::optional<std::string> StatusExpireEvent;  // the holder's event that ends it, or none
  int StatusEventCount = 0;

  StatusOutcome() = default;
  StatusOutcome(std::shared_ptr<StatusEffectDefinition> def, double duration);
  StatusOutcome(std::shared_ptr<StatusEffectDefinition> def, std::string expireEvent, int count);

  // Resolved from DefinitionId on first read and kept; null for a null id. An unknown id throws the tuning's
  // lookup failure.
  std::shared_ptr<StatusEffectDefinition> Definition() const;

  Json ToJson() const;
  static std::shared_ptr<StatusOutcome> FromJson(const Json& json);

 private:
  mutable std::shared_ptr<StatusEffectDefinition> definition;
};

class HealOutcome {
 public:
  int Amount = 0;
  Json ToJson() const;
  static std::shared_ptr<HealOutcome> FromJson(const Json& json);
};

class SkillOutcome {
 public:
  Vector Location;  // the target's position when rolled, else where the step was aimed
  std::shared_ptr<AttackInfo> DamageOutcome;
  std::shared_ptr<Common::HealOutcome> HealOutcome;
  std::shared_ptr<ActionOverTimeData> PoisonOutcome;
  std::shared_ptr<ActionOverTimeData> RegenOutcome;
  // Null when the step has no statuses; empty when every one was resisted.
  std::optional<std::vector<std::shared_ptr<Common::StatusOutcome>>> StatusOutcome;
  std::shared_ptr<SkillAreaOutcome> AreaOutcome;
  SkillResistanceOutcome ResistOutcome = SkillResistanceOutcome::None;

  Json ToJson() const;
  static std::shared_ptr<SkillOutcome> FromJson(const Json& json);
};

class SkillInfo : public std::enable_shared_from_this<SkillInfo> {
 public:
  std::optional<std::string> SkillId;
  std::optional<std::string> ActionId;
  double PotencyMultiplier = 1;
  double DurationMultiplier = 1;
  std::map<int, std::shared_ptr<SkillOutcome>> SkillOutcomes;  // by target entity id

  SkillInfo() = default;
  // The acting side's: keeps both definitions, so nothing is looked up later. A null action throws.
  SkillInfo(std::shared_ptr<SkillDefinition> skill, std::shared_ptr<SkillActionDefinition> action,
            double potencyMultiplier, double durationMultiplier);

  // Resolved by id in the current tuning on first read and kept (throwing lookups); null for a null id.
  std::shared_ptr<SkillDefinition> Skill() const;
  std::shared_ptr<SkillActionDefinition> Action() const;
  // The step's own amounts, unmultiplied.
  double Potency() const;
  double PeriodicPotency() const;
  double Duration() const;

  // Compact, members in table order, enumerations as numbers, nulls written.
  Json ToJson() const;
  static std::shared_ptr<SkillInfo> FromJson(const Json& json);

 private:
  mutable std::shared_ptr<SkillDefinition> skill;
  mutable std::shared_ptr<SkillActionDefinition> action;
};

}  // namespace Orrindel::Common
