// Every character that is not a player's own hero (monsters, bosses, allies, summons, a trainer's character at
// each level, town NPCs) is built from one of these rows of "Monster Definitions" or "Ally Definitions": its
// kind, base stats, reach, targeting and threat for its AI, the skills, items and perks it starts with, and the
// names of its presentation assets. The skill, item and perk lists are resolved once and kept; a clone shares
// the lists already built.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "common/data/range_type.h"
#include "common/data/status_condition.h"
#include "common/foundation/range.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/stat_range.h"

namespace Orrindel::Common {

class AnimationSet;
class CharacterCustomization;
class InteractionDefinition;
class Item;
class PerkDefinition;
class ProjectileDefinition;
class SkillDefinition;

class CharacterDefinition {
 public:
  using SkillList = std::vector<std::shared_ptr<SkillDefinition>>;
  using ItemList = std::vector<std::shared_ptr<Item>>;
  using PerkList = std::vector<std::shared_ptr<PerkDefinition>>;

  std::string Id;
  // Trainer marks a trainer's character: status resistances do not apply to it, and its AI acts as a trainer.
  CharacterType Type = CharacterType::Monster;
  std::string Name;  // a character built from the definition takes it as its name
  std::string Description;
  bool IsBoss = false;
  int SortOrder = 0;
  SpawnStyle SpawnRule = SpawnStyle::Inside;
  bool FaceLeft = false;  // the view faces left when the character enters
  int AttackLimit = 0;    // monster AI: consecutive actions against one target before dropping it; 0: no limit
  int Cost = 0;
  int Experience = 0;
  double SplashRadius = 0;  // world units around the target of a normal or critical hit
  // Fraction of the hit's damage each splashed character takes; splash needs this and SplashRadius above 0.
  double SplashDamagePercentage = 0;
  std::string Rig;  // the skeletal rig asset of the character's view
  std::vector<std::string> Skins;
  // Used instead of Skins for a character of another faction than the local player's, outside the town;
  // absent: Skins always.
  std::optional<std::vector<std::string>> SkinVariants;
  std::optional<std::string> Tint;  // hexadecimal colour; absent: no tint
  double Scale = 0;                 // applied when above 0
  double IntroDelay = 0;
  double Footprint = 0;  // radius in world units, for reach, spacing and the target marker
  double ZOffset = 0;    // added to the view's depth-sorting value
  std::vector<std::string> Tags;
  std::optional<Range<double>> InitialSkillCooldown;
  std::optional<std::vector<StatRange>> StatRanges;  // base stats, one ranged value per stat
  // Chance from 0 to 1 of resisting a status that applies the condition; not applied to trainers.
  OrderedMap<StatusCondition, double> StatusResistances;
  double DeathSpawnRadius = 0;
  int DeathSpawnCount = 0;
  std::string Icon;
  std::string IconSmall;  // portrait in encounter monster lists
  // The trainer this definition was made for, set on a trainer's clones and sent with a spawned character.
  std::optional<std::string> TrainerId;
  CharacterTargeting Targeting = CharacterTargeting::Nearest;  // how the AI picks its target
  // Threat of this priority or lower is ignored; the default ignores only threat of priority None.
  ThreatPriority ThreatThreshold = ThreatPriority::None;
  // Basic attack reach when neither a polymorph form nor a main-hand weapon gives one.
  RangeType AttackRange = RangeType::Default;
  std::optional<std::vector<std::string>> CustomizationIds;  // ids in "Character Customizations"

  const std::optional<std::string>& IntroInteractionId() const { return introInteractionId; }
  const std::optional<std::string>& AnimationSetId() const { return animationSetId; }
  const std::optional<std::string>& ProjectileId() const { return projectileId; }
  const std::optional<std::string>& DeathSpawnId() const { return deathSpawnId; }

