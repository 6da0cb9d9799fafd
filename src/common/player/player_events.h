// The level-up event of the player model and its argument.
#pragma once

#include <string_view>

namespace Orrindel::Common {

struct PlayerEvents {
  static constexpr std::string_view LevelUpEvent = "player_levelup";

  // Sent once for each level step; OldLevel equals NewLevel for a step that was already at the new level.
  struct LevelUpEventData {
    int OldLevel = 0;
    int NewLevel = 0;
  };
};

}  // namespace Orrindel::Common
