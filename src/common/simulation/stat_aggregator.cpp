/*
 * Combines a character's modifiers into stat values on demand. Get goes through Calculate, which
 * does the work only for a stat whose cache bit is clear, and the attack figures are built on Get.
 * The list forms of Add and Remove call the single steps here and empty the cache afterwards, so
 * until then a stat already computed keeps its old value.
 */
#include "common/simulation/stat_aggregator.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

namespace {
const StatAggregatorRule* FindRule(Stat stat) {
  const auto& tuning = Tuning::CurrentTuning();
  if (!tuning || !tuning->StatRules) return nullptr;
  const std::shared_ptr<StatAggregatorRule>* rule = tuning->StatRules->Find(stat);
  return rule ? rule->get() : nullptr;
}
}  // namespace

double StatAggregator::Get(Stat stat) const {
  Calculate(stat);
  return statValues[ToUnderlying(stat)];
}

void StatAggregator::Calculate(Stat stat) const {
  size_t slot = ToUnderlying(stat);
  if (cached[slot]) return;
  double base = 0;
  double multiplier = 1;
  const StatAggregatorRule* rule = FindRule(stat);
  if (rule) {
    base = rule->DefaultValue;
    multiplier = rule->DefaultMultiplier;
  }
  if (const StatModifierList* list = statModifiers.Find(stat)) {
    for (const auto& modifier : *list) {
      if (modifier->IsFixed())
        base += modifier->Value();
      else
        multiplier += modifier->Value();
    }
  }
  // The limit bounds the summed multiplier, not the result. From base 0 and multiplier 1, fixed
  // amounts 100 and 20 with multipliers 0.1 and 0.25 give 120 x 1.35 = 162; an upper limit of 1.2
  // makes it 144.
  if (rule && rule->MultiplierLimit) multiplier = rule->MultiplierLimit->Clamp(multiplier);
  statValues[slot] = base * multiplier;
  cached[slot] = true;
}

void StatAggregator::Add(std::shared_ptr<const IStatModifier> modifier) {
  // Read first, because the move below leaves the pointer null.
  Stat stat = modifier->Stat();
  if (StatModifierList* list = statModifiers.Find(stat))
    list->push_back(std::move(modifier));
  else
    statModifiers.Set(stat, StatModifierList{std::move(modifier)});
}

void StatAggregator::RemoveOne(const IStatModifier& modifier) {
  StatModifierList* list = statModifiers.Find(modifier.Stat());
  if (!list) return;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (**it == modifier) {
      list->erase(it);
      break;
    }
  }
  if (list->empty()) statModifiers.Erase(modifier.Stat());
}

StatModifierList StatAggregator::GetStatModifiers() const {
  StatModifierList all;
  for (const auto& [stat, list] : statModifiers) all.insert(all.end(), list.begin(), list.end());
  return all;
}

double StatAggregator::AttackRate() const {
  double speed = Get(Stat::AttackSpeed);
  return speed <= 0 ? 0 : 100 / speed;
}

double StatAggregator::AttackRating() const {
  double rate = AttackRate();
  if (rate <= 0) return 0;
  // Damage 50, critical chance 20 and a rate of 0.5 seconds give 50 x 1.2 / 0.5 = 120.
  return Get(Stat::Damage) * (1 + Get(Stat::CriticalHitChance) / 100) / rate;
}

}  // namespace Orrindel::Common
