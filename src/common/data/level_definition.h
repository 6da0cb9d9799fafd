// One player level, row of the list sheet "Player Progression": the row of level n is element n - 1, and the
// number of rows is the highest level. The row's own "Level" is shown, never used for lookup.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {

class LevelDefinition {
 public:
  int Level = 0;
  int ExperienceToNext = 0;
  int DailyQuestLimit = 0;
  int QuestExperience = 0;
  int DailyDealsLimit = 0;
  std::string UnlockedText;
  int DailyBonusExperienceLimit = 0;
  int MonsterCostLimit = 0;
  std::vector<std::shared_ptr<StatFixed>> Stats;  // a player character's base stats at this level
  OrderedMap<std::string, std::string> Rewards;

  static constexpr auto Fields() {
    using T = LevelDefinition;
    return std::tuple{Field{"Level", &T::Level},
                      Field{"ExperienceToNext", &T::ExperienceToNext},
                      Field{"DailyQuestLimit", &T::DailyQuestLimit},
                      Field{"QuestExperience", &T::QuestExperience},
                      Field{"DailyDealsLimit", &T::DailyDealsLimit},
                      Field{"UnlockedText", &T::UnlockedText},
                      Field{"DailyBonusExperienceLimit", &T::DailyBonusExperienceLimit},
                      Field{"MonsterCostLimit", &T::MonsterCostLimit},
                      Field{"Stats", &T::Stats},
                      Field{"Rewards", &T::Rewards}};
  }
};

}  // namespace Orrindel::Common
