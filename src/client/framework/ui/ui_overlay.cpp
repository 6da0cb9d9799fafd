/*
 * Takes an overlay off the manager's list and destroys its node with no delay, either on request
 * or when the join event arrives. The listener is added on enabling and removed on disabling with
 * the same event, handle and method.
 */
#include "client/framework/ui/ui_overlay.h"

#include "client/framework/ui/ui_manager.h"
#include "client/framework/ui/ui_popup.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void UIOverlay::Close() {
  if (UIManager* manager = UIManager::Instance()) manager->Remove(this);
  if (!IsDestroyed()) GetNode().Destroy();
}

void UIOverlay::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(UIPopup::JoinDungeonEvent, Platform::HandleOf(this),
                                                     &UIOverlay::OnJoinDungeon);
}

void UIOverlay::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(UIPopup::JoinDungeonEvent, Platform::HandleOf(this),
                                                        &UIOverlay::OnJoinDungeon);
}

// Goes through the virtual Close, so a subclass's own closing steps run here, unlike in
// UIPopup::OnJoinDungeon.
void UIOverlay::OnJoinDungeon(std::string_view, Object*, const std::any&) { Close(); }

}  // namespace Orrindel::Client
