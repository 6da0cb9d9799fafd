// A skill of the tuning's "Skills" sheet: a card the player collects, levels and equips, or a skill a monster
// or a trainer's character is given. It holds the card data (rarity, icons, level, evolution, class), the rules
// of its use (cooldowns, AI usage, silence, resistance, required tags) and its chain of steps. A skill with
// perks is passive: it is never used, and equipping it gives its perks to the character.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/enum.h"
#include "base/fields.h"
#include "common/data/range_type.h"
#include "common/simulation/action_entry.h"

namespace Orrindel::Common {

class Character;
class CharacterDefinition;
class PerkDefinition;
class Rarity;
class SkillActionDefinition;
class SkillClass;

// When an AI may use a skill on a target; any other value counts as Never.
enum class SkillAIType : int {
  Always = 0,
  HealthyOnly = 1,  // the target's health fraction is above 0.25
  WoundedOnly = 2,  // the target's health fraction is below 0.75
  Never = 3,
};

constexpr auto EnumEntries(SkillAIType) {
  using S = SkillAIType;
  return std::array{EnumEntry{S::Always, "Always"}, EnumEntry{S::HealthyOnly, "HealthyOnly"},
                    EnumEntry{S::WoundedOnly, "WoundedOnly"}, EnumEntry{S::Never, "Never"}};
}

enum class SkillCategory : int { Active = 0, Passive = 1 };

constexpr auto EnumEntries(SkillCategory) {
  return std::array{EnumEntry{SkillCategory::Active, "Active"}, EnumEntry{SkillCategory::Passive, "Passive"}};
}

class SkillDefinition : public std::enable_shared_from_this<SkillDefinition> {
 public:
  using PerkList = std::vector<std::shared_ptr<PerkDefinition>>;
  static constexpr int NoArenaUnlock = -1;

  std::string Id;
  // The base skill of the card's family: every level and evolution shares it, and a card is known by it.
  std::optional<std::string> BaseId;
  int SortOrder = 0;
  std::string Icon;
  std::string IconBattle;  // icon of the battle skill button
  std::string IconLarge;   // icon of the full-size card
  std::string Name;
  int Level = 0;  // card level of this row; a card made from the definition alone starts there
  // A card can evolve when its level plus one equals this and Evolution exists.
  int LevelToEvolve = 0;
  std::optional<std::string> TrainerId;
  bool IgnoresSilence = false;
  bool IgnoresResistance = false;  // skips the target's skill resistance roll, not the condition resistances
  SkillAIType AIType = SkillAIType::Always;
  double InitialCooldown = 0;                // seconds, whenever a character's equipped skills are set up
  double Cooldown = 0;                       // seconds after each use
  double ResetChance = 0;                    // added to the user's reset chance: the cooldown after a use becomes 0.5 s
  std::vector<std::string> Tags;             // count as the user's tags while the skill is worked out
  std::vector<std::string> TagRequirements;  // tags the user must have
  std::optional<std::vector<ActionEntry>> Actions;  // the steps in order

  const std::optional<std::string>& RarityId() const { return rarityId; }
  const std::optional<std::string>& EvolutionId() const { return evolutionId; }
  const std::optional<std::string>& ClassId() const { return classId; }
  const std::optional<std::vector<std::string>>& PerkIds() const { return perkIds; }

  const std::string& Description() const { return description; }
  void SetDescription(std::string_view text);

  // Null without a base id; this very definition when the base id is its own; else the quiet lookup in "Skills".
  // Definitions are always held in shared ownership.
  std::shared_ptr<const SkillDefinition> Base() const;
  // Direct index into "Item Rarities": an absent id throws the argument-null error, an unknown one the
  // key-not-found error.
  std::shared_ptr<Common::Rarity> Rarity() const;
  std::shared_ptr<SkillDefinition> Evolution() const;  // quiet lookup in "Skills"
  std::shared_ptr<SkillClass> Class() const;           // quiet lookup in "Skill Classes"
  // The number of the arena whose trainer details list the skill; NoArenaUnlock when not set.
  int ArenaUnlock() const { return arenaUnlockId; }
  // Null without an id; else the throwing lookup in "Skills".
  std::shared_ptr<SkillDefinition> ReplacedBySkill() const;
  // The perks of a passive skill, in order, resolved on the first call and kept; empty without "perks". An id
  // that is not a perk throws the sheet's key-not-found error, on every call.
  const PerkList& Perks() const;
  SkillCategory Category() const;
  bool IsOfCategory(SkillCategory category) const { return Category() == category; }

  // A skill is expected to have at least one step whose id names a skill action; the operations below read
  // nothing of a skill without one, and skip steps whose id names none.
  // The action of the first step, or null.
  std::shared_ptr<SkillActionDefinition> FirstAction() const;
  bool RequiresMovement() const;  // some step moves the user
  bool RequiresTarget() const;    // unless the first step's target type has the None flag
  // The first step's reach; with Default and an actor, the actor's attack range.
  Common::RangeType GetRange(const Character* actor) const;
  double GetCastTime(const Character* actor) const;  // the first step's, for the actor
  // The summon of the first step that has one.
  std::shared_ptr<CharacterDefinition> GetSummon() const;

  static constexpr auto Fields() {
    using T = SkillDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"BaseId", &T::BaseId},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"rarity", &T::rarityId},
                      Field{"Icon", &T::Icon},
                      Field{"IconBattle", &T::IconBattle},
                      Field{"IconLarge", &T::IconLarge},
                      Field{"Name", &T::Name},
                      Field{"Level", &T::Level},
                      Field{"arenaUnlock", &T::arenaUnlockId},
                      Field{"levelToEvolve", &T::LevelToEvolve},
                      Field{"evolutionId", &T::evolutionId},
                      Field{"trainer", &T::TrainerId},
                      Field{"classId", &T::classId},
                      Field{"IgnoresSilence", &T::IgnoresSilence},
                      Field{"IgnoresResistance", &T::IgnoresResistance},
                      Field{"AIType", &T::AIType},
                      Field{"InitialCooldown", &T::InitialCooldown},
                      Field{"Cooldown", &T::Cooldown},
                      Field{"ResetChance", &T::ResetChance},
                      Field{"Actions", &T::Actions},
                      Field{"Tags", &T::Tags},
                      Field{"TagRequirements", &T::TagRequirements},
                      Property{"Description", &T::Description, &T::SetDescription},
                      Field{"replacedBy", &T::replacedBySkillDefId},
                      Field{"perks", &T::perkIds}};
  }

 private:
  std::optional<std::string> rarityId;
  int arenaUnlockId = NoArenaUnlock;
  std::optional<std::string> evolutionId;
  std::optional<std::string> classId;
  std::string description;
  std::optional<std::string> replacedBySkillDefId;
  std::optional<std::vector<std::string>> perkIds;
  mutable std::shared_ptr<const PerkList> perks;  // complete lists only
};

}  // namespace Orrindel::Common
