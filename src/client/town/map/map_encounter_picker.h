// The list of an area's quests that the world map opens beside itself: one entry per quest, the unfinished
// campaign quest in the campaign look, each opening the quest's details when tapped. Closing it gives the map
// its controls back. The UI manager owns the picker; the entries are its children.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class MapArea;
}

namespace Orrindel::Client {

class QuestInstance;

class MapEncounterEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> nameLabel, levelLabel;
  Platform::Handle<Platform::Image> rewardIcon;
  Platform::Handle<Platform::Node> rewardCollectedOverlay;
  std::shared_ptr<const Platform::Template> infoPopupPrefab;  // a quest popup

  static constexpr auto Fields() {
    using T = MapEncounterEntry;
    return std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"levelLabel", &T::levelLabel},
                      Field{"rewardIcon", &T::rewardIcon}, Field{"rewardCollectedOverlay", &T::rewardCollectedOverlay},
                      Field{"infoPopupPrefab", &T::infoPopupPrefab}};
  }

  virtual void Init(std::shared_ptr<QuestInstance> quest);
  // Bound to the entry.
  void OnPress();

  const std::shared_ptr<QuestInstance>& Quest() const { return questInstance; }

 protected:
  std::shared_ptr<QuestInstance> questInstance;
};

// An entry that also shows the quest dungeon's main monster.
class BossMapEncounterEntry : public MapEncounterEntry {
 public:
  Platform::Handle<UICharacterPreview> monsterPreview;

  static constexpr auto Fields() {
    using T = BossMapEncounterEntry;
    return std::tuple_cat(MapEncounterEntry::Fields(), std::tuple{Field{"monsterPreview", &T::monsterPreview}});
  }

  void Init(std::shared_ptr<QuestInstance> quest) override;
};

class MapEncounterPicker : public UIPopup {
 public:
  static constexpr std::string_view ClosedEvent = "encounter_picker_closed";

  Platform::Handle<Platform::Node> container;
  std::shared_ptr<const Platform::Template> entryPrefab, campaignEntryPrefab, bossEntryPrefab;

  static constexpr auto Fields() {
    using T = MapEncounterPicker;
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"container", &T::container}, Field{"entryPrefab", &T::entryPrefab},
                                     Field{"campaignEntryPrefab", &T::campaignEntryPrefab},
                                     Field{"bossEntryPrefab", &T::bossEntryPrefab}});
  }

  // One entry per quest, in the order given; the area itself is not shown.
  void Init(const std::shared_ptr<Common::MapArea>& area, const std::vector<std::shared_ptr<QuestInstance>>& quests);
  void Close() override;

  bool HideCurrencyMeters() const override { return true; }
};

}  // namespace Orrindel::Client
