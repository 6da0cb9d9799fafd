// A place a player can be in, row of "Dungeon Definitions": the town's areas and every battle map. It gives
// the place's kind, its playfield and camera limits, the centres of its battle areas, its art and music, and
// the ids of its default encounter, encounter table, camera parameters, map area and main monster.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/enum.h"
#include "base/fields.h"
#include "common/foundation/range.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class EncounterDefinition;
class EncounterTable;
class CameraParameters;
class MapArea;
class CharacterDefinition;

class DungeonDefinition {
 public:
  enum class DungeonType : int32_t {
    Patrol = 0,
    Story = 1,
    Social = 2,  // a town room: characters keep town poses and walking speed
    FreeForAll = 3,
    TeamBattle = 4,
    PvPTeam = 5,  // an arena battle with an attacking and a defending side
    PvPSolo = 6,  // an arena battle fought alone against another player's hero
    BossGeneric = 7,
    BossGhost = 8,
    BossParasite = 9,
    BossTwins = 10,
    BossRage = 11,
  };
  friend constexpr auto EnumEntries(DungeonType) {
    using E = DungeonType;
    return std::array{EnumEntry{E::Patrol, "Patrol"},         EnumEntry{E::Story, "Story"},
                      EnumEntry{E::Social, "Social"},         EnumEntry{E::FreeForAll, "FreeForAll"},
                      EnumEntry{E::TeamBattle, "TeamBattle"}, EnumEntry{E::PvPTeam, "PvPTeam"},
                      EnumEntry{E::PvPSolo, "PvPSolo"},       EnumEntry{E::BossGeneric, "BossGeneric"},
                      EnumEntry{E::BossGhost, "BossGhost"},   EnumEntry{E::BossParasite, "BossParasite"},
                      EnumEntry{E::BossTwins, "BossTwins"},   EnumEntry{E::BossRage, "BossRage"}};
  }

  struct DecorationEntry {
    std::string Asset;
    double Pos = 0;

    static constexpr auto Fields() {
      return std::tuple{Field{"Asset", &DecorationEntry::Asset}, Field{"Pos", &DecorationEntry::Pos}};
    }
  };

  std::string Id;  // also names the room lobby of the place
  int SortOrder = 0;
  bool ShowNotification = false;
  std::string NotificationIcon;
  std::string Name;
  std::string Environment;
  std::string PreviewBackground;
  std::string Music;
  DungeonType Type = DungeonType::Patrol;
  Range<double> Width;   // x extent of the playfield
  Range<double> Height;  // y extent of the playfield
  Range<double> CameraWidth;
  Range<double> CameraHeight;
  Range<double> CameraHeightWideAspect;
  std::optional<std::vector<double>> WavePositions;  // x centre of the battle area of wave 1, 2, ...
  Range<double> PayloadArea;
  double BattleAreaWidth = 0;
  double BattleAreaOffset = 0;
  Vector GatePosition;
  Vector SpawnPosition;  // where player characters enter
  std::vector<DecorationEntry> Decorations;
  double KillLootChance = 0;  // 0 to 1
  std::optional<std::string> DefaultEncounterId;
  std::optional<std::string> EncounterTableId;
  std::optional<std::string> CameraParametersId;
  std::optional<std::string> AreaId;
  std::optional<std::string> MainMonsterId;

  // Null without an id; else the throwing lookup.
  std::shared_ptr<EncounterDefinition> DefaultEncounter() const;
  std::shared_ptr<Common::EncounterTable> EncounterTable() const;
  std::shared_ptr<MapArea> Area() const;
  // Null without an id or for one not in the sheet.
  std::shared_ptr<Common::CameraParameters> CameraParameters() const;
  std::shared_ptr<CharacterDefinition> MainMonster() const;

  std::string ToString() const { return "[DungeonDefinition: Id=" + Id + "]"; }

  static constexpr auto Fields() {
    using T = DungeonDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"ShowNotification", &T::ShowNotification},
                      Field{"NotificationIcon", &T::NotificationIcon},
                      Field{"Name", &T::Name},
                      Field{"Environment", &T::Environment},
                      Field{"PreviewBackground", &T::PreviewBackground},
                      Field{"Music", &T::Music},
                      Field{"Type", &T::Type},
                      Field{"Width", &T::Width},
                      Field{"Height", &T::Height},
                      Field{"CameraWidth", &T::CameraWidth},
                      Field{"CameraHeight", &T::CameraHeight},
                      Field{"CameraHeightWideAspect", &T::CameraHeightWideAspect},
                      Field{"WavePositions", &T::WavePositions},
                      Field{"PayloadArea", &T::PayloadArea},
                      Field{"BattleAreaWidth", &T::BattleAreaWidth},
                      Field{"BattleAreaOffset", &T::BattleAreaOffset},
                      Field{"GatePosition", &T::GatePosition},
                      Field{"SpawnPosition", &T::SpawnPosition},
                      Field{"Decorations", &T::Decorations},
                      Field{"KillLootChance", &T::KillLootChance},
                      Field{"defaultEncounter", &T::DefaultEncounterId},
                      Field{"encounterTable", &T::EncounterTableId},
                      Field{"cameraParameters", &T::CameraParametersId},
                      Field{"area", &T::AreaId},
                      Field{"mainMonster", &T::MainMonsterId}};
  }
};

}  // namespace Orrindel::Common
