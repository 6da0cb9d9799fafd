// One arena's area on the arena map, with its title plate: its land (grey and locked above the player's arena),
// the campaign's boss or bot standing on it, and the scrim that dims it while its details are open. A tap on the
// land or on the plate's info button goes up to the map. Authored in the map's template, one entry an arena.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client/framework/previews/ui_character_preview.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ArenaDefinition;
class CharacterDefinition;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class PVPMapAreaEntry;
class PVPMapAreaTitleEntry;

class IPVPMapAreaEntryButtonHandler {
 public:
  virtual ~IPVPMapAreaEntryButtonHandler() = default;
  virtual void OnMapAreaClicked(PVPMapAreaEntry& areaEntry) = 0;
};

class IPVPMapAreaTitleButtonHandler {
 public:
  virtual ~IPVPMapAreaTitleButtonHandler() = default;
  virtual void OnInfoButtonClicked(PVPMapAreaTitleEntry& titleEntry) = 0;
};

class PVPMapAreaTitleEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> areaTitleLabel, areaLevelLabel, areaTrophiesLabel;
  Platform::Handle<Platform::Node> areaTrophiesContainer;
  Platform::Handle<Platform::Button> areaInfoButton;
  static constexpr auto Fields() {
    using T = PVPMapAreaTitleEntry;
    return std::tuple{Field{"areaTitleLabel", &T::areaTitleLabel}, Field{"areaLevelLabel", &T::areaLevelLabel},
                      Field{"areaTrophiesLabel", &T::areaTrophiesLabel},
                      Field{"areaTrophiesContainer", &T::areaTrophiesContainer},
                      Field{"areaInfoButton", &T::areaInfoButton}};
  }

  // `rankMin` absent: the trophies part is hidden.
  void Init(const std::string& name, const std::string& level, const std::optional<std::string>& rankMin);
  void OnClicked();
  Platform::Button* AreaInfoButton() const { return areaInfoButton.Get(); }
};

class PVPMapAreaEntry : public Platform::Component, public IPVPMapAreaTitleButtonHandler {
 public:
  static constexpr const char* LockedLandColor = "#7C7C7CFF";
  static constexpr double BossPreviewSize = 3;

  std::string mapAreaId;
  Platform::Handle<Platform::Node> areaTitleContainer;
  std::shared_ptr<const Platform::Template> areaTitlePrefab;
  Platform::Handle<Platform::Node> landObject, lockObject;
  Platform::Handle<UICharacterPreview> bossPreview;
  std::vector<Platform::Handle<Platform::Node>> landEffects;
  Platform::Handle<Platform::Node> areaScrim;

  static constexpr auto Fields() {
    using T = PVPMapAreaEntry;
    return std::tuple{Field{"mapAreaId", &T::mapAreaId},
                      Field{"areaTitleContainer", &T::areaTitleContainer},
                      Field{"areaTitlePrefab", &T::areaTitlePrefab},
                      Field{"landObject", &T::landObject},
                      Field{"lockObject", &T::lockObject},
                      Field{"bossPreview", &T::bossPreview},
                      Field{"landEffects", &T::landEffects},
                      Field{"areaScrim", &T::areaScrim}};
  }

  // Without its map area in the tuning the entry stays blank: arena 0, no definition, no plate.
  int Arena = 0;
  std::shared_ptr<Common::ArenaDefinition> ArenaDef;
  bool HasMapArea = false;  // its map area is in the tuning

  void Init();
  void ShowBoss(const std::shared_ptr<Common::CharacterDefinition>& boss);
  void ShowSpecialBot(const Common::Player& bot);
  void OnClicked();
  void OnInfoButtonClicked(PVPMapAreaTitleEntry& titleEntry) override;

  PVPMapAreaTitleEntry* TitleEntry() const { return titleEntry.Get(); }
  Platform::Button* GetInfoButton() const { return titleEntry ? titleEntry->AreaInfoButton() : nullptr; }
  Platform::Node* AreaScrim() const { return areaScrim.Get(); }

 private:
  Platform::Handle<PVPMapAreaTitleEntry> titleEntry;
};

}  // namespace Orrindel::Client
