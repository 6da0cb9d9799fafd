// The AI's life, its frame and its state stack.
#include "common/simulation/ai/character_ai.h"

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/actions/character_life_actions.h"
#include "common/simulation/actions/character_movement_actions.h"
#include "common/simulation/ai/decision_states.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

CharacterAI::CharacterAI(CharacterPtr owner, double lifespan) : owner(std::move(owner)), lifespan(lifespan) {
  // A connected player's hero waits for its battle screen to turn AI skills on.
  allowAISkills = this->owner->Definition() || this->owner->ActorId <= 0;
  Subscribe();
  states.push_back(CreateDecisionState());
}

// The body runs before the members are destroyed, so the lifetime token behind WeakSelf still
// exists while the handlers are removed.
CharacterAI::~CharacterAI() { Unsubscribe(); }

// A positive ActorId decides before anything else. Otherwise a trainer that is not a bot gets the
// trainer state, a bot trainer or a character without a definition gets the bot state, and every
// other definition gets the monster state.
CharacterAI::StatePtr CharacterAI::CreateDecisionState() {
  const auto& def = owner->Definition();
  if (owner->ActorId > 0) return std::make_shared<StatePlayerPickAction>(owner, *this);
  bool trainer = def && def->Type == CharacterType::Trainer;
  if (trainer && !owner->IsBot) return std::make_shared<StateTrainerPickBestAction>(owner, *this);
  if (!def || trainer) return std::make_shared<StateBotPickBestAction>(owner, *this);
  return std::make_shared<StateMonsterPickBestAction>(owner, *this);
}

std::shared_ptr<Dungeon> CharacterAI::GetDungeon() const { return owner->GetDungeon(); }

void CharacterAI::SetAllowAISkills(bool value) {
  allowAISkills = value;
  if (value) AutoPlayCooldown = 0;
}

std::string CharacterAI::DebugStateName() const {
  const StatePtr& top = TopState();
  return top ? top->Name() : std::string();
}

void CharacterAI::Update(double dt) {
  // A despawn detaches this AI; it and its owner stay alive until the frame is done.
  CharacterPtr self = owner;
  auto dungeon = GetDungeon();
  if (!dungeon) return;
  const GeneralTuning& general = *Tuning::Current()->General();

  if (lifespan > 0) {
    lifespan -= dt;
    // At 0 or below the outer test fails from the next frame on, so the despawn is issued once.
    // With 0.05 left and a dt of 0.1, the lifespan ends at -0.05.
    if (lifespan <= 0) dungeon->ExecuteAction(std::make_shared<CharacterDespawn>(self, Dungeon::RemovalReason::Death));
  }
  if (allowAISkills || dungeon->BattleBounds().Contains(self->Position)) {
    if (AutoPlayCooldown > 0) AutoPlayCooldown -= dt;
  } else {
    // With AI skills off and the owner outside the battle bounds, the cooldown is refilled on each
    // update, so it starts to run down only after the owner has come inside.
    AutoPlayCooldown = general.AutoPlayCooldown;
  }
  if (GrounTappedCooldown > 0) GrounTappedCooldown -= std::max(0.0, dt);
  // The lifespan and the two cooldowns above run on while the owner is stunned, fainted or
  // recovering; the skill cooldown and the states stand still.
  if (self->CheckStatusCondition(StatusCondition::Stun) || self->CheckStatusCondition(StatusCondition::Faint) ||
      self->RecoveryTime() > 0)
    return;
  if (AISkillCooldown > 0) AISkillCooldown -= dt;

  if (!states.empty() && states.back()) {
    // This copy keeps the state alive if its own update or the pop below takes it off the stack,
    // as it is still asked about repositioning afterwards.
    StatePtr top = states.back();
    if (top->IsValid()) {
      if (StatePtr next = top->Update(dt)) PushState(std::move(next));
    } else {
      PopState();
    }
    if (!top->AllowsReposition()) return;
  }
  Reposition();
}

// An idle character that stands still is nudged to a less crowded spot beside its target.
void CharacterAI::Reposition() {
  if (owner->WalkSpeed() <= 0 || owner->Position != owner->Destination || AutoPlayCooldown > 0) return;
  auto dungeon = GetDungeon();
  Vector spot = dungeon->AdjustStandingPosition(*owner, owner->Target().get(), owner->Position);
  if (spot != owner->Position) dungeon->ExecuteAction(std::make_shared<CharacterMove>(owner, spot));
}

void CharacterAI::PushState(StatePtr state) { states.push_back(std::move(state)); }

void CharacterAI::PopState() {
  if (states.empty()) return;
  // The state leaves the stack before its OnPop runs, so code called from there sees the stack
  // without it.
  StatePtr top = std::move(states.back());
  states.pop_back();
  if (top) top->OnPop();
}

void CharacterAI::PopToBase() {
  while (states.size() > 1) PopState();
}

void CharacterAI::ForceState(StatePtr state, double autoPlayCooldown) {
  if (autoPlayCooldown > 0) AutoPlayCooldown = autoPlayCooldown;
  PopToBase();
  PushState(std::move(state));
}

const CharacterAI::StatePtr& CharacterAI::TopState() const {
  // The method returns a reference, so the empty case needs a null pointer that outlives the call.
  static const StatePtr none;
  return states.empty() ? none : states.back();
}

bool CharacterAI::HasControl() const {
  return !owner->CheckStatusCondition(StatusCondition::Faint) &&
         !owner->CheckStatusCondition(StatusCondition::Confuse) && !owner->CheckStatusCondition(StatusCondition::Panic);
}

bool CharacterAI::ShouldShowMovementMarker() const {
  return dynamic_cast<const StateMoveToLocation*>(TopState().get()) != nullptr;
}

void CharacterAI::ResetAISkillCooldown() {
  // Only an owner with a positive ActorId and no definition draws a pause; for the rest the
  // cooldown keeps its value.
  if (owner->Definition() || owner->ActorId < 1) return;
  const auto& frequency = Tuning::Current()->General()->AISkillFrequency;
  AISkillCooldown = RandomUtils::Range(frequency.Min, frequency.Max);
}

void CharacterAI::OnDetached() {
  Unsubscribe();
  // The decision state listens to the owner too.
  if (!states.empty() && states.front()) states.front()->OnPop();
}

}  // namespace Orrindel::Common
