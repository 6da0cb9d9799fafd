// The view's step each frame: death, movement toward the simulated position, depth, facing and health.
#include <cmath>
#include <limits>

#include "client/battle/views/character_view.h"
#include "client/battle/views/view_services.h"
#include "common/data/animation_set.h"
#include "common/data/character_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/simulation/dungeon.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {
namespace {

using State = CharacterAnimationState;

// How much nearer than others at its height the local player, its target and its allies are drawn.
constexpr double kLocalDepthBias = 0.05;
// Depth runs from 0 to 1 across the room's height, so 0.01 puts the target ahead of others
// standing up to 1% of that height in front of it.
constexpr double kTargetDepthBias = 0.01;
// Just enough to settle a tie between characters in the same row.
constexpr double kAllyDepthBias = 0.000001;

}  // namespace

void CharacterView::OnFrame() {
  if (!character || !activeModelProxy) return;
  // Outside Full the view stays where it was placed: no movement, depth or health updates.
  if (trackingStyle != TrackingStyle::Full) {
    activeModelProxy->SetState(State::Idle);
    activeModelProxy->SetShouldFlipX(IsFacingLeft());
    return;
  }
  if (isDeathQueued) {
    if (Platform::Node* overlay = overlayNode.Get()) overlay->SetActive(false);
    SetActiveModelProxy(mainModelProxy.get());
    auto animations = character->Animations();
    Action destroy;
    // A boss gets no callback, so its body stays in the scene after the death clip.
    if (!IsBoss())
      destroy = [self = Platform::HandleOf(this)] {
        if (self) self->GetNode().Destroy();
      };
    activeModelProxy->PlayAnimation(State::Death, animations ? animations->DeathAnimation() : nullptr,
                                    std::move(destroy), 1);
    // The frames that follow only ask for Idle, so replacing that loop makes the body settle into
    // its death pose.
    activeModelProxy->OverrideDefault(State::Idle, character->DeathIdle());
    isDeathQueued = false;
    isDying = true;
    return;
  }
  if (isDying) {
    activeModelProxy->SetState(State::Idle);
    return;
  }
  // The main rig takes the loops of the character's state even while the shape's rig shows.
  mainModelProxy->OverrideDefault(State::Idle, character->IdleAnimation());
  mainModelProxy->OverrideDefault(State::Run, character->RunAnimation());

  Platform::Vec3 here = GetNode().LocalPosition();
  Platform::Vec2 target{character->Position.X, character->Position.Y};
  float dt = static_cast<float>(GetClock().DeltaTime());
  // A fainted character neither moves nor turns, but its depth and health bar are still updated
  // below.
  bool fainted = character->CheckStatusCondition(Common::StatusCondition::Faint);
  if (fainted) {
    activeModelProxy->SetState(State::Idle);
  } else if (currentState.Type == ControllerState::StateType::Teleport) {
    // Eases from the start to the simulated position, then keeps to it until the skill's clip ends the
    // teleport. One of no length has nothing to ease over and lands at once.
    currentState.ElapsedTime = std::min(currentState.ElapsedTime + dt, currentState.Duration);
    // With a Duration of 0.5 and 0.2 elapsed, f is 0.4, so a teleport from X 10 to 20 stands at
    // 14. The target is read anew each frame, so the end point follows the simulation.
    float f = currentState.Duration > 0 ? currentState.ElapsedTime / currentState.Duration : 1;
    Platform::Vec2 from = currentState.StartPos;
    GetNode().SetLocalPosition({from.X + (target.X - from.X) * f, from.Y + (target.Y - from.Y) * f, here.Z});
  } else {
    Move(target, dt);
  }
  // Has to follow the movement, because depth is computed from the new Y.
  UpdateDepth();
  if (!fainted) {
    const auto& aim = character->Target();
    // A target at exactly the same position, such as the character itself, gives no direction, so
    // the facing is kept.
    if (!aim || !(aim->Position == character->Position)) activeModelProxy->SetShouldFlipX(IsFacingLeft());
  }
  if (CharacterOverlayUI* overlay = OverlayUI()) overlay->SetHealthPercentage(character->HealthPercentage());
}

