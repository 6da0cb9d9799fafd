/*
 * Turns a kit's entries into new cards, one Item::CreateDebugItem call per entry, reading nothing
 * but the entry's Id.
 */
#include "common/data/starter_set.h"

#include "common/player/item.h"

namespace Orrindel::Common {

std::vector<std::shared_ptr<Item>> StarterSet::Items() const {
  std::vector<std::shared_ptr<Item>> items;
  items.reserve(ItemEntries.size());
  for (const InventoryEntry& entry : ItemEntries) items.push_back(Item::CreateDebugItem(entry.Id, 1, nullptr));
  return items;
}

}  // namespace Orrindel::Common
