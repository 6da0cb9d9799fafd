/*
 * Maps an equipment slot to the category under which its new cards are tracked.
 */
#include "common/player/new_state_tracking.h"

#include "common/data/item_definition.h"

namespace Orrindel::Common {

NewStateTrackingType NewStateTracking::ItemTrackingTypeForSlot(InventorySlot slot) {
  switch (slot) {
    case InventorySlot::Head: return NewStateTrackingType::InventoryHead;
    case InventorySlot::Chest: return NewStateTrackingType::InventoryChest;
    case InventorySlot::Shoulders: return NewStateTrackingType::InventoryShoulders;
    case InventorySlot::Feet: return NewStateTrackingType::InventoryFeet;
    // The default keeps the mapping total, so Get by slot has a category to look up for any slot
    // value.
    default: return NewStateTrackingType::InventoryMainHand;  // main hand, none, pet and unknown slots
  }
}

}  // namespace Orrindel::Common
