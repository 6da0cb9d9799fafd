// The view's answers to the character's other events: impacts, appearance, life state, status effects and
// conditions, interactions, messages, and the ticker.
#include "client/battle/views/character_view.h"
#include "client/battle/views/view_services.h"
#include "common/data/animation_definition.h"
#include "common/data/animation_set.h"
#include "common/data/interaction_definition.h"
#include "common/simulation/effect_base.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {
namespace {

using State = CharacterAnimationState;
constexpr std::string_view kAllyFaintTutorialEvent = "tutorial_ally_faint";

}  // namespace

void CharacterView::OnAttackImpact(const std::shared_ptr<Common::DungeonEntity>&, const CharacterPtr&,
                                   const AnimationPtr& animationDef) {
  // The clip belongs to the attack and plays on the character that was hit, whose event this is.
  PlayAnimation(State::Hurt, animationDef);
}

void CharacterView::OnSkillImpact(Common::SkillResistanceOutcome outcome, const std::shared_ptr<Common::DungeonEntity>&,
                                  const CharacterPtr&, const AnimationPtr& animationDef) {
  // None means there was no resistance to report. The ticker and the clip are independent: a
  // resisted skill without an animation still shows its outcome.
  if (outcome != Common::SkillResistanceOutcome::None) SpawnInfoTicker(outcome);
  if (animationDef) PlayAnimation(State::SkillImpact, animationDef);
}

void CharacterView::OnHeal(const CharacterPtr&, int) {
  // The health bar follows the health every frame.
}

void CharacterView::OnAnimation(const CharacterPtr&, const AnimationPtr& animationDef) {
  PlayAnimation(State::Skill, animationDef);
}

void CharacterView::OnCustomizationChanged(const CharacterPtr&) { UpdateSkin(); }
void CharacterView::OnEquip(const CharacterPtr&, const std::shared_ptr<Common::Item>&, bool) { UpdateSkin(); }
void CharacterView::OnUpdateItemVisibility(const CharacterPtr&, const std::shared_ptr<Common::Item>&) { UpdateSkin(); }

void CharacterView::OnNameChanged(const CharacterPtr&) {
  // Before InitUI or after DestroyUI there is no overlay and the change is skipped; InitUI reads
  // the current name itself.
  if (CharacterOverlayUI* overlay = OverlayUI()) ShowName(*overlay);
}

// Also called by FinalizeCreate for a character that starts without health, so it must not rely on
// the view having seen the character alive.
void CharacterView::OnFaint(const CharacterPtr&) {
  // The death clip belongs to the character's own rig, so a polymorphed character is turned back
  // first.
  SetActiveModelProxy(mainModelProxy.get());
  auto animations = character->Animations();
  if (activeModelProxy)
    activeModelProxy->PlayAnimation(State::Death, animations ? animations->DeathAnimation() : nullptr, {}, 1);
  if (CharacterOverlayUI* overlay = OverlayUI()) overlay->HideHealthbar();
  auto local = ViewServices::Current().Local();
  // Reports only the local player's companions. With the local player in faction 1, another member
  // of faction 1 sends the event; the player itself or a member of faction 2 does not.
  if (local && local != character && local->FactionId == character->FactionId)
    if (const auto& send = ViewServices::Current().SendTutorialEvent) send(kAllyFaintTutorialEvent, this);
}

void CharacterView::OnRespawn(const CharacterPtr&) {
  // Jumps straight to the respawn point; left to Move, the body could be seen running there from
  // where it fell.
  GetNode().SetPosition({character->Position.X, character->Position.Y, character->Position.Y});
  // Restores the facing given to the last SetTrackingStyle, not the one held at death.
  shouldFaceLeft = initiallyFacingLeft;
  PlaySpawnAnimation();
}

// HandleSpawn and UpdateUIStyle both skip inactive characters, so the overlay's style and the
// boss's name are caught up here.
void CharacterView::OnActivate(const CharacterPtr&) {
  UpdateUIStyle();
  if (IsBoss()) SpawnBossNameOverlay();
}

void CharacterView::OnEffectAdded(const CharacterPtr&, const std::shared_ptr<Common::EffectBase>& effect) {
  if (effect && effect->Animation) AddOverlayAnimation(effect->Animation);
}

void CharacterView::OnEffectRemoved(const CharacterPtr&, const std::shared_ptr<Common::EffectBase>& effect) {
  if (effect && effect->Animation) RemoveOverlayAnimation(effect->Animation);
}

