/*
 * Builds the vendor list from a fixed table and keeps one player's deals inside the JSON state
 * handed to DealBook. Deals and Find go through Refresh first, which drops stale daily deals, adds
 * in-app deals not offered before, and draws the day's set if none of it is there. DailyIndex
 * reads the list as it stands. All changes are made to that state, and nothing here writes it to
 * storage.
 */
#include "server/world/store_catalog.h"

#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"

namespace Orrindel::Server {

namespace {

constexpr const char* kDealsKey = "VendorDeals";
constexpr const char* kDailyPrefix = "dd_";

struct VendorRow {
  const char* Id;
  const char* Name;
  const char* Description;  // null: none
  std::vector<const char*> Products;
};

// In display order; the screen sorts by the order given here.
const std::vector<VendorRow>& VendorRows() {
  static const std::vector<VendorRow> rows = {
      {"vendor_deals", "Special Offers", "Bundles for a limited time only.", {}},
      {"vendor_daily_deals", "Daily Deals", "New cards every day. Higher levels unlock more deals.", {}},
      {"vendor_chests",
       "Chests",
       "Cards, gold and more from your arena.",
       {"product_chest_arena", "product_chest_epic"}},
      {"vendor_cards",
       "Card Merchant",
       nullptr,
       {"product_cards_sword", "product_cards_bow", "product_cards_staff", "product_cards_fireball"}},
      {"vendor_gold", "Gold", "Trade gems for gold to level your cards.", {"product_gold_bag"}},
      {"vendor_gem", "Gems", "Gems open chests at once and buy the finest offers.", {}},
  };
  return rows;
}

DateTime StartOfDay(DateTime time) { return time.Date(); }

// One day's deal of a kind, drawn from `random`: a free bag of gold, copies of an item card, copies of a
// skill card, the arena chest, and a bag of gems for gold.
Json DailyContents(const GameData& game, int slot, std::mt19937_64& random) {
  // An empty list gives an empty id, since a remainder by zero is undefined. The plain remainder
  // gives the same pick with every standard library, which std::uniform_int_distribution does not
  // promise.
  auto pick = [&](const std::vector<std::string>& ids) {
    return ids.empty() ? std::string() : ids[static_cast<size_t>(random() % ids.size())];
  };
  // The default is slot 4, the last of the day. Only slots 1 and 2 draw, in that order from one
  // generator, so a draw added ahead of them would change the cards a player gets for a day.
  switch (slot) {
    case 0: return Json(Json::Object{{"ChestId", "bag_gold"}, {"GoldCost", 0}, {"GemCost", 0}});
    case 1: {
      // Keeps items that are not locked, have a slot and need no later arena. An item whose BaseId
      // names another id is left out; one without a BaseId counts as its own base.
      std::vector<std::string> items;
      if (const auto& sheet = game.Rules->ItemDefinitions)
        for (const auto& [id, item] : *sheet)
          if (item && !item->Locked && item->Slot != Common::InventorySlot::None && item->ArenaUnlock == 0 &&
              (!item->BaseId || *item->BaseId == id))
            items.push_back(id);
      return Json(Json::Object{{"card", pick(items)}, {"CardQuantity", 10}, {"GoldCost", 250}, {"GemCost", 0}});
    }
    case 2: {
      std::vector<std::string> skills;
      if (const auto& sheet = game.Rules->SkillDefinitions)
        for (const auto& [id, skill] : *sheet)
          if (skill && (!skill->BaseId || *skill->BaseId == id)) skills.push_back(id);
      return Json(Json::Object{{"card", pick(skills)}, {"CardQuantity", 4}, {"GoldCost", 400}, {"GemCost", 0}});
    }
    case 3: return Json(Json::Object{{"VendorProductId", "product_chest_arena"}, {"GoldCost", 0}, {"GemCost", 25}});
    default: return Json(Json::Object{{"ChestId", "bag_gems"}, {"GoldCost", 1500}, {"GemCost", 0}});
  }
}

std::string DealIdOf(const Json& deal) {
  const Json* id = deal.Find("dealId");
  return id && id->IsString() ? id->AsString() : std::string();
}

}  // namespace

Json StoreVendors(const GameData& game, DateTime now) {
  Json vendors = Json::MakeArray();
  int order = 0;
  for (const VendorRow& row : VendorRows()) {
    Json inventory = Json::MakeArray();
    for (const char* product : row.Products)
      if (game.Rules->VendorProducts && game.Rules->VendorProducts->Find(product))
        inventory.Push(Json(Json::Object{{"Id", product}}));
    vendors.Push(Json(Json::Object{{"Id", row.Id},
                                   {"Name", row.Name},
                                   {"Description", row.Description ? Json(row.Description) : Json()},
                                   {"SortOrder", order++},
                                   {"Inventory", std::move(inventory)},
                                   {"CreatedAt", now.Date().ToIso8601()}}));
  }
  return vendors;
}

bool IsSoldByAVendor(const GameData& game, std::string_view productId) {
  (void)game;
  for (const VendorRow& row : VendorRows())
    for (const char* product : row.Products)
      if (productId == product) return true;
  return false;
}

Json& DealBook::List() {
  Json* list = state.Find(kDealsKey);
  // A missing list, or a value that is not an array, is replaced by an empty array.
  if (!list || !list->IsArray()) list = &state.Set(kDealsKey, Json::MakeArray());
  return *list;
}

void DealBook::Refresh() {
  DateTime today = StartOfDay(now);
  Json& list = List();
  // Yesterday's daily deals go; in-app deals stay for as long as the record keeps them.
  bool hasToday = false;
  // The predicate also notes whether a daily deal of today stays. One is enough to stop a new
  // draw, which would add the same ids again, unclaimed. A daily deal whose CreatedAt cannot be
  // parsed counts as old and goes.
  std::erase_if(list.AsArray(), [&](const Json& deal) {
    if (!StartsWith(DealIdOf(deal), kDailyPrefix)) return false;
    auto created = DateTime::ParseIso8601(deal["CreatedAt"].IsString() ? deal["CreatedAt"].AsString() : "");
    bool current = created && StartOfDay(*created) == today;
    hasToday = hasToday || current;
    return !current;
  });
  AddInAppDeals();
  if (!hasToday) AddDailyDeals(today);
}

void DealBook::AddInAppDeals() {
  const auto& definitions = game.Rules->VendorDeals;
  if (!definitions) return;
  Json& list = List();
  Json* offered = state.Find("OfferedDeals");
  if (!offered || !offered->IsArray()) offered = &state.Set("OfferedDeals", Json::MakeArray());
  for (const auto& [id, definition] : *definitions) {
    if (!definition || player.Level() < definition->RequiredLevel || player.Arena() < definition->RequiredArena)
      continue;
    // An id stays in OfferedDeals after its deal has left the list, so the deal does not come
    // back.
    bool seen = false;
    for (const Json& done : offered->AsArray()) seen = seen || (done.IsString() && done.AsString() == id);
    if (seen) continue;
    offered->Push(id);
    list.Push(Json(Json::Object{{"dealId", id},
                                {"CreatedAt", now.ToIso8601()},
                                {"ExpiresAt", (now + TimeSpan::FromSeconds(definition->TimeLimit)).ToIso8601()},
                                {"Claimed", false}}));
  }
}

void DealBook::AddDailyDeals(DateTime day) {
  // The day must be a midnight: its ticks are part of the seed, so a time within the day would
  // give another draw. The sum is unsigned, so wrapping on overflow is well defined.
  std::mt19937_64 random(static_cast<uint64_t>(player.Id()) * 1'000'003u + static_cast<uint64_t>(day.Ticks()));
  Json& list = List();
  std::string stamp = fmt::format("{:04}{:02}{:02}", day.Year(), day.Month(), day.Day());
  for (int slot = 0; slot < kDailyDealsPerDay; ++slot)
    list.Push(Json(Json::Object{{"dealId", fmt::format("{}{}_{}", kDailyPrefix, stamp, slot + 1)},
                                {"CreatedAt", day.ToIso8601()},
                                {"ExpiresAt", (day + TimeSpan::FromDays(1)).ToIso8601()},
                                {"Claimed", false},
                                {"dealContents", DailyContents(game, slot, random)}}));
}

Json DealBook::Deals() {
  Refresh();
  return List();
}

// The pointer leads into the stored list, so writing through it changes the player's state. Fetch
// it again after any call that refreshes, since that may erase or add entries.
Json* DealBook::Find(std::string_view dealId) {
  Refresh();
  for (Json& deal : List().AsArray())
    if (DealIdOf(deal) == dealId) return &deal;
  return nullptr;
}

// Only daily deals are counted: with one in-app deal followed by three daily ones, the third daily
// deal gets 2. An id not in the list gives -1. There is no Refresh here, so the answer fits the
// list that the last Find or Deals left.
int DealBook::DailyIndex(std::string_view dealId) {
  int index = 0;
  for (const Json& deal : List().AsArray()) {
    std::string id = DealIdOf(deal);
    if (id == dealId) return index;
    if (StartsWith(id, kDailyPrefix)) ++index;
  }
  return -1;
}

}  // namespace Orrindel::Server
