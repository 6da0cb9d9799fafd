/*
 * Covers what the shop sells and what rewards hold: chest tables by arena, product texts, store
 * ids, timers, rarities and resource costs. The EconomyTest cases mostly fetch rows of the sample
 * tuning by id and call the rows' own lookups, which resolve further ids. The two plain TEST cases
 * build their objects by hand and read no tuning. Many checks separate an absent list, an empty
 * list and an unknown id, since these often lead to different results.
 */
#include <gtest/gtest.h>

#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/data/item_definition.h"
#include "common/data/material_costs.h"
#include "common/data/rarity.h"
#include "common/data/resource_definition.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/vendor.h"
#include "common/data/vendor_deal_definition.h"
#include "common/data/vendor_product.h"
#include "common/player/player.h"
#include "support/sample_tuning.h"

namespace Orrindel::Common {
namespace {

using EconomyTest = Testing::SampleTuningTest;

// Reads the tuning in force at each call, so it is for tests that run on the sample tuning; the
// plain TEST cases do not use it.
std::shared_ptr<VendorProduct> Product(std::string_view id) {
  return Tuning::GetDefById(Tuning::Current()->VendorProducts, id);
}

TEST_F(EconomyTest, ProductTablesGoByArenaWithNegativeArenasTakingTheFirst) {
  auto product = Product("p_tables");
  // Arena 7 gives the same table as arena 2, and -1 the same as arena 0, so an arena outside the
  // list is clamped at either end and not rejected.
  const std::pair<int, const char*> cases[] = {{0, "table_0"}, {2, "table_2"}, {7, "table_2"}, {-1, "table_0"}};
  for (auto [arena, table] : cases) EXPECT_EQ(product->ChestTableForArena(arena)->Id, table) << arena;

  EXPECT_EQ(Product("p_chest")->ChestTableForArena(0), nullptr);                    // no tables at all
  // Clamping needs at least one entry to land on, which is why an empty list throws although a
  // missing list gives null.
  EXPECT_THROW(Product("p_none")->ChestTableForArena(0), ArgumentOutOfRangeError);  // an empty list
  EXPECT_THROW(Product("p_broken")->ChestTables(), KeyNotFoundError);               // one id is no table
}

TEST_F(EconomyTest, ProductSubtitleQuantityAndRewardAnimation) {
  auto cards = Product("p_cards");
  EXPECT_EQ(cards->ItemOrSkillQuantity(), 1);  // a stored 0 means 1
  // The text shows the corrected quantity of 1, not the stored 0, and has the arena number in two
  // places.
  EXPECT_EQ(cards->GetSubtitleForArena(4), "Arena 4: 1 cards (4)");
  EXPECT_EQ(Product("p_chest")->GetSubtitleForArena(4), std::nullopt);
  Player player;
  player.SetArena(2);
  // The player's current arena is used, so arena 2 gives the same text as asking for arena 2
  // directly.
  EXPECT_EQ(cards->GetSubtitleForPlayer(player), "Arena 2: 1 cards (2)");
  EXPECT_EQ(Product("p_chest")->ItemOrSkillQuantity(), 3);
  EXPECT_EQ(cards->BannerText, "");  // an empty banner is still a banner
  EXPECT_EQ(Product("p_chest")->BannerText, std::nullopt);

  EXPECT_EQ(Product("p_chest")->RewardAnimation(), "open_wood");  // from the chest's visual set
  EXPECT_EQ(Product("p_custom")->RewardAnimation(), "custom_open");
  // A product without a chest has no animation and says so with an empty optional. A chest without
  // a visual set throws instead, so callers cannot count on an empty result for every lack.
  EXPECT_EQ(cards->RewardAnimation(), std::nullopt);
  EXPECT_THROW(Product("p_bare")->RewardAnimation(), NullReferenceError);  // its chest has no visual set

  EXPECT_EQ(Product("p_chest")->Chest()->Id, "chest_wood");
  EXPECT_EQ(cards->Chest(), nullptr);
  EXPECT_EQ(cards->Item()->Id, "sword_1");  // the id names an item, so it gives item cards
  EXPECT_EQ(cards->Skill(), nullptr);
}

TEST_F(EconomyTest, StoreIdsByPlatformAndDealContents) {
  auto deal = Tuning::GetDefById(Current()->VendorDeals, "deal_start");
  // Platform names are passed in differing case here, "Android", "ios" and "IOS", and each finds
  // its id. An unknown platform and a row with no store ids throw different errors.
  EXPECT_EQ(deal->SKUForPlatform("Android"), "starter_android");
  EXPECT_EQ(deal->SKUForPlatform("ios"), "starter_ios");
  EXPECT_THROW(deal->SKUForPlatform("web"), KeyNotFoundError);
  auto noSkus = Tuning::GetDefById(Current()->IAP, "gems_nosku");
  EXPECT_THROW(noSkus->SKUForPlatform("ios"), NullReferenceError);
  EXPECT_EQ(Tuning::GetDefById(Current()->IAP, "gems_small")->SKUForPlatform("IOS"), "gs_ios");

  auto chests = deal->Chests();
  // The size stays at two because the unknown id becomes a null entry. Indexes still match the
  // order of the ids, but each entry has to be checked for null before use.
  ASSERT_EQ(chests.size(), 2u);
  EXPECT_EQ(chests[0]->Id, "chest_wood");
  EXPECT_EQ(chests[1], nullptr);  // an unknown id keeps its place
  EXPECT_EQ(deal->ChestTables().at(0)->Id, "table_1");
  EXPECT_EQ(deal->VisualSet()->Id, "vs_gold");
}

TEST(Vendor, ListsSortStablyBySortOrder) {
  std::vector<std::shared_ptr<Vendor>> vendors;
  // a1 and a2 share order 1 and are added in that order with "c" between them. A sort that is not
  // stable could put a2 first.
  for (auto [id, order] : {std::pair{"b", 2}, {"a1", 1}, {"c", 3}, {"a2", 1}}) {
    vendors.push_back(std::make_shared<Vendor>());
    vendors.back()->Id = id;
    vendors.back()->SortOrder = order;
  }
  Vendor::SortForDisplay(vendors);
  std::vector<std::string> ids;
  ids.reserve(vendors.size());
  for (const auto& v : vendors) ids.push_back(v->Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"a1", "a2", "b", "c"}));
}

