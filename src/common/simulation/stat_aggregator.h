// All stat modifiers of one character, combined per stat with the tuning's rule and cached until the modifiers
// change: value = (DefaultValue + fixed amounts) x clamp(DefaultMultiplier + multipliers). Multipliers add up;
// they do not multiply each other. The character owns its aggregator; the modifiers are shared with their sources.
#pragma once

#include <bitset>
#include <optional>
#include <tuple>

#include "base/ordered_map.h"
#include "common/foundation/range.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {

// The tuning's rule for one stat (sheet "Stat Rules", keyed by stat names). Without a rule a stat starts at 0
// with multiplier 1.
class StatAggregatorRule {
 public:
  std::optional<Range<double>> MultiplierLimit;
  double DefaultMultiplier = 0;
  double DefaultValue = 0;

  static constexpr auto Fields() {
    using T = StatAggregatorRule;
    return std::tuple{Field{"MultiplierLimit", &T::MultiplierLimit}, Field{"DefaultMultiplier", &T::DefaultMultiplier},
                      Field{"DefaultValue", &T::DefaultValue}};
  }
};

class StatAggregator {
 public:
  // The cached value; computed on a miss.
  double Get(Stat stat) const;
  void Calculate(Stat stat) const;

  // Appends each modifier to its stat's list, then empties the whole cache.
  template <class M>
  void Add(const std::vector<std::shared_ptr<M>>& modifiers) {
    for (const auto& modifier : modifiers) Add(std::shared_ptr<const IStatModifier>(modifier));
    ClearCache();
  }
  // Removes, for each modifier, the first equal one of its stat; then empties the whole cache.
  template <class M>
  void Remove(const std::vector<std::shared_ptr<M>>& modifiers) {
    for (const auto& modifier : modifiers) RemoveOne(*modifier);
    ClearCache();
  }
  // The single step of the list form: the cache is left alone.
  void Add(std::shared_ptr<const IStatModifier> modifier);

  StatModifierList GetStatModifiers() const;

  // Seconds between basic attacks; 0 without attack speed.
  double AttackRate() const;
  // Damage per second of basic attacks with criticals counted.
  double AttackRating() const;

 private:
  void RemoveOne(const IStatModifier& modifier);
  void ClearCache() const { cached.reset(); }

  OrderedMap<Stat, StatModifierList> statModifiers;
  // The cache of computed values, by the stat's number.
  mutable std::array<double, 256> statValues{};
  mutable std::bitset<256> cached;
};

}  // namespace Orrindel::Common
