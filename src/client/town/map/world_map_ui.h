// The world map: a horizontally scrolling picture of the game's areas with one button per area, the name of the
// area in view, the countdown to the next daily quests and a paid refresh of them. Tapping an area that holds
// quests slides the map aside and opens the encounter picker for them; an area without shows why. Opened from
// authored content; the UI manager owns it. The area whose quests were last opened is kept for the whole run.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/framework/ui/ui_screen.h"
#include "client/town/map/map_area_button.h"
#include "platform/animation/animator.h"
#include "platform/scene/routine.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class WorldMapUI : public UIScreen, public IMapAreaButtonHandler {
 public:
  static constexpr const char* PickerTemplate = "ui/encounters/encounter_picker";
  static constexpr const char* OpenTutorialEvent = "tutorial_map_open";
  static constexpr const char* LoadedTutorialEvent = "tutorial_map_loaded";
  static constexpr double ScrollSeconds = 0.25;
  static constexpr double PickerViewPosition = -250;  // room for the picker beside the map

  static inline std::shared_ptr<Common::MapArea> LastMapArea;

  Platform::Handle<Platform::Label> nextUpdateLabel, titleLabel, areaHintLabel;
  Platform::Handle<Platform::Animator> areaHintLabelAnimator;
  std::vector<Platform::Handle<MapAreaButton>> areaButtons;  // left to right along the map
  Platform::Handle<Platform::Node> uiLayer;
  Platform::Handle<Platform::ScrollView> scrollView;

  static constexpr auto Fields() {
    using T = WorldMapUI;
    return std::tuple_cat(
        UIScreen::Fields(),
        std::tuple{Field{"nextUpdateLabel", &T::nextUpdateLabel}, Field{"titleLabel", &T::titleLabel},
                   Field{"areaHintLabel", &T::areaHintLabel}, Field{"areaHintLabelAnimator", &T::areaHintLabelAnimator},
                   Field{"areaButtons", &T::areaButtons}, Field{"uiLayer", &T::uiLayer},
                   Field{"scrollView", &T::scrollView}});
  }

  bool HideCurrencyMeters() const override { return true; }
  std::string OpenedUIAnalyticsField() const override { return "UI.Encounters.Open"; }
  std::string ClosedUIAnalyticsField() const override { return "UI.Encounters.Close"; }

  void Init();
  void OnMapAreaClicked(MapAreaButton& button, const std::shared_ptr<Common::MapArea>& area) override;
  void ScrollToArea(const std::shared_ptr<Common::MapArea>& area, double viewPosition, double seconds);
  void ScrollToPosition(double normalized, double viewPosition, double seconds);
  // Bound to the refresh button.
  void OnRefreshClick();
  void ShowAreaUnlockRequirements(const std::shared_ptr<Common::MapArea>& area);
  void ShowNoQuestsMessage();

  // The normalized scroll position that shows the area: its first button's share of the map.
  double TargetPositionOf(const std::shared_ptr<Common::MapArea>& area) const;
  // The button whose area the title names at a normalized scroll position, clamped to the buttons.
  int TitleButtonIndex(double normalized) const;
  // "h:mm:ss" to the next daily quests; whole days are left out.
  static std::string CountdownText(DateTime now, DateTime next);

 protected:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void OnEncounterPickerClosed(std::string_view name, Object* sender, const std::any& data);
  void PlayHint(const std::string& text);
  Platform::Routine Scroll(double target, double viewPosition, double seconds);
  Platform::RoutineId scrollRoutine = 0;
};

}  // namespace Orrindel::Client
