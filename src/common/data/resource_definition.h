// A resource of the game (gold, gems, quest points, crafting materials), element of "Resource Definitions".
// The player's own amounts belong to the player model.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/player/player_resource.h"

namespace Orrindel::Common {

class ResourceDefinition {
 public:
  static constexpr std::string_view GoldId = "gold";
  static constexpr std::string_view GemId = "gem";
  static constexpr std::string_view QuestPointId = "quest_point";

  std::string Id;
  std::string Name;  // shown on the resource's loot card
  std::string Icon;
  std::string MapIcon;
  std::string PreviewIcon;              // in the reward preview of an encounter
  std::optional<std::string> LootCard;  // background of the loot card; absent: the default look
  int MaxPlayerAmount = 0;              // shown after the player's amount as "{0}/{1}"

  static constexpr auto Fields() {
    using T = ResourceDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Icon", &T::Icon},
                      Field{"MapIcon", &T::MapIcon},
                      Field{"PreviewIcon", &T::PreviewIcon},
                      Field{"LootCard", &T::LootCard},
                      Field{"MaxPlayerAmount", &T::MaxPlayerAmount}};
  }
};

// Amounts of resources under one id, element of "Resource Tables": what dismantling an item gives, what
// evolving it costs.
class ResourceTable {
 public:
  std::string Id;
  std::vector<ResourceAmount> Resources;

  static constexpr auto Fields() {
    using T = ResourceTable;
    return std::tuple{Field{"Id", &T::Id}, Field{"Resources", &T::Resources}};
  }
};

}  // namespace Orrindel::Common