TEST_F(EconomyTest, TimedRewardsPickTheirArenaEntry) {
  auto daily = Tuning::GetDefById(Current()->TimedRewards, "daily");
  const std::pair<int, const char*> tables[] = {
      {0, "table_0"}, {2, "table_2"}, {3, "table_2"}, {9, "table_2"}, {-1, "table_0"}};
  for (auto [arena, table] : tables) EXPECT_EQ(daily->ChestTableForArena(arena)->Id, table) << arena;
  // Both lookups use the same arena entry, and the one whose kind the entry does not name gives
  // null. Entry 0 has a table and no chest, entry 1 a chest and no table, so a caller has to try
  // both.
  EXPECT_EQ(daily->ChestTableForArena(1), nullptr);  // entry 1 names a chest
  EXPECT_EQ(daily->ChestForArena(1)->Id, "chest_wood");
  EXPECT_EQ(daily->ChestForArena(0), nullptr);

  EXPECT_THROW(Tuning::GetDefById(Current()->TimedRewards, "empty")->ChestForArena(0), ArgumentOutOfRangeError);
  // Rewards are stricter than products: a missing list throws here, while a product without tables
  // gives null.
  EXPECT_THROW(Tuning::GetDefById(Current()->TimedRewards, "absent")->ChestTableForArena(0), NullReferenceError);
}

TEST(TimedRewardDefinition, TimerTextUsesTheLargestWholeUnit) {
  // The remainder is dropped, never rounded: 5400 seconds are 1.5 hours and show as 1 H, and 3599
  // seconds show as 59 M. A unit starts at exactly one whole, so 60 seconds are already 1 M.
  const std::pair<int, const char*> cases[] = {{7200, "2<size=18>H</size>"},  {5400, "1<size=18>H</size>"},
                                               {59, "59<size=18>S</size>"},   {60, "1<size=18>M</size>"},
                                               {3599, "59<size=18>M</size>"}, {0, "0<size=18>S</size>"}};
  for (auto [seconds, text] : cases) {
    TimedRewardDefinition reward;
    reward.Timer = seconds;
    EXPECT_EQ(reward.TimerString(), text) << seconds;
  }
}

