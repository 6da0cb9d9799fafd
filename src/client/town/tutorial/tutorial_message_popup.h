// The tutorial's message: a title, a text and the quest giver, with a button and a scrim only when the opener
// gives an action. The tutorial controller reuses one across consecutive steps; other screens open it as a
// one-button tip. It never closes itself: its opener closes it.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "base/promise.h"
#include "client/framework/ui/ui_popup.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class TutorialStep;
}

namespace Orrindel::Client {

class TutorialMessagePopup : public UIPopup {
 public:
  Platform::Handle<Platform::Node> npcPreview;  // the quest giver's picture
  Platform::Handle<Platform::Label> titleLabel, messageLabel, buttonLabel;
  Platform::Handle<Platform::Node> scrim, button, debugButton;

  static constexpr auto Fields() {
    using T = TutorialMessagePopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"npcPreview", &T::npcPreview}, Field{"titleLabel", &T::titleLabel},
                   Field{"messageLabel", &T::messageLabel}, Field{"buttonLabel", &T::buttonLabel},
                   Field{"scrim", &T::scrim}, Field{"button", &T::button}, Field{"debugButton", &T::debugButton}});
  }

  // Sets the texts, starts a new pending promise and shows the button and the scrim only with an action.
  ::Orrindel::Promise<void> Init(const std::string& title, const std::string& message, std::function<void()> action);
  // A step's texts; the debug button shows in development builds.
  ::Orrindel::Promise<void> Init(const Common::TutorialStep& step, std::function<void()> action);
  void OnButtonClick();
  void OnDebugButtonClick();
  void Close() override;
  bool HasAction() const { return static_cast<bool>(callback); }

 private:
  std::function<void()> callback;
};

}  // namespace Orrindel::Client
