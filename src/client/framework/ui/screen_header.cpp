/*
 * Recomputes a header part's visibility whenever the UI manager reports an opened or closed UI.
 * Both events lead to Refresh, which asks IsCovered to walk the open-UI list and touches the node
 * only when the answer calls for a change from what hiddenByCover records.
 */
#include "client/framework/ui/screen_header.h"

#include "client/framework/ui/closeable_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void ScreenHeader::OnCreated() {
  // Listened to from creation to destruction, not only while shown: a hidden part has to hear when to come back.
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(UIManager::UIOpenedEvent, this, &ScreenHeader::OnOpenUIsChanged);
  bus.AddListener(UIManager::UIClosedEvent, this, &ScreenHeader::OnOpenUIsChanged);
}

void ScreenHeader::OnDestroyed() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.RemoveListener(UIManager::UIOpenedEvent, this, &ScreenHeader::OnOpenUIsChanged);
  bus.RemoveListener(UIManager::UIClosedEvent, this, &ScreenHeader::OnOpenUIsChanged);
}

void ScreenHeader::OnOpenUIsChanged(std::string_view, Object*, const std::any&) { Refresh(); }

bool ScreenHeader::IsCovered() const {
  UIManager* manager = UIManager::Instance();
  const ICloseableUI* owner = GetNode().FindUp<ICloseableUI>();
  if (!manager || !owner) return false;
  bool above = false;
  for (ICloseableUI* ui : manager->OpenUIs()) {
    // The list runs bottom first, so only entries after the owner count: with A, B, C open and B
    // the owner, C alone is searched. An owner not on the list is never covered.
    if (ui == owner) {
      above = true;
      continue;
    }
    auto* component = dynamic_cast<Platform::Component*>(ui);
    if (!above || !component) continue;
    for (const ScreenHeader* other : component->GetNode().FindAllDown<ScreenHeader>(true))
      if (other->part == part) return true;
  }
  return false;
}

void ScreenHeader::Refresh() {
  if (IsDestroyed()) return;
  Platform::Node& node = GetNode();
  bool covered = IsCovered();
  // A node that other code has already made inactive is not claimed here, so uncovering will not
  // show it against that code's wish.
  if (covered && !hiddenByCover && node.ActiveSelf()) {
    hiddenByCover = true;
    node.SetActive(false);
  } else if (!covered && hiddenByCover) {
    hiddenByCover = false;
    node.SetActive(true);
  }
}

}  // namespace Orrindel::Client
