// A card rarity, row of "Item Rarities": its name, colours and card sprites. The stacking table knows the ids
// "common", "uncommon", "rare" and "epic".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class ItemProgressionTable;

class Rarity {
 public:
  std::string Id;
  std::string Name;
  std::string IconOutlineColor;  // HTML colour texts; white where one does not parse
  std::string TextColor;
  std::string PerkTextColor;
  std::string CardLargeBgSprite;
  std::string CardSmallBgSprite;
  std::string TinyCardIconSprite;
  std::string DailyRewardBgSprite;
  int MaxLevel = 0;  // carried; card levels are limited by "Item Stacking"
  int SortOrder = 0;

  // Direct index in "Item Progression".
  std::shared_ptr<ItemProgressionTable> ExperienceTable() const;
  std::shared_ptr<ItemProgressionTable> LevelCostTable() const;

  static constexpr auto Fields() {
    using T = Rarity;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"IconOutlineColor", &T::IconOutlineColor},
                      Field{"TextColor", &T::TextColor},
                      Field{"PerkTextColor", &T::PerkTextColor},
                      Field{"CardLargeBgSprite", &T::CardLargeBgSprite},
                      Field{"CardSmallBgSprite", &T::CardSmallBgSprite},
                      Field{"TinyCardIconSprite", &T::TinyCardIconSprite},
                      Field{"DailyRewardBgSprite", &T::DailyRewardBgSprite},
                      Field{"MaxLevel", &T::MaxLevel},
                      Field{"experienceTable", &T::experienceTableId},
                      Field{"levelCostTable", &T::levelCostTableId},
                      Field{"SortOrder", &T::SortOrder}};
  }

 private:
  std::optional<std::string> experienceTableId;
  std::optional<std::string> levelCostTableId;
};

// A numeric table by level, row of "Item Progression".
class ItemProgressionTable {
 public:
  std::string Id;
  std::vector<int> Values;

  // Values[min(level, count) - 1]; 0 at level 0 or below. Levels beyond the table take its last value.
  int ValueAtLevel(int level) const;

  static constexpr auto Fields() {
    using T = ItemProgressionTable;
    return std::tuple{Field{"Id", &T::Id}, Field{"Values", &T::Values}};
  }
};

}  // namespace Orrindel::Common
