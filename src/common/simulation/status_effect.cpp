/*
 * Ties a status definition to its holder and decides when it ends. OnApply and OnRemove add and
 * take away the same definition, because Definition keeps the first one it finds even if the
 * current tuning changes in between. HasExpired adds two endings of its own to the time or event
 * count of the base class.
 */
#include "common/simulation/status_effect.h"

#include <algorithm>

#include "common/data/status_effect_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

// The definition must not be null. The base class and StatusEffectId are initialised before
// statusDefinition, so both read it before the move empties the pointer.
StatusEffect::StatusEffect(std::shared_ptr<StatusEffectDefinition> def, double duration)
    : EffectBase(EffectType::Status, duration, def->OverlayEffectAnimation),
      StatusEffectId(def->Id),
      statusDefinition(std::move(def)) {}

StatusEffect::StatusEffect(std::shared_ptr<StatusEffectDefinition> def, std::string expireEvent, int expireCount)
    : EffectBase(EffectType::Status, std::move(expireEvent), expireCount, def->OverlayEffectAnimation),
      StatusEffectId(def->Id),
      statusDefinition(std::move(def)) {}

std::shared_ptr<StatusEffectDefinition> StatusEffect::Definition() const {
  if (!statusDefinition) {
    std::optional<std::string_view> id;
    if (StatusEffectId) id = *StatusEffectId;
    statusDefinition = Tuning::GetDefById(Tuning::Current()->StatusEffects, id);
  }
  return statusDefinition;
}

void StatusEffect::OnApply() {
  if (std::shared_ptr<Character> holder = Holder()) holder->AddStatusEffect(Definition());
}

void StatusEffect::OnRemove() {
  if (std::shared_ptr<Character> holder = Holder()) holder->RemoveStatusEffect(Definition());
}

bool StatusEffect::HasExpired() const {
  if (EffectBase::HasExpired()) return true;
  std::shared_ptr<Character> holder = Holder();
  if (!holder) return false;
  std::shared_ptr<StatusEffectDefinition> def = Definition();
  // A holder under the counter condition ends the effect, however much time or how many events are
  // left.
  if (def->CounterCondition != StatusCondition::None && holder->CheckStatusCondition(def->CounterCondition))
    return true;
  // This ends the whole effect, including other conditions the definition lists beside Confuse.
  // Outside a dungeon the test is skipped.
  if (std::find(def->Conditions.begin(), def->Conditions.end(), StatusCondition::Confuse) != def->Conditions.end()) {
    // A confused character with no one of its own side left to turn on comes to its senses.
    if (std::shared_ptr<Dungeon> dungeon = holder->GetDungeon();
        dungeon && dungeon->Characters.GetCharactersByFaction(holder->FactionId).size() == 1)
      return true;
  }
  return false;
}

Json StatusEffect::ToJson() const { return Orrindel::ToJson(*this); }
void StatusEffect::ReadJson(const Json& json) { detail::ReadRecord(json, *this, {}); }

}  // namespace Orrindel::Common
