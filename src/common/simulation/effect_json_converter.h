// Rebuilds a timed effect of the right class from its JSON, as a character's snapshot carries its effects.
// Effects are only ever read through it; they write themselves (EffectBase::ToJson).
#pragma once

#include <memory>
#include <type_traits>

#include "base/json.h"

namespace Orrindel::Common {

class EffectBase;

class EffectJsonConverter {
 public:
  // True for the effect family.
  template <class T>
  static constexpr bool CanConvert() {
    return std::is_base_of_v<EffectBase, T>;
  }
  // Chooses the class by "Type" (0 status, 1 poison, 2 regeneration) and fills it from the same object. A
  // missing or unknown "Type" fails the read with JsonError.
  static std::shared_ptr<EffectBase> ReadJson(const Json& json);
  // Always throws NotImplementedError.
  [[noreturn]] static void WriteJson(const EffectBase& effect);
};

}  // namespace Orrindel::Common
