// The player's questions about its item and skill cards.
#include <algorithm>

#include "common/data/general_tuning.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"

namespace Orrindel::Common {

// Answers which cards the player owns, has equipped or has room for by scanning the card lists
// afresh. An absent list gives no value, null or an empty list, not an error. EquippedItems alone
// keeps absent and empty apart: nullopt without an inventory, an empty list when nothing is
// equipped. MergeFromPlayer and AddSkill rely on these lookups to choose which card to replace and
// which slot to fill.
std::optional<Player::ItemList> Player::EquippedItems() const {
  if (!Inventory) return std::nullopt;
  ItemList equipped;
  for (const auto& item : *Inventory)
    if (item->IsEquipped) equipped.push_back(item);
  return equipped;
}

// If several equipped cards share the slot, the first in list order wins.
std::shared_ptr<Item> Player::EquippedInSlot(InventorySlot slot) const {
  if (!Inventory) return nullptr;
  for (const auto& item : *Inventory)
    if (item->Slot() == slot && item->IsEquipped) return item;
  return nullptr;
}

std::shared_ptr<Item> Player::ItemOfDef(std::string_view itemDefId) const {
  if (!Inventory) return nullptr;
  for (const auto& item : *Inventory) {
    auto definition = item->Definition();
    if (!definition) throw NullReferenceError("Item " + item->Id.value_or("null") + " has no definition.");
    if (definition->Id == itemDefId) return item;
  }
  return nullptr;
}

// Matches on the base, so an owned card with a different definition of the same base is found. A
// definition without a BaseId matches nothing.
std::shared_ptr<Item> Player::ItemFromDefinition(const ItemDefinition& definition) const {
  if (!Inventory) return nullptr;
  for (const auto& item : *Inventory)
    if (definition.BaseId && item->BaseDefinition()->Id == *definition.BaseId) return item;
  return nullptr;
}

Player::ItemList Player::GetMaterials() const {
  ItemList materials;
  if (Inventory)
    for (const auto& item : *Inventory)
      if (item->Slot() == InventorySlot::None) materials.push_back(item);
  return materials;
}

Player::SkillList Player::EquippedSkills() const {
  SkillList equipped;
  if (!Skills) return equipped;
  // Open slots stay null, so the index is the slot number: cards in slots 2 and 4 give null, null,
  // card, null, card.
  equipped.resize(SkillSlotCount);
  for (int slot = 0; slot < SkillSlotCount; ++slot) {
    auto found =
        std::find_if(Skills->begin(), Skills->end(), [slot](const auto& card) { return card->EquippedSlot == slot; });
    if (found != Skills->end()) equipped[static_cast<size_t>(slot)] = *found;
  }
  return equipped;
}

std::shared_ptr<SkillInstance> Player::SkillEquippedInSlot(int slot) const {
  if (slot < 0 || slot >= SkillSlotCount) return nullptr;
  SkillList equipped = EquippedSkills();
  // Without Skills the list has no entries at all, and indexing it would be out of range.
  if (equipped.empty()) return nullptr;
  return equipped[static_cast<size_t>(slot)];
}

std::shared_ptr<SkillInstance> Player::SkillFromDefinition(const SkillDefinition& definition) const {
  if (!Skills) return nullptr;
  for (const auto& card : *Skills)
    if (definition.BaseId && card->BaseSkill()->Id == *definition.BaseId) return card;
  return nullptr;
}

// A slot is taken when any card is equipped in it, whatever the card's category: a passive card that was put
// into an active slot must keep the next active card out of that slot.
int Player::FindOpenSkillSlot(SkillCategory category) const {
  auto general = Tuning::Current()->General();
  int first = 0;
  int count = 0;
  if (category == SkillCategory::Active) {
    count = general->ActiveSkillSlots;
  } else if (category == SkillCategory::Passive) {
    // Passive slots follow the active ones. With 3 active and 2 passive slots, Active searches 0
    // to 2 and Passive 3 to 4. Another category leaves count at 0 and ends in -1.
    first = general->ActiveSkillSlots;
    count = general->PassiveSkillSlots;
  }
  for (int slot = first; slot < first + count; ++slot) {
    bool taken = Skills && std::any_of(Skills->begin(), Skills->end(),
                                       [slot](const auto& card) { return card->EquippedSlot == slot; });
    if (!taken) return slot;
  }
  return -1;
}

}  // namespace Orrindel::Common
