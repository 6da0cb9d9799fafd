// The mutators that bring the player in step with the server's replies. Each announces its changes on the
// player's bus in a fixed order; a listener sees the player as it is at the step that sends the event. Every
// mutator pins the player first, since a listener may replace the signed-in player while it runs.
#include <algorithm>
#include <limits>

#include "common/data/item_definition.h"
#include "common/data/resource_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"

namespace Orrindel::Common {

namespace {

// Changes the player's state and tells listeners about it. Small setters return early on an equal
// value, and ApplyExperience and MergeFromPlayer build on them, so their property events come from
// there. Card mutators find the owned card with FindIn, then add to its quantity or swap the
// pointer. Quest events go out beside the player's own events, before the change in some mutators
// and after it in others, so moving a Send alters what its listeners read. The constant names the
// chest item that MergeFromPlayer falls back on.
constexpr std::string_view kStarterChestItemId = "item_starter_pvp_body_1";

// Returns a copy of the pointer, not a reference into the list, so the card stays alive and
// reachable after it is erased or the vector reallocates. An absent list and a missing match both
// give null.
template <class List, class Predicate>
auto FindIn(const std::optional<List>& list, Predicate predicate) -> typename List::value_type {
  if (!list) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), predicate);
  return found == list->end() ? nullptr : *found;
}

// Compares pointers, not ids, so pass the object found in this very list. At most one entry goes,
// and the rest keep their order.
template <class T>
void RemoveObject(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object) {
  auto found = std::find(list.begin(), list.end(), object);
  if (found != list.end()) list.erase(found);
}

// Adds in 64 bits and clamps to the int range: 2147483000 + 1000 gives 2147483647 instead of
// overflowing.
int SaturatingAdd(int a, int b) { return SaturatingCast<int>(static_cast<long long>(a) + static_cast<long long>(b)); }

}  // namespace

// Setters that announce a change

void Player::SetName(std::string value) {
  if (value == name) return;
  auto pin = weak_from_this().lock();
  name = std::move(value);
  OnPropertyChanged(NamePropertyName, name);
}

void Player::SetExperience(int value) {
  if (value == experience) return;
  auto pin = weak_from_this().lock();
  experience = value;
  OnPropertyChanged(ExperiencePropertyName, value);
}

void Player::SetLevel(int value) {
  if (value == level) return;
  auto pin = weak_from_this().lock();
  level = value;
  OnPropertyChanged(LevelPropertyName, value);
}

void Player::SetTrophies(int value) {
  if (value == trophies) return;
  auto pin = weak_from_this().lock();
  trophies = value;
  OnPropertyChanged(TrophiesPropertyName, value);
}

void Player::SetArena(int value) {
  if (value == arena) return;
  auto pin = weak_from_this().lock();
  arena = value;
  OnPropertyChanged(ArenaPropertyName, value);
}

void Player::SetResources(std::shared_ptr<ResourceMap> value) {
  // Compares the map pointers, not their contents, so setting the same map again after editing it
  // announces nothing.
  if (value == resources) return;
  auto pin = weak_from_this().lock();
  resources = std::move(value);
  // Null clears the resources without an event, as there is no entry to announce.
  if (!resources) return;
  auto announced = resources;  // a listener may replace the map; announce the one that was set
  for (const auto& [id, resource] : *announced) OnPropertyChanged(ResourcesPropertyName, resource);
}

void Player::SetNewStateTracking(std::shared_ptr<Common::NewStateTracking> value) {
  auto pin = weak_from_this().lock();
  newStateTracking = std::move(value);
  // Sent on every call, even for the same object, since there is no equality check here.
  Send(NewStateTrackingChangedEvent, newStateTracking);
}

// Experience

void Player::ApplyExperience(int newLevel, int newExperience, int experienceDelta, int timesLeveledUp) {
  auto pin = weak_from_this().lock();
  // Goes out first, so a quest listener still reads the old experience and level.
  Send(QuestEvents::CollectExperience, QuestEvents::CollectParams(experienceDelta));
  SetExperience(newExperience);
  for (int i = 0; i < timesLeveledUp; ++i) {
    int old = level;
    // Climbs one level at a time and never past newLevel. From level 4 with newLevel 6 and two
    // steps, listeners see 4 to 5, then 5 to 6; a third step would send 6 to 6 without a level
    // property event.
    if (old < newLevel) SetLevel(old + 1);
    Send(PlayerEvents::LevelUpEvent, PlayerEvents::LevelUpEventData{old, level});
    Send(QuestEvents::LevelUp, {});
    Send(PostLevelUpEvent, {});
  }
}

// Item cards

