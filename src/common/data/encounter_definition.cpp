/*
 * Finds the waves and bosses of an encounter in the tuning document current at the call. Waves
 * come from the fixed id list or from a random draw; an encounter table first draws an id by
 * weight and then resolves it. The boss list alone is kept between calls.
 */
#include "common/data/encounter_definition.h"

#include "common/data/tuning.h"
#include "common/data/wave_template.h"
#include "common/foundation/random_utils.h"

namespace Orrindel::Common {

const std::vector<std::shared_ptr<CharacterDefinition>>& EncounterDefinition::Bosses() const {
  if (!bosses) {
    std::vector<std::shared_ptr<CharacterDefinition>> list;
    if (BossIds) {
      auto tuning = Tuning::Current();
      for (const std::string& id : *BossIds)
        if (auto boss = Tuning::TryGetDefById(tuning->MonsterDefinitions, id)) list.push_back(boss);
    }
    bosses = std::move(list);
  }
  return *bosses;
}

std::shared_ptr<WaveTemplate> EncounterDefinition::GetWave(int round, int partySize) const {
  // Presence decides, not content: an empty id list still counts as fixed and gives null for round
  // 0 instead of a random wave.
  if (WaveIds) return GetFixedWave(round, partySize);
  return GetRandomWave(partySize);
}

std::shared_ptr<WaveTemplate> EncounterDefinition::GetFixedWave(int round, int /*partySize*/) const {
  // With three ids, rounds 0 to 2 give a wave and round 3 gives null. A negative round passes this
  // test, so it must be refused before the cast to size_t turns it into a huge index.
  if (!WaveIds || round >= static_cast<int>(WaveIds->size())) return nullptr;
  if (round < 0) throw ArgumentOutOfRangeError("round");
  return Tuning::GetDefById(Tuning::Current()->WaveTemplates, (*WaveIds)[static_cast<size_t>(round)]);
}

std::shared_ptr<WaveTemplate> EncounterDefinition::GetRandomWave(int /*partySize*/) const {
  auto tuning = Tuning::Current();
  if (!tuning->WaveTemplates) throw NullReferenceError("The tuning document has no sheet \"Wave Templates\".");
  std::vector<std::shared_ptr<WaveTemplate>> matching;
  for (const auto& [id, wave] : *tuning->WaveTemplates)
    if (Difficulty.ContainsValue(wave->Difficulty)) matching.push_back(wave);
  return RandomUtils::RandomItem(matching);
}

std::shared_ptr<EncounterDefinition> EncounterTable::GetRandomEncounter() const {
  std::optional<std::string> id = Encounters.GetRandomValue();
  if (!id) return nullptr;
  return Tuning::GetDefById(Tuning::Current()->Encounters, id);
}

}  // namespace Orrindel::Common
