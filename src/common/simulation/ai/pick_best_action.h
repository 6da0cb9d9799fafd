// The base of the decision states, the permanent bottom of every AI stack: each frame on top it chooses what the
// character does next and returns the task state for it. It holds what the four kinds share: the blacklist of
// targets to leave alone for a while, target picking and skill picking. The AI that owns it outlives it.
#pragma once

#include <memory>
#include <vector>

#include "common/simulation/ai/character_ai_state.h"
#include "common/simulation/character_enums.h"

namespace Orrindel::Common {

class CharacterAI;
class CharacterCollection;
class SkillDefinition;

class StatePickBestAction : public CharacterAIState {
 public:
  using SkillList = std::vector<std::shared_ptr<SkillDefinition>>;

  StatePickBestAction(CharacterPtr owner, CharacterAI& ai);

  // The common step: counts the blacklist down and, when the owner stands outside the battle area, wanders back.
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  // The owner's current threat or target when it still qualifies, else the best by the preference within the
  // engage range, leaving blacklisted characters out.
  virtual CharacterPtr PickTarget(CharacterTargeting targeting);
  virtual SkillList GetAISkills();

  // Replaces an earlier entry of the same character.
  void BlackListTarget(const CharacterPtr& c, double seconds);
  bool IsBlackListed(const Character& c) const;
  // A usable skill drawn at random, or null.
  std::shared_ptr<SkillDefinition> AvailableSkill();

 protected:
  // Turns a choice into the state to push: a skill wins over the basic attack; a skill without a target is cast
  // at once and nothing is pushed.
  std::shared_ptr<CharacterAIState> ActOn(const std::shared_ptr<SkillDefinition>& skill, const CharacterPtr& target,
                                          bool useThreat);
  CharacterTargeting OwnTargeting() const;
  // The owner's dungeon's characters, looked up on each use: a state may outlive the dungeon in a holder's hands.
  CharacterCollection& Characters() const;

  CharacterAI* aiController;

 private:
  struct BlackListEntry {
    CharacterPtr Character;
    double Time;  // seconds left
  };
  std::vector<BlackListEntry> targetBlackList;
};

}  // namespace Orrindel::Common