void CharacterView::OnInteractionStart(const CharacterPtr&,
                                       const std::shared_ptr<Common::InteractionDefinition>& interaction) {
  if (!interaction) return;
  std::string loop = interaction->LoopAnimation;
  // Runs later, when the start clip is over, so it holds a handle to the view and its own copy of
  // the loop's name. It reads activeModelProxy only then, so the loop plays on whichever rig is
  // showing by that time.
  Action continuation = [self = Platform::HandleOf(this), loop] {
    if (!self || loop.empty() || !self->activeModelProxy) return;
    self->activeModelProxy->LoopAnimation(State::Skill, loop);
  };
  auto start = interaction->StartAnimation();
  // Without a start clip nothing would call the continuation, so the loop begins at once. An empty
  // loop name ends the sequence after the start clip.
  if (!start)
    continuation();
  else
    PlayAnimation(State::Skill, start, std::move(continuation));
}

void CharacterView::OnInteractionStop(const CharacterPtr&, const std::shared_ptr<Common::InteractionDefinition>&) {
  // Drops the loop; the next OnFrame chooses idle or run again.
  if (activeModelProxy) activeModelProxy->SetState(State::None);
}

void CharacterView::OnInteractionFinish(const CharacterPtr&,
                                        const std::shared_ptr<Common::InteractionDefinition>& interaction) {
  // Clears the loop before the closing clip. Unlike a stop, a finished interaction gets that clip
  // if its definition has one.
  if (activeModelProxy) activeModelProxy->SetState(State::None);
  if (interaction)
    if (auto finish = interaction->FinishAnimation()) PlayAnimation(State::Skill, finish);
}

void CharacterView::OnShowMessage(const CharacterPtr&, const std::optional<std::string>& message) {
  // Only a null message is skipped; an empty one still reaches the ticker.
  if (message) SpawnInfoTicker(*message);
}

void CharacterView::OnStatusConditionAdded(const CharacterPtr&, Common::StatusCondition condition) {
  using Common::StatusCondition;
  if ((condition == StatusCondition::Stun || condition == StatusCondition::Panic) && activeModelProxy) {
    // Cuts off whatever clip was playing along with its visual effects, so an interrupted skill
    // does not appear to carry on.
    activeModelProxy->SetState(State::None);
    activeModelProxy->CancelActiveVisualEffects();
  } else if (condition == StatusCondition::Polymorphed) {
    // This rig was built and hidden during set-up in Full style, so nothing has to be spawned
    // here.
    SetActiveModelProxy(polymorphProxy.get());
  }
}

void CharacterView::OnStatusConditionRemoved(const CharacterPtr&, Common::StatusCondition condition) {
  using Common::StatusCondition;
  if (condition == StatusCondition::Faint) {
    // Undoes the HideHealthbar of OnFaint.
    if (CharacterOverlayUI* overlay = OverlayUI()) overlay->ShowHealthbar();
  } else if (condition == StatusCondition::Polymorphed) {
    // After a faint the main rig is already active, and this merely selects it again.
    SetActiveModelProxy(mainModelProxy.get());
  }
}

void CharacterView::PlaySpawnAnimation() {
  auto animations = character ? character->Animations() : nullptr;
  if (!animations) return;
  // Borrows the Skill state, as there is no separate one for spawning. The clip is drawn at random
  // at each call, so a respawn may look different from the first arrival.
  if (auto spawn = animations->GetRandomSpawnAnimation()) PlayAnimation(State::Skill, spawn);
}

// Reads the character without a check: callers test IsBoss first, which is false when there is no
// character.
void CharacterView::SpawnBossNameOverlay() {
  if (const auto& show = ViewServices::Current().ShowBossName) show(character->Name().value_or(""));
}

void CharacterView::SpawnInfoTicker(Common::SkillResistanceOutcome outcome) {
  // A view without a ticker drops the outcome silently.
  if (CharacterInfoTicker* ticker = Ticker()) ticker->Show(outcome);
}

void CharacterView::SpawnInfoTicker(Common::AttackResult result) {
  if (CharacterInfoTicker* ticker = Ticker()) ticker->Show(result);
}

void CharacterView::SpawnInfoTicker(const std::string& message) {
  // Messages come from players: shown as written.
  if (CharacterInfoTicker* ticker = Ticker()) ticker->Show(Platform::Markup::Escape(message), Platform::Color::White());
}

}  // namespace Orrindel::Client
