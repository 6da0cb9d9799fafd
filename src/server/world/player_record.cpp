/*
 * Reads and changes a player's record directly in the caller's JSON document, so changes show
 * there at once; nothing here writes that document to storage. Resources, items and skills are
 * looked up in the sheets of `game.Rules`, and an unknown id throws before the record changes.
 * AddItem and AddSkill share one stacking helper and one card id counter. GrantExperience alone
 * touches the database, where it queues level rewards that are not part of the record. What the
 * changing methods return goes into the loot records of a reply.
 */
#include "server/world/player_record.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "base/error.h"
#include "base/numbers.h"
#include "common/data/arena_definition.h"
#include "common/data/general_tuning.h"
#include "common/data/item_definition.h"
#include "common/data/level_definition.h"
#include "common/data/resource_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/starter_set.h"

namespace Orrindel::Server {

namespace {

// Members the server keeps in the record for itself; PublicState and the client never need them.
constexpr const char* kNextCardIdKey = "NextCardId";
// The chest of the tuning that the town reveals a level reward as; a tuning without it shows the reward plainly.
constexpr const char* kLevelRewardChest = "chest_level_up";

// The skill class that a hero begins in: the class of the trainer that its first equipped item with a trainer
// (the weapon of its starter set) belongs to; else the first class of the sheet.
std::shared_ptr<Common::SkillClass> StartingClass(const GameData& game, const Json& inventory) {
  const auto& classes = game.Rules->SkillClasses;
  if (!classes || classes->empty()) return nullptr;
  const auto& items = game.Rules->ItemDefinitions;
  if (items && inventory.IsArray())
    for (const Json& card : inventory.AsArray()) {
      const Json* equipped = card.Find("IsEquipped");
      const Json* id = card.Find("DefinitionId");
      if (!equipped || !equipped->IsBool() || !equipped->AsBool() || !id || !id->IsString()) continue;
      const auto* item = items->Find(id->AsString());
      if (!item || !*item || !(*item)->TrainerId) continue;
      for (const auto& [classId, skillClass] : *classes)
        if (skillClass && skillClass->TrainerId() == (*item)->TrainerId) return skillClass;
      // The first equipped item with a trainer settles the search: when no class has that trainer,
      // the result is the first class of the sheet, not the class of a later card.
      break;
    }
  return classes->begin()->second;
}

// A new hero fights with a skill from the first battle on: the first active skill of its class, in display order,
// that no arena unlocks. A skill with perks is passive. Read without the installed tuning, which the server
// may not have yet.
std::optional<std::string> StartingSkill(const GameData& game, const Common::SkillClass* skillClass) {
  const auto& skills = game.Rules->SkillDefinitions;
  if (!skillClass || !skills) return std::nullopt;
  const Common::SkillDefinition* first = nullptr;
  for (const auto& [id, skill] : *skills) {
    bool passive = skill && skill->PerkIds() && !skill->PerkIds()->empty();
    if (!skill || passive || skill->ClassId() != skillClass->Id ||
        skill->ArenaUnlock() != Common::SkillDefinition::NoArenaUnlock)
      continue;
    if (!first || skill->SortOrder < first->SortOrder) first = skill.get();
  }
  return first ? std::optional(first->Id) : std::nullopt;
}

int LevelCount(const GameData& game) {
  const auto& levels = game.Rules->LevelDefinitions;
  return levels ? static_cast<int>(levels->size()) : 1;
}

}  // namespace

// Sets the plain members first, then adds the starter set through a PlayerRecord over the same
// document. No Id is set here, so Id() reads 0 and the starter cards get ids such as "0-1" and
// "0-2".
Json PlayerRecord::NewPlayerState(const GameData& game, DateTime now, std::string_view name,
                                  std::string_view starterSetId) {
  Json state = Json::MakeObject();
  state.Set("Name", std::string(name));
  state.Set("Level", 1);
  state.Set("Experience", 0);
  state.Set("Trophies", 0);
  state.Set("Arena", 0);
  state.Set("Platform", "Standalone");
  state.Set("CreatedAt", now.ToIso8601());
  state.Set("LastSeenAt", now.ToIso8601());
  state.Set("Resources", Json::MakeObject());
  state.Set("Inventory", Json::MakeArray());
  state.Set("Skills", Json::MakeArray());
  state.Set("TutorialState", Json::MakeArray());
  state.Set("TutorialTipsState", Json::MakeArray());
  state.Set("NewStateTracking", Json::MakeObject());
  state.Set("UnlockedDungeons", Json::MakeArray());
  // Every skill class's trainer stands in the town from the start; the player picks one of them.
  Json features = Json::MakeArray();
  if (const auto& classes = game.Rules->SkillClasses)
    for (const auto& [id, skillClass] : *classes)
      if (skillClass && !skillClass->FeatureId.empty())
        features.Push(Json(Json::Object{{"FeatureId", skillClass->FeatureId}, {"CreatedAt", now.ToIso8601()}}));
  state.Set("unlockedFeatures", std::move(features));
  state.Set("BattleStats", Json(Json::Object{{"Attack", Json(Json::Object{{"Wins", 0}, {"Losses", 0}})},
                                             {"Defense", Json(Json::Object{{"Wins", 0}, {"Losses", 0}})}}));
  state.Set(kNextCardIdKey, 1);

  PlayerRecord record(state, game, now);
  const auto& sets = game.Rules->StarterSets;
  const std::shared_ptr<Common::StarterSet>* chosen = nullptr;
  // `chosen` points into the sheet. An unknown set id leaves it null, and the record then has no
  // cards and no "customizations" member.
  if (sets && !sets->empty()) chosen = starterSetId.empty() ? &sets->begin()->second : sets->Find(starterSetId);
  if (chosen && *chosen) {
    const Common::StarterSet& starter = **chosen;
    for (const auto& entry : starter.ItemEntries) {
      // A quantity below one still gives one copy. A set that lists the same item twice gets one
      // card with the summed copies.
      Json item = record.AddItem(entry.Id, std::max(1, entry.Quantity));
      if (entry.Equipped) {
        // AddItem returns the card by value, so the flags must be set on the one in the list,
        // found again by its id.
        for (Json& card : state.Find("Inventory")->AsArray())
          if (card["Id"] == item["Id"]) {
            card.Set("IsEquipped", true);
            card.Set("IsVisible", true);
          }
      }
    }
    Json looks = Json::MakeArray();
    for (const std::string& id : starter.Customizations) looks.Push(id);
    state.Set("customizations", std::move(looks));
  }
  return state;
}

// Finds the class through the equipped cards, so the starter set must be in the inventory first.
// Adds nothing when the tuning yields no class or no skill; a second call would stack another copy
// on the same card.
void PlayerRecord::GiveStartingSkill() {
  const Json* inventory = state.Find("Inventory");
  auto skillClass = StartingClass(game, inventory ? *inventory : Json());
  if (auto skill = StartingSkill(game, skillClass.get())) AddSkill(*skill, 1);
}

// Reads a missing member, or one that isn't an integer, as 0.
int PlayerRecord::IntMember(std::string_view key) const {
  const Json* value = state.FindIgnoreCase(key);
  return value && value->IsInteger() ? value->AsInt() : 0;
}

int64_t PlayerRecord::Id() const {
  const Json* value = state.Find("Id");
  return value && value->IsInteger() ? value->AsInt64() : 0;
}

// At least 1 even for a record without a level, since the level sheet is indexed by level - 1.
int PlayerRecord::Level() const { return std::max(1, IntMember("Level")); }
int PlayerRecord::Experience() const { return IntMember("Experience"); }
int PlayerRecord::Trophies() const { return IntMember("Trophies"); }
int PlayerRecord::Arena() const { return IntMember("Arena"); }

std::string PlayerRecord::Name() const {
  const Json* value = state.Find("Name");
  return value && value->IsString() ? value->AsString() : std::string();
}

// Arenas are keyed "0", "1", "2" and so on, and the walk ends at the first missing key or the
// first RankMin above the trophies, so it relies on keys without gaps and a rising RankMin. With
// RankMin 0, 100 and 250, 120 trophies pass arenas 0 and 1, stop at 2 and give arena 1.
void PlayerRecord::SetTrophies(int trophies) {
  trophies = std::max(0, trophies);
  state.Set("Trophies", trophies);
  int arena = 0;
  if (const auto& arenas = game.Rules->ArenaDefinitions)
    for (int index = 0;; ++index) {
      const auto* found = arenas->Find(std::to_string(index));
      if (!found || trophies < (*found)->RankMin) break;
      arena = index;
    }
  state.Set("Arena", arena);
}

int PlayerRecord::ResourceAmount(std::string_view resourceId) const {
  const Json* resources = state.Find("Resources");
  const Json* balance = resources && resources->IsObject() ? resources->Find(resourceId) : nullptr;
  const Json* quantity = balance ? balance->Find("Quantity") : nullptr;
  return quantity && quantity->IsInteger() ? quantity->AsInt() : 0;
}

// Spending more than the balance doesn't fail: 30 with a delta of -50 becomes 0, so a caller that
// charges a price must compare ResourceAmount first. A grant beyond the cap is cut: 90 plus 25
// under a cap of 100 becomes 100.
Json PlayerRecord::AdjustResource(std::string_view resourceId, int delta) {
  const auto& sheet = game.Rules->ResourceDefinitions;
  const auto* definition = sheet ? sheet->Find(resourceId) : nullptr;
  if (!definition) throw FormatError(fmt::format("No resource \"{}\" in the tuning", resourceId));
  // A MaxPlayerAmount of 0 or less means no cap apart from the range of int, the type in which
  // balances are stored.
  int cap = (*definition)->MaxPlayerAmount > 0 ? (*definition)->MaxPlayerAmount : std::numeric_limits<int>::max();
  Json* resources = state.Find("Resources");
  if (!resources || !resources->IsObject()) resources = &state.Set("Resources", Json::MakeObject());
  Json* balance = resources->Find(resourceId);
  if (!balance) {
    // Balances are numbered in the order they are first touched: for player 7 with two balances,
    // the next one gets the id 7 * 100 + 3 = 703.
    int index = static_cast<int>(resources->Size()) + 1;
    balance = &resources->Set(std::string(resourceId), Json(Json::Object{{"Id", Id() * 100 + index},
                                                                         {"definitionId", std::string(resourceId)},
                                                                         {"Quantity", 0},
                                                                         {"CreatedAt", now.ToIso8601()}}));
  }
  int64_t next = static_cast<int64_t>(ResourceAmount(resourceId)) + delta;
  balance->Set("Quantity", static_cast<int>(std::clamp<int64_t>(next, 0, cap)));
  balance->Set("UpdatedAt", now.ToIso8601());
  return *balance;
}

Json PlayerRecord::Resources() const {
  const Json* resources = state.Find("Resources");
  return resources ? *resources : Json::MakeObject();
}

// Experience counts within the current level, so each level gained takes its cost off. At level 1
// with 80, a grant of 150 makes 230; with costs of 100 and 120 in the first two of many rows, 230
// - 100 = 130 reaches level 2 and 130 - 120 = 10 reaches level 3. Two rewards are queued, and the
// record keeps 10.
Json PlayerRecord::GrantExperience(int amount, Database& database) {
  amount = std::max(0, amount);
  int levelBefore = Level();
  int level = levelBefore;
  int experience = Experience() + amount;
  int levels = LevelCount(game);
  const auto& rows = game.Rules->LevelDefinitions;
  while (rows && level < levels) {
    const auto& row = (*rows)[static_cast<size_t>(level - 1)];
    // The row at level - 1 holds the cost of leaving that level. A missing row or a cost of 0 or
    // less ends the climb instead of giving the level for free.
    if (!row || row->ExperienceToNext <= 0 || experience < row->ExperienceToNext) break;
    experience -= row->ExperienceToNext;
    ++level;
    // The reward of the level reached, handed out by the town one at a time.
    const auto& reached = (*rows)[static_cast<size_t>(level - 1)];
    Json rewards = Json::MakeArray();
    if (reached)
      for (const auto& [resourceId, text] : reached->Rewards) {
        long long quantity = 0;
        // Reward quantities are text in the sheet; an entry that doesn't parse to a positive
        // number is left out. The level still queues its row, with an empty list if nothing
        // remains.
        if (!TryParseInt(text, quantity) || quantity <= 0) continue;
        rewards.Push(Json(Json::Object{{"resource", resourceId}, {"amount", static_cast<int>(quantity)}}));
      }
    Statement insert(database,
                     "INSERT INTO pending_rewards (player_id, title, body, rewards, chest_id, created_at) "
                     "VALUES (?, ?, ?, ?, ?, ?)");
    insert.Bind(Id())
        .Bind(fmt::format("Level {}!", level))
        .Bind(reached && !reached->UnlockedText.empty() ? reached->UnlockedText
                                                        : std::string("You have grown stronger."))
        .Bind(rewards.Dump())
        .Bind(std::string(kLevelRewardChest))
        .Bind(now.Ticks())
        .Run();
  }
  // At the last level there is nothing to spend experience on, so it stops at that row's cost:
  // with a cost of 500, 620 is stored as 500.
  if (rows && level >= levels) {
    const auto& last = (*rows)[static_cast<size_t>(levels - 1)];
    if (last && last->ExperienceToNext > 0) experience = std::min(experience, last->ExperienceToNext);
  }
  state.Set("Level", level);
  state.Set("Experience", experience);
  return Json(Json::Object{{"Type", "Experience"},
                           {"Amount", amount},
                           {"Level", level},
                           {"TimesLeveledUp", level - levelBefore},
                           {"LevelBeforeRewards", levelBefore},
                           {"ExperienceDelta", amount},
                           {"NewExperience", experience},
                           {"NewBonusExperienceCount", 0}});
}

namespace {

Json& CardList(Json& state, std::string_view key) {
  Json* list = state.Find(key);
  if (!list || !list->IsArray()) list = &state.Set(std::string(key), Json::MakeArray());
  return *list;
}

// The card in `cards` whose `key` reads `id` given `quantity` more copies, or null when none is owned yet.
Json* AddCopiesToOwned(Json& cards, std::string_view key, std::string_view id, int quantity) {
  for (Json& card : cards.AsArray()) {
    const Json* owned = card.Find(key);
    if (!owned || !owned->IsString() || owned->AsString() != id) continue;
    const Json* held = card.Find("quantity");
    // Added in 64 bits before the conversion back to int, so the addition itself can't wrap.
    int total = SaturatingCast<int>(static_cast<int64_t>(held && held->IsInteger() ? held->AsInt() : 0) + quantity);
    card.Set("quantity", total);
    card.Set("QuantityTotal", total);
    return &card;
  }
  return nullptr;
}

// The lowest active slot that no card is equipped in, whatever that card's category, or -1 when the bar is full.
// The client puts a new card in the same slot when it takes the loot, so the two records agree.
int OpenActiveSkillSlot(const Json& skills, int activeSlots) {
  // With three slots and cards in 0 and 2, slot 1 is returned. Cards that are off the bar hold -1
  // and match no slot.
  for (int slot = 0; slot < activeSlots; ++slot) {
    bool taken = std::any_of(skills.AsArray().begin(), skills.AsArray().end(), [slot](const Json& card) {
      const Json* equipped = card.Find("EquippedSlot");
      return equipped && equipped->IsInteger() && equipped->AsInt() == slot;
    });
    if (!taken) return slot;
  }
  return -1;
}

}  // namespace

// Items and skills draw from the same counter, so a skill added after item 7 gets 8. A missing or
// non-positive counter starts at 1.
int64_t PlayerRecord::NextCardId() {
  int64_t next = std::max(1, IntMember(kNextCardIdKey));
  state.Set(kNextCardIdKey, next + 1);
  return next;
}

Json PlayerRecord::AddItem(std::string_view definitionId, int quantity) {
  const auto& sheet = game.Rules->ItemDefinitions;
  const auto* definition = sheet ? sheet->Find(definitionId) : nullptr;
  if (!definition) throw FormatError(fmt::format("No item \"{}\" in the tuning", definitionId));
  if (Json* owned = AddCopiesToOwned(CardList(state, "Inventory"), "DefinitionId", definitionId, quantity))
    return *owned;
  const Common::ItemDefinition& def = **definition;
  // An item card's id is text made of the player id and the counter, such as "42-7"; a skill
  // card's id is the bare number.
  Json card(Json::Object{{"Id", fmt::format("{}-{}", Id(), NextCardId())},
                         {"DefinitionId", std::string(definitionId)},
                         {"baseId", def.BaseId.value_or(std::string(definitionId))},
                         {"IsEquipped", false},
                         {"IsVisible", false},
                         {"Rank", 0},
                         {"Level", 1},
                         {"quantity", quantity},
                         {"QuantityTotal", quantity},
                         {"CreatedAt", now.ToIso8601()}});
  // Looked up again: taking the card id may add a member to the record and move the list.
  CardList(state, "Inventory").Push(card);
  return card;
}

Json PlayerRecord::AddSkill(std::string_view definitionId, int quantity) {
  const auto& sheet = game.Rules->SkillDefinitions;
  const auto* definition = sheet ? sheet->Find(definitionId) : nullptr;
  if (!definition) throw FormatError(fmt::format("No skill \"{}\" in the tuning", definitionId));
  // Skill cards stack by their base skill, as the client's do: a leveled card has another definition.
  const Common::SkillDefinition& def = **definition;
  // A skill without a base is its own base. When the player owns a card with base "a" and is given
  // another definition of that base, the copies go to the owned card, which keeps its
  // DefinitionId, Level and slot.
  std::string baseId = def.BaseId.value_or(std::string(definitionId));
  if (Json* owned = AddCopiesToOwned(CardList(state, "Skills"), "baseId", baseId, quantity)) return *owned;
  int slot = OpenActiveSkillSlot(CardList(state, "Skills"), game.General().ActiveSkillSlots);
  Json card(Json::Object{{"Id", NextCardId()},
                         {"DefinitionId", std::string(definitionId)},
                         {"baseId", baseId},
                         {"EquippedSlot", slot},
                         {"Level", std::max(1, def.Level)},
                         {"quantity", quantity},
                         {"QuantityTotal", quantity},
                         {"CreatedAt", now.ToIso8601()}});
  CardList(state, "Skills").Push(card);
  return card;
}

Json PlayerRecord::UnlockedFeatures() const {
  const Json* features = state.Find("unlockedFeatures");
  return features && features->IsArray() ? *features : Json::MakeArray();
}

// `balance` is the state after the change, while `amount` is what was granted, which can be more
// than the balance rose when the cap cut it.
Json PlayerRecord::ResourceLoot(const Json& balance, int amount) {
  return Json(Json::Object{{"Type", "Resource"}, {"Amount", amount}, {"Resource", balance}});
}

// Works on a copy, so the record's card keeps its full count. When a grant of 2 brings a card to
// 5, the loot says "quantity" 2 and QuantityTotal 5.
Json PlayerRecord::ItemLoot(const Json& item, int granted) {
  Json card = item;
  card.Set("quantity", granted);
  return Json(Json::Object{{"Type", "Item"}, {"Amount", granted}, {"Item", std::move(card)}});
}

Json PlayerRecord::SkillLoot(const Json& skill, int granted) {
  Json card = skill;
  card.Set("quantity", granted);
  return Json(Json::Object{{"Type", "Skill"}, {"Amount", granted}, {"Skill", std::move(card)}});
}

}  // namespace Orrindel::Server
