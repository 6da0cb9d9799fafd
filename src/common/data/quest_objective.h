// What counts toward a quest, row of "Quest Objectives": the quest event whose name it waits for, the
// parameters that event must carry and the chance with which a matching event counts.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/player/quest_events.h"

namespace Orrindel::Common {

class QuestObjective {
 public:
  std::string Id;  // the arena map tells its special objectives apart by it
  std::string Description;
  std::string Event;       // a dotted quest event name
  double EventChance = 0;  // 0 to 1; 0 counts every matching event
  std::vector<EventParameter> Params;
  std::vector<std::string> DungeonHighlights;

  static constexpr auto Fields() {
    using T = QuestObjective;
    return std::tuple{Field{"Id", &T::Id},         Field{"Description", &T::Description},
                      Field{"Event", &T::Event},   Field{"EventChance", &T::EventChance},
                      Field{"Params", &T::Params}, Field{"DungeonHighlights", &T::DungeonHighlights}};
  }
};

}  // namespace Orrindel::Common
