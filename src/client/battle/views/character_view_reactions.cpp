// What the view shows of attacks, skills, damage and emotes: clips with their shakes and darkening, delayed
// hits and projectiles, ground effects, ticker words, flashes and speech bubbles.
#include "base/log.h"
#include "client/battle/views/character_view.h"
#include "client/battle/views/execute_after_delay.h"
#include "client/battle/views/view_services.h"
#include "common/data/animation_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/skill_action_definition.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {
namespace {

using State = CharacterAnimationState;
constexpr double kShakeMagnitude = 0.2;
constexpr double kShakeSeconds = 0.3;
// Seconds from the first colour to the second, so one repetition takes 0.2 s there and back.
constexpr float kFlashSeconds = 0.1f;
constexpr float kEmoteNamePulseSeconds = 2;

}  // namespace

// Without an active rig the callback runs at once, so a caller that waits for the clip to end
// still gets its turn; OnSkillAction relies on this to restore its state. A null definition still
// reaches the rig, but brings no shake or darkening.
void CharacterView::PlayAnimation(State state, const AnimationPtr& def, Action callback, float timeScale) {
  if (!activeModelProxy) {
    if (callback) callback();
    return;
  }
  activeModelProxy->PlayAnimation(state, def, std::move(callback), timeScale);
  if (!def) return;
  if (def->ShakeScreen)
    ExecuteAfterDelay(*this, def->ShakeDelay, [] {
      // The service is optional and is looked up when the delay ends, not when the clip starts.
      if (const auto& shake = ViewServices::Current().ShakeCamera) shake(kShakeMagnitude, kShakeSeconds);
    });
  // The view's world is also asked for only after the delay, since the view may have lost it by
  // then.
  if (def->DarkenEnvironment)
    ExecuteAfterDelay(*this, def->DarkenDelay, [self = Platform::HandleOf(this)] {
      if (CharacterViewWorld* place = self ? self->World() : nullptr) place->DarkenEnvironment();
    });
}

void CharacterView::OnAttack(const CharacterPtr&, const CharacterPtr& target,
                             const std::shared_ptr<Common::AttackInfo>& attackInfo,
                             const std::shared_ptr<Common::ProjectileDefinition>& projectile) {
  if (!attackInfo) return;
  if (auto animation = attackInfo->Animation()) PlayAnimation(State::Attack, animation);
  if (!projectile) return;
  float flight = static_cast<float>(attackInfo->ImpactDelay);
  // The two times follow each other: the startup time passes before the launch, and the impact
  // delay is the time in flight. With 0.3 s and 0.5 s the projectile arrives 0.8 s after the
  // attack began.
  ExecuteAfterDelay(*this, attackInfo->StartupTime(), [self = Platform::HandleOf(this), projectile, target, flight] {
    if (self) self->SpawnProjectile(projectile, target, flight);
  });
}

