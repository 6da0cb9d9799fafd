// The endpoints of the collection and the wallet: items, skill cards, trainers, looks, timed and level-up
// rewards, vendors, deals and store purchases. The client sends ids only (and a store's receipt); the server
// decides and answers with the balances, cards and loot to apply.
#include <fmt/format.h>

#include "base/log.h"
#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "client/net/web_request_utils.h"
#include "common/data/chest_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/data/vendor.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/player/character_customization.h"

namespace Orrindel::Client {

namespace {

// Each pair is set under its key, with nothing filtered out: an empty Json value, such as the id
// of a deal without one, is handed to Set like the others. The list gives const access, so the
// values cannot be moved from.
Json Body(std::initializer_list<std::pair<std::string, Json>> members) {
  Json body = Json::MakeObject();
  for (const auto& [key, value] : members) body.Set(key, value);
  return body;
}

// Shared by the deal and gem purchases, which nest it under "metadata". The product id, receipt
// and transaction id stay out of it, because the callers place what they need of those beside it
// in the body.
Json Metadata(const StorePurchase& purchase) {
  return Body({{"isoCurrencyCode", purchase.IsoCurrencyCode},
               {"localizedPrice", purchase.LocalizedPrice},
               {"localizedPriceString", purchase.LocalizedPriceString},
               {"localizedTitle", purchase.LocalizedTitle}});
}

}  // namespace

// Common path of equip, unequip and toggle_visibility: the item is named in the URL and not in the
// body, so a segment "a1" with the action "equip" posts to "players/items/a1/equip". A body is
// optional, and nullopt is passed on as it is.
void ServerRequestManager::PostItemAction(const Common::Item& item, std::string_view action, std::optional<Json> body,
                                          ResponseDelegate<StatusResponse> callback) {
  // A missing id skips PathSegment and gives nullopt, so a missing id and one that PathSegment
  // rejects take the same exit below.
  auto segment = item.Id ? WebRequestUtils::PathSegment(*item.Id) : std::nullopt;
  // Nothing is posted here and the callback is dropped without being run, so a caller must not
  // count on an answer for an item that has no usable id.
  if (!segment) {
    Log::Error("Refusing to {0} an item without a usable id: \"{1}\"", action, item.Id.value_or(""));
    return;
  }
  PostRequest<StatusResponse>(fmt::format("players/items/{0}/{1}", *segment, action), std::move(body),
                              std::move(callback));
}

// Null entries are left out and the rest keep their order, so [A, null, B] sends the ids of A and
// B. An empty list still posts, with an empty array.
void ServerRequestManager::UpdateCustomizations(
    const std::vector<std::shared_ptr<Common::CharacterCustomization>>& list,
    ResponseDelegate<StatusResponse> callback) {
  Json ids = Json::MakeArray();
  for (const auto& custom : list) {
    if (custom) ids.Push(custom->Id);
  }
  PostRequest<StatusResponse>("players/update_customizations", Body({{"customizations", ids}}), std::move(callback));
}

// The previous item is optional: a null pointer and an item without an id both send "" as
// previousItemId. That id travels in the body, so unlike the id of the item being equipped it does
// not pass through PathSegment.
void ServerRequestManager::EquipItem(const Common::Item& item, const Common::Item* previousItem,
                                     ResponseDelegate<StatusResponse> callback) {
  std::string previous = previousItem ? previousItem->Id.value_or("") : "";
  PostItemAction(item, "equip", Body({{"previousItemId", previous}}), std::move(callback));
}

void ServerRequestManager::UnequipItem(const Common::Item& item, ResponseDelegate<StatusResponse> callback) {
  PostItemAction(item, "unequip", std::nullopt, std::move(callback));
}

void ServerRequestManager::ToggleItemVisibility(const Common::Item& item, ResponseDelegate<StatusResponse> callback) {
  PostItemAction(item, "toggle_visibility", std::nullopt, std::move(callback));
}

// The id goes in the body here, so this does not use PostItemAction and its check: an item without
// an id is still posted, with "" as itemId.
void ServerRequestManager::LevelUpItem(const Common::Item& item, ResponseDelegate<LevelUpItemResponse> callback) {
  PostRequest<LevelUpItemResponse>("players/items/level_up", Body({{"itemId", item.Id.value_or("")}}),
                                   std::move(callback));
}

// The cast settles which integer type the Json value is built from, whatever the declared type of
// the skill's id.
void ServerRequestManager::LevelUpSkill(const Common::SkillInstance& skill,
                                        ResponseDelegate<LevelUpSkillResponse> callback) {
  PostRequest<LevelUpSkillResponse>("players/skills/level_up", Body({{"skillId", static_cast<int64_t>(skill.Id)}}),
                                    std::move(callback));
}

// The position in the list matters, so a null entry is sent as 0 and not skipped as in
// UpdateCustomizations: skills 5, null, 7 become [5, 0, 7].
void ServerRequestManager::EquipSkills(const std::vector<std::shared_ptr<Common::SkillInstance>>& skills,
                                       ResponseDelegate<SkillList> callback) {
  Json ids = Json::MakeArray();
  for (const auto& skill : skills) ids.Push(static_cast<int64_t>(skill ? skill->Id : 0));
  PostRequest<SkillList>("players/skills/equip", Body({{"skills", ids}}), std::move(callback));
}

void ServerRequestManager::SelectTrainer(const Common::TrainerDefinition& trainer,
                                         ResponseDelegate<StatusResponse> callback) {
  PostRequest<StatusResponse>("players/trainers/select", Body({{"trainerDefId", trainer.Id}}), std::move(callback));
}

void ServerRequestManager::GetCurrentRewards(ResponseDelegate<CurrentRewardsResponse> callback) {
  GetRequest<CurrentRewardsResponse>("players/rewards/current", std::move(callback));
}

void ServerRequestManager::ClaimPrizeReward(const Common::PrizeReward& reward,
                                            ResponseDelegate<ClaimRewardResponse> callback) {
  PostRequest<ClaimRewardResponse>("players/rewards/prize/claim", Body({{"rewardId", reward.Id}}), std::move(callback));
}

void ServerRequestManager::ClaimTimedReward(const Common::TimedReward& reward,
                                            ResponseDelegate<ClaimRewardResponse> callback) {
  PostRequest<ClaimRewardResponse>("players/rewards/timed/claim", Body({{"rewardId", reward.Id}}), std::move(callback));
}

// Uses the same endpoint and reply as ClaimTimedReward; the added "force" member is the whole
// difference, so a change to that path has to be made in both.
void ServerRequestManager::ClaimTimedRewardImmediately(const Common::TimedReward& reward,
                                                       ResponseDelegate<ClaimRewardResponse> callback) {
  PostRequest<ClaimRewardResponse>("players/rewards/timed/claim", Body({{"rewardId", reward.Id}, {"force", true}}),
                                   std::move(callback));
}

// The reply is the same record that GetCurrentRewards reads, so one handler can serve both calls.
void ServerRequestManager::SelectTimedReward(const Common::TimedReward& reward,
                                             ResponseDelegate<CurrentRewardsResponse> callback) {
  PostRequest<CurrentRewardsResponse>("players/rewards/timed/select", Body({{"rewardId", reward.Id}}),
                                      std::move(callback));
}

// Sends no id and no body, which leaves the choice of the reward to the server. If the reply
// carries a chest id, Chest() below turns it into a definition.
void ServerRequestManager::CollectOldestReward(ResponseDelegate<CollectRewardResponse> callback) {
  PostRequest<CollectRewardResponse>("players/rewards/collect_oldest", std::nullopt, std::move(callback));
}

void ServerRequestManager::GetVendorDeals(ResponseDelegate<DealList> callback) {
  PostRequest<DealList>("players/vendors/deals", std::nullopt, std::move(callback));
}

void ServerRequestManager::GetVendorInventories(ResponseDelegate<VendorList> callback) {
  GetRequest<VendorList>("systems/vendors/inventories", std::move(callback));
}

// The body carries the product id without a price or currency; the balances to show come from the
// reply.
void ServerRequestManager::PurchaseVendorProduct(const Common::VendorProduct& product,
                                                 ResponseDelegate<VendorProductResponse> callback) {
  PostRequest<VendorProductResponse>("players/purchase/product", Body({{"productId", product.Id}}),
                                     std::move(callback));
}

// For a deal paid through the platform's store. The receipt and transaction id go with the deal
// id, so the purchase must already be completed when this is called.
void ServerRequestManager::ProcessDealPurchase(const Common::VendorDealDefinition& deal, const StorePurchase& purchase,
                                               ResponseDelegate<VendorDealResponse> callback) {
  PostRequest<VendorDealResponse>("players/purchase/deal",
                                  Body({{"dealId", deal.Id},
                                        {"receipt", purchase.Receipt},
                                        {"transactionId", purchase.TransactionId},
                                        {"metadata", Metadata(purchase)}}),
                                  std::move(callback));
}

// Posts to the same endpoint as the overload above, but without receipt, transactionId or
// metadata. A deal without a DealId still sends the dealId member, holding a default-constructed
// Json.
void ServerRequestManager::ProcessDealPurchase(const VendorDeal& deal, ResponseDelegate<VendorDealResponse> callback) {
  Json id = deal.DealId ? Json(*deal.DealId) : Json();
  PostRequest<VendorDealResponse>("players/purchase/deal", Body({{"dealId", id}}), std::move(callback));
}

// The store's product id is sent as skuId and there is no separate id of the game's own, so the
// server has to know the product under the store's name.
void ServerRequestManager::ProcessGemPurchase(const StorePurchase& purchase, ResponseDelegate<GemsResponse> callback) {
  PostRequest<GemsResponse>("players/purchase/gems",
                            Body({{"skuId", purchase.ProductId},
                                  {"receipt", purchase.Receipt},
                                  {"transactionId", purchase.TransactionId},
                                  {"metadata", Metadata(purchase)}}),
                            std::move(callback));
}

// Null is an ordinary result: it covers a reply without a chest id as well as a missing tuning or
// chest table, so callers must test for it. The checks run in this order because each later one,
// and the lookup, dereferences what was tested before.
std::shared_ptr<Common::ChestDefinition> CollectRewardResponse::Chest() const {
  auto tuning = Common::Tuning::CurrentTuning();
  if (!ChestId || !tuning || !tuning->Chests) return nullptr;
  return Common::Tuning::TryGetDefById(tuning->Chests, *ChestId);
}

}  // namespace Orrindel::Client