void Player::AddItemToInventory(const std::shared_ptr<Item>& item) {
  if (!item) throw NullReferenceError("No item to add.");
  auto pin = weak_from_this().lock();
  // Sent before the inventory changes and with the added amount only. Adding 2 to a stack of 3
  // reports 2 here, and the stack then becomes 5.
  Send(QuestEvents::CollectItem, QuestEvents::ItemParams(*item, item->Quantity()));
  auto owned = FindIn(Inventory, [&](const auto& card) { return card->Id == item->Id; });
  if (owned) {
    owned->SetQuantity(SaturatingAdd(owned->Quantity(), item->Quantity()));
  } else {
    if (!Inventory) Inventory.emplace();
    Inventory->push_back(item);
  }
  // Carries the item that was passed in. When quantities were added up, the inventory still holds
  // the earlier object.
  Send(InventoryChangedEvent, item);
}

bool Player::UpdateItem(const std::shared_ptr<Item>& item) {
  auto owned = FindIn(Inventory, [&](const auto& card) { return card->Id == item->Id; });
  if (!owned) return false;
  auto pin = weak_from_this().lock();
  // The new object takes the old one's place as owner of the Id but goes to the end, so list order
  // is not stable across updates.
  RemoveObject(*Inventory, owned);
  Inventory->push_back(item);
  Send(InventoryChangedEvent, item);
  return true;
}

void Player::UpdateItemQuantity(const Item& item) {
  auto owned = FindIn(Inventory, [&](const auto& card) { return card->Id == item.Id; });
  if (!owned) return;
  auto pin = weak_from_this().lock();
  // Sets the total and leaves the rest of the owned card alone, unlike UpdateItem, which swaps the
  // whole object.
  owned->SetQuantity(item.Quantity());
  Send(InventoryChangedEvent, owned);
}

void Player::UpdateItemQuantities(std::span<const std::shared_ptr<Item>> items) {
  auto pin = weak_from_this().lock();
  for (const auto& item : items) UpdateItemQuantity(*item);
}

void Player::TryAddPattern(const std::shared_ptr<ItemPattern>& pattern) {
  if (!ItemPatterns) ItemPatterns.emplace();
  bool owned = std::any_of(ItemPatterns->begin(), ItemPatterns->end(),
                           [&](const auto& p) { return ItemPattern::Equals(p, pattern); });
  if (!owned) ItemPatterns->push_back(pattern);
}

// Skill cards

void Player::AddSkill(const std::shared_ptr<SkillInstance>& skill) {
  if (!skill) throw NullReferenceError("No skill card to add.");
  auto pin = weak_from_this().lock();
  std::string baseId = skill->BaseSkill()->Id;
  // Matches by base skill and not by card Id, so a second card of an owned skill only raises the
  // quantity and its own slot is ignored.
  auto owned = FindIn(Skills, [&](const auto& card) { return card->BaseSkill()->Id == baseId; });
  if (owned) {
    owned->SetQuantity(SaturatingAdd(owned->Quantity(), skill->Quantity()));
  } else {
    // A card that arrives equipped keeps its slot.
    if (!skill->IsEquipped()) {
      // An active slot whatever the card's own category, as the server equips it.
      int slot = FindOpenSkillSlot(SkillCategory::Active);
      // With no open active slot the card is still added, just unequipped.
      if (slot != -1) skill->EquippedSlot = slot;
    }
    if (!Skills) Skills.emplace();
    Skills->push_back(skill);
  }
  auto definition = skill->Skill();
  if (!definition) throw NullReferenceError("Skill card " + std::to_string(skill->Id) + " has no definition.");
  Send(QuestEvents::CollectSkill, QuestEvents::SkillParams(*definition, skill->Quantity()));
  Send(SkillsChangedEvent, skill);
}

bool Player::UpdateSkill(const std::shared_ptr<SkillInstance>& skill) {
  auto owned = FindIn(Skills, [&](const auto& card) { return card->Id == skill->Id; });
  if (!owned) return false;
  auto pin = weak_from_this().lock();
  RemoveObject(*Skills, owned);
  Skills->push_back(skill);
  Send(SkillsChangedEvent, skill);
  return true;
}

// Resources

void Player::UpdateResourceQuantity(std::string_view resourceDefId, int quantity) {
  auto entry = FindResource(resourceDefId);
  // An unknown resource or an unchanged total ends here, with no entry created and no event.
  if (!entry || entry->Quantity == quantity) return;
  auto pin = weak_from_this().lock();
  // The difference is signed and taken in 64 bits: going from 120 to 100 reports -20.
  int difference = SaturatingCast<int>(static_cast<long long>(quantity) - entry->Quantity);
  // The entry still holds the old total while quest listeners run; the property event below
  // follows the change.
  Send(QuestEvents::CollectResource, QuestEvents::ResourceParams(*entry->Definition(), difference));
  entry->Quantity = quantity;
  OnPropertyChanged(ResourcesPropertyName, entry);
}

