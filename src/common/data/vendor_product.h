// A product of the store, element of "Vendor Products": sold for gold or gems, it gives a chest table for
// the buyer's arena, a chest, or item or skill cards, in that order of precedence.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class ChestDefinition;
class ChestTable;
class ItemDefinition;
class SkillDefinition;
class Player;

class VendorProduct {
 public:
  std::string Id;  // sent when the product is bought
  std::string Name;
  int GemCost = 0;
  int GoldCost = 0;
  std::optional<std::string> BannerText;  // no banner when absent
  std::string Description;

  // The subtitle with every "[arena]" replaced by the player's arena number, then every "[quantity]" by
  // ItemOrSkillQuantity; nothing without a subtitle.
  std::optional<std::string> GetSubtitleForPlayer(const Player& player) const;
  std::optional<std::string> GetSubtitleForArena(int arena) const;
  // The number of cards given; a stored 0 means 1.
  int ItemOrSkillQuantity() const { return itemOrSkillQuantity == 0 ? 1 : itemOrSkillQuantity; }
  // Quiet lookups of the product's ids; null without an id.
  std::shared_ptr<ChestDefinition> Chest() const;
  std::shared_ptr<ItemDefinition> Item() const;
  std::shared_ptr<SkillDefinition> Skill() const;
  // A new list on every call, each id by throwing lookup; nothing without ids.
  std::optional<std::vector<std::shared_ptr<ChestTable>>> ChestTables() const;
  // The stored name; else, for a product with a chest, its visual set's animation; else nothing.
  std::optional<std::string> RewardAnimation() const;
  // Table n for arena n, the last one past the end and the first for a negative arena; null without tables.
  // Throws for an empty list.
  std::shared_ptr<ChestTable> ChestTableForArena(int arena) const;

  static constexpr auto Fields() {
    using T = VendorProduct;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"GemCost", &T::GemCost},
                      Field{"GoldCost", &T::GoldCost},
                      Field{"subtitle", &T::subtitleRaw},
                      Field{"chestId", &T::chestId},
                      Field{"itemOrSkillId", &T::itemOrSkillId},
                      Field{"itemOrSkillQuantity", &T::itemOrSkillQuantity},
                      Field{"BannerText", &T::BannerText},
                      Field{"Description", &T::Description},
                      Field{"chestTables", &T::chestTableIds},
                      Field{"rewardAnimation", &T::rewardAnimation}};
  }

 private:
  std::optional<std::string> subtitleRaw;  // with "[arena]" and "[quantity]"
  std::optional<std::string> chestId;
  std::optional<std::string> itemOrSkillId;  // an item definition or a skill definition
  int itemOrSkillQuantity = 0;
  std::optional<std::vector<std::string>> chestTableIds;  // position n for arena n
  std::optional<std::string> rewardAnimation;
};

}  // namespace Orrindel::Common
