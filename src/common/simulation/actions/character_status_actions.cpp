/*
 * Puts status effects on characters, takes them off, and heals a group, all from ids that the
 * receiver resolves itself. The two status actions share their payload and lookup through a common
 * base and differ only in the call that Execute makes. An unknown status is noticed late, in
 * Execute, whereas an unknown heal target is simply left out while reading.
 */
#include "common/simulation/actions/character_status_actions.h"

#include "base/error.h"
#include "common/data/status_effect_definition.h"
#include "common/data/tuning.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

CharacterStatusEffectAction::CharacterStatusEffectAction(DungeonOperationId id,
                                                         const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(id, d) {}

CharacterStatusEffectAction::CharacterStatusEffectAction(DungeonOperationId id, const std::shared_ptr<Character>& c,
                                                         std::shared_ptr<StatusEffectDefinition> status)
    : CharacterAction(id, c), statusEffect(std::move(status)) {
  // With a null status the id stays empty, and Serialize then writes it as such.
  if (statusEffect) statusId = statusEffect->Id;
}

OperationData CharacterStatusEffectAction::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  // Takes the stored id and not the definition's, so an action received with an id unknown here
  // can still be written out with that id.
  data.SetString(1, statusId);
  return data;
}

void CharacterStatusEffectAction::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  statusId = data.GetString(1);
  // This lookup gives null instead of throwing, which keeps reading and executing apart: the data
  // is accepted now and RequireStatus reports the gap later.
  statusEffect = Tuning::TryGetDefById(Tuning::Current()->StatusEffects, statusId);
}

const std::shared_ptr<StatusEffectDefinition>& CharacterStatusEffectAction::RequireStatus() const {
  // The id is optional, so the text falls back to the word null: for character 12 without an id it
  // reads "No status effect named null for character 12."
  if (!statusEffect)
    throw KeyNotFoundError::WithMessage("No status effect named " + statusId.value_or("null") + " for character " +
                                        std::to_string(characterId) + ".");
  return statusEffect;
}

CharacterAddStatusEffect::CharacterAddStatusEffect(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterStatusEffectAction(O::CharacterAddStatusEffect, d) {}
CharacterAddStatusEffect::CharacterAddStatusEffect(const std::shared_ptr<Character>& c,
                                                   std::shared_ptr<StatusEffectDefinition> status)
    : CharacterStatusEffectAction(O::CharacterAddStatusEffect, c, std::move(status)) {}
// RequireStatus is evaluated as the argument, so when it throws, AddStatusEffect has not been
// entered and the character is unchanged. The removal below relies on the same order.
void CharacterAddStatusEffect::Execute() { character->AddStatusEffect(RequireStatus()); }

CharacterRemoveStatusEffect::CharacterRemoveStatusEffect(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterStatusEffectAction(O::CharacterRemoveStatusEffect, d) {}
CharacterRemoveStatusEffect::CharacterRemoveStatusEffect(const std::shared_ptr<Character>& c,
                                                         std::shared_ptr<StatusEffectDefinition> status)
    : CharacterStatusEffectAction(O::CharacterRemoveStatusEffect, c, std::move(status)) {}
void CharacterRemoveStatusEffect::Execute() { character->RemoveStatusEffect(RequireStatus()); }

CharacterHealBetweenWaves::CharacterHealBetweenWaves(const std::shared_ptr<Common::Dungeon>& d)
    : SynchronizedAction(O::CharacterHealBetweenWaves, d) {}

// The targets must not be null, since both Serialize and Execute dereference them unchecked.
CharacterHealBetweenWaves::CharacterHealBetweenWaves(const std::shared_ptr<Common::Dungeon>& d,
                                                     std::vector<std::shared_ptr<Character>> targets, double healAmount)
    : SynchronizedAction(O::CharacterHealBetweenWaves, d), targets(std::move(targets)), healAmount(healAmount) {}

OperationData CharacterHealBetweenWaves::Serialize() const {
  OperationData data;
  OperationData::IntArray ids;
  for (const auto& target : targets) ids.push_back(target->Id);
  data.SetInts(0, std::move(ids));
  data.SetDouble(1, healAmount);
  return data;
}

void CharacterHealBetweenWaves::Deserialize(const OperationData& data) {
  // Both values are read before the old targets are cleared, so data lacking one of the keys
  // throws with the previous list still in place.
  const auto& ids = data.GetInts(0);
  healAmount = data.GetDouble(1);
  auto dungeon = Dungeon();
  // Without this a second read into the same action would add to the earlier targets.
  targets.clear();
  // Order and repeats are kept. For ids 4, 9, 4 with no character 9 present the list becomes 4, 4,
  // and Execute heals that character twice.
  for (int id : ids)
    if (auto target = dungeon->Characters.Get(id)) targets.push_back(target);
}

void CharacterHealBetweenWaves::Execute() {
  for (const auto& target : targets) {
    // Reviving comes first, so the heal starts from whatever health Revive leaves and not from
    // that of a fainted character.
    if (target->CheckStatusCondition(StatusCondition::Faint)) target->Revive();
    target->ApplyHealthPercentage(healAmount);
  }
}

}  // namespace Orrindel::Common