void Player::AdjustResourceQuantity(std::string_view resourceDefId, int delta) {
  if (delta == 0) return;
  auto entry = FindResource(resourceDefId);
  if (!entry) return;
  auto pin = weak_from_this().lock();
  // Here the change comes before the quest event, the reverse of UpdateResourceQuantity. The event
  // reports the requested delta even when the sum was clamped.
  entry->Quantity = SaturatingAdd(entry->Quantity, delta);
  Send(QuestEvents::CollectResource, QuestEvents::ResourceParams(*entry->Definition(), delta));
  OnPropertyChanged(ResourcesPropertyName, entry);
}

void Player::UpdateResource(const PlayerResource& resource) {
  UpdateResourceQuantity(resource.Definition()->Id, resource.Quantity);
}

void Player::UpdateResources(std::span<const std::shared_ptr<PlayerResource>> list) {
  auto pin = weak_from_this().lock();
  for (const auto& resource : list) UpdateResource(*resource);
}

void Player::UpdateResources(const ResourceMap& map) {
  auto pin = weak_from_this().lock();
  // The map's keys are not used; each resource is found by its definition's id.
  for (const auto& [id, resource] : map) UpdateResource(*resource);
}

// Features, looks, guild, messages

void Player::UpdateUnlockedFeatures(const std::vector<UnlockedFeature>& features) {
  auto pin = weak_from_this().lock();
  // The old list is set aside before the new one is stored, so listeners already see the complete
  // new list when the first event arrives.
  std::optional<std::vector<UnlockedFeature>> old = std::move(unlockedFeatures);
  unlockedFeatures = features;
  if (!old) return;  // the first list is the player's state, not news
  for (const UnlockedFeature& feature : features) {
    // With a and b known before and a and c in the new list, only c is announced. The loss of b
    // sends nothing.
    bool known = std::any_of(old->begin(), old->end(),
                             [&](const UnlockedFeature& o) { return o.FeatureId == feature.FeatureId; });
    if (!known) Send(FeatureUnlockedEvent, feature.FeatureId);
  }
}

void Player::UpdateCustomizations(CustomizationList customs) {
  customizationIds.emplace();
  // The ids have to be read before customs is moved from below.
  for (const auto& custom : customs) customizationIds->push_back(custom->Id);
  customizations = std::move(customs);
}

void Player::JoinGuild(std::shared_ptr<Common::Guild> guild, GuildMemberStatus status) {
  GuildMembership = std::make_shared<Common::GuildMembership>(std::move(guild), status);
}

void Player::MarkMessageAsSeen(const std::shared_ptr<PlayerMessage>& message) {
  // The popup passes letters of the inbox; a letter the inbox lacks changes nothing and announces nothing.
  auto entry = FindIn(Messages, [&](const auto& m) { return m->Id == message->Id; });
  if (!entry) return;
  auto pin = weak_from_this().lock();
  // Stamps the inbox's own entry, found by Id, because the caller may hold a different object for
  // the same letter.
  entry->SeenAt = DateTime::UtcNow();
  OnPropertyChanged(MessagesPropertyName, message);
}

void Player::MergeFromPlayer(const Player& p) {
  auto pin = weak_from_this().lock();
  // An empty name, a level of 0 or trophies of 0 counts as not supplied and keeps the present
  // value. Name, level and trophies go through the setters, so real changes are announced.
  if (!p.name.empty()) SetName(p.name);
  if (p.level >= 1) SetLevel(p.level);
  if (p.trophies >= 1) SetTrophies(p.trophies);
  if (auto trainer = p.Trainer()) SetTrainer(trainer);
  if (p.GuildMembership) GuildMembership = p.GuildMembership;
  RoundsWon = p.RoundsWon;

  if (p.Skills) {
    SkillList skills;
    for (const auto& card : *p.Skills)
      if (card->Skill()) skills.push_back(card);
    Skills = std::move(skills);
  }

  if (p.Inventory) {
    for (const auto& item : *p.Inventory) {
      auto definition = item->Definition();
      if (!definition) continue;
      if (item->IsEquipped)
        if (auto equipped = EquippedInSlot(definition->Slot)) RemoveObject(*Inventory, equipped);
      // Keeps one card for each base. If A is equipped and B is not, an incoming equipped B of the
      // same slot removes A above and the old B here, then joins the list.
      if (auto sameBase = ItemFromDefinition(*definition)) RemoveObject(*Inventory, sameBase);
      // Both lookups above return null without an inventory, so nothing is removed from an absent
      // list; it is created only when there is an item to store.
      if (!Inventory) Inventory.emplace();
      Inventory->push_back(item);
    }
  }

  // Checked after the merge, so an equipped chest item from either player prevents the fallback.
  // If the tuning has no definition for the starter id, the slot stays empty.
  if (!EquippedInSlot(InventorySlot::Chest)) {
    if (auto body = Tuning::TryGetDefById(Tuning::Current()->ItemDefinitions, kStarterChestItemId)) {
      auto item = Item::CreateGenericItem(*body);
      item->IsEquipped = true;
      item->IsVisible = true;
      if (!Inventory) Inventory.emplace();
      Inventory->push_back(item);
    }
  }
}

}  // namespace Orrindel::Common
