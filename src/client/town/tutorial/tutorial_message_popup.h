// The tutorial's message: a title, a text and the quest giver, with a button and a scrim only when the opener
// gives an action. The tutorial controller reuses one across consecutive steps; other screens open it as a
// one-button tip. It never closes itself: its opener closes it. Without a button the popup only guides the player
// to a control elsewhere, so its panel moves to the template's guide placement, clear of the HUD's controls; a
// screen whose own controls that placement would cover marks a free place with a TutorialMessagePlace, and the
// guiding panel stands there while the screen is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "base/promise.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Common {
class TutorialStep;
}

namespace Orrindel::Client {

// An empty rect of a screen where a guiding tutorial message may stand without hiding what the step speaks of.
class TutorialMessagePlace : public Platform::Component {
 public:
  static constexpr auto Fields() { return std::tuple{}; }
};

class TutorialMessagePopup : public UIPopup {
 public:
  Platform::Handle<Platform::Node> npcPreview;  // the quest giver's picture
  Platform::Handle<Platform::Label> titleLabel, messageLabel, buttonLabel;
  Platform::Handle<Platform::Node> scrim, button, debugButton;
  Platform::Handle<Platform::Node> panel;           // the panel that holds the texts and the button
  Platform::Handle<Platform::Node> guidePlacement;  // an empty rect: where the panel stands without a button

  static constexpr auto Fields() {
    using T = TutorialMessagePopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"npcPreview", &T::npcPreview}, Field{"titleLabel", &T::titleLabel},
                   Field{"messageLabel", &T::messageLabel}, Field{"buttonLabel", &T::buttonLabel},
                   Field{"scrim", &T::scrim}, Field{"button", &T::button}, Field{"debugButton", &T::debugButton},
                   Field{"panel", &T::panel}, Field{"guidePlacement", &T::guidePlacement}});
  }

  // Sets the texts, starts a new pending promise and shows the button and the scrim only with an action.
  ::Orrindel::Promise<void> Init(const std::string& title, const std::string& message, std::function<void()> action);
  // A step's texts; the debug button shows in development builds.
  ::Orrindel::Promise<void> Init(const Common::TutorialStep& step, std::function<void()> action);
  void OnButtonClick();
  void OnDebugButtonClick();
  void Close() override;
  bool HasAction() const { return static_cast<bool>(callback); }

 protected:
  void OnLateFrame() override;

 private:
  void PlacePanel(bool guiding);
  // The first shown place that a screen marks for a guiding message; null when there is none.
  static Platform::UiRect* MarkedPlace();
  void PlaceOver(const Platform::Rect& screen);

  std::function<void()> callback;
  struct Placement {
    Platform::Vec2 AnchorMin, AnchorMax, Pivot, Offset, Size;
  };
  std::optional<Placement> ownPlacement;     // the panel's rect in the template, kept when it first moves
  std::optional<Platform::Rect> placedOver;  // the screen rect of the marked place the panel stands on
};

}  // namespace Orrindel::Client
