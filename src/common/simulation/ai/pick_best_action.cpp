/*
 * Supplies the parts from which the decision states build their choice: a blacklist, a target, a
 * usable skill and the state that acts on them. A deriving Update calls the base one first and
 * returns its wander if there is one, then passes the results of PickTarget and AvailableSkill to
 * ActOn. The blacklist is shared between them: BlackListTarget fills it, Update ages it and
 * PickTarget obeys it.
 */
#include "common/simulation/ai/pick_best_action.h"

#include <algorithm>

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/ai/attack_states.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/ai/idle_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_utils.h"

namespace Orrindel::Common {

// Keeps a plain pointer to the AI, which must therefore outlive this state.
StatePickBestAction::StatePickBestAction(CharacterPtr owner, CharacterAI& ai)
    : CharacterAIState(std::move(owner), nullptr, false, nullptr), aiController(&ai) {}

CharacterCollection& StatePickBestAction::Characters() const { return GetDungeon()->Characters; }

std::shared_ptr<CharacterAIState> StatePickBestAction::Update(double dt) {
  // Entries expire only here, so a deriving class that skips this update would keep them for good.
  // An entry of 5 seconds is gone after ten updates with a dt of 0.5.
  for (auto& entry : targetBlackList) entry.Time -= dt;
  std::erase_if(targetBlackList, [](const BlackListEntry& e) { return e.Time <= 0; });
  if (!GetDungeon()->BattleBounds().Contains(owner->Position)) return std::make_shared<StateWander>(owner);
  return nullptr;
}

void StatePickBestAction::BlackListTarget(const CharacterPtr& c, double seconds) {
  for (auto& entry : targetBlackList)
    if (entry.Character == c) {
      // A repeat restarts the time and does not add to it: 2 seconds left and a new call with 5
      // give 5, not 7. This also keeps one entry per character.
      entry.Time = seconds;
      return;
    }
  targetBlackList.push_back({c, seconds});
}

bool StatePickBestAction::IsBlackListed(const Character& c) const {
  return std::any_of(targetBlackList.begin(), targetBlackList.end(),
                     [&](const BlackListEntry& e) { return e.Character.get() == &c; });
}

Character::CharacterPtr StatePickBestAction::PickTarget(CharacterTargeting targeting) {
  CharacterPtr threat = owner->CurrentThreat();
  const CharacterPtr& current = owner->Target();
  // An owner with ActorId 0 turns to its threat first, while others stay on their current target.
  // Only this one candidate is tested; if it is blacklisted, not targetable or out of reach, the
  // search decides and the other of the two gets no check of its own.
  CharacterPtr candidate = owner->ActorId == 0 ? (threat ? threat : current) : (current ? current : threat);
  if (candidate && !IsBlackListed(*candidate) && CharacterCollection::TargetableOpponentFilter(*owner, *candidate) &&
      owner->CanReachTarget(*candidate))
    return candidate;
  std::vector<CharacterPtr> excluded;
  excluded.reserve(targetBlackList.size());
  for (const auto& entry : targetBlackList) excluded.push_back(entry.Character);
  return Characters().GetTarget(*owner, targeting, Tuning::Current()->General()->EngageRange, nullptr, &excluded);
}

StatePickBestAction::SkillList StatePickBestAction::GetAISkills() { return owner->AISkills(); }

std::shared_ptr<SkillDefinition> StatePickBestAction::AvailableSkill() {
  // A running cooldown or a ban on AI skills yields null, which makes the callers fall back on a
  // plain attack.
  if (aiController->AISkillCooldown > 0 || !aiController->AllowAISkills()) return nullptr;
  SkillList usable;
  for (const auto& skill : GetAISkills())
    if (skill && owner->ShouldUseSkill(*skill)) usable.push_back(skill);
  return RandomUtils::RandomItem(usable);
}

std::shared_ptr<CharacterAIState> StatePickBestAction::ActOn(const std::shared_ptr<SkillDefinition>& skill,
                                                             const CharacterPtr& target, bool useThreat) {
  if (skill) {
    if (skill->RequiresTarget()) return std::make_shared<StateUseSkill>(owner, target, skill);
    // A skill without a target takes effect right here. Null then means that no state is pushed,
    // not that nothing was done.
    SkillUtils::ExecuteSkill(skill, owner, nullptr);
    return nullptr;
  }
  if (!target) return nullptr;
  // Compared before the attack state is built, so it is true exactly when the attack is aimed at
  // someone other than the owner's present target.
  bool forceMove = target != owner->Target();
  return std::make_shared<StateAttackTarget>(owner, target, forceMove, useThreat);
}

CharacterTargeting StatePickBestAction::OwnTargeting() const {
  const auto& def = owner->Definition();
  // A character without a definition goes for the nearest target.
  return def ? def->Targeting : CharacterTargeting::Nearest;
}

}  // namespace Orrindel::Common
