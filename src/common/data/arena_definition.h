// An arena of player-against-player play, row of "Arenas". The sheet's keys and the rows' ids are the arena
// numbers in decimal, "0", "1", ..., tiered by trophies.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class ArenaDefinition {
 public:
  std::string Id;  // the arena number as text
  std::string Name;
  int RankMin = 0;  // least trophies of the arena
  int RankMax = 0;
  int RankToDropBackTo = 0;
  std::string Icon;
  std::string PrizeChest;
  int VictoryGold = 0;
  int MatchmakingTimeout = 0;  // seconds
  std::vector<std::string> Trainers;
  std::string RequireUnlockedFeature;  // empty: none

  // The arena number; throws FormatError for an id that is not a decimal integer.
  int Level() const;

  // Walks "0", "1", ... while the trophies reach each arena's RankMin, stopping at the first gap, and gives the
  // last arena reached; null when even "0" is not reached or there are no arenas.
  static std::shared_ptr<ArenaDefinition> GetArenaForTrophies(int trophies);

  static constexpr auto Fields() {
    using T = ArenaDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"RankMin", &T::RankMin},
                      Field{"RankMax", &T::RankMax},
                      Field{"RankToDropBackTo", &T::RankToDropBackTo},
                      Field{"Icon", &T::Icon},
                      Field{"PrizeChest", &T::PrizeChest},
                      Field{"VictoryGold", &T::VictoryGold},
                      Field{"MatchmakingTimeout", &T::MatchmakingTimeout},
                      Field{"Trainers", &T::Trainers},
                      Field{"RequireUnlockedFeature", &T::RequireUnlockedFeature}};
  }
};

}  // namespace Orrindel::Common
