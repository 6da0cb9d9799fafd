// The four decision states, one per kind of character. The AI's constructor picks one: a connected player's hero
// acts by itself only within the auto-play cooldown and the player's skill setting; a trainer fights beside its
// player; a bot stands in for a player (revives teammates, steps out of harmful areas, avoids reflection); and
// every other defined character fights as a monster.
#pragma once

#include "common/simulation/ai/pick_best_action.h"

namespace Orrindel::Common {

struct DamageInfo;

class StatePlayerPickAction : public StatePickBestAction {
 public:
  StatePlayerPickAction(CharacterPtr owner, CharacterAI& ai) : StatePickBestAction(std::move(owner), ai) {}
  bool AllowsReposition() const override { return false; }
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  // The player's selection, the current target, or the threat, before a search of its own.
  CharacterPtr PickTarget(CharacterTargeting targeting) override;
  std::string Name() const override { return "StatePlayerPickAction"; }
};

class StateTrainerPickBestAction : public StatePickBestAction {
 public:
  StateTrainerPickBestAction(CharacterPtr owner, CharacterAI& ai) : StatePickBestAction(std::move(owner), ai) {}
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  std::string Name() const override { return "StateTrainerPickBestAction"; }
};

class StateBotPickBestAction : public StatePickBestAction {
 public:
  // Seconds a bot leaves alone a character that reflected or reversed its damage.
  static constexpr double BlackListTime = 5.0;
  // How much further than the touching distance a bot steps out of a harmful area, so that the spot it picks is
  // outside even when it stands level with the area's centre.
  static constexpr double StepOutMargin = 0.01;

  StateBotPickBestAction(CharacterPtr owner, CharacterAI& ai);
  ~StateBotPickBestAction() override;
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  // Stops listening to the owner: the AI calls it when the dungeon detaches it.
  void OnPop() override;
  std::string Name() const override { return "StateBotPickBestAction"; }

 private:
  std::shared_ptr<CharacterAIState> Revive();
  std::shared_ptr<CharacterAIState> StepOutOfDanger();
  void OnDamaged(const CharacterPtr& self, DamageInfo& damage);
  void OnInflictDamage(const CharacterPtr& target, DamageInfo& damage);
  void StopListening();
};

class StateMonsterPickBestAction : public StatePickBestAction {
 public:
  StateMonsterPickBestAction(CharacterPtr owner, CharacterAI& ai) : StatePickBestAction(std::move(owner), ai) {}
  std::shared_ptr<CharacterAIState> Update(double dt) override;
  std::string Name() const override { return "StateMonsterPickBestAction"; }
  int ConsecutiveActions() const { return consectutiveActions; }

 private:
  int consectutiveActions = 0;  // choices in a row aimed at the owner's current target
};

}  // namespace Orrindel::Common
