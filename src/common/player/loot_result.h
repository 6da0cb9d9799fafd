// One reward the server granted: a card, a resource, experience or an item pattern. The reveal screens read it
// and `Player::GrantLoot` applies it. The same JSON travels inside the dungeon action that drops loot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"
#include "common/data/item_pattern.h"
#include "common/player/item.h"
#include "common/player/player_resource.h"
#include "common/player/skill_instance.h"

namespace Orrindel::Common {

enum class LootType : int32_t { Item = 0, Skill = 1, Resource = 2, Experience = 3, ItemPattern = 4 };
constexpr auto EnumEntries(LootType) {
  return std::array{EnumEntry{LootType::Item, "Item"}, EnumEntry{LootType::Skill, "Skill"},
                    EnumEntry{LootType::Resource, "Resource"}, EnumEntry{LootType::Experience, "Experience"},
                    EnumEntry{LootType::ItemPattern, "ItemPattern"}};
}

class LootResult {
 public:
  LootType Type = LootType::Item;  // a number the client does not know is kept and grants nothing
  int Amount = 0;                  // for a resource: the amount added
  std::shared_ptr<Common::Item> Item;
  std::shared_ptr<SkillInstance> Skill;
  std::shared_ptr<PlayerResource> Resource;  // names the resource of a resource reward
  std::shared_ptr<Common::ItemPattern> ItemPattern;
  int Level = 0;  // experience: the player level after the reward
  int TimesLeveledUp = 0;
  int LevelBeforeRewards = 0;
  int ExperienceDelta = 0;
  int NewExperience = 0;  // experience within the new level
  int NewBonusExperienceCount = 0;

  // The reward's title in the rewards popup; a card's needs its definition and rarity in the current tuning.
  std::string GetBannerString() const;

  static constexpr auto Fields() {
    using T = LootResult;
    return std::tuple{Field{"Type", &T::Type},
                      Field{"Amount", &T::Amount},
                      Field{"Item", &T::Item},
                      Field{"Skill", &T::Skill},
                      Field{"Resource", &T::Resource},
                      Field{"ItemPattern", &T::ItemPattern},
                      Field{"Level", &T::Level},
                      Field{"TimesLeveledUp", &T::TimesLeveledUp},
                      Field{"LevelBeforeRewards", &T::LevelBeforeRewards},
                      Field{"ExperienceDelta", &T::ExperienceDelta},
                      Field{"NewExperience", &T::NewExperience},
                      Field{"NewBonusExperienceCount", &T::NewBonusExperienceCount}};
  }
};

// A chance at a loot table that a character carries; the server rolls it, the client never does.
class LootRoll {
 public:
  int Chance = 0;
  std::string Table;

  static constexpr auto Fields() {
    using T = LootRoll;
    return std::tuple{Field{"chance", &T::Chance}, Field{"table", &T::Table}};
  }
};

}  // namespace Orrindel::Common
