/*
 * Carries changes of a character's looks and gear from the acting side, which fills an action from
 * live objects, to the receiving side, which rebuilds it from numbered payload keys. Serialize and
 * Deserialize must agree on key and type for each value. Customizations travel as ids that are
 * looked up in the receiver's tuning, items as whole JSON text, and a slot as one byte. Execute
 * then hands the values to the character.
 */
#include "common/simulation/actions/character_appearance_actions.h"

#include "base/fields.h"
#include "common/data/tuning.h"
#include "common/player/character_customization.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/simulation/character.h"

namespace Orrindel::Common {

using O = DungeonOperationId;

CharacterChangeCustomizations::CharacterChangeCustomizations(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterChangeCustomizations, d) {}

CharacterChangeCustomizations::CharacterChangeCustomizations(const std::shared_ptr<Character>& c, Player& player)
    : CharacterAction(O::CharacterChangeCustomizations, c),
      customizations(player.Customizations()),
      name(player.Name()) {}

OperationData CharacterChangeCustomizations::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  data.SetString(2, name);
  // An empty list still writes key 1 and arrives as an empty list; an absent one writes no key and
  // arrives as absent.
  if (customizations) {
    OperationData::StringArray ids;
    for (const auto& entry : *customizations) ids.push_back(entry->Id);
    data.SetStrings(1, std::move(ids));
  }
  return data;
}

void CharacterChangeCustomizations::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  name = data.GetString(2);
  // Cleared first, so that a list from before does not survive a payload without key 1.
  customizations.reset();
  if (data.Has(1)) {
    const auto& ids = data.GetStrings(1);
    // Held once, so that all ids are looked up in the same tuning.
    auto tuning = Tuning::Current();
    customizations.emplace();
    // Of ids a, b and c with b unknown, the list becomes a, c: the order is kept, but it may be
    // shorter than what was sent.
    for (const auto& id : ids)
      if (auto found = Tuning::TryGetDefById(tuning->CharacterCustomizations, id)) customizations->push_back(found);
  }
}

void CharacterChangeCustomizations::Execute() {
  character->SetCustomizations(customizations);
  character->SetName(name);
}

CharacterItemAction::CharacterItemAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(id, d) {}
CharacterItemAction::CharacterItemAction(DungeonOperationId id, const std::shared_ptr<Character>& c,
                                         std::shared_ptr<Common::Item> item)
    : CharacterAction(id, c), item(std::move(item)) {}

OperationData CharacterItemAction::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  // The item must be set; the text is taken from its state at this call.
  data.SetString(1, ToJson(*item).Dump());
  return data;
}

void CharacterItemAction::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  // The receiver gets an item object of its own, not linked to the one the sender passed in.
  item = std::make_shared<Common::Item>(FromJsonText<Common::Item>(data.GetText(1)));
}

CharacterEquip::CharacterEquip(const std::shared_ptr<Common::Dungeon>& d) : CharacterItemAction(O::CharacterEquip, d) {}
CharacterEquip::CharacterEquip(const std::shared_ptr<Character>& c, std::shared_ptr<Common::Item> item)
    : CharacterItemAction(O::CharacterEquip, c, std::move(item)) {}
void CharacterEquip::Execute() { character->EquipItem(item, false); }

CharacterUpdateItemVisibility::CharacterUpdateItemVisibility(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterItemAction(O::CharacterUpdateItemVisibility, d) {}
CharacterUpdateItemVisibility::CharacterUpdateItemVisibility(const std::shared_ptr<Character>& c,
                                                             std::shared_ptr<Common::Item> item)
    : CharacterItemAction(O::CharacterUpdateItemVisibility, c, std::move(item)) {}
void CharacterUpdateItemVisibility::Execute() { character->UpdateItemVisibility(item); }

CharacterUnequipSlot::CharacterUnequipSlot(const std::shared_ptr<Common::Dungeon>& d)
    : CharacterAction(O::CharacterUnequip, d) {}
CharacterUnequipSlot::CharacterUnequipSlot(const std::shared_ptr<Character>& c, InventorySlot slot)
    : CharacterAction(O::CharacterUnequip, c), slot(slot) {}

OperationData CharacterUnequipSlot::Serialize() const {
  OperationData data;
  WriteCharacterId(data);
  data.SetByte(1, static_cast<uint8_t>(slot));
  return data;
}

void CharacterUnequipSlot::Deserialize(const OperationData& data) {
  ReadCharacterId(data);
  slot = static_cast<InventorySlot>(data.GetByte(1));
}

void CharacterUnequipSlot::Execute() {
  // An action that was never given a slot keeps None and so leaves the character's gear alone.
  if (slot != InventorySlot::None) character->UnequipSlot(slot);
}

}  // namespace Orrindel::Common
