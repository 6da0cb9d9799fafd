// Helpers of the player tests: the small sample tuning installed for one test, and a log of what a player's
// bus announced, one line per event.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/varn_property_changed_event_args.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "support/fixture.h"

namespace Orrindel::Common::Testing {

// Installs the player sample tuning for the life of the object, then restores whatever was installed.
class SampleTuning {
 public:
  SampleTuning() : previous(Tuning::CurrentTuning()) {
    Tuning::SetCurrentTuning(Tuning::Parse(Orrindel::Testing::ReadFixture("player_tuning.json")));
  }
  ~SampleTuning() { Tuning::SetCurrentTuning(previous); }
  SampleTuning(const SampleTuning&) = delete;
  SampleTuning& operator=(const SampleTuning&) = delete;

 private:
  std::shared_ptr<Tuning> previous;
};

// Text of a quest parameter, for comparing whole dictionaries in one line.
std::string Describe(const QuestParameterValue& value);
std::string Describe(const QuestParameters& parameters);

// Records every event of the player's bus as "name argument", for the names the player sends.
class EventLog {
 public:
  explicit EventLog(Player& player);

  std::vector<std::string> Lines;
  // What a listener saw of the player while the event was sent, if a probe is set.
  std::function<std::string()> Probe;
};

}  // namespace Orrindel::Common::Testing
