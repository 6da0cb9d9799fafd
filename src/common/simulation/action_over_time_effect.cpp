/*
 * Counts down an interval for poison and regeneration and applies one tick to the holder when it
 * runs out. The shared Update owns the timing and calls the derived ExecuteAction, which turns
 * Potency into damage or health. Each kind also ends early under its own status condition on the
 * holder, on top of the expiry of the base effect.
 */
#include "common/simulation/action_over_time_effect.h"

#include "base/numbers.h"
#include "common/data/animation_definition.h"
#include "common/foundation/json_utils.h"
#include "common/simulation/attack_info.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

Json ActionOverTimeData::ToJson() const {
  Json json = Json::MakeObject();
  json.Set("Duration", Duration);
  json.Set("Interval", Interval);
  json.Set("Potency", Potency);
  return json;
}

std::shared_ptr<ActionOverTimeData> ActionOverTimeData::FromJson(const Json& json) {
  if (json.IsNull()) return nullptr;
  auto data = std::make_shared<ActionOverTimeData>();
  data->Duration = JsonUtils::ToDouble(json, "Duration");
  data->Interval = JsonUtils::ToDouble(json, "Interval");
  data->Potency = JsonUtils::ToDouble(json, "Potency");
  return data;
}

ActionOverTimeEffect::ActionOverTimeEffect(EffectType type, const ActionOverTimeData& data)
    : EffectBase(type, data.Duration, nullptr), Potency(data.Potency), Interval(data.Interval) {}

void ActionOverTimeEffect::Update(double dt) {
  EffectBase::Update(dt);
  // With Interval 2 and updates of 0.5, the count goes to -0.5 and ticks, becomes 1.5, then
  // reaches 0 three updates later and ticks again.
  IntervalRemaining -= dt;
  if (IntervalRemaining > 0) return;
  std::shared_ptr<Character> holder = Holder();
  // A fainted holder misses this tick for good, because the interval is added back either way.
  if (holder && !holder->CheckStatusCondition(StatusCondition::Faint)) ExecuteAction();
  IntervalRemaining += Interval;
}

Json ActionOverTimeEffect::ToJson() const { return Orrindel::ToJson(*this); }
void ActionOverTimeEffect::ReadJson(const Json& json) { detail::ReadRecord(json, *this, {}); }

void DamageOverTimeEffect::ExecuteAction() {
  std::shared_ptr<Character> holder = Holder();
  if (!holder) return;
  DamageInfo info;
  info.Damage = SaturatingCast<int>(Potency);
  info.Result = AttackResult::Normal;
  info.IgnoresArmor = true;
  holder->ApplyDamage(info);
}

bool DamageOverTimeEffect::HasExpired() const {
  if (EffectBase::HasExpired()) return true;
  std::shared_ptr<Character> holder = Holder();
  // Without a holder only the base expiry can end the effect.
  return holder && holder->CheckStatusCondition(StatusCondition::Cleansed);
}

void HealOverTimeEffect::ExecuteAction() {
  if (std::shared_ptr<Character> holder = Holder()) holder->ApplyHealth(SaturatingCast<int>(Potency));
}

bool HealOverTimeEffect::HasExpired() const {
  if (EffectBase::HasExpired()) return true;
  std::shared_ptr<Character> holder = Holder();
  return holder && holder->CheckStatusCondition(StatusCondition::Corrupted);
}

}  // namespace Orrindel::Common
