/*
 * Derives a card's properties from its definition id, its level and the current tuning. The
 * getters for visuals, perks, rarity and slot go through RequireDefinition, which throws where
 * Definition gives null. Stat values come from the definition's ranges by way of the list
 * StatModifiers caches, which GetStat, PrimaryStat and ToString read.
 */
#include "common/player/item.h"

#include <functional>
#include <string>

#include "base/enum.h"
#include "base/error.h"
#include "base/numbers.h"
#include "common/data/item_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/rarity.h"
#include "common/data/tuning.h"
#include "common/simulation/stat.h"

namespace Orrindel::Common {

namespace {

std::shared_ptr<ItemDefinition> RequireDefinition(const Item& item) {
  std::shared_ptr<ItemDefinition> definition = item.Definition();
  if (!definition)
    throw NullReferenceError("Item " + item.Id.value_or("null") + " has no definition " +
                             item.DefinitionId.value_or("null") + " in the tuning document.");
  return definition;
}

}  // namespace

std::shared_ptr<ItemDefinition> Item::Definition() const {
  if (!DefinitionId) return nullptr;
  return Tuning::TryGetDefById(Tuning::Current()->ItemDefinitions, DefinitionId);
}

std::shared_ptr<ItemDefinition> Item::BaseDefinition() const {
  std::shared_ptr<ItemDefinition> base;
  if (BaseDefinitionId) base = Tuning::TryGetDefById(Tuning::Current()->ItemDefinitions, BaseDefinitionId);
  // Also taken when the card has a base id that the sheet lacks.
  if (!base)
    if (auto definition = Definition()) base = definition->Base();
  if (!base)
    throw InvalidOperationError("Item id: " + Id.value_or("") + " with def: " + DefinitionId.value_or("") +
                                " has no base definition");
  return base;
}

std::shared_ptr<ItemVisuals> Item::Visuals() const { return RequireDefinition(*this)->Visuals(); }

std::vector<std::shared_ptr<PerkDefinition>> Item::Perks() const { return RequireDefinition(*this)->Perks(); }

std::shared_ptr<Common::Rarity> Item::Rarity() const { return RequireDefinition(*this)->Rarity(); }

InventorySlot Item::Slot() const { return RequireDefinition(*this)->Slot; }

const std::shared_ptr<Item::StatModifierList>& Item::StatModifiers() {
  // Only a changed Level triggers a rebuild. GetCloneAtLevel may swap the definition because it
  // raises Level in the same step.
  if (statModifiers && oldLevel == Level) return statModifiers;
  auto definition = RequireDefinition(*this);
  // A new list replaces the pointer instead of the old list being cleared, because a character or
  // a copied card may still hold the old one and needs its objects unchanged.
  statModifiers = std::make_shared<StatModifierList>();
  if (definition->StatRanges)
    for (const auto& range : *definition->StatRanges) statModifiers->push_back(range->ModifierForLevel(Level));
  oldLevel = Level;
  return statModifiers;
}

double Item::GetStat(Stat stat) {
  for (const auto& modifier : *StatModifiers())
    if (modifier->Stat() == stat) return modifier->Value();
  return 0;
}

double Item::PrimaryStat() {
  // Damage 50, critical chance 20 and attack speed 200 give 50 * 1.2 / 0.5 = 120.
  if (Slot() == InventorySlot::MainHand)
    return GetStat(Stat::Damage) * (GetStat(Stat::CriticalHitChance) / 100 + 1) / (100 / GetStat(Stat::AttackSpeed));
  return GetStat(Stat::Health);
}

bool Item::CanEvolve() const {
  auto definition = RequireDefinition(*this);
  // Tests the level the next step would reach: with LevelToEvolve 10, a card evolves on leaving
  // level 9.
  return Level + 1 == definition->LevelToEvolve && definition->Evolution() != nullptr;
}

std::shared_ptr<Item> Item::CreateGenericItem(const ItemDefinition& definition) {
  auto item = std::make_shared<Item>();
  item->DefinitionId = definition.Id;
  item->Level = 1;
  item->SetQuantity(0);
  item->IsVisible = true;
  // Created even when the definition has no perks, so the list is empty and not absent.
  item->PerkIds.emplace();
  for (const auto& perk : definition.Perks()) item->PerkIds->push_back(perk->Id);
  return item;
}

std::shared_ptr<Item> Item::CreateDebugItem(const std::string& definitionId, int level,
                                            const std::vector<std::shared_ptr<PerkDefinition>>* perks) {
  auto item = std::make_shared<Item>();
  item->DefinitionId = definitionId;
  item->Level = level;
  item->SetQuantity(1);
  item->IsVisible = true;
  // Null leaves PerkIds absent, while an empty vector gives an empty list.
  if (perks) {
    item->PerkIds.emplace();
    for (const auto& perk : *perks) item->PerkIds->push_back(perk->Id);
  }
  return item;
}

std::shared_ptr<Item> Item::GetCloneAtLevel(int newLevel) const {
  newLevel = std::min(newLevel, MaxLevel());
  auto copy = std::make_shared<Item>(*this);
  // Walks one level at a time because each evolution changes the definition that decides the next
  // one. From level 8 to 11 with LevelToEvolve 10, the step from 9 to 10 swaps the definition and
  // the step to 11 already asks the new one. A target at or below the current level leaves the
  // copy's level as it is.
  for (int step = Level; step < newLevel; ++step) {
    if (copy->CanEvolve()) {
      auto definition = RequireDefinition(*copy);
      copy->DefinitionId = definition->Evolution()->ItemDefinition()->Id;
    }
    ++copy->Level;
  }
  return copy;
}

void Item::AddRuntimePerk(const PerkDefinition& perk) {
  if (!PerkIds) PerkIds.emplace();
  PerkIds->push_back(perk.Id);
}

std::string Item::ToString() {
  auto definition = RequireDefinition(*this);
  std::string text = definition->Id + " (" + Rarity()->Id + ")\n";
  text += "Level " + std::to_string(Level) + "\n\n";
  for (const auto& modifier : *StatModifiers())
    text += EnumToText(modifier->Stat()) + ": " + DoubleToText(modifier->Value()) + "\n";
  text += "\n";
  for (const auto& perk : Perks()) text += perk->Name + ": " + perk->Description() + "\n";
  text += "\n";
  return text;
}

bool Item::operator==(const Item& other) const {
  if (this == &other) return true;
  // Two separate cards without ids differ, even with the same definition and level.
  return Id && other.Id && *Id == *other.Id;
}

bool Item::Equals(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Agrees with operator==: equal ids hash alike, and cards without an id share the hash 0 though
// they are unequal.
size_t Item::Hash() const { return Id ? std::hash<std::string>{}(*Id) : 0; }

}  // namespace Orrindel::Common
