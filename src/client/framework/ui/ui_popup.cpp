#include "client/framework/ui/ui_popup.h"

#include <algorithm>
#include <typeinfo>

#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Client {

bool UIPopup::Equals(const UIPopup* other) const {
  if (other == this) return true;
  if (!other || IsDestroyed() || other->IsDestroyed()) return false;
  return typeid(*this) == typeid(*other) && GetNode().Name() == other->GetNode().Name();
}

void UIPopup::ToggleLoadingWidget(bool isActive) {
  if (!loadingWidgetContainer) return;
  if (isActive) {
    // A second show keeps the widget that is up.
    if (loadingWidgetGO) return;
    loadingWidgetGO =
        Platform::HandleOf(SceneObjectUtils::SpawnPrefab("ui/loading_widget", loadingWidgetContainer.Get()));
  } else if (Platform::Node* widget = loadingWidgetGO.Get()) {
    widget->Destroy();
    loadingWidgetGO = {};
  }
}

void UIPopup::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(JoinDungeonEvent, Platform::HandleOf(this),
                                                     &UIPopup::OnJoinDungeon);
}

void UIPopup::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(JoinDungeonEvent, Platform::HandleOf(this),
                                                        &UIPopup::OnJoinDungeon);
}

void UIPopup::OnJoinDungeon(std::string_view, Object*, const std::any&) {
  // A new place: leave without the subclass's own close steps.
  if (UIManager* manager = UIManager::Instance()) manager->Remove(this);
  CloseInternal();
}

void UIPopup::CloseUI() {
  if (UIManager* manager = UIManager::Instance()) manager->Remove(this);
  CloseInternal();
}

void UIPopup::CloseInternal() {
  if (Promise.IsPending()) Promise.Resolve();
  if (IsDestroyed()) return;
  StopTakingInput();
  if (!animator) {
    GetNode().Destroy();
    return;
  }
  animator->Play("close");
  // The length of the state the animator is in right after the request; a template without a "close" state
  // leaves it where it was, so the cap keeps any looping state from holding the popup open.
  double delay = std::clamp(static_cast<double>(animator->StateLength()), 0.0, MaxCloseSeconds);
  GetNode().Destroy(delay);
}

void UIPopup::StopTakingInput() {
  // A popup on its way out still shows, and still covers what is under it, so a tap on it is spent on nothing:
  // a second tap on the button that closed it would otherwise run that button again.
  auto* group = GetNode().Find<Platform::UiGroup>();
  if (!group) group = &GetNode().AddComponent<Platform::UiGroup>();
  group->Interactable = false;
}

}  // namespace Orrindel::Client
