// A status of the tuning's "Status Effects" sheet: a named bundle of conditions, stat multipliers and tags that
// a character carries while some source holds it (stunned, silenced, armoured, polymorphed). Statuses are the
// same when their ids are: a row of a newer tuning document counts as the status an older row put on.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/data/animation_definition.h"
#include "common/data/status_condition.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {

class Character;

class StatusEffectDefinition {
 public:
  std::string Id;
  std::vector<StatusCondition> Conditions;             // put on the holder; a condition listed twice counts twice
  std::vector<std::shared_ptr<StatMultiplier>> Stats;  // added to the holder's stats
  std::vector<std::string> Tags;                       // added to the holder
  // Shown on the holder while a timed status of this definition lasts; stored whole in the row.
  std::shared_ptr<VisualEffectDefinition> OverlayEffectAnimation;
  // A timed status of this definition ends as soon as its holder has this condition; None: never.
  StatusCondition CounterCondition = StatusCondition::None;

  // Puts the bundle on a character: its stats, then each condition in order, then its tags. The character calls
  // it when the status's count goes from 0 to 1, and Remove, which takes them off in the same order, when the
  // count returns to 0.
  void Apply(Character& character) const;
  void Remove(Character& character) const;

  bool operator==(const StatusEffectDefinition& other) const { return Id == other.Id; }

  static constexpr auto Fields() {
    using T = StatusEffectDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Conditions", &T::Conditions},
                      Field{"Stats", &T::Stats},
                      Field{"Tags", &T::Tags},
                      Field{"OverlayEffectAnimation", &T::OverlayEffectAnimation},
                      Field{"CounterCondition", &T::CounterCondition}};
  }
};

// Equality of possibly absent statuses: both absent, or both present with the same id.
inline bool SameStatus(const StatusEffectDefinition* a, const StatusEffectDefinition* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return *a == *b;
}

// Hashing and equality by id, for tables keyed by status.
struct StatusEffectDefinitionHash {
  size_t operator()(const std::shared_ptr<const StatusEffectDefinition>& status) const {
    return status ? std::hash<std::string>{}(status->Id) : 0;
  }
};
struct StatusEffectDefinitionEqual {
  bool operator()(const std::shared_ptr<const StatusEffectDefinition>& a,
                  const std::shared_ptr<const StatusEffectDefinition>& b) const {
    return SameStatus(a.get(), b.get());
  }
};

}  // namespace Orrindel::Common
