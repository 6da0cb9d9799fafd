/*
 * Sells goods in two ways: for gold and gems held in the player's record, or against a store
 * receipt. Both follow the order check, pay, roll the goods into a loot list, refuse if the list
 * is empty, then save. A refusal after the charge leaves no trace, because it is thrown before
 * Save and the request's transaction is not committed. Receipt purchases also record the store
 * transaction, so that a repeated one is answered without granting again.
 */
#include "server/api/store_endpoints.h"

#include "base/text.h"
#include "common/data/chest_definition.h"
#include "common/data/item_definition.h"
#include "common/data/level_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "server/api/api_error.h"
#include "server/world/chest_roller.h"
#include "server/world/player_record.h"
#include "server/world/store_catalog.h"
#include "server/world/store_receipts.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxIdLength = 128;
constexpr size_t kMaxReceiptLength = 4096;

// Charges a price in gold and in gems; refuses, charging nothing, when either balance is short.
void Charge(PlayerRecord& record, int goldCost, int gemCost) {
  // Both balances are tested before either is touched. With 200 gold and 3 gems, a price of 100
  // gold and 5 gems is refused while the gold is still 200. A cost of zero or less is skipped.
  if (goldCost > 0 && record.ResourceAmount("gold") < goldCost)
    throw Conflict("Not Enough Gold", "You don't have enough gold!");
  if (gemCost > 0 && record.ResourceAmount("gem") < gemCost)
    throw Conflict("Not Enough Gems", "You don't have enough gems!");
  if (goldCost > 0) record.AdjustResource("gold", -goldCost);
  if (gemCost > 0) record.AdjustResource("gem", -gemCost);
}

// What a product gives, in the precedence the client shows it: the chest table of the player's arena, a chest,
// or copies of a card.
void GrantProduct(const Common::VendorProduct& product, ChestRoller& roller, PlayerRecord& record, Json& loot) {
  // Only the first kind that applies is granted. A product with none of them leaves the loot
  // empty, which RequireLoot then refuses.
  if (auto table = product.ChestTableForArena(record.Arena())) {
    roller.RollTable(table->Id, loot);
  } else if (auto chest = product.Chest()) {
    roller.OpenChest(*chest, loot);
  } else if (auto item = product.Item()) {
    roller.GrantCard(item->Id, product.ItemOrSkillQuantity(), loot);
  } else if (auto skill = product.Skill()) {
    roller.GrantCard(skill->Id, product.ItemOrSkillQuantity(), loot);
  }
}

// To be called after the charge and the grants, since it reads the balances as they stand at that
// moment.
Json Balances(PlayerRecord& record, Json loot) {
  // Every player has both rows, so that the client's totals can replace its own.
  record.AdjustResource("gold", 0);
  record.AdjustResource("gem", 0);
  Json resources = record.Resources();
  return Json(Json::Object{{"Gold", resources["gold"]}, {"Gems", resources["gem"]}, {"LootResults", std::move(loot)}});
}

void RequireLoot(const Json& loot) {
  if (loot.Size() == 0) throw OperationalError("Purchase Failed", "This offer holds nothing at the moment.");
}

