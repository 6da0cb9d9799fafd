/*
 * Splits participants by the "$" prefix: prefixed names are the hero or a bot, and others are
 * searched for in the tuning's sheets.
 */
#include "common/data/character_dialog_data.h"

#include "base/text.h"
#include "common/data/character_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::optional<std::string> CharacterDialogData::ParticipantData::BotId() const {
  // The hero is ruled out first, since "$player" also starts with "$" and would otherwise come
  // back as a bot called "player".
  if (IsPlayer() || !StartsWith(Character, "$")) return std::nullopt;
  return Character.substr(1);
}

std::shared_ptr<CharacterDefinition> CharacterDialogData::ParticipantData::FindCharacterDefinition() const {
  if (StartsWith(Character, "$")) return nullptr;
  auto tuning = Tuning::Current();
  if (auto ally = Tuning::TryGetDefById(tuning->AllyDefinitions, Character)) return ally;
  if (auto monster = Tuning::TryGetDefById(tuning->MonsterDefinitions, Character)) return monster;
  if (auto trainer = Tuning::TryGetDefById(tuning->TrainerDefinitions, Character)) return trainer->ForLevel(1);
  return nullptr;
}

}  // namespace Orrindel::Common