void CharacterView::Move(Platform::Vec2 target, float dt) {
  Platform::Vec3 here = GetNode().LocalPosition();
  float dx = static_cast<float>(target.X - here.X), dy = static_cast<float>(target.Y - here.Y);
  float distance = std::hypot(dx, dy);
  // In effect a test for zero, which also protects the division by distance below.
  if (distance <= std::numeric_limits<float>::denorm_min()) {
    activeModelProxy->SetState(State::Idle);
    return;
  }
  float speed = static_cast<float>(character->WalkSpeed());
  float step = speed * dt;
  Platform::Vec2 next;
  // Snaps when too far behind or within one step. With speed 2 and dt 0.05 a step is 0.1: beyond 6
  // units it jumps, under 0.1 it lands exactly on the target.
  if (distance > 3 * speed || distance < step) {
    next = target;
  } else {
    // Catches up at double pace when more than a second's walk behind: in the same example, 0.2
    // per frame between 2 and 6 units, otherwise 0.1.
    float move = distance > speed ? step * 2 : step;
    next = {here.X + dx / distance * move, here.Y + dy / distance * move};
  }
  GetNode().SetLocalPosition({next.X, next.Y, here.Z});
  activeModelProxy->SetState(State::Run);
}

void CharacterView::UpdateDepth() {
  Platform::Vec3 here = GetNode().LocalPosition();
  double z = here.Z;
  if (auto dungeon = CurrentDungeon()) {
    Common::BoundingBox bounds = dungeon->BattleBounds();
    double height = bounds.Max.Y - bounds.Min.Y;
    // A room without height has one row: everyone stands at the same depth.
    z = height > 0 ? (here.Y - bounds.Min.Y) / height : 0;
  }
  // A positive offset pushes the character back, a negative one brings it forward.
  if (const auto& def = character->Definition()) z += def->ZOffset;
  if (auto local = ViewServices::Current().Local()) {
    // Only the first match counts, so an ally that is also the target gets the target's bias. In a
    // room from Y 10 to 30, the local player at Y 15 has depth 0.25 and ends at 0.20.
    if (local == character)
      z -= kLocalDepthBias;
    else if (local->Target() == character)
      z -= kTargetDepthBias;
    else if (local->FactionId == character->FactionId)
      z -= kAllyDepthBias;
  }
  GetNode().SetLocalPosition({here.X, here.Y, z});
}

// Also updates shouldFaceLeft, so the answer depends on earlier calls.
bool CharacterView::IsFacingLeft() {
  if (trackingStyle != TrackingStyle::Full) return shouldFaceLeft;
  // Starting from its own X gives a difference of zero, which keeps the last facing when there is
  // nothing to look at.
  double lookX = GetNode().LocalPosition().X;
  // While running, the destination takes precedence over the target.
  if (activeModelProxy && activeModelProxy->CurrentState() == State::Run) {
    lookX = character->Destination.X;
  } else if (const auto& aim = character->Target()) {
    // Looks at where the target is drawn, which can lag behind its simulated position.
    if (CharacterViewWorld* place = World())
      if (CharacterView* view = place->GetCharacterView(*aim)) lookX = view->GetNode().Position().X;
  }
  double d = GetNode().LocalPosition().X - lookX;
  // Differences inside the dead zone change nothing, so the rig does not flicker when nearly
  // aligned. Standing at X 5 and looking at 3 gives 2, which means left if the zone is smaller
  // than that.
  if (std::abs(d) > Common::Tuning::Current()->General()->CharacterFlipDeadzone) shouldFaceLeft = d > 0;
  return shouldFaceLeft;
}

}  // namespace Orrindel::Client