// Buys a daily deal. The checks run from existence through claimed, expired and locked to the
// price, so the first that fails picks the message, and nothing is charged before all have passed.
Json DailyDealPurchase(ApiRequest& request, StoredPlayer& player, PlayerRecord& record, const std::string& dealId) {
  DealBook deals(request.Game(), record, player.State, request.Now());
  Json* deal = deals.Find(dealId);
  // Deals without the "dd_" prefix are refused here, as this path asks for no receipt; those go
  // through the other half of ProcessDealPurchase.
  if (!deal || !StartsWith(dealId, "dd_")) throw Conflict("Deal Not Found", "This deal is no longer offered.");
  if ((*deal)["Claimed"].IsBool() && (*deal)["Claimed"].AsBool())
    throw Conflict("Already Purchased", "You have already bought this deal.");
  auto expires = DateTime::ParseIso8601((*deal)["ExpiresAt"].IsString() ? (*deal)["ExpiresAt"].AsString() : "");
  // An end time that cannot be read counts as over, and so does one equal to now.
  if (!expires || *expires <= request.Now()) throw Conflict("Offer Expired", "This deal has ended.");
  const auto& levels = request.Game().Rules->LevelDefinitions;
  int limit = 0;
  // Levels start at 1 and the list at 0, so level 3 reads entry 2. Without an entry for the level
  // the limit stays 0, which locks even the deal at index 0.
  if (levels && record.Level() - 1 < static_cast<int>(levels->size()) && (*levels)[size_t(record.Level() - 1)])
    limit = (*levels)[size_t(record.Level() - 1)]->DailyDealsLimit;
  // With a limit of 3, indexes 0 to 2 can be bought and index 3 is locked.
  if (deals.DailyIndex(dealId) >= limit) throw Conflict("Deal Locked", "Reach a higher level to unlock this deal.");

  const Json& contents = (*deal)["dealContents"];
  auto text = [&](std::string_view key) { return contents[key].IsString() ? contents[key].AsString() : std::string(); };
  int goldCost = contents["GoldCost"].IsInteger() ? contents["GoldCost"].AsInt() : 0;
  int gemCost = contents["GemCost"].IsInteger() ? contents["GemCost"].AsInt() : 0;
  Charge(record, goldCost, gemCost);

  ChestRoller roller(request.Game(), record, request.Server.Random);
  Json loot = Json::MakeArray();
  const auto& rules = *request.Game().Rules;
  // An id that the rules do not know counts as absent, so the search goes on to the chest and then
  // to the card. The card id is passed on without such a lookup.
  if (auto product = text("VendorProductId");
      !product.empty() && rules.VendorProducts && rules.VendorProducts->Find(product)) {
    GrantProduct(**rules.VendorProducts->Find(product), roller, record, loot);
  } else if (auto chest = text("ChestId"); !chest.empty() && rules.Chests && rules.Chests->Find(chest)) {
    roller.OpenChest(**rules.Chests->Find(chest), loot);
  } else if (auto card = text("card"); !card.empty()) {
    roller.GrantCard(card, contents["CardQuantity"].IsInteger() ? contents["CardQuantity"].AsInt() : 1, loot);
  }
  RequireLoot(loot);
  // Set only once there is loot, and before the deals are read for the reply, so the client sees
  // this deal as claimed.
  deal->Set("Claimed", true);
  Json reply = Balances(record, std::move(loot));
  reply.Set("Deals", deals.Deals());
  return reply;
}

// The store's part of a request: its receipt checked against the product and the transaction.
std::string CheckedTransaction(ApiRequest& request, const std::string& productId) {
  const std::string& receipt = request.RequireText("receipt", kMaxReceiptLength);
  const std::string& transaction = request.RequireText("transactionId", kMaxIdLength);
  StoreReceipts::Verify(receipt, productId, transaction);
  return transaction;
}

}  // namespace

// Needs no account, since the list depends only on the tuning and the time.
Json GetVendorInventories(ApiRequest& request) { return StoreVendors(request.Game(), request.Now()); }

Json GetVendorDeals(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json deals = DealBook(request.Game(), record, player.State, request.Now()).Deals();
  // The deal book works on player.State, so saving keeps any change it made while listing the
  // deals.
  request.Players.Save(player);
  return deals;
}

Json PurchaseVendorProduct(ApiRequest& request) {
  const std::string& productId = request.RequireText("productId", kMaxIdLength);
  const auto& products = request.Game().Rules->VendorProducts;
  const auto* found = products ? products->Find(productId) : nullptr;
  // Being in the rules is not enough: a product that no vendor sells is refused too.
  if (!found || !*found || !IsSoldByAVendor(request.Game(), productId))
    throw Conflict("Product Not Found", "This product is not for sale.");
  const Common::VendorProduct& product = **found;
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  // A chest table's own price replaces the product's.
  auto table = product.ChestTableForArena(record.Arena());
  // Both parts of the price come from the same source. If a table costs 0 gold and 10 gems and its
  // product 500 gold, the charge is 10 gems and no gold.
  Charge(record, table ? table->GoldCost : product.GoldCost, table ? table->GemCost : product.GemCost);
  ChestRoller roller(request.Game(), record, request.Server.Random);
  Json loot = Json::MakeArray();
  GrantProduct(product, roller, record, loot);
  RequireLoot(loot);
  request.Players.Save(player);
  return Balances(record, std::move(loot));
}

