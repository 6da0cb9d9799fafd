/*
 * Formats the waiting time of a timed reward and finds the chest or chest table it gives in an
 * arena. Both lookups take their id from IdForArena and then search their own sheet of the
 * installed tuning.
 */
#include "common/data/timed_reward_definition.h"

#include "common/data/tuning.h"

namespace Orrindel::Common {

std::string TimedRewardDefinition::TimerString() const {
  // Integer division drops the remainder: 5400 seconds shows 1 hour, and 119 seconds shows 1
  // minute.
  if (Timer >= 3600) return std::to_string(Timer / 3600) + "<size=18>H</size>";
  if (Timer < 60) return std::to_string(Timer) + "<size=18>S</size>";
  return std::to_string(Timer / 60) + "<size=18>M</size>";
}

const std::optional<std::string>& TimedRewardDefinition::IdForArena(int arena) const {
  if (!arenas) throw NullReferenceError("Timed reward " + Id + " has no arenas.");
  if (arenas->empty()) throw ArgumentOutOfRangeError("index", "Timed reward " + Id + " has an empty list of arenas.");
  // With three entries, arena -1 gives entry 0, arena 2 gives entry 2 and arena 7 gives entry 2
  // again.
  if (arena < 0) return arenas->front();
  if (arena < static_cast<int>(arenas->size())) return (*arenas)[static_cast<size_t>(arena)];
  return arenas->back();
}

std::shared_ptr<ChestTable> TimedRewardDefinition::ChestTableForArena(int arena) const {
  // The reference points into this definition's own list; a null entry ends the lookup before the
  // tuning is touched.
  const std::optional<std::string>& id = IdForArena(arena);
  if (!id) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->ChestTables, id);
}

std::shared_ptr<ChestDefinition> TimedRewardDefinition::ChestForArena(int arena) const {
  const std::optional<std::string>& id = IdForArena(arena);
  if (!id) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->Chests, id);
}

}  // namespace Orrindel::Common
