// Which of the character's events each tracking style follows. Applying a style again takes its handlers off
// first, so none is ever attached twice.
#include "client/battle/views/character_view.h"

namespace Orrindel::Client {
namespace {

// Adds or removes one handler of the view on one event of the character.
template <class E, class M>
void Wire(bool add, E& event, Platform::Handle<CharacterView> view, M method) {
  if (add)
    event.Add(view, method);
  else
    event.Remove(view, method);
}

}  // namespace

#define ORRINDEL_WIRE(EVENT, HANDLER) Wire(add, c.EVENT, self, &CharacterView::HANDLER)

// The one list of handlers: the ones every tracking style follows, then with `full` those of the battle.
void CharacterView::WireHandlers(bool add, bool full) {
  Common::Character& c = *character;
  auto self = Platform::HandleOf(this);
  ORRINDEL_WIRE(OnCustomizationChanged, OnCustomizationChanged);
  ORRINDEL_WIRE(OnEquip, OnEquip);
  ORRINDEL_WIRE(OnAnimation, OnAnimation);
  ORRINDEL_WIRE(OnEmote, OnEmote);
  ORRINDEL_WIRE(OnUpdateItemVisibility, OnUpdateItemVisibility);
  if (!full) return;
  ORRINDEL_WIRE(OnAttack, OnAttack);
  ORRINDEL_WIRE(OnDamage, OnDamage);
  ORRINDEL_WIRE(OnHeal, OnHeal);
  ORRINDEL_WIRE(OnSkillAction, OnSkillAction);
  ORRINDEL_WIRE(OnAttackImpactAnimation, OnAttackImpact);
  ORRINDEL_WIRE(OnSkillImpact, OnSkillImpact);
  ORRINDEL_WIRE(OnNameChanged, OnNameChanged);
  ORRINDEL_WIRE(OnFaint, OnFaint);
  ORRINDEL_WIRE(OnRespawn, OnRespawn);
  ORRINDEL_WIRE(OnEffectAdded, OnEffectAdded);
  ORRINDEL_WIRE(OnEffectRemoved, OnEffectRemoved);
  ORRINDEL_WIRE(OnShowMessage, OnShowMessage);
  ORRINDEL_WIRE(OnInteractionStart, OnInteractionStart);
  ORRINDEL_WIRE(OnInteractionStop, OnInteractionStop);
  ORRINDEL_WIRE(OnInteractionFinish, OnInteractionFinish);
  ORRINDEL_WIRE(OnStatusConditionAdded, OnStatusConditionAdded);
  ORRINDEL_WIRE(OnStatusConditionRemoved, OnStatusConditionRemoved);
  ORRINDEL_WIRE(OnActivate, OnActivate);
}

#undef ORRINDEL_WIRE

void CharacterView::Subscribe(TrackingStyle style) {
  if (!character || style == TrackingStyle::None) return;
  WireHandlers(true, style == TrackingStyle::Full);
}

void CharacterView::Unsubscribe(TrackingStyle) {
  // Every handler comes off whatever the style, which also covers a character replaced under the view.
  if (!character) return;
  WireHandlers(false, true);
}

}  // namespace Orrindel::Client
