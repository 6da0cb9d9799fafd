// Damage over time (poison) and healing over time (regeneration): an effect that acts on its holder once per
// interval while it lasts, the first time in the first update after it was added. ActionOverTimeData is the
// rolled result of such a skill step; it travels inside the skill operation and the effect is made from it.
#pragma once

#include <memory>
#include <tuple>

#include "common/simulation/effect_base.h"

namespace Orrindel::Common {

class ActionOverTimeData {
 public:
  double Duration = 0;  // seconds the effect lasts
  double Interval = 0;  // seconds between ticks
  double Potency = 0;   // amount of one tick

  Json ToJson() const;
  // Null for a JSON null; each of the three members is required.
  static std::shared_ptr<ActionOverTimeData> FromJson(const Json& json);
};

class ActionOverTimeEffect : public EffectBase {
 public:
  double Potency = 0;
  double IntervalRemaining = 0;  // seconds until the next tick; 0 or less: a tick is due
  double Interval = 0;

  explicit ActionOverTimeEffect(EffectType type) : EffectBase(type) {}
  ActionOverTimeEffect(EffectType type, const ActionOverTimeData& data);

  // At most one tick per update; what the frame had beyond the tick stays in IntervalRemaining.
  void Update(double dt) override;
  virtual void ExecuteAction() = 0;

  Json ToJson() const override;
  void ReadJson(const Json& json) override;

  static constexpr auto Fields() {
    using T = ActionOverTimeEffect;
    return std::tuple_cat(EffectBase::Fields(),
                          std::tuple{Field{"Potency", &T::Potency}, Field{"IntervalRemaining", &T::IntervalRemaining},
                                     Field{"Interval", &T::Interval}});
  }
};

class DamageOverTimeEffect : public ActionOverTimeEffect {
 public:
  DamageOverTimeEffect() : ActionOverTimeEffect(EffectType::Poison) {}
  explicit DamageOverTimeEffect(const ActionOverTimeData& data) : ActionOverTimeEffect(EffectType::Poison, data) {}
  void ExecuteAction() override;
  bool HasExpired() const override;
};

class HealOverTimeEffect : public ActionOverTimeEffect {
 public:
  HealOverTimeEffect() : ActionOverTimeEffect(EffectType::Regen) {}
  explicit HealOverTimeEffect(const ActionOverTimeData& data) : ActionOverTimeEffect(EffectType::Regen, data) {}
  void ExecuteAction() override;
  bool HasExpired() const override;
};

}  // namespace Orrindel::Common
