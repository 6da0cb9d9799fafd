// An item card the player owns (or a card drawn for a shop, a profile or a character's default gear). It names an
// item definition and carries its level and copies. Item cards travel as JSON inside dungeon operations, so the
// writer and the reader agree on exactly the keys of the field table. Cards are compared by their server id.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/data/inventory_slot.h"
#include "common/player/stackable_base.h"

namespace Orrindel::Common {

class ItemDefinition;
class ItemVisuals;
class PerkDefinition;
class IStatModifier;
enum class Stat : uint8_t;

class Item : public StackableBase {
 public:
  using StatModifierList = std::vector<std::shared_ptr<IStatModifier>>;

  std::optional<std::string> Id;  // the server's id; absent for a card nobody owns
  std::optional<std::string> DefinitionId;
  std::optional<std::string> BaseDefinitionId;  // the first definition of the card's evolution line
  bool IsEquipped = false;
  bool IsVisible = false;  // a worn item is drawn on the hero
  std::optional<std::vector<std::string>> PerkIds;
  int Rank = 0;

  Item() = default;
  Item(const Item&) = default;  // shallow: lists are shared

  // Null when the id is absent or not in the item sheet.
  std::shared_ptr<ItemDefinition> Definition() const;
  // The base definition by its id, else the definition's base; throws when neither exists.
  std::shared_ptr<ItemDefinition> BaseDefinition() const;
  std::shared_ptr<ItemVisuals> Visuals() const;
  // The definition's perks, resolved on every read; the card's own PerkIds do not enter.
  std::vector<std::shared_ptr<PerkDefinition>> Perks() const;
  std::shared_ptr<Common::Rarity> Rarity() const override;
  InventorySlot Slot() const;
  // The definition's stats at the card's level. The same list object is returned until Level changes, because a
  // character adds it to its aggregator when equipping and removes the same objects later.
  const std::shared_ptr<StatModifierList>& StatModifiers();
  // The value of the first modifier of that stat; 0 when there is none.
  double GetStat(Stat stat);
  // Weapons: damage per 100 time units with crits; anything else: health.
  double PrimaryStat();
  bool CanEvolve() const;

  // A card of `definition` that nobody owns, at level 1 with no copies.
  static std::shared_ptr<Item> CreateGenericItem(const ItemDefinition& definition);
  // A card for a character's default gear or a starter set; `perks` may be absent.
  static std::shared_ptr<Item> CreateDebugItem(const std::string& definitionId, int level,
                                               const std::vector<std::shared_ptr<PerkDefinition>>* perks);

  // A copy at another level, evolving its definition at each step that evolves; lists are shared with this card.
  std::shared_ptr<Item> GetCloneAtLevel(int newLevel) const;
  void AddRuntimePerk(const PerkDefinition& perk);
  std::string ToString();

  // Equal when both ids are present and the same; a card is always equal to itself.
  bool operator==(const Item& other) const;
  static bool Equals(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b);
  size_t Hash() const;

  static constexpr auto Fields() {
    using T = Item;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"DefinitionId", &T::DefinitionId},
                      Field{"baseId", &T::BaseDefinitionId},
                      Field{"IsEquipped", &T::IsEquipped},
                      Field{"IsVisible", &T::IsVisible},
                      Field{"perks", &T::PerkIds},
                      Field{"Rank", &T::Rank},
                      Field{"Level", &T::Level},
                      Field{"quantity", &T::quantity},
                      Field{"QuantityTotal", &T::QuantityTotal},
                      Field{"CreatedAt", &T::CreatedAt}};
  }

 private:
  std::shared_ptr<StatModifierList> statModifiers;
  int oldLevel = -1;  // the level statModifiers was built for
};

}  // namespace Orrindel::Common
