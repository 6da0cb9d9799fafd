// One step of a skill's chain as the skill lists it: which skill action, when the next step starts, whether the
// step picks its own target, and the chance that it happens at all.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"

namespace Orrindel::Common {

class SkillActionDefinition;

class ActionEntry {
 public:
  // When the next step starts: at once, when this step lands, or when its cast is over.
  enum class BlockingType : int32_t { None = 0, Impact = 1, Full = 2 };

  std::optional<std::string> actionId;
  BlockingType Blocking = BlockingType::None;
  bool Retarget = false;  // the step drops the target handed down and aims where that target stood
  double Chance = 0;      // in [0, 1]; 0 means always

  // The action of the current tuning on every read; null for a null or unknown id.
  std::shared_ptr<SkillActionDefinition> Action() const;

  static constexpr auto Fields() {
    using T = ActionEntry;
    return std::tuple{Field{"id", &T::actionId}, Field{"Blocking", &T::Blocking}, Field{"Retarget", &T::Retarget},
                      Field{"Chance", &T::Chance}};
  }
};

constexpr auto EnumEntries(ActionEntry::BlockingType) {
  using B = ActionEntry::BlockingType;
  return std::array{EnumEntry{B::None, "None"}, EnumEntry{B::Impact, "Impact"}, EnumEntry{B::Full, "Full"}};
}

}  // namespace Orrindel::Common
