// The numbers that make one character stronger than another, and the modifiers that feed them: fixed amounts
// from base stats and items, multipliers from perks and status effects. Modifiers are shared, immutable objects;
// the aggregator that holds them compares them by value when it removes one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "base/enum.h"
#include "base/fields.h"

namespace Orrindel::Common {

enum class Stat : uint8_t {
  None = 0,
  Damage = 1,
  Arcane = 2,
  Health = 3,
  AttackSpeed = 4,        // seconds between basic attacks = 100 / AttackSpeed
  MoveSpeed = 5,          // world units per second in battle = MoveSpeed / 100
  CriticalHitChance = 6,  // percent, 0 to 100
  ActiveCooldown = 7,     // cooldowns run 1 / (1 - min(value, 0.99)) times as fast
  SkillDurationMultiplier = 8,
  DamageMultiplier = 9,  // of the damage taken
  HealMultiplier = 10,   // of the healing received
  BlockChance = 11,      // fraction, 0 to 1
  DamageReflectPercentage = 12,
  LifeLeechPercentage = 13,
  SkillResetChance = 14,
  SkillResistance = 15,  // 1 or more: immune
  HealthRegen = 16,      // fraction of the maximum health per second
};

constexpr auto EnumEntries(Stat) {
  return std::array{EnumEntry{Stat::None, "None"},
                    EnumEntry{Stat::Damage, "Damage"},
                    EnumEntry{Stat::Arcane, "Arcane"},
                    EnumEntry{Stat::Health, "Health"},
                    EnumEntry{Stat::AttackSpeed, "AttackSpeed"},
                    EnumEntry{Stat::MoveSpeed, "MoveSpeed"},
                    EnumEntry{Stat::CriticalHitChance, "CriticalHitChance"},
                    EnumEntry{Stat::ActiveCooldown, "ActiveCooldown"},
                    EnumEntry{Stat::SkillDurationMultiplier, "SkillDurationMultiplier"},
                    EnumEntry{Stat::DamageMultiplier, "DamageMultiplier"},
                    EnumEntry{Stat::HealMultiplier, "HealMultiplier"},
                    EnumEntry{Stat::BlockChance, "BlockChance"},
                    EnumEntry{Stat::DamageReflectPercentage, "DamageReflectPercentage"},
                    EnumEntry{Stat::LifeLeechPercentage, "LifeLeechPercentage"},
                    EnumEntry{Stat::SkillResetChance, "SkillResetChance"},
                    EnumEntry{Stat::SkillResistance, "SkillResistance"},
                    EnumEntry{Stat::HealthRegen, "HealthRegen"}};
}

// One modifier of one stat. Equal by value: same stat, equal value, same kind.
class IStatModifier {
 public:
  virtual ~IStatModifier() = default;
  virtual Common::Stat Stat() const = 0;
  virtual double Value() const = 0;
  virtual bool IsFixed() const = 0;

  friend bool operator==(const IStatModifier& a, const IStatModifier& b) {
    return a.Stat() == b.Stat() && a.Value() == b.Value() && a.IsFixed() == b.IsFixed();
  }
};

using StatModifierList = std::vector<std::shared_ptr<const IStatModifier>>;

// A fixed amount added to a stat: base stats by level, items.
class StatFixed : public IStatModifier {
 public:
  StatFixed() = default;
  StatFixed(Common::Stat s, double v) : stat(s), value(v) {}
  Common::Stat Stat() const override { return stat; }
  double Value() const override { return value; }
  bool IsFixed() const override { return true; }

  Common::Stat stat = Common::Stat::None;
  double value = 0;

  static constexpr auto Fields() {
    using T = StatFixed;
    return std::tuple{Field{"stat", &T::stat}, Field{"value", &T::value}};
  }
};

// An amount added to a stat's multiplier (0.1 for +10%): perks, status effects.
class StatMultiplier : public IStatModifier {
 public:
  StatMultiplier() = default;
  StatMultiplier(Common::Stat s, double v) : stat(s), value(v) {}
  Common::Stat Stat() const override { return stat; }
  double Value() const override { return value; }
  bool IsFixed() const override { return false; }

  Common::Stat stat = Common::Stat::None;
  double value = 0;

  static constexpr auto Fields() {
    using T = StatMultiplier;
    return std::tuple{Field{"stat", &T::stat}, Field{"value", &T::value}};
  }
};

// A stat with a value; kept for the data it describes, not used by the simulation.
struct CharacterStat {
  Common::Stat Stat = Common::Stat::None;
  double Value = 0;

  static constexpr auto Fields() {
    using T = CharacterStat;
    return std::tuple{Field{"Stat", &T::Stat}, Field{"Value", &T::Value}};
  }
};

}  // namespace Orrindel::Common
