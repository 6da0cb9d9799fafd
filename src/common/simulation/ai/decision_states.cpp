/*
 * Decides what a character does next and hands its AI the state to push, or null to stay put.
 * Apart from the trainer's, each Update runs the shared StatePickBestAction update first, which
 * ages the blacklist and answers with a wander when the owner is outside the battle area. A target
 * and an available skill are then chosen separately and passed to ActOn, which prefers the skill.
 * The kinds differ in whose target comes first and in what they do without one: bots and monsters
 * wander, players and trainers wait.
 */
#include "common/simulation/ai/decision_states.h"

#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/interaction_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/ai/character_ai.h"
#include "common/simulation/ai/idle_states.h"
#include "common/simulation/ai/interaction_states.h"
#include "common/simulation/ai/movement_states.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_area.h"

namespace Orrindel::Common {
namespace {

const GeneralTuning& General() { return *Tuning::Current()->General(); }

}  // namespace

std::shared_ptr<CharacterAIState> StatePlayerPickAction::Update(double dt) {
  if (auto wander = StatePickBestAction::Update(dt)) return wander;
  CharacterPtr target = PickTarget(CharacterTargeting::Nearest);
  auto skill = AvailableSkill();
  // Null leaves the hero standing where the player put it, where a bot or monster would wander
  // off.
  if (!target && !skill) return nullptr;
  // A skill can get here without a target, and the selection is then set to null.
  aiController->SetSelectedTarget(target);
  return ActOn(skill, target, false);
}

Character::CharacterPtr StatePlayerPickAction::PickTarget(CharacterTargeting targeting) {
  const GeneralTuning& general = General();
  // While this cooldown runs, the hero starts no search of its own and answers a threat only if it
  // can already hit it from where it stands.
  bool playerWaiting = aiController->AutoPlayCooldown > 0;
  CharacterPtr found = aiController->SelectedTarget();
  if (!found) found = owner->Target();
  if (!found && general.EngageThreat) {
    CharacterPtr threat = owner->CurrentThreat();
    if (threat && (!playerWaiting || owner->CheckAttackRange(*threat))) found = threat;
  }
  // Only the first candidate found is tested. A selection that fails the filter is not replaced by
  // the owner's current target; the choice goes straight to the search below.
  if (found && CharacterCollection::TargetableOpponentFilter(*owner, *found)) return found;
  // An EngageRange of 0 turns the hero's own search off.
  if (general.EngageRange > 0 && !playerWaiting)
    return Characters().GetTarget(*owner, targeting, general.EngageRange, nullptr, nullptr);
  return nullptr;
}

// Skips the shared update, so a trainer is not sent back into the battle area from here. A target
// it finds is stored as the selection and is used again on the next update.
std::shared_ptr<CharacterAIState> StateTrainerPickBestAction::Update(double) {
  auto skill = AvailableSkill();
  CharacterPtr target = aiController->SelectedTarget();
  if (!target) {
    // With nothing selected, a running cooldown holds back skills as well as attacks.
    if (aiController->GrounTappedCooldown > 0) return nullptr;
    target = Characters().GetTarget(*owner, CharacterTargeting::Nearest, 0, nullptr, nullptr);
    if (!target) return nullptr;
    aiController->SetSelectedTarget(target);
  }
  return ActOn(skill, target, owner->ActorId == 0);
}

StateBotPickBestAction::StateBotPickBestAction(CharacterPtr owner, CharacterAI& ai)
    : StatePickBestAction(std::move(owner), ai) {
  // The parameter has been moved from by now, so the member must be named through this.
  this->owner->OnDamage.Add(WeakSelf(this), &StateBotPickBestAction::OnDamaged);
  this->owner->OnInflictDamage.Add(WeakSelf(this), &StateBotPickBestAction::OnInflictDamage);
}

// Listening may already have ended in OnPop. The base class members still exist while this body
// runs, so WeakSelf can still build the reference that Remove needs.
StateBotPickBestAction::~StateBotPickBestAction() { StopListening(); }

void StateBotPickBestAction::OnPop() {
  StopListening();
  StatePickBestAction::OnPop();
}

void StateBotPickBestAction::StopListening() {
  owner->OnDamage.Remove(WeakSelf(this), &StateBotPickBestAction::OnDamaged);
  owner->OnInflictDamage.Remove(WeakSelf(this), &StateBotPickBestAction::OnInflictDamage);
}

// Covers the owner as victim: a hit marked as reflected puts its attacker on the blacklist, and
// PickTarget then passes over that character until the time runs out.
void StateBotPickBestAction::OnDamaged(const CharacterPtr&, DamageInfo& damage) {
  if (damage.Result == AttackResult::Reflect && damage.Attacker) BlackListTarget(damage.Attacker, BlackListTime);
}

// The opposite direction: the owner dealt the damage and the target reversed it, so the target is
// the one to leave alone.
void StateBotPickBestAction::OnInflictDamage(const CharacterPtr& target, DamageInfo& damage) {
  if (damage.Result == AttackResult::Reversed && target) BlackListTarget(target, BlackListTime);
}

std::shared_ptr<CharacterAIState> StateBotPickBestAction::Update(double dt) {
  if (auto wander = StatePickBestAction::Update(dt)) return wander;
  // Reviving comes before stepping out, so a bot with a teammate to revive goes there even from
  // within a harmful area.
  if (auto revive = Revive()) return revive;
  if (auto stepOut = StepOutOfDanger()) return stepOut;
  CharacterPtr target = PickTarget(OwnTargeting());
  auto skill = AvailableSkill();
  if (!target && !skill) return std::make_shared<StateWander>(owner);
  return ActOn(skill, target, owner->ActorId == 0);
}

// A bot hero walks over to the nearest fainted teammate unless another hero or trainer stands closer to it.
std::shared_ptr<CharacterAIState> StateBotPickBestAction::Revive() {
  CharacterPtr fainted =
      Characters().GetTarget(*owner, CharacterTargeting::Nearest, 0, &CharacterCollection::DownedFilter, nullptr);
  if (!owner->IsPlayer() || !fainted) return nullptr;
  auto dungeon = GetDungeon();
  BoundingBox bounds = dungeon->BattleBounds();
  double own = owner->Position.GetDistance(fainted->Position);
  // Only helpers inside the battle area count.
  auto closer = Characters().GetCharacter(
      [&](const Character& c) {
        // Only a strictly smaller distance counts. With the owner 4 away and another hero 3 away,
        // the owner leaves the revive to that hero; at 3 and 3 neither gives way and both go.
        return &c != owner.get() && bounds.Contains(c.Position) && CharacterCollection::FriendlyFilter(*owner, c) &&
               c.IsPlayerOrTrainer() && c.Position.GetDistance(fainted->Position) < own;
      },
      false);
  if (closer) return nullptr;
  const auto& interactions = Tuning::Current()->Interactions;
  if (!interactions) return nullptr;
  const auto* revive = interactions->Find("revive");
  if (!revive || !*revive) return nullptr;
  // The location is not used for a revive, because StateReviveTarget works out its own spot beside
  // the ally.
  auto state = (*revive)->GenerateState(owner, fainted, Vector::InvalidVector());
  // The definition's type decides which state is generated, so a "revive" entry of another type
  // yields null here.
  return std::dynamic_pointer_cast<StateReviveTarget>(state) ? state : nullptr;
}

std::shared_ptr<CharacterAIState> StateBotPickBestAction::StepOutOfDanger() {
  auto dungeon = GetDungeon();
  for (const auto& area : dungeon->SkillAreas.GetAll()) {
    if (!area->IsDangerous(*owner) || !area->ContainsCharacter(*owner)) continue;
    // Steps sideways only, towards the middle of the battle area, and handles the first matching
    // area. With the centre at X 0, an area at X -3 with footprint 2 and an owner footprint of
    // 0.5, the offset is 2.51 and the bot goes to X -0.49. An area exactly on the centre sends it
    // left.
    double offset = area->Footprint() + owner->Footprint() + StepOutMargin;
    double centre = dungeon->BattleBounds().Center().X;
    double x = area->Position.X < centre ? area->Position.X + offset : area->Position.X - offset;
    return std::make_shared<StateMoveToLocation>(owner, Vector(x, owner->Position.Y));
  }
  return nullptr;
}

std::shared_ptr<CharacterAIState> StateMonsterPickBestAction::Update(double dt) {
  if (auto wander = StatePickBestAction::Update(dt)) return wander;
  const auto& def = owner->Definition();
  // With a limit of 3, three choices in a row on one target bring the counter to 3, and the next
  // update clears the target before picking. PickTarget then no longer has it as the current
  // target to fall back on.
  if (def && def->AttackLimit > 0 && consectutiveActions >= def->AttackLimit) {
    owner->SetTarget(nullptr);
    consectutiveActions = 0;
  }
  CharacterPtr target = PickTarget(OwnTargeting());
  auto skill = AvailableSkill();
  if (!target && !skill) return std::make_shared<StateWander>(owner);
  std::shared_ptr<CharacterAIState> next = ActOn(skill, target, owner->ActorId == 0);
  if (skill) aiController->ResetAISkillCooldown();
  // Compared after ActOn, against the target the owner has at that point. A choice aimed elsewhere
  // counts as the first of a new run, so the counter restarts at 1, not 0.
  if (target == owner->Target())
    ++consectutiveActions;
  else
    consectutiveActions = 1;
  return next;
}

}  // namespace Orrindel::Common
