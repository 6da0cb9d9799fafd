/*
 * Puts a status's stats, conditions and tags on a character and takes them off again. Both
 * directions walk the same lists of the definition, so Remove undoes Apply only while those lists
 * stay unchanged in between. The Links functions just forward to the two methods.
 */
#include "common/data/status_effect_definition.h"

#include "common/simulation/character.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

void StatusEffectDefinition::Apply(Character& character) const {
  if (!Stats.empty()) character.GetStatAggregator().Add(Stats);
  for (StatusCondition condition : Conditions) character.AddStatusCondition(condition);
  if (!Tags.empty()) character.AddTags(Tags);
}

void StatusEffectDefinition::Remove(Character& character) const {
  if (!Stats.empty()) character.GetStatAggregator().Remove(Stats);
  // Runs once per listed entry, so a condition listed twice is released twice, matching the two
  // additions made by Apply.
  for (StatusCondition condition : Conditions) character.RemoveStatusCondition(condition);
  if (!Tags.empty()) character.RemoveTags(Tags);
}

void Links::ApplyStatus(const StatusEffectDefinition& status, Character& holder) { status.Apply(holder); }
void Links::RemoveStatus(const StatusEffectDefinition& status, Character& holder) { status.Remove(holder); }

}  // namespace Orrindel::Common
