/*
 * Works out a card's level progress and upgrade cost from the stacking table, taking the row for
 * its level and the column for its rarity. Nothing is cached, so each question reads the current
 * tuning, and both SetQuantity and CanLevel depend on MaxLevel scanning the rows.
 */
#include "common/player/stackable_base.h"

#include <string>

#include "base/error.h"
#include "common/data/rarity.h"
#include "common/data/stacking_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

namespace {

std::shared_ptr<Common::Rarity> RequireRarity(const StackableBase& card) {
  std::shared_ptr<Common::Rarity> rarity = card.Rarity();
  if (!rarity) throw NullReferenceError("The card has no rarity.");
  return rarity;
}

// Row `index` of the stacking table; a row written as null is null.
std::shared_ptr<Common::StackingDefinition> StackingRow(int index) {
  const auto& rows = Tuning::Current()->StackingDefinitions;
  if (!rows) throw NullReferenceError("The tuning document has no item stacking table.");
  // The negative test must precede the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= rows->size())
    throw ArgumentOutOfRangeError("index", "the item stacking table has no row " + std::to_string(index));
  return (*rows)[static_cast<size_t>(index)];
}

int CardsToUpgrade(const Common::StackingDefinition& row, const std::shared_ptr<Common::Rarity>& rarity) {
  return row.CardsToUpgrade().ForRarity(rarity);
}

}  // namespace

void StackableBase::SetQuantity(int value) {
  // Taken before the count changes, so that only the step from not levelable to levelable is
  // stamped; further copies keep the earlier time.
  bool couldLevel = CanLevel();
  quantity = value;
  if (!couldLevel && CanLevel()) UpgradableAt = DateTime::UtcNow();
}

std::shared_ptr<Common::StackingDefinition> StackableBase::StackingDefinition() const {
  auto row = StackingRow(Level);
  if (!row) throw NullReferenceError("Item stacking row " + std::to_string(Level) + " is null.");
  return row;
}

int StackableBase::TotalCardsToNextLevel() const { return CardsToUpgrade(*StackingDefinition(), RequireRarity(*this)); }

int StackableBase::CardsToNextLevel() const {
  int total = TotalCardsToNextLevel();
  return total == 0 ? 0 : total - quantity;
}

int StackableBase::MaxLevel() const {
  auto rarity = RequireRarity(*this);
  // The scan has no bound of its own: it ends at a null row or a need of -1, and otherwise runs
  // off the table, where StackingRow throws. Needs of 2, 4 and -1 in rows 1 to 3 give 3.
  for (int i = 1;; ++i) {
    auto row = StackingRow(i);
    if (!row || CardsToUpgrade(*row, rarity) == -1) return i;
  }
}

bool StackableBase::CanLevel() const {
  // Has to come first: at the last level the need is -1, which any count from 0 up would meet, or
  // the row is null and would throw.
  if (Level == MaxLevel()) return false;
  return quantity >= TotalCardsToNextLevel();
}

int StackableBase::LevelUpCost() const {
  if (Level == MaxLevel()) return 0;
  return StackingDefinition()->GoldToUpgrade().ForRarity(RequireRarity(*this));
}

}  // namespace Orrindel::Common
