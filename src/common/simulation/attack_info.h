// The records of a hit. An AttackInfo is a basic attack (or a skill's damage) rolled once by the side that
// decides it: result, damage already adjusted for the target, provocation, animation and impact delay; it is
// then replayed identically on every peer. A DamageInfo is one application of damage to a character.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/json.h"
#include "common/simulation/character_enums.h"

namespace Orrindel::Common {

class AnimationDefinition;
class Character;

enum class AttackResult : int32_t {
  Normal = 0,
  Critical = 1,
  Skill = 2,     // arcane skill damage
  Reflect = 3,   // reflected damage, and healing turned into damage
  Reversed = 4,  // damage turned into healing
  Miss = 5,
  Block = 6,
  Countered = 7,  // answered by the target's counter skills: never lands
};
constexpr auto EnumEntries(AttackResult) {
  using R = AttackResult;
  return std::array{EnumEntry{R::Normal, "Normal"},   EnumEntry{R::Critical, "Critical"},  EnumEntry{R::Skill, "Skill"},
                    EnumEntry{R::Reflect, "Reflect"}, EnumEntry{R::Reversed, "Reversed"},  EnumEntry{R::Miss, "Miss"},
                    EnumEntry{R::Block, "Block"},     EnumEntry{R::Countered, "Countered"}};
}

// The outcome of a target's skill-resistance roll.
enum class SkillResistanceOutcome : uint8_t { None = 0, Resist = 1, Immune = 2 };
constexpr auto EnumEntries(SkillResistanceOutcome) {
  using S = SkillResistanceOutcome;
  return std::array{EnumEntry{S::None, "None"}, EnumEntry{S::Resist, "Resist"}, EnumEntry{S::Immune, "Immune"}};
}

class AttackInfo {
 public:
  double Damage = 0;
  AttackResult Result = AttackResult::Normal;
  Common::ThreatPriority ThreatPriority = Common::ThreatPriority::None;
  double ImpactDelay = 0;  // seconds from the end of the animation's startup to the hit
  bool IgnoresArmor = false;
  std::optional<std::string> AnimationId;

  AttackInfo() = default;
  AttackInfo(double damage, AttackResult result, bool ignoresArmor, Common::ThreatPriority threatPriority,
             std::shared_ptr<AnimationDefinition> anim, double impactDelay);

  // The animation it was built with, else the one its id names in the current tuning (kept from then on).
  // Throws KeyNotFoundError for an id without animation.
  std::shared_ptr<AnimationDefinition> Animation() const;
  // Seconds before the hit starts to travel: the animation's startup time, 0 without animation.
  double StartupTime() const;

  // The default JSON form, used inside skill outcomes: enumerations as numbers, a null animation written.
  Json ToJson() const;
  // Null for a JSON null; enumerations by name or number; a missing member other than "animation" throws.
  static std::shared_ptr<AttackInfo> FromJson(const Json& json);

  // The form of the attack operation: "Damage", "Result" and "ThreatPriority" as member names, "ImpactDelay",
  // "IgnoresArmor", and "animation" only when there is one.
  std::string ToOperationText() const;
  // Reads the attack operation's form token by token: only a floating-point number is taken for "Damage" and
  // "ImpactDelay", only a string for the enumerations (exact member names) and "animation", only a boolean for
  // "IgnoresArmor"; anything else leaves the member at its default. Throws FormatError for a name that is no
  // member, and the JSON reader's error for malformed text.
  static AttackInfo FromOperationText(std::string_view text);

 private:
  mutable std::shared_ptr<AnimationDefinition> animation;
};

// One application of damage. The applying character rewrites Damage to the health actually lost.
struct DamageInfo {
  std::shared_ptr<Character> Attacker;
  int Damage = 0;
  AttackResult Result = AttackResult::Normal;
  bool IgnoresArmor = false;
};

}  // namespace Orrindel::Common
