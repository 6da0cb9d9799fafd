// A quest, row of "Quests": its kind, texts and dialog sequences, one objective and how often it must be met,
// its rewards, the trophy and level range it is offered for and the dungeon it points to. The client's quest
// tracker and screens read it; the shared part holds the record only.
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
#include "common/data/chest_table_summary.h"
#include "common/foundation/range.h"

namespace Orrindel::Common {

class QuestObjective;
class VendorProduct;
class DungeonDefinition;

// No member is 0, which an absent "Type" leaves.
enum class QuestType : int32_t { Campaign = 1, Daily = 2, Main = 3, PVE = 4 };
constexpr auto EnumEntries(QuestType) {
  return std::array{EnumEntry{QuestType::Campaign, "Campaign"}, EnumEntry{QuestType::Daily, "Daily"},
                    EnumEntry{QuestType::Main, "Main"}, EnumEntry{QuestType::PVE, "PVE"}};
}

class QuestDefinition {
 public:
  std::string Id;  // sent when the quest is accepted or abandoned
  QuestType Type{};
  std::string Name;
  std::string Description;
  std::optional<std::string> IntroSequence;    // "Dialog Sequences", played when a campaign quest is confirmed
  std::optional<std::string> VictorySequence;  // played when the quest is completed
  int Count = 0;                               // times the objective must be met
  std::optional<std::string> ObjectiveId;
  int QuestPoints = 0;
  std::optional<std::string> ExtraParam;     // e.g. the special opponent of an arena objective
  std::optional<Common::Contents> Contents;  // a card reward
  int Gold = 0;
  int Gems = 0;
  std::vector<std::string> ResetEvents;  // events that reset the quest's progress
  std::string RewardIcon;

  const std::optional<IntRange>& PlayerTrophies() const { return playerTrophies; }
  const std::optional<IntRange>& PlayerLevel() const { return playerLevel; }
  bool IsHidden() const { return isHidden; }

  // Direct index in "Quest Objectives".
  std::shared_ptr<QuestObjective> Objective() const;
  // Null without an id or for one not in "Vendor Products".
  std::shared_ptr<Common::VendorProduct> VendorProduct() const;
  // Direct index in "Dungeon Definitions".
  std::shared_ptr<DungeonDefinition> Dungeon() const;
  const std::optional<std::string>& DungeonId() const { return dungeonId; }

  static constexpr auto Fields() {
    using T = QuestDefinition;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Type", &T::Type},
                      Field{"Name", &T::Name},
                      Field{"Description", &T::Description},
                      Field{"IntroSequence", &T::IntroSequence},
                      Field{"VictorySequence", &T::VictorySequence},
                      Field{"Count", &T::Count},
                      Field{"objective", &T::ObjectiveId},
                      Field{"questPoints", &T::QuestPoints},
                      Field{"ExtraParam", &T::ExtraParam},
                      Field{"vendorProductId", &T::vendorProductId},
                      Field{"contents", &T::Contents},
                      Field{"gold", &T::Gold},
                      Field{"gems", &T::Gems},
                      Field{"playerTrophies", &T::playerTrophies},
                      Field{"playerLevel", &T::playerLevel},
                      Field{"dungeon", &T::dungeonId},
                      Field{"isHidden", &T::isHidden},
                      Field{"ResetEvents", &T::ResetEvents},
                      Field{"RewardIcon", &T::RewardIcon}};
  }

 private:
  std::optional<std::string> vendorProductId;
  std::optional<IntRange> playerTrophies;
  std::optional<IntRange> playerLevel;
  std::optional<std::string> dungeonId;
  bool isHidden = false;
};

// A price of resetting quests; no sheet holds it.
struct QuestResetCost {
  int Gems = 0;
  int Gold = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"Gems", &QuestResetCost::Gems}, Field{"Gold", &QuestResetCost::Gold}};
  }
};

}  // namespace Orrindel::Common
