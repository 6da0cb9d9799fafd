// The collection's endpoints against the sample world: equipment, the skill bar, the hero's looks, and the chest
// slots with their timers, gem prices and loot.
#include <gtest/gtest.h>

#include "common/data/chest_table_summary.h"
#include "common/data/general_tuning.h"
#include "common/data/item_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "endpoint_fixture.h"
#include "server/world/chest_slots.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {
namespace {

using Testing::EndpointFixture;
using Testing::Reply;

// Posts to the collection endpoints through the in-process router, then compares the reply or the
// record read back by another sign-in. Helpers set the scene by editing the stored record in a
// transaction of its own, and they find it by device, so a device has to sign in before any helper
// is used on it. Records and chest slots take their time from the context's clock, so advancing
// that clock moves the chest timers. Chest rolls draw on the context's seeded random source and so
// repeat from run to run.
class CollectionEndpointsTest : public EndpointFixture {
 protected:
  // The card of `definition` that the signed-in record of `device` holds, made when missing.
  std::string GiveItem(const std::string& device, const std::string& definition) {
    // Filled from inside the change. If the device has no record, the ASSERT in ChangePlayer
    // leaves that function alone, and the test goes on with an empty id.
    std::string id;
    ChangePlayer(device, [&](StoredPlayer& player) {
      // The record works on player.State, which ChangePlayer saves once this change returns; no
      // separate save is needed.
      PlayerRecord record(player.State, *context.Game, context.Clock.UtcNow());
      id = record.AddItem(definition, 1)["Id"].AsString();
    });
    return id;
  }
  // Answers the skill card's numeric id, whether the card is new or already owned and gaining a
  // copy. A 0 means that the change did not run; in a posted skill bar the same 0 marks an empty
  // slot.
  int64_t GiveSkill(const std::string& device, const std::string& definition) {
    int64_t id = 0;
    ChangePlayer(device, [&](StoredPlayer& player) {
      PlayerRecord record(player.State, *context.Game, context.Clock.UtcNow());
      id = record.AddSkill(definition, 1)["Id"].AsInt64();
    });
    return id;
  }
  // The answer points into `player` and lives as long as it does. A call on a temporary SignIn
  // result is fine within one expression, but the pointer must not be kept. Callers dereference it
  // unchecked, so the card must be in the inventory.
  const Json* Card(const Json& player, const std::string& id) {
    for (const Json& card : player["Inventory"].AsArray())
      if (card["Id"].AsString() == id) return &card;
    return nullptr;
  }
  void SetGems(const std::string& device, int gems) {
    ChangePlayer(device, [&](StoredPlayer& player) {
      PlayerRecord record(player.State, *context.Game, context.Clock.UtcNow());
      // Resources change by a difference, so the present balance is subtracted: going from 10 to
      // 47 adds 37, and going from 60 to 47 takes 13 away.
      record.AdjustResource("gem", gems - record.ResourceAmount("gem"));
    });
  }
  void GrantBattleChests(const std::string& device, int count) {
    ChangePlayer(device, [&](StoredPlayer& player) {
      ChestSlots slots(player.State, *context.Game, context.Clock.UtcNow(), context.Random);
      for (int i = 0; i < count; ++i) slots.GrantBattleChest();
    });
  }
};

TEST_F(CollectionEndpointsTest, EquippingTakesOffWhateverTheSlotHoldsAndOnlyOwnCardsCanBeWorn) {
  Json player = SignIn("dev-a");
  // A new hero's first inventory card is its starting weapon. It shares the sword's slot, so
  // equipping the sword has to take it off.
  std::string starter = player["Inventory"][0]["Id"].AsString();
  std::string sword = GiveItem("dev-a", "weapon_sword_rare");

  // The client names a stale previous item; the server takes off the one really worn.
  Reply equip = Post("players/items/" + sword + "/equip", "dev-a", R"({"previousItemId":""})");
  ASSERT_EQ(equip.Status, 200) << equip.Body.Dump();
  player = SignIn("dev-a");
  EXPECT_TRUE((*Card(player, sword))["IsEquipped"].AsBool());
  EXPECT_TRUE((*Card(player, sword))["IsVisible"].AsBool());
  EXPECT_FALSE((*Card(player, starter))["IsEquipped"].AsBool());

  SignIn("dev-b");
  // The second device signs in first, because a card can be given only to a stored record.
  std::string others = GiveItem("dev-b", "weapon_bow_epic");
  EXPECT_EQ(Post("players/items/" + others + "/equip", "dev-a", R"({"previousItemId":""})").Status, 409)
      << "a card only another player holds";
  // The sword has already displaced the starter, so there is nothing to take off and the request
  // is refused.
  EXPECT_EQ(Post("players/items/" + starter + "/unequip", "dev-a").Status, 409) << "a card not worn";

  // Equipping left the sword visible, so one toggle has to hide it.
  ASSERT_EQ(Post("players/items/" + sword + "/toggle_visibility", "dev-a").Status, 200);
  EXPECT_FALSE((*Card(SignIn("dev-a"), sword))["IsVisible"].AsBool());
  ASSERT_EQ(Post("players/items/" + sword + "/unequip", "dev-a").Status, 200);
  EXPECT_FALSE((*Card(SignIn("dev-a"), sword))["IsEquipped"].AsBool());
}

TEST_F(CollectionEndpointsTest, TheSkillBarAnswersEveryOwnedSkillWithItsSlot) {
  SignIn("dev-a");
  int64_t cleave = GiveSkill("dev-a", "cleave");
  int64_t bash = GiveSkill("dev-a", "shield_bash");
  int64_t spare = GiveSkill("dev-a", "fireball");
  // A skill's position in the list is its slot and 0 leaves a slot empty: [bash, 0, cleave] puts
  // bash in slot 0 and cleave in slot 2.
  Reply reply = Post("players/skills/equip", "dev-a",
                     R"({"skills":[)" + std::to_string(bash) + ",0," + std::to_string(cleave) + "]}");
  ASSERT_EQ(reply.Status, 200) << reply.Body.Dump();
  // A new hero already owns cleave, so that gift only added a copy. The three cards are cleave,
  // bash and fireball.
  ASSERT_EQ(reply.Data().Size(), 3u) << "the card off the bar comes back too";
  std::map<int64_t, int> slots;
  for (const Json& card : reply.Data().AsArray()) slots[card["Id"].AsInt64()] = card["EquippedSlot"].AsInt();
  EXPECT_EQ(slots[bash], 0);
  EXPECT_EQ(slots[cleave], 2);
  // A new skill goes onto a free slot by itself when it is given. The -1 therefore shows that the
  // posted list replaces the whole bar and takes off whatever it leaves out.
  EXPECT_EQ(slots[spare], -1);

  EXPECT_EQ(Post("players/skills/equip", "dev-a", R"({"skills":[999]})").Status, 409) << "not owned";
  EXPECT_EQ(
      Post("players/skills/equip", "dev-a", R"({"skills":[)" + std::to_string(bash) + "," + std::to_string(bash) + "]}")
          .Status,
      409)
      << "twice on the bar";
  // Too long a list is a malformed request and gets 400, even with every slot empty. Skills that
  // break a rule of ownership or repetition get 409.
  EXPECT_EQ(Post("players/skills/equip", "dev-a", R"({"skills":[0,0,0,0,0,0]})").Status, 400) << "six slots";
}

// The client puts a new skill card into the lowest free active slot when it takes the loot; the record must
// hold the same slot, or the two disagree after every chest with a new skill.
TEST_F(CollectionEndpointsTest, ANewSkillTakesTheLowestFreeActiveSlotAndMoreCopiesStackOnTheOwnedCard) {
  SignIn("dev-a");
  int64_t cleave = GiveSkill("dev-a", "cleave");
  int64_t bash = GiveSkill("dev-a", "shield_bash");
  // Leaves slot 0 empty, puts bash in slot 1 and drops cleave from the bar. The next gifts then
  // fill the gaps: fireball takes 0, war_cry takes 2, and heal finds no active slot left.
  ASSERT_EQ(Post("players/skills/equip", "dev-a", R"({"skills":[0,)" + std::to_string(bash) + "]}").Status, 200);
  int64_t fireball = GiveSkill("dev-a", "fireball");
  int64_t warCry = GiveSkill("dev-a", "war_cry");
  int64_t fourth = GiveSkill("dev-a", "heal");
  EXPECT_EQ(GiveSkill("dev-a", "cleave"), cleave) << "copies of an owned skill stack on its card";

  Json player = SignIn("dev-a");
  std::map<int64_t, std::pair<int, int>> cards;  // slot and copies by card id
  for (const Json& card : player["Skills"].AsArray())
    cards[card["Id"].AsInt64()] = {card["EquippedSlot"].AsInt(), card["quantity"].AsInt()};
  // Cleave, bash, fireball, war_cry and heal. The repeated cleave must not appear as a sixth card.
  ASSERT_EQ(cards.size(), 5u);
  // The new hero's own card and two more copies.
  EXPECT_EQ(cards[cleave], std::pair(-1, 3)) << "taken off the bar, it stays off when copies come";
  EXPECT_EQ(cards[bash].first, 1);
  EXPECT_EQ(cards[fireball].first, 0) << "the lowest free slot";
  EXPECT_EQ(cards[warCry].first, 2);
  EXPECT_EQ(cards[fourth].first, -1) << "the active slots are full";
}

TEST_F(CollectionEndpointsTest, LooksAreStoredOnlyWhenEveryOneIsKnownAndOfItsOwnKind) {
  SignIn("dev-a");
  // One look of each of two kinds is accepted, and the list is stored in the order posted, as the
  // check of its first entry shows.
  EXPECT_EQ(
      Post("players/update_customizations", "dev-a", R"({"customizations":["hair_mohawk","skin_tone_2"]})").Status,
      200);
  EXPECT_EQ(SignIn("dev-a")["customizations"][0].AsString(), "hair_mohawk");
  EXPECT_EQ(Post("players/update_customizations", "dev-a", R"({"customizations":["no_such_look"]})").Status, 409);
  // Both looks are hair, so the pair is refused even though a hero may have one hair style.
  EXPECT_EQ(Post("players/update_customizations", "dev-a", R"({"customizations":["hair_mohawk","hair_long"]})").Status,
            409);
}

TEST_F(CollectionEndpointsTest, ANewPlayerHasAReadyFreeChestFourEmptyBattleSlotsAndAPrizeChest) {
  SignIn("dev-a");
  Reply current = Get("players/rewards/current", "dev-a");
  ASSERT_EQ(current.Status, 200) << current.Body.Dump();
  // Refers into `current`, which has to stay alive for as long as `data` is read.
  const Json& data = current.Data();
  ASSERT_EQ(data["Free"].Size(), 1u);
  ASSERT_EQ(data["Battle"].Size(), static_cast<size_t>(ChestSlots::BattleSlotCount));
  // Battle slots are listed even when they hold no chest. A missing GrantedAt is what marks one as
  // empty, so the tests look for the field and not at the size of the list.
  EXPECT_EQ(data["Battle"][0].Find("GrantedAt"), nullptr);
  ASSERT_EQ(data["Prize"].Size(), 1u);
  EXPECT_NE(data["Prize"][0].Find("GrantedAt"), nullptr);
  EXPECT_EQ(SignIn("dev-a").Find("ChestSlots"), nullptr) << "the slots stay the server's";

  int freeId = data["Free"][0]["Id"].AsInt();
  Reply claim = Post("players/rewards/timed/claim", "dev-a", R"({"rewardId":)" + std::to_string(freeId) + "}");
  ASSERT_EQ(claim.Status, 200) << claim.Body.Dump();
  ASSERT_GT(claim.Data()["Loot"].Size(), 1u) << "gold and cards";
  int cards = 0;
  // An entry's Amount is its number of copies, so a single entry with Amount 3 counts as three
  // cards. Resources such as gold are left out of the sum.
  for (const Json& loot : claim.Data()["Loot"].AsArray())
    if (loot["Type"].AsString() != "Resource") cards += loot["Amount"].AsInt();
  EXPECT_GE(cards, 3) << "the sample free chest gives three cards or more";
  EXPECT_NE(claim.Data()["Resources"].Find("gem"), nullptr) << "every player has a gem balance";
  EXPECT_EQ(Post("players/rewards/timed/claim", "dev-a", R"({"rewardId":)" + std::to_string(freeId) + "}").Status, 409)
      << "that chest is gone";
  // The claim's reply already lists the chest that follows, under a new id. The clock has not been
  // advanced, so that chest is not ready.
  int nextFree = claim.Data()["CurrentRewards"]["Free"][0]["Id"].AsInt();
  EXPECT_EQ(Post("players/rewards/timed/claim", "dev-a", R"({"rewardId":)" + std::to_string(nextFree) + "}").Status,
            409)
      << "the next free chest waits four hours";
}

TEST_F(CollectionEndpointsTest, OneBattleChestUnlocksAtATimeAndOpeningNowCostsAGemPerStartedTenMinutes) {
  SignIn("dev-a");
  // Two grants fill battle slots 0 and 1 and leave slot 2 empty.
  GrantBattleChests("dev-a", 2);
  // Copied rather than held by reference, because the reply it comes from is a temporary that ends
  // with this statement.
  Json battle = Get("players/rewards/current", "dev-a").Data()["Battle"];
  int first = battle[0]["Id"].AsInt(), second = battle[1]["Id"].AsInt();
  ASSERT_NE(battle[0].Find("GrantedAt"), nullptr);
  EXPECT_EQ(battle[2].Find("GrantedAt"), nullptr);

  Reply select = Post("players/rewards/timed/select", "dev-a", R"({"rewardId":)" + std::to_string(first) + "}");
  ASSERT_EQ(select.Status, 200) << select.Body.Dump();
  // Selecting starts the chest's timer, and ClaimAt is the sign that it runs.
  EXPECT_NE(select.Data()["Battle"][0].Find("ClaimAt"), nullptr);
  EXPECT_EQ(Post("players/rewards/timed/select", "dev-a", R"({"rewardId":)" + std::to_string(second) + "}").Status, 409)
      << "one timer at a time";
  EXPECT_EQ(Post("players/rewards/timed/claim", "dev-a", R"({"rewardId":)" + std::to_string(second) + "}").Status, 409)
      << "a locked chest opens only for gems";

  // The locked chest's whole eight hours: 48 gems. One short is refused and costs nothing.
  SetGems("dev-a", 47);
  std::string forced = R"({"rewardId":)" + std::to_string(second) + R"(,"force":true})";
  EXPECT_EQ(Post("players/rewards/timed/claim", "dev-a", forced).Status, 409);
  SetGems("dev-a", 48);
  Reply open = Post("players/rewards/timed/claim", "dev-a", forced);
  ASSERT_EQ(open.Status, 200) << open.Body.Dump();
  // 48 gems less the price of 48 leaves 0, so the exact price was taken.
  EXPECT_EQ(open.Data()["Resources"]["gem"]["Quantity"].AsInt(), 0);
  EXPECT_EQ(open.Data()["CurrentRewards"]["Battle"][1].Find("GrantedAt"), nullptr) << "the slot is empty again";

  // The unlocking one, after half its time: 24 gems; after all of it, free.
  context.Clock.Advance(TimeSpan::FromSeconds(4 * 3600));
  SetGems("dev-a", 24);
  Reply half =
      Post("players/rewards/timed/claim", "dev-a", R"({"rewardId":)" + std::to_string(first) + R"(,"force":true})");
  ASSERT_EQ(half.Status, 200) << half.Body.Dump();
  EXPECT_EQ(half.Data()["Resources"]["gem"]["Quantity"].AsInt(), 0);
}

TEST_F(CollectionEndpointsTest, ThePrizeChestFillsWithWinsUpToTheRequirementAndIsClaimedOnce) {
  SignIn("dev-a");
  // Read from the tuning, so the test still holds when the requirement is changed there.
  int requirement = context.Game->General().PrizeChestRoundRequirement;
  ChangePlayer("dev-a", [&](StoredPlayer& player) {
    ChestSlots slots(player.State, *context.Game, context.Clock.UtcNow(), context.Random);
    // Counts three wins too many. With a requirement of 10 that is 13 calls, and the stored count
    // has to stop at 10.
    for (int i = 0; i < requirement + 3; ++i) slots.CountPrizeWin();
  });
  Json prize = Get("players/rewards/current", "dev-a").Data()["Prize"][0];
  EXPECT_EQ(prize["Wins"].AsInt(), requirement) << "never past the requirement";
  // The same body is posted twice. The second claim names a chest that is already gone, so it is
  // refused and does not fall through to the next one.
  std::string body = R"({"rewardId":)" + std::to_string(prize["Id"].AsInt()) + "}";
  Reply claim = Post("players/rewards/prize/claim", "dev-a", body);
  ASSERT_EQ(claim.Status, 200) << claim.Body.Dump();
  EXPECT_EQ(claim.Data()["CurrentRewards"]["Prize"][0].Find("GrantedAt"), nullptr) << "the next one waits";
  EXPECT_EQ(Post("players/rewards/prize/claim", "dev-a", body).Status, 409);
}

// Every box rolls through the same rules: only cards a hero can use, each the first of its evolution line, and
// the table's count of them. Many seeded rolls of the largest table look for a card that breaks them.
TEST_F(CollectionEndpointsTest, ChestsHoldTheTablesCountOfFirstCardsThatAHeroCanUse) {
  SignIn("dev-a");
  const Common::Tuning& rules = *context.Game->Rules;
  std::string table;
  // Starting below zero lets a table with a count of 0 be picked. The strict comparison keeps the
  // first of several equal tables, and entries without a summary are skipped.
  int most = -1;
  for (const auto& [id, summary] : *rules.ChestTableSummaries)
    if (summary && summary->CardsQuantity > most) {
      most = summary->CardsQuantity;
      table = id;
    }
  // Without a table that gives cards, the rolls below would check nothing, so the test stops here.
  ASSERT_GT(most, 0);
  ChangePlayer("dev-a", [&](StoredPlayer& player) {
    ChestSlots slots(player.State, *context.Game, context.Clock.UtcNow(), context.Random);
    // The rolls share one random source that moves on with each draw, so they differ from one
    // another while the whole series stays repeatable.
    for (int roll = 0; roll < 40; ++roll) {
      Json loot = slots.RollTable(table);
      int cards = 0;
      for (const Json& entry : loot.AsArray()) {
        const std::string type = entry["Type"].AsString();
        if (type == "Resource") continue;
        cards += entry["Amount"].AsInt();
        // A loot entry keeps its card under a member named after its type, so the type also serves
        // as the key.
        const Json& card = entry[type];
        std::string definition = card["DefinitionId"].AsString();
        // Adds the card's definition to any failure message until this pass of the loop ends.
        SCOPED_TRACE(definition);
        EXPECT_EQ(card["baseId"].AsString(), definition) << "the first of its line";
        if (type == "Item") {
          // Find answers a pointer to a stored pointer, hence the two dereferences. Neither is
          // checked, so the rolled definition has to exist in the tuning.
          const auto& item = **rules.ItemDefinitions->Find(definition);
          EXPECT_FALSE(item.Locked);
          // An item without a slot could not be worn by any hero.
          EXPECT_NE(item.Slot, Common::InventorySlot::None);
        } else {
          EXPECT_TRUE((*rules.SkillDefinitions->Find(definition))->ClassId()) << "a hero's skill";
        }
      }
      // Copies are summed over the whole roll. The table's count is a lower bound here, so a roll
      // may give more cards but not fewer.
      EXPECT_GE(cards, most);
    }
    PlayerRecord record(player.State, *context.Game, context.Clock.UtcNow());
    EXPECT_NE(record.Resources().Find("gem"), nullptr) << "a gem balance is kept even at 0";
  });
}

}  // namespace
}  // namespace Orrindel::Server
