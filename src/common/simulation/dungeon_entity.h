// The base of everything that lives in a dungeon: characters and skill areas. An entity has an id in its
// dungeon, a side, an owner, a position and a queue of callbacks that fire after a delay in seconds (the impact
// of an attack, the next step of a skill). The dungeon owns its entities; an entity only points back at it, and
// a removed entity stays valid for whoever still holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "common/foundation/update_manager.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class Character;
class Dungeon;

class DungeonEntity : public Object, public IUpdateable, public std::enable_shared_from_this<DungeonEntity> {
 public:
  // A callback waiting for its time (seconds left) to reach 0.
  struct DelayedAction {
    std::function<void()> Action;
    double Time = 0;
    uint64_t Sequence = 0;  // order of queueing, to tell entries queued during a pass
  };

  DungeonEntity(int id, const std::shared_ptr<Common::Dungeon>& dungeon);

  int Id = 0;
  // A CharacterFaction value: the side the entity fights for.
  int FactionId = 0;
  // The entity that created this one (a caster, a summoner), -1 for none.
  int OwnerId = -1;
  Vector Position;

  // The dungeon the entity belongs to; null for a preview character or once the dungeon is gone.
  std::shared_ptr<Common::Dungeon> GetDungeon() const { return dungeon.lock(); }

  void Update(double dt) override { UpdateDelayedActions(dt); }
  UpdatePriority GetPriority() const override { return UpdatePriority::Normal; }
  // The entity's radius on the ground, in world units.
  virtual double Footprint() const { return 0; }
  // This entity as a character, or null: filters ask it of every requestor.
  virtual const Character* AsCharacter() const { return nullptr; }

  // A callback queued with a time of 0 or less fires in the next pass, not at once. Callbacks capture what
  // they need; the dungeon clears the queue of a removed entity when its tick ends, and every queue when it
  // is dropped. Nothing is queued on an entity while it is removed: it is never updated then, so the callback
  // could only keep alive what it captured (often the entity itself).
  void QueueAction(std::function<void()> action, double time);
  void ClearQueuedActions();
  size_t QueuedActionCount() const { return delayedActions.size(); }
  // One pass: every waiting entry loses dt; due entries fire from the most recently queued to the oldest.
  void UpdateDelayedActions(double dt);

  // Set by the dungeon while the entity is out of its registry.
  bool IsRemoved() const { return removed; }
  void SetRemoved(bool value) { removed = value; }

  template <class T>
  std::shared_ptr<T> SharedAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 private:
  std::weak_ptr<Common::Dungeon> dungeon;
  std::vector<DelayedAction> delayedActions;
  uint64_t nextSequence = 0;
  uint64_t clearCount = 0;
  bool removed = false;
};

}  // namespace Orrindel::Common
