/*
 * Shows the tutorial message and keeps its panel in the right place. Init fills in the texts,
 * stores the action and starts a new promise; whether there is an action then decides between the
 * panel's own placement and the guide placement. While there is none, OnLateFrame moves the panel
 * over a marked place and back, with placedOver remembering where it stands. A button click runs
 * the stored action, then settles the promise that was current when the click came.
 */
#include "client/town/tutorial/tutorial_message_popup.h"

#include "client/framework/ui/ui_manager.h"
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
  // Saved before the first write, which would overwrite it. PlaceOver does the same, because
  // either method may be the first to move the panel.
  if (!ownPlacement) ownPlacement = Placement{rect->AnchorMin, rect->AnchorMax, rect->Pivot, rect->Offset, rect->Size};
  Placement to =
      guiding ? Placement{guide->AnchorMin, guide->AnchorMax, guide->Pivot, guide->Offset, guide->Size} : *ownPlacement;
  rect->AnchorMin = to.AnchorMin;
  rect->AnchorMax = to.AnchorMax;
  rect->Pivot = to.Pivot;
  rect->Offset = to.Offset;
  rect->Size = to.Size;
  rect->Apply();
  // The panel has just left any marked place. With the old record kept, OnLateFrame would take an
  // unchanged place as already covered and leave the panel here; cleared, the call below moves it
  // there in the same frame.
  placedOver.reset();
  if (guiding) OnLateFrame();
}

Platform::UiRect* TutorialMessagePopup::MarkedPlace() {
  auto* ui = UIManager::Instance();
  if (!ui) return nullptr;
  for (auto* place : ui->GetNode().FindAllDown<TutorialMessagePlace>())
    if (place->IsLive() && place->GetNode().ActiveInHierarchy())
      if (auto* rect = place->GetNode().Find<Platform::UiRect>()) return rect;
  return nullptr;
}

// The screens come and go while a step guides, so the panel follows the marked place each frame, and goes back
// to the guide placement when the place is gone.
void TutorialMessagePopup::OnLateFrame() {
  if (callback || !panel) return;
  auto* place = MarkedPlace();
  if (!place) {
    if (placedOver) PlacePanel(true);
    return;
  }
  Platform::Rect screen = place->ScreenRect();
  if (placedOver && placedOver->X == screen.X && placedOver->Y == screen.Y && placedOver->Width == screen.Width &&
      placedOver->Height == screen.Height)
    return;
  PlaceOver(screen);
}

void TutorialMessagePopup::PlaceOver(const Platform::Rect& screen) {
  auto* rect = panel->Find<Platform::UiRect>();
  auto* parent = panel->Parent() ? panel->Parent()->Find<Platform::UiRect>() : nullptr;
  if (!rect || !parent) return;
  if (!ownPlacement) ownPlacement = Placement{rect->AnchorMin, rect->AnchorMax, rect->Pivot, rect->Offset, rect->Size};
  Platform::Vec2 low = parent->ScreenToLocal({screen.X, screen.Y});
  Platform::Vec2 high = parent->ScreenToLocal({screen.Right(), screen.Top()});
  Platform::Rect area = parent->LocalRect();
  // With anchors and pivot at zero the offset counts from the low corner of the parent's rect, so
  // that corner is subtracted. For a parent area starting at (-960, -540), corners at (-460, -340)
  // and (140, -140) give offset (500, 200) and size (600, 200).
  rect->AnchorMin = rect->AnchorMax = rect->Pivot = Platform::Vec2{0, 0};
  rect->Offset = {low.X - area.X, low.Y - area.Y};
  rect->Size = {high.X - low.X, high.Y - low.Y};
  rect->Apply();
  placedOver = screen;
}

::Orrindel::Promise<void> TutorialMessagePopup::Init(const Common::TutorialStep& step, std::function<void()> action) {
  auto promise = Init(step.Title, step.Message.value_or(""), std::move(action));
  // Has to follow the other Init, which hides the debug button.
  if (debugButton) debugButton->SetActive(TownSession::Current().IsDevelopmentBuild());
  return promise;
}

void TutorialMessagePopup::OnButtonClick() {
  // The action may re-initialise or close this popup: run a copy, then settle the promise it left.
  auto promise = Promise;
  if (auto action = callback) action();
  // A second click without a new Init in between finds the same promise already settled.
  if (promise.IsPending()) promise.Resolve();
}

void TutorialMessagePopup::OnDebugButtonClick() {
  if (!TownSession::Current().IsDevelopmentBuild()) return;
  if (auto* controller = TutorialController::Instance()) controller->DebugComplete();
}

void TutorialMessagePopup::Close() {
  // A click after this runs nothing. An action that closes the popup from inside OnButtonClick
  // still finishes, as a copy is running there.
  callback = nullptr;
  UIPopup::Close();
}

}  // namespace Orrindel::Client
