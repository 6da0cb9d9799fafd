// Answers the skills' requests for new skill areas and summons on the authoritative side of a room: listens on
// the dungeon's bus, creates the area (with the behaviour that runs its rules) or the summon (with its AI), and
// reports each through a spawn action so that every peer adds it. Clients create none; there the requests go
// unanswered and areas and summons arrive as spawn actions. Held in shared ownership by the room; it holds its
// dungeon weakly and stops listening when destroyed.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "base/object.h"

namespace Orrindel::Common {

class Dungeon;

class EntitySpawner : public std::enable_shared_from_this<EntitySpawner> {
 public:
  static constexpr std::string_view SkillAreaSpawnRequest = "request_skillarea_spawn";
  static constexpr std::string_view SummonSpawnRequest = "request_summon_spawn";

  explicit EntitySpawner(const std::shared_ptr<Dungeon>& d);
  ~EntitySpawner();
  EntitySpawner(const EntitySpawner&) = delete;
  EntitySpawner& operator=(const EntitySpawner&) = delete;

  void AddListeners();
  void RemoveListeners();

  // The sender is the requesting character and the data its spawn parameters: anything else throws
  // InvalidCastError, and missing data NullReferenceError.
  void OnSkillAreaSpawnRequest(std::string_view eventName, Object* sender, const std::any& data);
  void OnSummonSpawnRequest(std::string_view eventName, Object* sender, const std::any& data);

 private:
  std::weak_ptr<Dungeon> dungeon;
};

}  // namespace Orrindel::Common
