// The shop's and the collection's paid endpoints against the sample world: the vendor list and each player's
// deals, purchases for gold and gems, store purchases granted once per transaction, leveling and trainers.
#include <gtest/gtest.h>

#include "common/data/chest_definition.h"
#include "common/data/tuning.h"
#include "common/player/item.h"
#include "endpoint_fixture.h"
#include "platform/services/store_receipt.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {
namespace {

using Testing::EndpointFixture;
using Testing::Reply;

// Each test posts requests through the endpoint fixture and checks both the answer and the
// player's stored record, so a purchase that is answered but not saved shows up. SetUp installs
// the game's rules as the process's tuning and signs the device in. A test then shapes the stored
// player with Give or ChangePlayer, posts, and reads the result back with Record and Balance. Rule
// refusals are expected as 409. Days pass by advancing the fixture's clock, and store purchases
// carry receipts built by Receipt and StoreBody.
class StoreEndpointsTest : public EndpointFixture {
 protected:
  void SetUp() override {
    // The cards' rules (copies and gold per level) read the process's tuning, as the running server's do.
    Common::Tuning::SetCurrentTuning(context.Game->Rules);
    // Record takes it for granted that a player exists for this device, so the sign-in has to come
    // before a test's first read.
    SignIn(kDevice);
  }
  // The tuning belongs to the whole process and would otherwise outlive this test and reach the
  // next one.
  void TearDown() override { Common::Tuning::SetCurrentTuning(nullptr); }

  // Adds to the balance rather than setting it. A negative amount takes away, which the leveling
  // test uses to land on an exact sum.
  void Give(const std::string& resource, int amount) {
    ChangePlayer(kDevice, [&](StoredPlayer& player) {
      PlayerRecord(player.State, *context.Game, context.Clock.UtcNow()).AdjustResource(resource, amount);
    });
  }
  // Reads the database afresh on each call, so a test must call it again after a request to see
  // what that request stored.
  Json Record() {
    Transaction transaction(database);
    return PlayerStore(database).FindByDevice(kDevice)->State;
  }
  int Balance(const std::string& resource) {
    Json state = Record();
    return PlayerRecord(state, *context.Game, context.Clock.UtcNow()).ResourceAmount(resource);
  }
  // Returns the first match as a pointer into `list`, or null when there is none, so the list has
  // to outlive the pointer. Entries whose `key` is not a string are passed over.
  static const Json* FindById(const Json& list, std::string_view key, const std::string& id) {
    for (const Json& entry : list.AsArray())
      if (entry[key].IsString() && entry[key].AsString() == id) return &entry;
    return nullptr;
  }
  // A receipt as the store makes it, or one signed under another key.
  static std::string Receipt(const std::string& product, const std::string& transaction,
                             const std::optional<std::string>& key = std::nullopt) {
    // The same time goes into the signature and into the visible field, so a receipt signed under
    // another key is consistent in all but that key.
    std::string when = "2026-12-29T07:00:00Z";
    if (!key) return Platform::StoreReceipt::Make(product, transaction, when);
    return Json(Json::Object{
                    {"Store", "LocalStore"},
                    {"ProductId", product},
                    {"TransactionId", transaction},
                    {"PurchasedAt", when},
                    {"Signature", Platform::StoreReceipt::Sign(*key, "LocalStore", product, transaction, when)}})
        .Dump();
  }
  // `idKey` differs by endpoint: gem packs are named under "skuId" and deals under "dealId". The
  // transaction id stands in the body as well as inside the receipt, which lets a test make the
  // two disagree.
  static std::string StoreBody(const std::string& idKey, const std::string& id, const std::string& product,
                               const std::string& transaction, const std::string& receipt) {
    return Json(Json::Object{{idKey, id},
                             {"receipt", receipt},
                             {"transactionId", transaction},
                             {"metadata", Json(Json::Object{{"isoCurrencyCode", "USD"},
                                                            {"localizedPrice", 4.99},
                                                            {"localizedPriceString", "$4.99"},
                                                            {"localizedTitle", product}})}})
        .Dump();
  }

