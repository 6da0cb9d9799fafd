// The arena details that open over the map when an area is tapped: the arena's trainers, each with the skill
// and item cards the arena unlocks for them, and (above arena 0) the arena's rewards with a preview of each
// chest. Plain scene components placed and destroyed by the map.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client/collection/cards/card_view_full_base.h"
#include "client/framework/previews/ui_character_preview.h"
#include "platform/assets/template.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ArenaDefinition;
class ChestTableSummary;
class Item;
class SkillInstance;
class TrainerDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class PVPMapCardEntry : public Platform::Component, public ICardClickHandler {
 public:
  std::shared_ptr<const Platform::Template> itemCardPrefab, skillCardPrefab;
  Platform::Handle<Platform::Node> cardContainer;
  static constexpr auto Fields() {
    using T = PVPMapCardEntry;
    return std::tuple{Field{"itemCardPrefab", &T::itemCardPrefab}, Field{"skillCardPrefab", &T::skillCardPrefab},
                      Field{"cardContainer", &T::cardContainer}};
  }
  // Cards of an arena the player has not reached take no taps.
  void Init(std::shared_ptr<Common::Item> item, bool isArenaUnlocked);
  void Init(std::shared_ptr<Common::SkillInstance> skill, bool isArenaUnlocked);
  void OnItemClicked(const std::shared_ptr<Common::Item>& item) override;
  void OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) override;

 private:
  std::shared_ptr<Common::Item> item;
  std::shared_ptr<Common::SkillInstance> skill;
};

class PVPMapTrainerDetailsEntry : public Platform::Component {
 public:
  static constexpr size_t CardsPerRow = 5;
  Platform::Handle<Platform::Label> trainerName, trainerDescription;
  Platform::Handle<UICharacterPreview> trainerPreview;
  Platform::Handle<Platform::Node> skillsContainer, itemsContainer;
  std::shared_ptr<const Platform::Template> rowOfCardsPrefab, itemEntryPrefab, skillEntryPrefab;
  static constexpr auto Fields() {
    using T = PVPMapTrainerDetailsEntry;
    return std::tuple{
        Field{"trainerName", &T::trainerName},         Field{"trainerDescription", &T::trainerDescription},
        Field{"trainerPreview", &T::trainerPreview},   Field{"skillsContainer", &T::skillsContainer},
        Field{"itemsContainer", &T::itemsContainer},   Field{"rowOfCardsPrefab", &T::rowOfCardsPrefab},
        Field{"itemEntryPrefab", &T::itemEntryPrefab}, Field{"skillEntryPrefab", &T::skillEntryPrefab}};
  }
  void Init(const std::shared_ptr<Common::TrainerDefinition>& trainer, const Common::ArenaDefinition& arena);

 private:
  // Before the 1st, 6th, 11th ... card a new row.
  Platform::Node* RowFor(Platform::Node& container, size_t index, Platform::Node* row);
};

class PVPMapRewardsDetailsEntry : public Platform::Component {
 public:
  // The chest kinds of the rewards, in the order of the labels and of ShowChestPreview's index.
  static constexpr std::array<const char*, 6> ChestNames = {"Free Chest",     "Prize Chest", "Common Chest",
                                                            "Uncommon Chest", "Rare Chest",  "Epic Chest"};
  std::vector<Platform::Handle<Platform::Label>> chestContents;
  Platform::Handle<Platform::Label> victoryGoldQuantityLabel, victoryGoldCountLabel;
  static constexpr auto Fields() {
    using T = PVPMapRewardsDetailsEntry;
    return std::tuple{Field{"chestContents", &T::chestContents},
                      Field{"victoryGoldQuantityLabel", &T::victoryGoldQuantityLabel},
                      Field{"victoryGoldCountLabel", &T::victoryGoldCountLabel}};
  }
  void Init(std::shared_ptr<Common::ArenaDefinition> arena);
  void ShowChestPreview(int index);
  // Empty when the arena has no summary of that name.
  std::optional<std::string> GetChestQuantity(const std::string& name) const;
  std::shared_ptr<Common::ChestTableSummary> GetSummaryForName(const std::string& name) const;
  void ShowChestPreviewInternal(const std::string& chestTableId);

 private:
  std::shared_ptr<Common::ArenaDefinition> arena;
};

class PVPMapArenaDetailsPopup : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> contentContainer;
  std::shared_ptr<const Platform::Template> trainerDetailsPrefab, rewardsDetailsPrefab;
  static constexpr auto Fields() {
    using T = PVPMapArenaDetailsPopup;
    return std::tuple{Field{"contentContainer", &T::contentContainer},
                      Field{"trainerDetailsPrefab", &T::trainerDetailsPrefab},
                      Field{"rewardsDetailsPrefab", &T::rewardsDetailsPrefab}};
  }
  void Init(std::shared_ptr<Common::ArenaDefinition> arena);
  const std::shared_ptr<Common::ArenaDefinition>& Arena() const { return arena; }

 private:
  std::shared_ptr<Common::ArenaDefinition> arena;
};

// Dims every picture and text under a node, for the details of an arena the player has not reached.
void DimAllImagesAndText(Platform::Node& node);

}  // namespace Orrindel::Client