TEST_F(EconomyTest, ChestsLooksAndRarities) {
  auto wood = Tuning::GetDefById(Current()->Chests, "chest_wood");
  EXPECT_EQ(wood->Rarity()->Id, "common");  // no rarity id: common
  ASSERT_TRUE(wood->Gold.has_value());
  EXPECT_EQ(wood->Gold->Max, 40);
  EXPECT_FALSE(wood->Gems.has_value());
  EXPECT_EQ(wood->VisualSet()->ScaleAmount(), 1.0f);  // absent: 1
  EXPECT_EQ(wood->VisualSet()->Rarity()->Id, "common");
  // The fallback to common covers an absent id only; an unknown one throws.
  EXPECT_THROW(Tuning::GetDefById(Current()->Chests, "chest_odd")->Rarity(), KeyNotFoundError);

  auto bag = Tuning::GetDefById(Current()->ChestVisualSets, "vs_gold");
  EXPECT_EQ(bag->ScaleAmount(), 0.75f);
  EXPECT_EQ(bag->RarityId(), "gold");
  EXPECT_EQ(bag->Rarity(), nullptr);  // "gold" marks a bag, not a rarity
  EXPECT_EQ(bag->ToString(), "vs_gold");

  // IgnoreNulls makes the null count as a key that was left out, so the scale falls back to 1.
  auto kept = FromJsonText<ChestVisualSet>(R"({"Id": "x", "scaleAmount": null})", JsonReadOptions{.IgnoreNulls = true});
  EXPECT_EQ(kept.ScaleAmount(), 1.0f);

  auto summary = Tuning::GetDefById(Current()->ChestTableSummaries, "table_0");
  EXPECT_EQ(summary->Contains.at(0).Rarity()->Name, "Common");
  EXPECT_EQ(summary->ExtraCard.at(0).Chance, 0.125);
  EXPECT_TRUE(summary->AtLeast.empty());
}

TEST_F(EconomyTest, ResourceCostsResolveTheirIds) {
  auto asset = FromJsonText<WorkshopAssetResource>(R"({"id": "gold", "Quantity": 5})");
  EXPECT_EQ(asset.Definition()->Id, "gold");
  EXPECT_EQ(asset.Quantity, 5);
  // The upgrade's resource id is read from "id" only.
  auto misnamed = FromJsonText<WorkshopUpgradeResource>(R"({"resourceId": "gold", "Quantity": 1})");
  // The wrong key leaves the id unset, and that throws another error than "wood" below, an id that
  // is set but names no resource.
  EXPECT_THROW(misnamed.Definition(), NullReferenceError);
  EXPECT_EQ(FromJsonText<WorkshopUpgradeResource>(R"({"id": "gem"})").Definition()->Name, "Gems");
  EXPECT_THROW(FromJsonText<WorkshopAssetResource>(R"({"id": "wood"})").Definition(), KeyNotFoundError);

  EXPECT_EQ(Tuning::GetDefById(Current()->ResourceDefinitions, "gold")->LootCard, "card_gold");
  EXPECT_EQ(Tuning::GetDefById(Current()->ResourceDefinitions, "gem")->LootCard, std::nullopt);
  EXPECT_EQ(Tuning::GetDefById(Current()->ResourceTables, "evolve_sword")->Resources.at(0).Quantity, 300);

  // A material without an id fails before any lookup. An unknown id gives the plain dictionary
  // message, not the "Tuning definition not found" text that some other lookups use.
  UnlockMaterial material;
  EXPECT_THROW(material.Definition(), ArgumentNullError);
  material.Id = "sword_1";
  EXPECT_EQ(material.Definition()->Id, "sword_1");
  material.Id = "nope";
  EXPECT_EQ(Testing::MessageOf<KeyNotFoundError>([&] { material.Definition(); }),
            "The given key 'nope' was not present in the dictionary.");
}

}  // namespace
}  // namespace Orrindel::Common
