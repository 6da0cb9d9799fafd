/*
 * Turns a product's stored ids and raw subtitle into definitions and display text, looking ids up
 * in the current document at each call. Chest tables are resolved as a full list before one is
 * picked for an arena, while the reward animation falls back from the stored name through the
 * chest to its visual set.
 */
#include "common/data/vendor_product.h"

#include "base/text.h"
#include "common/data/chest_definition.h"
#include "common/data/tuning.h"

namespace Orrindel::Common {

std::optional<std::string> VendorProduct::GetSubtitleForArena(int arena) const {
  if (!subtitleRaw) return std::nullopt;
  // With arena 3 and a stored quantity of 0, "[arena]: [quantity]" becomes "3: 1".
  std::string text = ReplaceAll(*subtitleRaw, "[arena]", std::to_string(arena));
  return ReplaceAll(text, "[quantity]", std::to_string(ItemOrSkillQuantity()));
}

std::shared_ptr<ChestDefinition> VendorProduct::Chest() const {
  if (!chestId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->Chests, chestId);
}

std::shared_ptr<ItemDefinition> VendorProduct::Item() const {
  // Skill() looks up the same id in its own sheet, so null here does not prove the id unknown.
  if (!itemOrSkillId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->ItemDefinitions, itemOrSkillId);
}

std::shared_ptr<SkillDefinition> VendorProduct::Skill() const {
  if (!itemOrSkillId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->SkillDefinitions, itemOrSkillId);
}

std::optional<std::vector<std::shared_ptr<ChestTable>>> VendorProduct::ChestTables() const {
  if (!chestTableIds) return std::nullopt;
  auto tuning = Tuning::Current();
  std::vector<std::shared_ptr<ChestTable>> tables;
  tables.reserve(chestTableIds->size());
  for (const std::string& id : *chestTableIds) tables.push_back(Tuning::GetDefById(tuning->ChestTables, id));
  return tables;
}

std::optional<std::string> VendorProduct::RewardAnimation() const {
  if (rewardAnimation) return rewardAnimation;
  std::shared_ptr<ChestDefinition> chest = Chest();
  if (!chest) return std::nullopt;
  std::shared_ptr<ChestVisualSet> visuals = chest->VisualSet();
  if (!visuals) throw NullReferenceError("Chest " + chest->Id + " has no visual set.");
  return visuals->Animation;
}

std::shared_ptr<ChestTable> VendorProduct::ChestTableForArena(int arena) const {
  // This resolves the whole list, so one unknown id throws even when another arena's table is
  // wanted.
  auto tables = ChestTables();
  if (!tables) return nullptr;
  if (tables->empty()) throw ArgumentOutOfRangeError("index", "Product " + Id + " has an empty list of chest tables.");
  // With three tables, arena 1 gives the second, arena 5 the third and arena -1 the first.
  if (arena < 0) return tables->front();
  if (arena < static_cast<int>(tables->size())) return (*tables)[static_cast<size_t>(arena)];
  return tables->back();
}

}  // namespace Orrindel::Common
