// Worn items, tags and perks. Items add their stats, perks and tags while worn; tags describe the character and,
// during one roll, its opponent; perks switch on and off by themselves as health and tags change.
#include <algorithm>

#include "common/data/item_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/pet_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/player/item.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"

namespace Orrindel::Common {

namespace {

void AppendAll(std::vector<std::string>& to, const std::vector<std::string>& tags) {
  // The two vectors must be distinct, since a vector cannot insert a range of its own elements.
  to.insert(to.end(), tags.begin(), tags.end());
}

// Tag lists keep duplicates, and each entry to remove takes out one occurrence. A tag granted by
// two items therefore survives taking off one of them; a tag that is not held is ignored.
void RemoveEach(std::vector<std::string>& from, const std::vector<std::string>& tags) {
  for (const auto& tag : tags)
    if (auto found = std::find(from.begin(), from.end(), tag); found != from.end()) from.erase(found);
}

// One common tag is enough, and an empty list on either side gives false.
bool SharesAny(const std::vector<std::string>& held, const std::vector<std::string>& wanted) {
  for (const auto& tag : held)
    if (std::find(wanted.begin(), wanted.end(), tag) != wanted.end()) return true;
  return false;
}

// Perks are compared by object, not by content, so a perk must be removed through the same
// definition object it was added with.
bool Holds(const Character::PerkList& list, const PerkDefinition* perk) {
  return std::any_of(list.begin(), list.end(), [perk](const auto& p) { return p.get() == perk; });
}

void EraseFirst(Character::PerkList& list, const PerkDefinition* perk) {
  auto found = std::find_if(list.begin(), list.end(), [perk](const auto& p) { return p.get() == perk; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

// Returns the item that was displaced. Null means either that the slot was empty or that the item
// was refused.
std::shared_ptr<Item> Character::EquipItem(std::shared_ptr<Item> item, bool clampLevel) {
  // A slot-None item could never be taken off again by the unequip action: refuse it.
  if (item->Slot() == InventorySlot::None) return nullptr;
  // An item above the character's level keeps only its lead over the player's level. With
  // character level 10 and player level 15, an item of level 20 becomes 15, one of 12 becomes 10,
  // and one of 5 stays 5.
  if (clampLevel)
    item = item->GetCloneAtLevel(std::max(item->Level + Level - PlayerLevel, std::min(Level, item->Level)));
  // The old item has to leave first: overwriting the slot would strand its stats, perks and tags
  // on the character.
  std::shared_ptr<Item> old = UnequipSlot(item->Slot());
  equippedItems.Set(item->Slot(), item);
  if (const auto& modifiers = item->StatModifiers()) statAggregator.Add(*modifiers);
  for (const auto& perk : item->Perks()) AddPerk(perk);
  // Tags follow the perks, and AddTags re-checks perk states, so a perk that needs a tag of its
  // own item wakes up here after starting dormant.
  if (auto def = item->Definition(); def && def->Tags) AddTags(*def->Tags);
  OnEquip(Self(), item, true);
  return old;
}

std::shared_ptr<Item> Character::UnequipSlot(InventorySlot slot) {
  std::shared_ptr<Item>* worn = equippedItems.Find(slot);
  if (!worn) return nullptr;
  // Takes a share of the item before the slot is erased, because the found pointer refers into the
  // map.
  std::shared_ptr<Item> item = *worn;
  if (const auto& modifiers = item->StatModifiers()) statAggregator.Remove(*modifiers);
  equippedItems.Erase(slot);
  for (const auto& perk : item->Perks()) RemovePerk(perk);
  if (auto def = item->Definition(); def && def->Tags) RemoveTags(*def->Tags);
  OnEquip(Self(), item, false);
  return item;
}

// Each item goes through a dungeon action instead of a direct UnequipSlot call, so the character
// must be in a dungeon. The first slot is looked up afresh every round because the action changes
// the map; the check after it stops an endless loop if the item stays.
void Character::UnequipAllItems() {
  auto dungeon = GetDungeon();
  if (!dungeon) throw NullReferenceError();
  while (!equippedItems.empty()) {
    InventorySlot slot = equippedItems.begin()->first;
    dungeon->ExecuteAction(Links::CharacterUnequipSlot(Self(), slot));
    if (equippedItems.Contains(slot) && equippedItems.begin()->first == slot)
      throw InvalidOperationError("The unequip action left the item in its slot.");
  }
}

// Swaps the stored item without touching stats, perks or tags. The new object must grant the same
// effects as the worn one, because a later unequip removes whatever this one lists.
void Character::UpdateItemVisibility(const std::shared_ptr<Item>& item) {
  equippedItems.Set(item->Slot(), item);
  OnUpdateItemVisibility(Self(), item);
}

std::shared_ptr<Item> Character::ItemForSlot(InventorySlot slot) const {
  const std::shared_ptr<Item>* worn = equippedItems.Find(slot);
  return worn ? *worn : nullptr;
}

std::vector<std::shared_ptr<Item>> Character::EquippedItems() const {
  std::vector<std::shared_ptr<Item>> items;
  for (const auto& [slot, item] : equippedItems) items.push_back(item);
  return items;
}

// Compares ids, so a different object with the same id counts as worn.
bool Character::IsItemEquipped(const Item& item) const {
  for (const auto& [slot, worn] : equippedItems)
    if (worn->Id == item.Id) return true;
  return false;
}

// Finds the pet whose item is the definition of the item in the pet slot. Null covers an empty
// slot, absent pet data and an item that no pet names.
std::shared_ptr<PetDefinition> Character::GetPet() const {
  auto pet = ItemForSlot(InventorySlot::Pet);
  if (!pet) return nullptr;
  auto itemDefinition = pet->Definition();
  const auto& pets = Tuning::Current()->Pets;
  if (!pets) return nullptr;
  for (const auto& [id, def] : *pets)
    if (def->Item() == itemDefinition) return def;
  return nullptr;
}

// The six methods that change tags update the perks once, after the whole list is in, so no perk
// is judged on half a change. Each addition needs a removal with the same list, since occurrences
// are counted.
void Character::AddTags(const std::vector<std::string>& newTags) {
  AppendAll(tags, newTags);
  UpdatePerkStates();
}
void Character::RemoveTags(const std::vector<std::string>& oldTags) {
  RemoveEach(tags, oldTags);
  UpdatePerkStates();
}
void Character::AddTargetTags(const std::vector<std::string>& newTags) {
  AppendAll(targetTags, newTags);
  UpdatePerkStates();
}
void Character::RemoveTargetTags(const std::vector<std::string>& oldTags) {
  RemoveEach(targetTags, oldTags);
  UpdatePerkStates();
}
// Aggressor tags are those of whoever attacks this character; target tags are those of whoever it
// acts upon.
void Character::AddAggressorTags(const std::vector<std::string>& newTags) {
  AppendAll(aggressorTags, newTags);
  UpdatePerkStates();
}
void Character::RemoveAggressorTags(const std::vector<std::string>& oldTags) {
  RemoveEach(aggressorTags, oldTags);
  UpdatePerkStates();
}

bool Character::CheckTags(const std::vector<std::string>& wanted) const { return SharesAny(tags, wanted); }
bool Character::CheckAggressorTags(const std::vector<std::string>& wanted) const {
  return SharesAny(aggressorTags, wanted);
}
bool Character::CheckTargetTags(const std::vector<std::string>& wanted) const { return SharesAny(targetTags, wanted); }

// Each call adds one holding to exactly one of the two lists, so a perk whose requirement fails is
// kept waiting, not dropped.
void Character::AddPerk(const std::shared_ptr<PerkDefinition>& perk) {
  if (CheckPerkRequirement(*perk))
    ActivatePerk(perk);
  else
    dormantPerks.push_back(perk);
}

void Character::AddPersitentPerk(const std::shared_ptr<PerkDefinition>& perk) {
  PersistentPerks.push_back(perk);
  AddPerk(perk);
}

// An active holding goes first, since its stats and statuses must be undone; a dormant one has
// applied nothing and is just erased.
void Character::RemovePerk(const std::shared_ptr<PerkDefinition>& perk) {
  if (Holds(activePerks, perk.get()))
    DeactivatePerk(perk);
  else
    EraseFirst(dormantPerks, perk.get());
}

void Character::ActivatePerk(const std::shared_ptr<PerkDefinition>& perk) {
  activePerks.push_back(perk);
  if (!perk->Stats.empty()) statAggregator.Add(perk->Stats);
  if (auto statuses = perk->StatusEffects())
    for (const auto& status : *statuses) AddStatusEffect(status);
}

void Character::DeactivatePerk(const std::shared_ptr<PerkDefinition>& perk) {
  // Leaves the active list before its statuses go, so a nested perk update started by their tags
  // cannot deactivate it a second time.
  EraseFirst(activePerks, perk.get());
  if (!perk->Stats.empty()) statAggregator.Remove(perk->Stats);
  if (auto statuses = perk->StatusEffects())
    for (const auto& status : *statuses) RemoveStatusEffect(status);
}

// Every kind of requirement given must hold, but within one tag list a single match is enough: a
// perk asking for two tags is satisfied by either.
bool Character::CheckPerkRequirement(const PerkDefinition& perk) const {
  if (perk.HealthRequirement && !perk.HealthRequirement->ContainsValue(HealthPercentage())) return false;
  // The definitions keep no difference between an absent and an empty list: an empty one is no requirement.
  if (!perk.TagRequirements.empty() && !CheckTags(perk.TagRequirements)) return false;
  if (!perk.AggressorTagRequirements.empty() && !CheckAggressorTags(perk.AggressorTagRequirements)) return false;
  if (!perk.TargetTagRequirements.empty() && !CheckTargetTags(perk.TargetTagRequirements)) return false;
  return true;
}

void Character::UpdatePerkStates() {
  // A perk moves to its new list before its effects are applied or removed: a status with tags starts a nested
  // pass, which must find the perk already moved and leave it alone. Each entry of the copies stands for one
  // holding of the perk, so a perk held from two sources still counts twice.
  PerkList dormant = dormantPerks;
  // Works on a copy because activating a perk can change the live list in a nested pass. The Holds
  // test then skips entries such a pass has already moved.
  for (const auto& perk : dormant) {
    if (!CheckPerkRequirement(*perk) || !Holds(dormantPerks, perk.get())) continue;
    EraseFirst(dormantPerks, perk.get());
    ActivatePerk(perk);
  }
  // Copied after the first loop, so perks just switched on are judged again, and one whose
  // requirement has since failed goes back to sleep in the same pass.
  PerkList active = activePerks;
  for (const auto& perk : active) {
    if (CheckPerkRequirement(*perk) || !Holds(activePerks, perk.get())) continue;
    dormantPerks.push_back(perk);
    DeactivatePerk(perk);
  }
}

Character::SkillList Character::GetPerkSkillForCondition(PerkCondition condition) {
  SkillList skills;
  PerkList active = activePerks;
  for (const auto& perk : active) {
    if (perk->Condition != condition) continue;
    auto skill = perk->Skill();
    if (!skill || !CanUseSkill(*skill)) continue;
    // Rolled last, so an unusable skill consumes no random number. A perk held twice rolls twice
    // and can contribute its skill twice.
    if (RandomUtils::GetDouble() <= perk->SkillChance) skills.push_back(skill);
  }
  return skills;
}

Character::SkillList Character::GetPerkFollowUpSkill(const std::shared_ptr<SkillDefinition>& skill,
                                                     const CharacterPtr& target) {
  std::vector<std::string> skillTags = skill->Tags;
  // Copied before the skill's tags are appended, so a character that targets itself does not count
  // them among the target's tags.
  std::vector<std::string> theirTags = target ? target->tags : std::vector<std::string>{};
  AppendAll(tags, skillTags);
  UpdatePerkStates();
  if (target) AddTargetTags(theirTags);
  // Must run between adding and removing the tags, because only active perks are searched and
  // these tags may be what activates them.
  SkillList result = GetPerkSkillForCondition(PerkCondition::Skill);
  RemoveTags(skillTags);
  if (target) RemoveTargetTags(theirTags);
  return result;
}

}  // namespace Orrindel::Common
