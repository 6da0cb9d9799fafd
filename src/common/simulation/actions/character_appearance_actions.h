// Actions on a character's looks and gear: customizations and name, equipping, taking off and showing items.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/data/inventory_slot.h"
#include "common/simulation/actions/character_action.h"

namespace Orrindel::Common {

class CharacterCustomization;
class Item;
class Player;

class CharacterChangeCustomizations : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, Customizations = 1, Name = 2 };
  using CustomizationList = std::vector<std::shared_ptr<CharacterCustomization>>;
  explicit CharacterChangeCustomizations(const std::shared_ptr<Common::Dungeon>& d);
  // Takes the player's customizations and name.
  CharacterChangeCustomizations(const std::shared_ptr<Character>& c, Player& player);
  OperationData Serialize() const override;
  // Customization ids without an entry are skipped; without key 1 the list stays absent.
  void Deserialize(const OperationData& data) override;
  void Execute() override;

 private:
  std::optional<CustomizationList> customizations;
  std::optional<std::string> name;
};

// The item travels as its JSON text.
class CharacterItemAction : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, Item = 1 };
  CharacterItemAction(DungeonOperationId id, const std::shared_ptr<Common::Dungeon>& d);
  CharacterItemAction(DungeonOperationId id, const std::shared_ptr<Character>& c, std::shared_ptr<Common::Item> item);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;

 protected:
  std::shared_ptr<Common::Item> item;
};

class CharacterEquip : public CharacterItemAction {
 public:
  explicit CharacterEquip(const std::shared_ptr<Common::Dungeon>& d);
  CharacterEquip(const std::shared_ptr<Character>& c, std::shared_ptr<Common::Item> item);
  // Equips the item at its own level.
  void Execute() override;
};

class CharacterUpdateItemVisibility : public CharacterItemAction {
 public:
  explicit CharacterUpdateItemVisibility(const std::shared_ptr<Common::Dungeon>& d);
  CharacterUpdateItemVisibility(const std::shared_ptr<Character>& c, std::shared_ptr<Common::Item> item);
  void Execute() override;
};

class CharacterUnequipSlot : public CharacterAction {
 public:
  enum class Parameters : uint8_t { CharacterId = 0, Slot = 1 };
  explicit CharacterUnequipSlot(const std::shared_ptr<Common::Dungeon>& d);
  CharacterUnequipSlot(const std::shared_ptr<Character>& c, InventorySlot slot);
  OperationData Serialize() const override;
  void Deserialize(const OperationData& data) override;
  // Slot None does nothing.
  void Execute() override;

 private:
  InventorySlot slot = InventorySlot::None;
};

}  // namespace Orrindel::Common
