// The base of every state on a character AI's stack: the character it drives, the target it works on and the
// filter that target must keep passing. The state listens to its target and lets go of it when the target dies
// or gains a condition that makes it fail the filter. The AI owns its states; a state may own sub-states that it
// updates itself.
#pragma once

#include <memory>
#include <string>

#include "common/data/status_condition.h"
#include "common/simulation/character_collection.h"

namespace Orrindel::Common {

class Character;
class Dungeon;

class CharacterAIState {
 public:
  using CharacterPtr = std::shared_ptr<Character>;
  using CharacterFilter = CharacterCollection::CharacterFilter;

  // With applyTarget the target also becomes the owner's target.
  CharacterAIState(CharacterPtr owner, CharacterPtr target, bool applyTarget, CharacterFilter filter);
  virtual ~CharacterAIState();
  CharacterAIState(const CharacterAIState&) = delete;
  CharacterAIState& operator=(const CharacterAIState&) = delete;

  // Whether the AI may nudge the idle owner to a better standing spot after this state's update.
  virtual bool AllowsReposition() const { return true; }
  // Returns the state to push on top, or null.
  virtual std::shared_ptr<CharacterAIState> Update(double dt);
  // False makes the AI pop the state instead of updating it.
  virtual bool IsValid() { return true; }
  // Called when the state leaves the stack (sub-states: when their owner lets them go). May run twice.
  virtual void OnPop();
  // The state's kind, for debugging displays.
  virtual std::string Name() const = 0;

  const CharacterPtr& Owner() const { return owner; }
  void SetOwner(CharacterPtr value) { owner = std::move(value); }
  const CharacterPtr& Target() const { return target; }
  // Listens to the new target instead of the old one.
  void SetTarget(CharacterPtr value);

 protected:
  std::shared_ptr<Dungeon> GetDungeon() const;
  // A weak reference to this state that expires with it, for listeners added to characters.
  template <class T>
  std::weak_ptr<T> WeakSelf(T* self) const {
    return std::shared_ptr<T>(lifetime, self);
  }

  CharacterPtr owner;
  CharacterFilter targetFilter = nullptr;

 private:
  void OnTargetDeath(const CharacterPtr& c);
  void OnTargetStatusConditionAdded(const CharacterPtr& c, StatusCondition condition);

  CharacterPtr target;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace Orrindel::Common