  static constexpr const char* kDevice = "dev-shop";
};

TEST_F(StoreEndpointsTest, TheShopListsItsVendorsAndEachPlayerKeepsTheSameDailyDealsAllDay) {
  Reply vendors = Get("systems/vendors/inventories", kDevice);
  ASSERT_EQ(vendors.Status, 200) << vendors.Body.Dump();
  for (const char* id : {"vendor_gem", "vendor_deals", "vendor_daily_deals", "vendor_chests", "vendor_gold"})
    EXPECT_TRUE(FindById(vendors.Data(), "Id", id)) << id;
  // Looks at the first entry of the inventory, so the vendor's order of products matters here.
  EXPECT_EQ((*FindById(vendors.Data(), "Id", "vendor_gold"))["Inventory"][0]["Id"].AsString(), "product_gold_bag");

  Reply first = Post("players/vendors/deals", kDevice);
  // The clock has not moved between the two requests, so the whole lists must be equal: deals are
  // fixed for the day, not drawn anew for each request.
  Reply again = Post("players/vendors/deals", kDevice);
  ASSERT_EQ(first.Status, 200) << first.Body.Dump();
  ASSERT_EQ(first.Data().Size(), 5u) << "a level 1 player gets the daily deals and no in-app deal yet";
  EXPECT_EQ(first.Data(), again.Data());
  for (const Json& deal : first.Data().AsArray()) {
    // The prefix tells daily deals from in-app ones such as deal_starter.
    EXPECT_TRUE(deal["dealId"].AsString().starts_with("dd_"));
    EXPECT_TRUE(deal["dealContents"].IsObject()) << "every daily deal has contents";
  }

  // The next day brings new daily deals; a player who reached the level gets the in-app offer once.
  ChangePlayer(kDevice, [](StoredPlayer& player) { player.State.Set("Level", 2); });
  context.Clock.Advance(TimeSpan::FromDays(1));
  Reply tomorrow = Post("players/vendors/deals", kDevice);
  // Five daily deals for the new day and the starter offer make six.
  ASSERT_EQ(tomorrow.Data().Size(), 6u);
  EXPECT_TRUE(FindById(tomorrow.Data(), "dealId", "deal_starter"));
  // The id itself changes with the day, so an id from yesterday's list cannot name one of today's
  // deals.
  EXPECT_FALSE(FindById(tomorrow.Data(), "dealId", first.Data()[0]["dealId"].AsString()));
}

TEST_F(StoreEndpointsTest, AChestProductChargesItsTablePriceAndGrantsTheLootItAnswers) {
  // Tried before any gems are given, so the refusal is about the price.
  Reply poor = Post("players/purchase/product", kDevice, R"({"productId":"product_chest_arena"})");
  EXPECT_EQ(poor.Status, 409) << "a new player cannot pay the arena chest";
  int gems = Balance("gem");
  EXPECT_EQ(Balance("gem"), gems);

  Give("gem", 500);
  // Taken after the gift, so that the price is the whole difference between this and the later
  // balance.
  int before = Balance("gem");
  // A chest may grant items or skills, which are stored in separate lists, so both are counted.
  int cardsBefore = static_cast<int>(Record()["Inventory"].Size() + Record()["Skills"].Size());
  Reply bought = Post("players/purchase/product", kDevice, R"({"productId":"product_chest_arena"})");
  ASSERT_EQ(bought.Status, 200) << bought.Body.Dump();
  const Json& data = bought.Data();
  ASSERT_GT(data["LootResults"].Size(), 1u);
  // The expected price is read from the loaded chest table, so a change of tuning does not break
  // the test.
  int table = context.Game->Rules->ChestTables->Find("chest_arena_0")->get()->GemCost;
  EXPECT_EQ(data["Gems"]["Quantity"].AsInt(), before - table) << "the table's price replaces the product's";
  EXPECT_EQ(Balance("gem"), before - table);
  int gold = 0;
  int copies = 0;
  for (const Json& loot : data["LootResults"].AsArray()) {
    // One entry can stand for several copies, as the daily deal's entry with an Amount of 10 does,
    // so amounts are summed instead of counting entries.
    if (loot["Type"].AsString() == "Resource") gold += loot["Amount"].AsInt();
    if (loot["Type"].AsString() != "Resource") copies += loot["Amount"].AsInt();
  }
  // The answer's gold is the whole balance after the purchase, not the gold won from the chest.
  EXPECT_EQ(data["Gold"]["Quantity"].AsInt(), Balance("gold"));
  EXPECT_GT(gold, 0);
  EXPECT_GE(copies, 4) << "the arena chest holds at least its summary's cards";
  // Counts entries, not copies: at least one card must be new to the player for the sum to grow.
  EXPECT_GT(static_cast<int>(Record()["Inventory"].Size() + Record()["Skills"].Size()), cardsBefore);

  EXPECT_EQ(Post("players/purchase/product", kDevice, R"({"productId":"product_quest_reward"})").Status, 409)
      << "a product that no vendor sells is not for sale";
}

TEST_F(StoreEndpointsTest, DailyDealsAreBoughtOnceWithinTheLevelsLimitAndUntilTheyEnd) {
  Json deals = Post("players/vendors/deals", kDevice).Data();
  // The first deal costs nothing, and it is bought before the test hands out any gold or gems.
  std::string freeDeal = deals[0]["dealId"].AsString();
  Reply free = Post("players/purchase/deal", kDevice, R"({"dealId":")" + freeDeal + R"("})");
  ASSERT_EQ(free.Status, 200) << free.Body.Dump();
  EXPECT_GT(free.Data()["LootResults"].Size(), 0u);
  EXPECT_TRUE((*FindById(free.Data()["Deals"], "dealId", freeDeal))["Claimed"].AsBool());
  EXPECT_EQ(free.Data()["Gold"]["Quantity"].AsInt(), Balance("gold"));
  // Repeating a daily deal is refused, unlike the replay of a store transaction, which is answered
  // with 200.
  EXPECT_EQ(Post("players/purchase/deal", kDevice, R"({"dealId":")" + freeDeal + R"("})").Status, 409);

  Give("gold", 5000);
  Give("gem", 500);
  // Level 1 may buy two daily deals: the third is locked whatever the purse.
  Reply locked = Post("players/purchase/deal", kDevice, R"({"dealId":")" + deals[2]["dealId"].AsString() + R"("})");
  // Just one deal has been bought so far, so it is the third deal's place in the list that locks
  // it, not the number of purchases made.
  EXPECT_EQ(locked.Status, 409) << locked.Body.Dump();
  int gold = Balance("gold");
  Reply card = Post("players/purchase/deal", kDevice, R"({"dealId":")" + deals[1]["dealId"].AsString() + R"("})");
  ASSERT_EQ(card.Status, 200) << card.Body.Dump();
  // The price is taken from the deal as it was listed, so the player pays what was shown.
  EXPECT_EQ(Balance("gold"), gold - deals[1]["dealContents"]["GoldCost"].AsInt());
  EXPECT_EQ(card.Data()["LootResults"][0]["Amount"].AsInt(), 10) << "the deal's copies, counted as granted";

  context.Clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(Post("players/purchase/deal", kDevice, R"({"dealId":")" + deals[1]["dealId"].AsString() + R"("})").Status,
            409)
      << "yesterday's deal has gone";
}

TEST_F(StoreEndpointsTest, AStorePurchaseIsGrantedOnlyForAGenuineReceiptAndOnlyOnce) {
  int gems = Balance("gem");
  std::string pack = "com.orrindel.gems_small";
  // The body and the receipt agree on product and transaction here; the forgeries below each break
  // one part of that.
  std::string body = StoreBody("skuId", pack, pack, "tx-1", Receipt(pack, "tx-1"));
  Reply bought = Post("players/purchase/gems", kDevice, body);
  ASSERT_EQ(bought.Status, 200) << bought.Body.Dump();
  EXPECT_EQ(bought.Data()["Gems"]["Quantity"].AsInt(), gems + 80);
  // The identical body must succeed again with the balance still at 80 above the start, so a
  // client that missed the first answer can repeat the request.
  Reply again = Post("players/purchase/gems", kDevice, body);
  ASSERT_EQ(again.Status, 200);
  EXPECT_EQ(again.Data()["Gems"]["Quantity"].AsInt(), gems + 80) << "the same transaction is granted once";

  struct Forgery {
    const char* what;
    std::string receipt;
  };
  // Every body claims the small pack under tx-2, which has not been granted, so the refusal must
  // come from the receipt and not from a repeat. The second and third receipts are properly
  // signed, but for a different product or transaction than the body names.
  for (const Forgery& forged :
       {Forgery{"another key", Receipt(pack, "tx-2", "guessed")},
        Forgery{"another product", Receipt("com.orrindel.gems_large", "tx-2")},
        Forgery{"another transaction", Receipt(pack, "tx-9")}, Forgery{"not a receipt", "{\"Store\":"}})
    EXPECT_EQ(Post("players/purchase/gems", kDevice, StoreBody("skuId", pack, pack, "tx-2", forged.receipt)).Status,
              409)
        << forged.what;
  EXPECT_EQ(Balance("gem"), gems + 80);

  // The body is the one already granted to the first device. Its buyer gets 200 for a repeat,
  // while another player gets 409.
  SignIn("dev-other");
  EXPECT_EQ(Post("players/purchase/gems", "dev-other", body).Status, 409) << "a transaction belongs to its buyer";
}

TEST_F(StoreEndpointsTest, AnInAppDealIsClaimedByItsReceiptAndAReplayGrantsNothingMore) {
  // The starter deal is offered from level 2, as the deals test shows, so a new player has to be
  // raised first.
  ChangePlayer(kDevice, [](StoredPlayer& player) { player.State.Set("Level", 2); });
  ASSERT_TRUE(FindById(Post("players/vendors/deals", kDevice).Data(), "dealId", "deal_starter"));
  std::string product = "com.orrindel.deal_starter";
  std::string body = StoreBody("dealId", "deal_starter", product, "tx-deal", Receipt(product, "tx-deal"));
  Reply bought = Post("players/purchase/deal", kDevice, body);
  ASSERT_EQ(bought.Status, 200) << bought.Body.Dump();
  EXPECT_GT(bought.Data()["LootResults"].Size(), 0u);
  EXPECT_TRUE((*FindById(bought.Data()["Deals"], "dealId", "deal_starter"))["Claimed"].AsBool());
  // Both baselines are taken after the first purchase, so any change from here on would come from
  // the replay.
  int cards = static_cast<int>(Record()["Inventory"].Size() + Record()["Skills"].Size());
  int gold = Balance("gold");

  Reply replay = Post("players/purchase/deal", kDevice, body);
  ASSERT_EQ(replay.Status, 200) << replay.Body.Dump();
  EXPECT_EQ(replay.Data()["LootResults"].Size(), 0u) << "the record already holds the goods";
  EXPECT_EQ(Balance("gold"), gold);
  EXPECT_EQ(static_cast<int>(Record()["Inventory"].Size() + Record()["Skills"].Size()), cards);
  // The receipt is genuine and only the transaction is new. The same transaction gets 200 with no
  // loot, but a second one for a claimed deal gets 409.
  EXPECT_EQ(Post("players/purchase/deal", kDevice,
                 StoreBody("dealId", "deal_starter", product, "tx-new", Receipt(product, "tx-new")))
                .Status,
            409)
      << "a claimed deal is not sold twice";
}

TEST_F(StoreEndpointsTest, LevelingACardTakesItsCopiesAndGoldAndGivesExperience) {
  Json state = Record();
  // Refers into `state`, which is kept as a local for that reason and still shows the card as it
  // was before the changes below.
  const Json& stored = state["Inventory"][0];
  std::string id = stored["Id"].AsString();
  auto item = FromJson<Common::Item>(stored);
  // The cost and the copies needed come from the item's own rules, which read the tuning that
  // SetUp installed.
  int cost = item.LevelUpCost();
  int needed = item.TotalCardsToNextLevel();
  std::string body = R"({"itemId":")" + id + R"("})";

  EXPECT_EQ(Post("players/items/level_up", kDevice, body).Status, 409) << "one copy is not enough";
  // Two copies more than needed are stored, so the leveled card must be left with exactly 2.
  ChangePlayer(kDevice,
               [&](StoredPlayer& player) { player.State.Find("Inventory")->AsArray()[0].Set("quantity", needed + 2); });
  // Brings the balance to one below the cost whatever it was: with a cost of 50 and 80 gold held,
  // the gift is -31 and leaves 49.
  Give("gold", cost - 1 - Balance("gold"));
  EXPECT_EQ(Post("players/items/level_up", kDevice, body).Status, 409) << "one gold short";
  // Neither refusal may have raised the level.
  EXPECT_EQ(Record()["Inventory"][0]["Level"].AsInt(), item.Level);

  // The balance now equals the cost exactly, which must be enough and must leave 0.
  Give("gold", 1);
  Reply leveled = Post("players/items/level_up", kDevice, body);
  ASSERT_EQ(leveled.Status, 200) << leveled.Body.Dump();
  const Json& data = leveled.Data();
  EXPECT_EQ(data["Item"]["Id"].AsString(), id);
  EXPECT_EQ(data["Item"]["Level"].AsInt(), item.Level + 1);
  EXPECT_EQ(data["Item"]["quantity"].AsInt(), 2);
  EXPECT_TRUE(data["Item"]["IsEquipped"].AsBool()) << "the card keeps its place on the hero";
  EXPECT_EQ(data["Gold"]["Quantity"].AsInt(), 0);
  EXPECT_EQ(data["Loot"]["Type"].AsString(), "Experience");
  EXPECT_GT(data["Loot"]["ExperienceDelta"].AsInt(), 0);
  // Compares the whole card, so the answer and the stored record must agree in every field.
  EXPECT_EQ(Record()["Inventory"][0], data["Item"]);
}

TEST_F(StoreEndpointsTest, SkillsLevelByTheirNumberAndTrainersMustExist) {
  // Forty copies and ample gold leave neither as a reason for refusal.
  ChangePlayer(kDevice, [&](StoredPlayer& player) {
    PlayerRecord(player.State, *context.Game, context.Clock.UtcNow()).AddSkill("fireball", 40);
  });
  Give("gold", 100000);
  Json skill, record = Record();
  for (const Json& card : record["Skills"].AsArray())
    if (card["DefinitionId"].AsString() == "fireball") skill = card;
  ASSERT_TRUE(skill.IsObject());
  // Dump writes the id as the JSON number it is, without quotes. The same field sent as a string
  // is a malformed request and gets 400, not 409.
  Reply leveled = Post("players/skills/level_up", kDevice, R"({"skillId":)" + skill["Id"].Dump() + "}");
  ASSERT_EQ(leveled.Status, 200) << leveled.Body.Dump();
  EXPECT_EQ(leveled.Data()["Skill"]["Level"].AsInt(), skill["Level"].AsInt() + 1);
  EXPECT_EQ(leveled.Data()["Skill"]["EquippedSlot"].AsInt(), skill["EquippedSlot"].AsInt())
      << "the new card's slot is kept";
  EXPECT_EQ(Post("players/skills/level_up", kDevice, R"({"skillId":"1"})").Status, 400);

  EXPECT_EQ(Post("players/trainers/select", kDevice, R"({"trainerDefId":"trainer_mage"})").Status, 200);
  EXPECT_EQ(Record()["trainerDefId"].AsString(), "trainer_mage");
  EXPECT_EQ(Post("players/trainers/select", kDevice, R"({"trainerDefId":"trainer_nobody"})").Status, 409);
  // The refused choice must leave the earlier trainer in place.
  EXPECT_EQ(Record()["trainerDefId"].AsString(), "trainer_mage");
}

}  // namespace
}  // namespace Orrindel::Server
