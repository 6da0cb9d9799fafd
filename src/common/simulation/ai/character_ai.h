// Drives one character: decides what it does next and turns each decision into synchronized actions. It keeps a
// stack of states whose bottom is a permanent decision state chosen from the character's kind; above it sit
// short tasks (a walk, one attack, one skill use, a revive). It is also the controller of the local player's
// hero: the battle view hands it the player's taps and the battle screen forces states on it for skill buttons.
// Besides, it runs the character's perk reactions and damage reflection.
//
// The dungeon owns it once attached and updates it after its character. It holds its character; the events it
// listens to hold it weakly, and it stops listening when the dungeon detaches it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "common/data/status_condition.h"
#include "common/simulation/entity_behavior.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class Character;
class CharacterAIState;
class Dungeon;
class DungeonEntity;
class EmoteDefinition;
class SkillDefinition;
class AnimationDefinition;
struct DamageInfo;
enum class SkillResistanceOutcome : uint8_t;

class CharacterAI : public EntityBehavior {
 public:
  using CharacterPtr = std::shared_ptr<Character>;
  using StatePtr = std::shared_ptr<CharacterAIState>;
  // The previous and the new selected target.
  using TargetChangeEvent = Event<CharacterPtr, CharacterPtr>;

  // Seconds during which a trainer picks no target by itself after the walk of a ground tap has ended.
  static constexpr double GroundTapHoldTime = 3.0;

  // lifespan: seconds until a summon despawns; 0 or less is unlimited.
  CharacterAI(CharacterPtr owner, double lifespan);
  ~CharacterAI() override;
  CharacterAI(const CharacterAI&) = delete;
  CharacterAI& operator=(const CharacterAI&) = delete;

  TargetChangeEvent OnTargetChanged;

  // Seconds. While above 0 the hero's decision state only keeps its chosen target, and the idle owner is not
  // repositioned.
  double AutoPlayCooldown = 0;
  // Seconds during which the decision states choose no skill.
  double AISkillCooldown = 0;
  // Seconds after a ground tap during which a trainer picks no target by itself.
  double GrounTappedCooldown = 0;

  const CharacterPtr& Owner() const { return owner; }
  void SetOwner(CharacterPtr value) { owner = std::move(value); }
  bool AllowAISkills() const { return allowAISkills; }
  // Turning AI skills on also ends the auto-play cooldown.
  void SetAllowAISkills(bool value);
  const CharacterPtr& SelectedTarget() const { return selectedTarget; }
  void SetSelectedTarget(CharacterPtr value);
  std::string DebugStateName() const;
  double Lifespan() const { return lifespan; }

  void Update(double dt) override;
  void OnDetached() override;

  void PushState(StatePtr state);
  void PopState();
  // Pops down to the decision state, which always stays.
  void PopToBase();
  // A cooldown above 0 becomes the auto-play cooldown; then the state replaces every task.
  void ForceState(StatePtr state, double autoPlayCooldown);
  const StatePtr& TopState() const;
  size_t StateCount() const { return states.size(); }

  // False while the owner is Faint, Confused or Panicked.
  bool HasControl() const;
  void HandleGroundTapped(Vector location);
  void HandleCharacterTapped(const CharacterPtr& character);
  bool ShouldShowMovementMarker() const;
  // For a player's hero: the pause before its next automatic skill, drawn from the general tuning.
  void ResetAISkillCooldown();
  // Starts the skill at the owner's next update, not inside the event that asked for it.
  void SafeSkillExecute(const std::shared_ptr<SkillDefinition>& skill, const CharacterPtr& target);

 private:
  StatePtr CreateDecisionState();
  void Subscribe();
  // Stops listening to the owner, the dungeon and the selected target.
  void Unsubscribe();
  void WatchSelectedTarget(bool watch);
  void Reposition();
  std::shared_ptr<Dungeon> GetDungeon() const;
  std::weak_ptr<CharacterAI> WeakSelf() { return std::shared_ptr<CharacterAI>(lifetime, this); }

  // Reactions to the owner, its selected target and its allies.
  void OnStatusConditionAdded(const CharacterPtr& c, StatusCondition condition);
  void OnInflictDamage(const CharacterPtr& target, DamageInfo& damage);
  void OnDamage(const CharacterPtr& self, DamageInfo& damage);
  void OnSkillImpact(SkillResistanceOutcome outcome, const std::shared_ptr<DungeonEntity>& source,
                     const CharacterPtr& target, const std::shared_ptr<AnimationDefinition>& animation);
  void OnSkillCast(const CharacterPtr& self, const std::shared_ptr<SkillDefinition>& skill);
  void OnTargetDeath(const CharacterPtr& dead);
  void OnCharacterEmote(const CharacterPtr& emoter, const std::shared_ptr<EmoteDefinition>& emote);
  void OnSelectedTargetDeath(const CharacterPtr& c);
  void OnSelectedTargetCondition(const CharacterPtr& c, StatusCondition condition);
  void ReflectDamage(const DamageInfo& damage);

  CharacterPtr owner;
  bool allowAISkills = true;
  CharacterPtr selectedTarget;
  std::vector<StatePtr> states;
  double lifespan = 0;
  std::weak_ptr<Dungeon> emoteSource;
  bool subscribed = false;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace Orrindel::Common
