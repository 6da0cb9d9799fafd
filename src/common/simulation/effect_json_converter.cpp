/*
 * Builds an effect in two steps: the numeric type picks the concrete class, then that object's own
 * virtual ReadJson fills it from the same JSON.
 */
#include "common/simulation/effect_json_converter.h"

#include <type_traits>

#include "base/error.h"
#include "common/simulation/action_over_time_effect.h"
#include "common/simulation/status_effect.h"

namespace Orrindel::Common {

std::shared_ptr<EffectBase> EffectJsonConverter::ReadJson(const Json& json) {
  if (!json.IsObject()) throw JsonError("An effect must be a JSON object.");
  const Json* type = json.Find("Type");
  if (!type || !type->IsInteger()) throw JsonError("An effect needs a numeric \"Type\".", "Type");
  std::shared_ptr<EffectBase> effect;
  // The full 64-bit number is compared, so 4294967297 reaches the default case instead of wrapping
  // round to 1 and passing for a poison.
  switch (type->AsInt64()) {
    case static_cast<int>(EffectType::Status): effect = std::make_shared<StatusEffect>(); break;
    case static_cast<int>(EffectType::Poison): effect = std::make_shared<DamageOverTimeEffect>(); break;
    case static_cast<int>(EffectType::Regen): effect = std::make_shared<HealOverTimeEffect>(); break;
    default: throw JsonError("Unknown effect type " + type->Dump() + ".", "Type");
  }
  // A throw from here leaves the caller with nothing: the half-filled effect is released with the
  // local pointer.
  effect->ReadJson(json);
  return effect;
}

void EffectJsonConverter::WriteJson(const EffectBase&) {
  throw NotImplementedError("Effects are written by themselves, not through the converter.");
}

}  // namespace Orrindel::Common
