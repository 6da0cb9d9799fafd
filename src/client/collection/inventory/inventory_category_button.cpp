/*
 * Shows the worn item's card and the "!" mark for one slot, and passes taps up to the nearest
 * handler.
 */
#include "client/collection/inventory/inventory_category_button.h"

#include "client/collection/cards/item_card_view.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void InventoryCategoryButton::Init(const std::shared_ptr<Common::Item>& item, bool containsNew) {
  // The card is spawned once and reused by later calls. An empty slot hides it instead of
  // destroying it, and the dot is updated either way.
  if (!card && cardPrefab && cardContainer)
    card = Platform::HandleOf(&SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*cardPrefab, cardContainer.Get()));
  if (card) {
    card->GetNode().SetActive(static_cast<bool>(item));
    if (item) card->Init(item, false, nullptr);
  }
  if (notificationDot) notificationDot->SetExclamation(containsNew);
}

void InventoryCategoryButton::OnClick() {
  for (Platform::Node* at = GetNode().Parent(); at; at = at->Parent()) {
    if (auto* handler = at->Find<IInventoryCategoryClickHandler>()) {
      handler->OnInventoryCategoryClicked(slot);
      return;
    }
  }
}

}  // namespace Orrindel::Client
