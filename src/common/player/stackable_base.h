// What item and skill cards share: a level, a count of collected copies toward the next level, and what the next
// level costs, all read from the stacking table for the card's rarity. Cards are shared objects: screens and
// characters hold the player's own cards, so a card is changed in place.
#pragma once

#include <memory>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {

class Rarity;
class StackingDefinition;

class StackableBase {
 public:
  DateTime CreatedAt;     // when the card was first obtained
  DateTime UpgradableAt;  // when the card last became able to level up; stamped by SetQuantity
  int Level = 0;          // counted from 1
  int QuantityTotal = 0;  // carried from the server, not interpreted here

  virtual ~StackableBase() = default;

  // The card's rarity; throws NullReferenceError when the card has no definition in the current tuning.
  virtual std::shared_ptr<Common::Rarity> Rarity() const = 0;

  int Quantity() const { return quantity; }
  // Stores the count and stamps UpgradableAt with the current time when the card becomes levelable by it.
  void SetQuantity(int value);

  // Row `Level` of the stacking table; out of range when the table has no such row.
  std::shared_ptr<Common::StackingDefinition> StackingDefinition() const;
  int TotalCardsToNextLevel() const;
  int CardsToNextLevel() const;
  // The first level from 1 whose row ends the card's progression (cards needed -1, or no row); computed anew.
  int MaxLevel() const;
  bool IsMaxLevel() const { return Level == MaxLevel(); }
  bool CanLevel() const;
  int LevelUpCost() const;  // gold

 protected:
  StackableBase() = default;
  StackableBase(const StackableBase&) = default;
  StackableBase& operator=(const StackableBase&) = default;

  int quantity = 0;  // cards held toward the next level
};

}  // namespace Orrindel::Common
