#include "client/town/tutorial/tutorial_message_popup.h"

#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/tutorial_step.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

::Orrindel::Promise<void> TutorialMessagePopup::Init(const std::string& title, const std::string& message,
                                                     std::function<void()> action) {
  if (titleLabel) titleLabel->SetText(title);
  if (messageLabel) messageLabel->SetText(message);
  Promise = ::Orrindel::Promise<void>();
  callback = std::move(action);
  if (button) button->SetActive(static_cast<bool>(callback));
  if (scrim) scrim->SetActive(static_cast<bool>(callback));
  if (debugButton) debugButton->SetActive(false);
  PlacePanel(!callback);
  return Promise;
}

void TutorialMessagePopup::PlacePanel(bool guiding) {
  auto* rect = panel ? panel->Find<Platform::UiRect>() : nullptr;
  auto* guide = guidePlacement ? guidePlacement->Find<Platform::UiRect>() : nullptr;
  if (!rect || !guide) return;
  if (!ownPlacement) ownPlacement = Placement{rect->AnchorMin, rect->AnchorMax, rect->Pivot, rect->Offset, rect->Size};
  Placement to =
      guiding ? Placement{guide->AnchorMin, guide->AnchorMax, guide->Pivot, guide->Offset, guide->Size} : *ownPlacement;
  rect->AnchorMin = to.AnchorMin;
  rect->AnchorMax = to.AnchorMax;
  rect->Pivot = to.Pivot;
  rect->Offset = to.Offset;
  rect->Size = to.Size;
  rect->Apply();
}

::Orrindel::Promise<void> TutorialMessagePopup::Init(const Common::TutorialStep& step, std::function<void()> action) {
  auto promise = Init(step.Title, step.Message.value_or(""), std::move(action));
  if (debugButton) debugButton->SetActive(TownSession::Current().IsDevelopmentBuild());
  return promise;
}

void TutorialMessagePopup::OnButtonClick() {
  // The action may re-initialise or close this popup: run a copy, then settle the promise it left.
  auto promise = Promise;
  if (auto action = callback) action();
  if (promise.IsPending()) promise.Resolve();
}

void TutorialMessagePopup::OnDebugButtonClick() {
  if (!TownSession::Current().IsDevelopmentBuild()) return;
  if (auto* controller = TutorialController::Instance()) controller->DebugComplete();
}

void TutorialMessagePopup::Close() {
  callback = nullptr;
  UIPopup::Close();
}

}  // namespace Orrindel::Client