Json ProcessDealPurchase(ApiRequest& request) {
  const std::string& dealId = request.RequireText("dealId", kMaxIdLength);
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  // The presence of "receipt" alone chooses the path: without it the deal is paid from the
  // player's balances.
  if (!request.Body.FindIgnoreCase("receipt")) {
    Json reply = DailyDealPurchase(request, player, record, dealId);
    request.Players.Save(player);
    return reply;
  }

  const auto& definitions = request.Game().Rules->VendorDeals;
  const auto* found = definitions ? definitions->Find(dealId) : nullptr;
  if (!found || !*found) throw Conflict("Deal Not Found", "This deal is no longer offered.");
  const Common::VendorDealDefinition& definition = **found;
  std::string transaction = CheckedTransaction(request, definition.IAPId);
  StoreReceipts receipts(request.Tx.Db());
  DealBook deals(request.Game(), record, player.State, request.Now());
  // Must come before the test for "Claimed": the first grant may have set that flag, and a
  // repeated transaction would then be refused instead of answered.
  if (auto granted = receipts.Granted(transaction, player.Id)) {
    // Sent again after a restart: the record already holds the goods, so only today's list and balances.
    Json reply = Balances(record, Json::MakeArray());
    reply.Set("Deals", deals.Deals());
    request.Players.Save(player);
    return reply;
  }
  // The deal may be missing from the player's list. The purchase still goes through, as the store
  // has been paid, but then there is no entry to mark as claimed.
  Json* deal = deals.Find(dealId);
  if (deal && (*deal)["Claimed"].IsBool() && (*deal)["Claimed"].AsBool())
    throw Conflict("Already Purchased", "You have already bought this deal.");

  ChestRoller roller(request.Game(), record, request.Server.Random);
  Json loot = Json::MakeArray();
  // Unlike GrantProduct, this grants every table and every chest of the definition, not just the
  // first kind found.
  for (const auto& table : definition.ChestTables())
    if (table) roller.RollTable(table->Id, loot);
  for (const auto& chest : definition.Chests())
    if (chest) roller.OpenChest(*chest, loot);
  // Thrown before Record, so a transaction that gave nothing is not noted as granted and can be
  // sent again.
  RequireLoot(loot);
  if (deal) deal->Set("Claimed", true);
  Json reply = Balances(record, std::move(loot));
  reply.Set("Deals", deals.Deals());
  // The transaction is recorded in the same database transaction as the player's goods, so one is
  // not stored without the other.
  receipts.Record(transaction, player.Id, definition.IAPId, reply, request.Now());
  request.Players.Save(player);
  return reply;
}

Json ProcessGemPurchase(ApiRequest& request) {
  const std::string& skuId = request.RequireText("skuId", kMaxIdLength);
  const auto& packs = request.Game().Rules->IAP;
  std::shared_ptr<Common::IAPSKU> pack;
  if (packs)
    for (const auto& [id, row] : *packs)
      if (row && row->ID == skuId) pack = row;
  if (!pack) throw Conflict("Product Not Found", "This gem pack is not for sale.");
  std::string transaction = CheckedTransaction(request, pack->ID);
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  StoreReceipts receipts(request.Tx.Db());
  // A pack of 80 on a balance of 20 gives 100. The same transaction sent again skips both the gems
  // and the record, and the reply again shows 100.
  if (!receipts.Granted(transaction, player.Id)) {
    record.AdjustResource("gem", pack->Count);
    receipts.Record(transaction, player.Id, pack->ID, Json(Json::Object{{"Gems", pack->Count}}), request.Now());
  }
  // Adjusting by 0 changes no amount and returns the current row, so first and repeated calls
  // answer alike.
  Json gems = record.AdjustResource("gem", 0);
  request.Players.Save(player);
  return Json(Json::Object{{"Gems", std::move(gems)}});
}

}  // namespace Orrindel::Server
