// The AI's fighting states. StateAttackTarget walks up to one target and lands exactly one basic attack on it,
// with the target's counter skills and the attacker's splash; StateUseSkill walks into range of a skill's
// targets and casts the skill once. Both end after their one act, and the decision state pushes the next.
#pragma once

#include <memory>

#include "common/simulation/ai/character_ai_state.h"

namespace Orrindel::Common {

class AttackInfo;
class SkillDefinition;
class StateMoveToCharacter;

class StateAttackTarget : public CharacterAIState {
 public:
  // The target becomes the owner's. With forceMove the walk starts at once, even while the attack cools down;
  // with useThreat the state ends when the owner's current threat is someone else.
  StateAttackTarget(CharacterPtr owner, CharacterPtr target, bool forceMove, bool useThreat);

  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override;
  void OnPop() override;
  std::string Name() const override { return "StateAttackTarget"; }

 private:
  void QueueCounters(const std::shared_ptr<AttackInfo>& attack);
  void Splash(const AttackInfo& attack);

  std::shared_ptr<StateMoveToCharacter> moveSubState;
  bool hasAttackExecuted = false;
  bool useThreat;
};

class StateUseSkill : public CharacterAIState {
 public:
  // The target (may be null) becomes the owner's only when it is of another side.
  StateUseSkill(const CharacterPtr& owner, const CharacterPtr& target, std::shared_ptr<SkillDefinition> skill);

  std::shared_ptr<CharacterAIState> Update(double dt) override;
  bool IsValid() override;
  void OnPop() override;
  std::string Name() const override { return "StateUseSkill"; }

  const std::shared_ptr<SkillDefinition>& Skill() const { return skill; }

 private:
  std::shared_ptr<SkillDefinition> skill;
  std::shared_ptr<StateMoveToCharacter> moveSubState;
  bool isComplete = false;
};

}  // namespace Orrindel::Common
