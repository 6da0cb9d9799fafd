// The world map's areas ("Map Areas") and nodes ("Overworld Map"). Dungeon definitions name their area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class ArenaDefinition;
class DungeonDefinition;

class MapArea {
 public:
  std::optional<std::string> Id;
  std::string Name;
  int Arena = 0;  // the number of the arena the area belongs to
  std::string UnlockTip;

  // The row of "Arenas" under the decimal text of Arena, or null.
  std::shared_ptr<ArenaDefinition> ArenaDef() const;

  // Equal when both ids are present and the same.
  bool operator==(const MapArea& other) const { return Id && other.Id && *Id == *other.Id; }
  // Two nulls are equal, a null and an area are not.
  static bool Equals(const std::shared_ptr<MapArea>& a, const std::shared_ptr<MapArea>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }
  size_t Hash() const { return Id ? std::hash<std::string>{}(*Id) : 0; }

  static constexpr auto Fields() {
    using T = MapArea;
    return std::tuple{Field{"Id", &T::Id}, Field{"Name", &T::Name}, Field{"Arena", &T::Arena},
                      Field{"UnlockTip", &T::UnlockTip}};
  }
};

enum class NodeType : int32_t { PVE = 0, PVP = 1 };
constexpr auto EnumEntries(NodeType) {
  return std::array{EnumEntry{NodeType::PVE, "PVE"}, EnumEntry{NodeType::PVP, "PVP"}};
}

// A node of the world map. Loaded and offered; no screen reads it.
class MapNodeData {
 public:
  std::string Id;
  NodeType Type = NodeType::PVE;
  Vector Position;
  int RecommendedLevel = 0;
  int LevelRequirement = 0;
  std::string Area;  // a map area id
  int SortOrder = 0;
  bool AlwaysOnMap = false;
  std::optional<std::string> DungeonId;

  // Null without an id; else the throwing lookup in "Dungeon Definitions".
  std::shared_ptr<DungeonDefinition> Dungeon() const;

  static constexpr auto Fields() {
    using T = MapNodeData;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Type", &T::Type},
                      Field{"Position", &T::Position},
                      Field{"RecommendedLevel", &T::RecommendedLevel},
                      Field{"LevelRequirement", &T::LevelRequirement},
                      Field{"Area", &T::Area},
                      Field{"SortOrder", &T::SortOrder},
                      Field{"AlwaysOnMap", &T::AlwaysOnMap},
                      Field{"DungeonId", &T::DungeonId}};
  }
};

}  // namespace Orrindel::Common
