// The fight of a battle, row of "Encounters": texts and limits, a difficulty band, either fixed waves or a
// random choice among the wave templates of matching difficulty, and its bosses. "Encounter Tables" choose
// an encounter by weight. Choosing and spawning waves is the room authority's work; the client holds these.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/foundation/range.h"
#include "common/foundation/weighted_list.h"

namespace Orrindel::Common {

class CharacterDefinition;
class WaveTemplate;

class EncounterDefinition {
 public:
  std::string Id;  // sent when the client asks for a battle room
  std::string Name;
  std::string Description;
  std::string MapIcon;
  int MaxPlayerCount = 0;
  double TimeLimit = 0;
  int PlayerLevel = 0;
  int PlayerLevelLimit = 0;
  bool IsTutorial = false;
  int WaveCount = 0;
  Range<int> Difficulty;  // of the wave templates it may draw
  int BossLevel = 0;
  bool TrainerAllowed = false;
  std::optional<std::vector<std::string>> WaveIds;  // fixed waves, wave 0 first; absent: random waves
  std::optional<std::vector<std::string>> BossIds;

  // The bosses found in "Monster Definitions", unknown ids skipped; built on the first read and kept, even
  // after the document is replaced.
  const std::vector<std::shared_ptr<CharacterDefinition>>& Bosses() const;
  // The fixed wave when there are wave ids, else a random one. The party size does not enter.
  std::shared_ptr<WaveTemplate> GetWave(int round, int partySize) const;
  // Null without wave ids or past their end; else the throwing lookup of the wave's id.
  std::shared_ptr<WaveTemplate> GetFixedWave(int round, int partySize) const;
  // One of the templates whose difficulty lies in Difficulty, in sheet order, each equally likely; null when
  // none does.
  std::shared_ptr<WaveTemplate> GetRandomWave(int partySize) const;

  static constexpr auto Fields() {
    using T = EncounterDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"MapIcon", &T::MapIcon},
                      Field{"MaxPlayerCount", &T::MaxPlayerCount},
                      Field{"TimeLimit", &T::TimeLimit},
                      Field{"PlayerLevel", &T::PlayerLevel},
                      Field{"PlayerLevelLimit", &T::PlayerLevelLimit},
                      Field{"IsTutorial", &T::IsTutorial},
                      Field{"WaveCount", &T::WaveCount},
                      Field{"Difficulty", &T::Difficulty},
                      Field{"BossLevel", &T::BossLevel},
                      Field{"TrainerAllowed", &T::TrainerAllowed},
                      Field{"waves", &T::WaveIds},
                      Field{"bosses", &T::BossIds}};
  }

 private:
  mutable std::optional<std::vector<std::shared_ptr<CharacterDefinition>>> bosses;
};

class EncounterTable {
 public:
  std::string Id;
  WeightedList<std::string> Encounters;  // encounter ids with weights

  // An encounter drawn by weight (throwing lookup); null when nothing is drawn.
  std::shared_ptr<EncounterDefinition> GetRandomEncounter() const;

  static constexpr auto Fields() {
    using T = EncounterTable;
    return std::tuple{Field{"Id", &T::Id}, Field{"Encounters", &T::Encounters}};
  }
};

}  // namespace Orrindel::Common
