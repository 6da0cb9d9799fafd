// Pieces of authored encounter screens that no code opens: the information popup of a dungeon's encounter with
// its start button, a dungeon list entry, the start button that turns into a loading mark once a join begins,
// and a monster's icon. The UI manager owns the popup; the rest live in the templates that hold them.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class CharacterDefinition;
class DungeonDefinition;
class EncounterDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class EncounterInfoPopup : public UIPopup {
 public:
  static constexpr std::string_view DebugCompleteEvent = "debug_complete_encounter";
  static constexpr const char* StartTutorialEvent = "tutorial_encounter_start";

  Platform::Handle<Platform::Label> nameLabel, descriptionLabel;
  Platform::Handle<Platform::Node> debugButton;
  Platform::Handle<Platform::Image> environmentBG;
  Platform::Handle<Platform::Node> encounterRewardContainer, rewardCollectedOverlay;
  std::shared_ptr<const Platform::Template> encounterRewardEntryPrefab;
  Platform::Handle<UICharacterPreview> monsterPreview;

  static constexpr auto Fields() {
    using T = EncounterInfoPopup;
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"descriptionLabel", &T::descriptionLabel},
                                     Field{"debugButton", &T::debugButton}, Field{"environmentBG", &T::environmentBG},
                                     Field{"encounterRewardContainer", &T::encounterRewardContainer},
                                     Field{"rewardCollectedOverlay", &T::rewardCollectedOverlay},
                                     Field{"encounterRewardEntryPrefab", &T::encounterRewardEntryPrefab},
                                     Field{"monsterPreview", &T::monsterPreview}});
  }

  void Init(std::shared_ptr<Common::DungeonDefinition> dungeon);
  // Bound to the start button: leaves for the battle.
  void OnConfirm();
  // Development builds only: counts the encounter as won without the battle.
  void OnDebugComplete();

 private:
  std::shared_ptr<Common::EncounterDefinition> encounter;
  std::shared_ptr<Common::DungeonDefinition> dungeon;
};

class DungeonEntry : public Platform::Component {
 public:
  static constexpr std::string_view Selected = "dungeon_entry_selected";

  Platform::Handle<Platform::Button> button;
  Platform::Handle<Platform::Label> title;

  static constexpr auto Fields() {
    using T = DungeonEntry;
    return std::tuple{Field{"button", &T::button}, Field{"title", &T::title}};
  }

  void Init(std::shared_ptr<Common::DungeonDefinition> dungeon, bool accessible);
  // Bound to the button; sends the dungeon on the global bus.
  void OnSelectDungeon();

 private:
  std::shared_ptr<Common::DungeonDefinition> dungeonDef;
};

class DungeonStartButton : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> title;
  Platform::Handle<Platform::Node> loadingIndicator;

  static constexpr auto Fields() {
    using T = DungeonStartButton;
    return std::tuple{Field{"title", &T::title}, Field{"loadingIndicator", &T::loadingIndicator}};
  }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnJoinDungeon(std::string_view name, Object* sender, const std::any& data);
};

class EncounterMonsterIcon : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;

  static constexpr auto Fields() { return std::tuple{Field{"icon", &EncounterMonsterIcon::icon}}; }

  void Init(const Common::CharacterDefinition& monster);
};

}  // namespace Orrindel::Client
