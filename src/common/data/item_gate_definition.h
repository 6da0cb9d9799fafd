// Records of crafting and gates that are loaded and offered but read by no logic: a gate's unlock materials
// ("Item Gate Definitions") and an item recipe, which no sheet holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/data/material_costs.h"
#include "common/foundation/range.h"

namespace Orrindel::Common {

class ResourceDefinition;

class ItemGateDefinition {
 public:
  std::string Id;
  std::vector<UnlockMaterial> Materials;

  static constexpr auto Fields() {
    using T = ItemGateDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"Materials", &T::Materials}};
  }
};

class ItemRecipe {
 public:
  struct MaterialEntry {
    std::optional<std::string> Id;  // in "Resource Definitions"
    int Quantity = 0;

    // Null without an id or for one not in the sheet.
    std::shared_ptr<ResourceDefinition> Resource() const;

    static constexpr auto Fields() {
      return std::tuple{Field{"Id", &MaterialEntry::Id}, Field{"Quantity", &MaterialEntry::Quantity}};
    }
  };

  std::string Id;
  std::vector<MaterialEntry> CraftingMaterials;
  std::vector<MaterialEntry> DismantleMaterials;
  Range<int> CraftingCost;

  // level x (Max - Min) / (number of player levels) + Min, in doubles, truncated toward zero.
  int CostForLevel(int level) const;

  static constexpr auto Fields() {
    using T = ItemRecipe;
    return std::tuple{Field{"Id", &T::Id}, Field{"CraftingMaterials", &T::CraftingMaterials},
                      Field{"DismantleMaterials", &T::DismantleMaterials}, Field{"CraftingCost", &T::CraftingCost}};
  }
};

}  // namespace Orrindel::Common
