/*
 * Checks what the request manager puts on the wire for items, skills, rewards and purchases, and
 * what it makes of the replies. A test calls the manager directly, lets the fixture run the
 * request to its end, then compares what the scripted server recorded or what the callback was
 * given. Replies are queued before the calls that use them, while calls that must send nothing are
 * checked through the count of active requests. The last test also sets the process-wide tuning,
 * so that a chest id in a reply has a definition to lead to.
 */
#include <gtest/gtest.h>

#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "common/data/chest_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/data/vendor.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/player/character_customization.h"
#include "endpoint_fixture.h"

namespace Orrindel::Client {
namespace {

class StoreEndpointTest : public Testing::EndpointFixture<::testing::Test> {
 protected:
  // Takes an optional so that a test can tell an item without an id from one whose id is an empty
  // string.
  static std::shared_ptr<Common::Item> ItemWithId(std::optional<std::string> id) {
    auto item = std::make_shared<Common::Item>();
    item->Id = std::move(id);
    return item;
  }
};

TEST_F(StoreEndpointTest, EachWrapperSendsItsMethodPathAndBody) {
  auto sword = ItemWithId("it-9");
  // Is the replaced item in the first equip case. The second equip case passes null, and
  // previousItemId then stays in the body as an empty string.
  auto helmet = ItemWithId("it-2");
  auto skill = std::make_shared<Common::SkillInstance>();
  // Lies above 2147483647, the largest signed 32-bit value, so an id narrowed to a signed integer
  // would show up as a wrong number in the skill bodies.
  skill->Id = 4000000000u;
  auto other = std::make_shared<Common::SkillInstance>();
  other->Id = 12;
  auto hair = std::make_shared<Common::CharacterCustomization>();
  hair->Id = "hair_red";
  auto face = std::make_shared<Common::CharacterCustomization>();
  face->Id = "face_2";
  Common::TrainerDefinition trainer;
  trainer.Id = "trainer_swift";
  Common::TimedReward timed;
  timed.Id = 31;
  Common::PrizeReward prize;
  // Negative, to show that a reward id keeps its sign: the body expects -2.
  prize.Id = -2;
  Common::VendorProduct product;
  product.Id = "vp_chest_1";
  Common::VendorDealDefinition dealDefinition;
  dealDefinition.Id = "deal_starter";
  // Goes through the overload that sends a deal id alone. The deal definition above goes with a
  // purchase and adds the receipt, the transaction id and the metadata.
  VendorDeal daily;
  daily.DealId = "dd_17";
  // Filled by position, in the order sku, receipt, transaction id, currency code, price, price
  // text, title. The price is sent as the number 4.99, while its text keeps the comma and the euro
  // sign unescaped.
  StorePurchase purchase{"gems_100", "rcpt", "tx-1", "EUR", 4.99, "4,99 €", "Gem Pouch"};

  // None of these is a background request: each blocks input while it runs.
  std::vector<Testing::RequestCase> cases = {
      {[&] {
         // The customizations are reduced to their ids, in the order of the list.
         manager.UpdateCustomizations({hair, face}, {});
       },
       "POST", "/players/update_customizations", R"({"customizations":["hair_red","face_2"]})"},
      {[&] { manager.EquipItem(*sword, helmet.get(), {}); }, "POST", "/players/items/it-9/equip",
       R"({"previousItemId":"it-2"})"},
      {[&] { manager.EquipItem(*sword, nullptr, {}); }, "POST", "/players/items/it-9/equip",
       R"({"previousItemId":""})"},
      {[&] { manager.UnequipItem(*sword, {}); }, "POST", "/players/items/it-9/unequip", "{}"},
      {[&] { manager.ToggleItemVisibility(*helmet, {}); }, "POST", "/players/items/it-2/toggle_visibility", "{}"},
      {[&] { manager.LevelUpItem(*sword, {}); }, "POST", "/players/items/level_up", R"({"itemId":"it-9"})"},
      {[&] { manager.LevelUpSkill(*skill, {}); }, "POST", "/players/skills/level_up", R"({"skillId":4000000000})"},
      {[&] {
         // An empty slot is sent as 0 and not left out, so the later skills keep their positions:
         // 12, nothing, 4000000000 becomes [12,0,4000000000].
         manager.EquipSkills({other, nullptr, skill}, {});
       },
       "POST", "/players/skills/equip", R"({"skills":[12,0,4000000000]})"},
      {[&] { manager.SelectTrainer(trainer, {}); }, "POST", "/players/trainers/select",
       R"({"trainerDefId":"trainer_swift"})"},
      {[&] { manager.GetCurrentRewards({}); }, "GET", "/players/rewards/current", nullptr},
      {[&] { manager.ClaimPrizeReward(prize, {}); }, "POST", "/players/rewards/prize/claim", R"({"rewardId":-2})"},
      {[&] { manager.ClaimTimedReward(timed, {}); }, "POST", "/players/rewards/timed/claim", R"({"rewardId":31})"},
      {[&] { manager.ClaimTimedRewardImmediately(timed, {}); }, "POST", "/players/rewards/timed/claim",
       R"({"rewardId":31,"force":true})"},
      {[&] { manager.SelectTimedReward(timed, {}); }, "POST", "/players/rewards/timed/select", R"({"rewardId":31})"},
      {[&] { manager.CollectOldestReward({}); }, "POST", "/players/rewards/collect_oldest", "{}"},
      {[&] { manager.GetVendorDeals({}); }, "POST", "/players/vendors/deals", "{}"},
      {[&] { manager.GetVendorInventories({}); }, "GET", "/systems/vendors/inventories", nullptr},
      {[&] { manager.PurchaseVendorProduct(product, {}); }, "POST", "/players/purchase/product",
       R"({"productId":"vp_chest_1"})"},
      {[&] { manager.ProcessDealPurchase(daily, {}); }, "POST", "/players/purchase/deal", R"({"dealId":"dd_17"})"},
      {[&] { manager.ProcessDealPurchase(dealDefinition, purchase, {}); }, "POST", "/players/purchase/deal",
       R"({"dealId":"deal_starter","receipt":"rcpt","transactionId":"tx-1","metadata":{"isoCurrencyCode":"EUR",)"
       R"("localizedPrice":4.99,"localizedPriceString":"4,99 €","localizedTitle":"Gem Pouch"}})"},
      {[&] { manager.ProcessGemPurchase(purchase, {}); }, "POST", "/players/purchase/gems",
       R"({"skuId":"gems_100","receipt":"rcpt","transactionId":"tx-1","metadata":{"isoCurrencyCode":"EUR",)"
       R"("localizedPrice":4.99,"localizedPriceString":"4,99 €","localizedTitle":"Gem Pouch"}})"},
  };
  // The cases capture the records above by reference, so they have to run before this test
  // returns. The two GET rows give nullptr as their body, unlike the POST rows without arguments,
  // which give "{}".
  ExpectRequests(cases);
}

TEST_F(StoreEndpointTest, AnItemIdIsEscapedIntoOneSegmentAndDotSegmentsAreNeverSent) {
  server.Script({200, R"({"data":null})"});
  manager.UnequipItem(*ItemWithId("a/b?c d%"), {});
  Finish();
  ASSERT_EQ(server.Requests().size(), 1u);
  // A raw slash would add a path segment and a raw question mark would begin the query. The blank
  // becomes %20, not a plus sign, and the percent sign itself becomes %25.
  EXPECT_EQ(server.Requests()[0].Target, "/players/items/a%2Fb%3Fc%20d%25/unequip");

  // Dots are not changed by percent-encoding, and URL rules resolve a ".." segment away:
  // "/players/items/../equip" would turn into "/players/equip". An empty or absent id names no
  // item at all, so these four are all refused before sending.
  for (const std::optional<std::string>& id : {std::optional<std::string>("."), std::optional<std::string>(".."),
                                               std::optional<std::string>(""), std::optional<std::string>()}) {
    manager.EquipItem(*ItemWithId(id), nullptr, {});
    manager.ToggleItemVisibility(*ItemWithId(id), {});
    EXPECT_EQ(manager.ActiveRequestCount(), 0u) << id.value_or("<none>");
  }
  // Only a segment that is exactly "." or ".." is special, so dots inside a longer id go out as
  // they are.
  server.Script({200, R"({"data":null})"});
  manager.ToggleItemVisibility(*ItemWithId("x.y..z"), {});
  Finish();
  EXPECT_EQ(server.Requests().back().Target, "/players/items/x.y..z/toggle_visibility");
}

TEST_F(StoreEndpointTest, RepliesAreReadIntoTheirRecords) {
  auto tuning = std::make_shared<Common::Tuning>();
  tuning->Chests.emplace();
  auto chest = std::make_shared<Common::ChestDefinition>();
  chest->Id = "chest_level";
  tuning->Chests->Set("chest_level", chest);
  Common::Tuning::SetCurrentTuning(tuning);

  // One reply for each of the two collect calls below, used in this order. The second names a
  // chest that the tuning lacks and has no rewards.
  server.Script(
      {200, R"({"data":{"Title":"Level 3","Body":"b","Rewards":[{"Type":2,"Amount":50}],"chestId":"chest_level"}})"});
  server.Script({200, R"({"data":{"Title":"t","chestId":"no_such_chest"}})"});
  std::vector<CollectRewardResponse> collected;
  manager.CollectOldestReward([&](const CollectRewardResponse& reply) { collected.push_back(reply); });
  Finish();
  manager.CollectOldestReward([&](const CollectRewardResponse& reply) { collected.push_back(reply); });
  Finish();
  ASSERT_EQ(collected.size(), 2u);
  // Compares pointers: the reply leads to the very definition held by the tuning, not to a copy.
  EXPECT_EQ(collected[0].Chest(), chest);
  ASSERT_TRUE(collected[0].Rewards);
  EXPECT_EQ((*collected[0].Rewards)[0]->Amount, 50);
  // An unknown chest id gives null and the reply still arrives.
  EXPECT_EQ(collected[1].Chest(), nullptr);
  EXPECT_FALSE(collected[1].Rewards);

  server.Script({200, R"({"data":{"Gold":{"Quantity":70},"Deals":[{"dealId":"dd_1","Claimed":true,)"
                      R"("dealContents":{"GoldCost":30,"card":"sword_1","CardQuantity":4}},{"dealId":null}]}})"});
  std::optional<VendorDealResponse> deal;
  // A deal without an id is enough here, since only the reply is examined.
  manager.ProcessDealPurchase(VendorDeal{}, [&](const VendorDealResponse& reply) { deal = reply; });
  Finish();
  ASSERT_TRUE(deal && deal->Deals);
  ASSERT_EQ(deal->Deals->size(), 2u);
  const auto& first = (*deal->Deals)[0];
  EXPECT_TRUE(first->Claimed);
  ASSERT_TRUE(first->Contents);
  EXPECT_EQ(first->Contents->CardId(), "sword_1");
  EXPECT_EQ(first->Contents->CardQuantity, 4);
  // The reply has Gold but no Gems, and a missing resource stays null.
  EXPECT_EQ(deal->Gems, nullptr);
  // Identity: by id, and a deal without one equals nothing, itself included.
  EXPECT_TRUE(first->Equals(VendorDeal{.DealId = "dd_1"}));
  EXPECT_FALSE((*deal->Deals)[1]->Equals(*(*deal->Deals)[1]));
  // The static form takes null on either side: two nulls are equal, although a deal without an id
  // does not equal itself.
  EXPECT_TRUE(VendorDeal::Equals(nullptr, nullptr));
  EXPECT_FALSE(VendorDeal::Equals(first, nullptr));
  // The tuning is process-wide and would otherwise outlive this test.
  Common::Tuning::SetCurrentTuning(nullptr);
}

}  // namespace
}  // namespace Orrindel::Client
