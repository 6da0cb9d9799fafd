// A chest that opens after a waiting time, one per arena, element of "Timed Rewards".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class ChestTable;
class ChestDefinition;

class TimedRewardDefinition {
 public:
  std::string Id;
  std::string Name;
  int Timer = 0;  // seconds before the reward can be claimed

  // "{0}<size=18>H</size>" in whole hours from an hour on, seconds below a minute, else whole minutes.
  std::string TimerString() const;
  // The arena's id as a chest table (quiet lookup); null when that id is null.
  std::shared_ptr<ChestTable> ChestTableForArena(int arena) const;
  // The arena's id as a chest (quiet lookup); null when that id is null.
  std::shared_ptr<ChestDefinition> ChestForArena(int arena) const;

  const std::optional<std::vector<std::optional<std::string>>>& Arenas() const { return arenas; }

  static constexpr auto Fields() {
    using T = TimedRewardDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"Name", &T::Name}, Field{"Timer", &T::Timer},
                      Field{"arenas", &T::arenas}};
  }

 private:
  // Entry n for arena n; an arena past the end takes the last entry and a negative one the first (the
  // player's arena is -1 while arena "0" is locked). Throws when the list is absent or empty.
  const std::optional<std::string>& IdForArena(int arena) const;

  // One id per arena: a chest table, or a chest where it is not one.
  std::optional<std::vector<std::optional<std::string>>> arenas;
};

}  // namespace Orrindel::Common