// Works in two parts: the attacker's clip starts at once, and the target clips, ground effects and
// projectiles follow together after the action's delay. The second part runs even if the attacker
// has no clip.
void CharacterView::OnSkillAction(const CharacterPtr& attacker,
                                  const std::shared_ptr<Common::SkillActionDefinition>& action,
                                  const Common::Character::CharacterList& targetList, Common::Vector location) {
  if (!action) return;
  if (auto animation = action->GetAnimation(attacker.get())) {
    Action restoreRun;
    if (action->HasMovement) {
      Platform::Vec3 here = GetNode().LocalPosition();
      // A skill that moves its character puts the controller into the teleport state from the
      // current position, with the clip's startup time as its duration. The callback below sets a
      // default state again when the clip ends.
      currentState = ControllerState{
          ControllerState::StateType::Teleport, static_cast<float>(animation->StartupTime), {here.X, here.Y}, 0};
      restoreRun = [self = Platform::HandleOf(this)] {
        if (self) self->currentState = ControllerState{};
      };
    }
    PlayAnimation(State::Skill, animation, std::move(restoreRun));
  }
  auto projectile = action->GetProjectile(attacker.get());
  auto targetAnimation = action->TargetAnimation();
  bool hasTargets = !targetList.empty();
  if (!projectile && !targetAnimation) return;
  // With neither targets nor a valid location there is no place to show anything.
  if (!hasTargets && location == Common::Vector::InvalidVector()) return;
  // The target list is copied into the lambda because the reference belongs to the caller and may
  // not outlive the delay. The view is held by handle and checked again when the action runs.
  ExecuteAfterDelay(
      *this, action->GetActionDelay(attacker.get()),
      [self = Platform::HandleOf(this), attacker, action, targets = targetList, location, projectile, targetAnimation,
       hasTargets] {
        CharacterView* view = self.Get();
        if (!view) return;
        CharacterViewWorld* place = view->World();
        if (hasTargets) {
          for (const auto& target : targets) {
            if (!target) continue;
            // A target without a view is passed over, and the others still get their clip.
            if (targetAnimation && place)
              if (CharacterView* targetView = place->GetCharacterView(*target))
                targetView->PlayAnimation(State::Hurt, targetAnimation);
            if (projectile)
              view->SpawnProjectile(projectile, target,
                                    static_cast<float>(action->ImpactDelayForTarget(attacker.get(), target.get())));
          }
          // Targets take precedence over the location. A list whose entries are all null still
          // counts as having targets, so it ends here with nothing shown.
          return;
        }
        // The simulation's place is flat, so y also serves as z: a location of (3, 2) becomes (3,
        // 2, 2).
        Platform::Vec3 point{location.X, location.Y, location.Y};
        // No character stands for the point, so only the effects and sounds of the definition are
        // played, not its skeleton clip. The effects need a world, the sounds do not.
        if (targetAnimation) {
          if (place)
            for (const auto& effect : targetAnimation->Effects)
              if (effect) place->PlayAnimatedEffect(effect, point);
          if (const auto& play = ViewServices::Current().PlaySound)
            for (const auto& sound : targetAnimation->Sounds) play(sound.Id, sound.Delay);
        }
        if (projectile)
          view->SpawnProjectile(projectile, point,
                                static_cast<float>(action->ImpactDelayForLocation(attacker.get(), location)));
      });
}

void CharacterView::OnDamage(const CharacterPtr&, Common::DamageInfo& damageInfo) {
  using Common::AttackResult;
  // Only these results get a ticker word; the flash below the switch comes with every result, a
  // plain hit included.
  switch (damageInfo.Result) {
    case AttackResult::Critical:
    case AttackResult::Reversed:
    case AttackResult::Miss:
    case AttackResult::Block:
    case AttackResult::Countered: SpawnInfoTicker(damageInfo.Result); break;
    default: break;
  }
  if (activeModelProxy) activeModelProxy->FlashColor(Platform::Color::White(), {1, 0, 0, 1}, kFlashSeconds, 1);
}

void CharacterView::OnEmote(const CharacterPtr&, const std::shared_ptr<Common::EmoteDefinition>& emote) {
  // An emote id that the tuning does not know arrives as null from a peer.
  if (!emote) return;
  PlayEmote(emote);
  // The arrow appears on the target's view, not on the one that emotes, and needs a world to find
  // that view.
  if (emote->Action != Common::EmoteAction::AttackTarget || !character->Target()) return;
  if (CharacterViewWorld* place = World())
    if (CharacterView* targetView = place->GetCharacterView(*character->Target())) targetView->ShowTargetArrow();
}

void CharacterView::PlayEmote(const std::shared_ptr<Common::EmoteDefinition>& emote) {
  if (!emote || !character) return;
  bool fainted = character->CheckStatusCondition(Common::StatusCondition::Faint);
  // A fainted character under full tracking keeps its pose; under the other styles the clip plays
  // even then. The speech bubble and the name pulse below do not depend on this.
  if (!emote->CharacterAnimation.empty() && (!fainted || trackingStyle != TrackingStyle::Full) && activeModelProxy)
    activeModelProxy->PlayAnimation(State::Emote, emote->CharacterAnimation, {}, 1);
  CharacterOverlayUI* overlay = OverlayUI();
  if (!overlay) return;
  if (!emote->SpeechBubbleIcon.empty() && emote->IconDuration > 0)
    overlay->ShowMessage("emotes/" + emote->SpeechBubbleIcon, static_cast<float>(emote->IconDuration));
  if (CurrentDungeon() && !InSocialDungeon()) overlay->PulseName(kEmoteNamePulseSeconds);
}

void CharacterView::ShowTargetArrow() {
  Platform::Node* overlay = overlayNode.Get();
  if (!overlay) return;
  // A template that cannot be spawned costs only the arrow: the error is logged and does not
  // travel up into the event that raised the emote.
  try {
    ViewServices::Current().Spawn("emote_target", overlay);
  } catch (const std::exception& error) {
    Log::Warning("No target arrow: {}", error.what());
  }
}

}  // namespace Orrindel::Client
