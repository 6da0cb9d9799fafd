// A perk of the tuning's "Perks" sheet: a conditional bonus of a character, an item or a passive skill. While
// its requirements hold it adds its stat multipliers and statuses to its owner, and when its trigger happens it
// may fire a skill. Whether a perk is active is the character's business.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/enum.h"
#include "base/fields.h"
#include "common/foundation/range.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {

class SkillDefinition;
class StatusEffectDefinition;

// The event on which an active perk offers its skill.
enum class PerkCondition : int {
  Always = 0,       // no event: the perk only gives its stats and statuses
  Attack = 1,       // the owner's damage lands as Normal or Critical
  Counter = 2,      // the owner is attacked and not missed; a fired counter skill makes the attack Countered
  Critical = 3,     // the owner's damage lands as Critical
  Kill = 4,         // the owner's target dies
  Skill = 5,        // the owner uses a skill
  SkillImpact = 6,  // a skill of the owner hits
  Hurt = 7,         // the owner takes damage
};

constexpr auto EnumEntries(PerkCondition) {
  using P = PerkCondition;
  return std::array{
      EnumEntry{P::Always, "Always"},           EnumEntry{P::Attack, "Attack"}, EnumEntry{P::Counter, "Counter"},
      EnumEntry{P::Critical, "Critical"},       EnumEntry{P::Kill, "Kill"},     EnumEntry{P::Skill, "Skill"},
      EnumEntry{P::SkillImpact, "SkillImpact"}, EnumEntry{P::Hurt, "Hurt"}};
}

class PerkDefinition {
 public:
  using StatusList = std::vector<std::shared_ptr<StatusEffectDefinition>>;

  std::string Id;
  std::string Name;
  std::string Icon;
  PerkCondition Condition = PerkCondition::Always;
  // The owner's health as a fraction of its maximum must lie in it, ends included; absent: no requirement.
  std::optional<Range<double>> HealthRequirement;
  std::vector<std::string> TagRequirements;           // tags the owner must have
  std::vector<std::string> AggressorTagRequirements;  // tags the current aggressor must have
  std::vector<std::string> TargetTagRequirements;     // tags the current target must have
  std::optional<std::string> SkillId;                 // the skill the trigger fires
  // Chance from 0 to 1: the skill fires when a uniform draw in [0, 1) is at most this.
  double SkillChance = 0;
  std::vector<std::shared_ptr<StatMultiplier>> Stats;  // added to the owner while the perk is active

  const std::string& Description() const { return description; }
  void SetDescription(std::string_view text);

  const std::optional<std::vector<std::string>>& StatusEffectIds() const { return statusEffectIds; }
  // The statuses the perk applies while active, resolved on the first call and kept; null without
  // "statusEffects". An id that is not a status throws the sheet's key-not-found error, on every call.
  std::shared_ptr<const StatusList> StatusEffects() const;
  // Quiet lookup of SkillId in "Skills". Not kept, so that a skill and its perks hold no cycle.
  std::shared_ptr<SkillDefinition> Skill() const;

  static constexpr auto Fields() {
    using T = PerkDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Icon", &T::Icon},
                      Field{"Condition", &T::Condition},
                      Field{"HealthRequirement", &T::HealthRequirement},
                      Field{"TagRequirements", &T::TagRequirements},
                      Field{"AggressorTagRequirements", &T::AggressorTagRequirements},
                      Field{"TargetTagRequirements", &T::TargetTagRequirements},
                      Field{"SkillId", &T::SkillId},
                      Field{"SkillChance", &T::SkillChance},
                      Field{"Stats", &T::Stats},
                      Property{"Description", &T::Description, &T::SetDescription},
                      Field{"statusEffects", &T::statusEffectIds}};
  }

 private:
  std::string description;
  std::optional<std::vector<std::string>> statusEffectIds;
  mutable std::shared_ptr<const StatusList> statusEffects;  // complete lists only
};

}  // namespace Orrindel::Common
