/*
 * Ties an effect to a character and decides when it is over, either by remaining duration or by a
 * countdown of named events. Apply stores the holder and subscribes to the event if there is one,
 * HandleEvent counts down, and Remove undoes both. Expiry is only reported by HasExpired; nothing
 * here removes the effect by itself.
 */
#include "common/simulation/effect_base.h"

#include "common/data/animation_definition.h"
#include "common/data/status_condition.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

EffectBase::EffectBase(EffectType type, double duration, std::shared_ptr<VisualEffectDefinition> animation)
    : Type(type), Duration(duration), Animation(std::move(animation)) {}

EffectBase::EffectBase(EffectType type, std::string expireEvent, int expireCount,
                       std::shared_ptr<VisualEffectDefinition> animation)
    : Type(type), ExpireEvent(std::move(expireEvent)), ExpireCounter(expireCount), Animation(std::move(animation)) {}

bool EffectBase::HasExpired() const {
  std::shared_ptr<Character> holder = Holder();
  // A fainted holder ends the effect whatever time or count is left.
  if (holder && holder->CheckStatusCondition(StatusCondition::Faint)) return true;
  if (ExpireEvent) return ExpireCounter <= 0;
  return Duration <= 0;
}

void EffectBase::Apply(const std::shared_ptr<Character>& c) {
  target = c;
  if (ExpireEvent) c->GetEventManager().AddListener(*ExpireEvent, shared_from_this(), &EffectBase::HandleEvent);
  OnApply();
}

void EffectBase::Remove(const std::shared_ptr<Character>& c) {
  // Runs before the target is reset, so the hook can still reach the holder.
  OnRemove();
  if (ExpireEvent) c->GetEventManager().RemoveListener(*ExpireEvent, shared_from_this(), &EffectBase::HandleEvent);
  target.reset();
}

void EffectBase::HandleEvent(std::string_view, Object*, const std::any&) { --ExpireCounter; }

}  // namespace Orrindel::Common