  // The base stats at a level: a new fixed modifier per entry of StatRanges, in order. A definition without
  // "StatRanges" cannot make a character and throws NullReferenceError.
  std::vector<std::shared_ptr<StatFixed>> StatsForLevel(int level) const;
  // A new list on every call, by throwing lookup; null without "customizations".
  std::optional<std::vector<std::shared_ptr<CharacterCustomization>>> Customizations() const;
  // The interaction the character performs when it first enters; a character with one starts inactive.
  std::shared_ptr<InteractionDefinition> IntroInteraction() const;
  // The items the character wears at creation: a level-1 card per known id, made once, so every character of
  // this definition wears the same cards. Unknown ids are skipped.
  const ItemList& Inventory() const;
  const PerkList& Perks() const;                             // unknown ids are skipped
  const SkillList& AISkills() const;                         // unknown ids are skipped
  std::shared_ptr<AnimationSet> Animations() const;          // quiet lookup in "Animation Sets"
  std::shared_ptr<ProjectileDefinition> Projectile() const;  // quiet lookup in "Projectiles"
  // The monster spawned when this one dies (quiet lookup in "Monster Definitions").
  std::shared_ptr<CharacterDefinition> DeathSpawn() const;
  // A shallow copy: the lists already built are shared with this definition.
  std::shared_ptr<CharacterDefinition> GetClone() const;

  const std::string& ToString() const { return Id; }

  static constexpr auto Fields() {
    using T = CharacterDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Type", &T::Type},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"IsBoss", &T::IsBoss},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"SpawnRule", &T::SpawnRule},
                      Field{"FaceLeft", &T::FaceLeft},
                      Field{"AttackLimit", &T::AttackLimit},
                      Field{"Cost", &T::Cost},
                      Field{"Experience", &T::Experience},
                      Field{"SplashRadius", &T::SplashRadius},
                      Field{"SplashDamagePercentage", &T::SplashDamagePercentage},
                      Field{"Rig", &T::Rig},
                      Field{"Skins", &T::Skins},
                      Field{"SkinVariants", &T::SkinVariants},
                      Field{"Tint", &T::Tint},
                      Field{"Scale", &T::Scale},
                      Field{"IntroDelay", &T::IntroDelay},
                      Field{"Footprint", &T::Footprint},
                      Field{"ZOffset", &T::ZOffset},
                      Field{"Tags", &T::Tags},
                      Field{"InitialSkillCooldown", &T::InitialSkillCooldown},
                      Field{"StatRanges", &T::StatRanges},
                      Field{"StatusResistances", &T::StatusResistances},
                      Field{"DeathSpawnRadius", &T::DeathSpawnRadius},
                      Field{"DeathSpawnCount", &T::DeathSpawnCount},
                      Field{"Icon", &T::Icon},
                      Field{"IconSmall", &T::IconSmall},
                      Field{"TrainerId", &T::TrainerId},
                      Field{"Targeting", &T::Targeting, FieldOption::EnumAsName},
                      Field{"ThreatThreshold", &T::ThreatThreshold, FieldOption::EnumAsName},
                      Field{"AttackRange", &T::AttackRange, FieldOption::EnumAsName},
                      Field{"introInteraction", &T::introInteractionId},
                      Field{"customizations", &T::CustomizationIds},
                      Field{"Animations", &T::animationSetId},
                      Field{"Projectile", &T::projectileId},
                      Field{"skills", &T::skillIds},
                      Field{"inventory", &T::inventoryIds},
                      Field{"perks", &T::perkIds},
                      Field{"deathSpawn", &T::deathSpawnId}};
  }

 private:
  std::optional<std::string> introInteractionId;
  std::optional<std::string> animationSetId;
  std::optional<std::string> projectileId;
  std::optional<std::vector<std::string>> skillIds;
  std::optional<std::vector<std::string>> inventoryIds;
  std::optional<std::vector<std::string>> perkIds;
  std::optional<std::string> deathSpawnId;
  // Complete lists only, shared with clones made after they were built.
  mutable std::shared_ptr<const SkillList> skills;
  mutable std::shared_ptr<const ItemList> inventory;
  mutable std::shared_ptr<const PerkList> perks;
};

// A record kept in the document format; nothing in the game creates or reads one.
struct CharacterSkills {
  int CharacterId = 0;
  std::vector<std::string> Unlocked;
  std::vector<std::string> Equipped;

  static constexpr auto Fields() {
    using T = CharacterSkills;
    return std::tuple{Field{"CharacterId", &T::CharacterId}, Field{"Unlocked", &T::Unlocked},
                      Field{"Equipped", &T::Equipped}};
  }
};

}  // namespace Orrindel::Common
