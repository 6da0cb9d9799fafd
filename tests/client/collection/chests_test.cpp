/*
 * Checks the timed chests from the server's reply to the opened loot. The helpers write replies as
 * JSON with times relative to now, a test scripts them on the local HTTP server, and the deck
 * builds its slots from what arrives. Taps on a slot lead either to the preview popup, where a
 * purchase or an unlock is confirmed, or straight to the claim and its reveal. Replies have to be
 * scripted before the action that sends the request. A reply that carries new rewards rebuilds the
 * deck, so slots are looked up again after it.
 */
#include <gtest/gtest.h>

#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/chests/rewards_ui.h"
#include "client/collection/chests/timed_reward_entry.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/chest_definition.h"
#include "screen_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

// Times are counted from the present, so a chest is in the wanted state whenever the test is run.
std::string Iso(TimeSpan fromNow) { return (DateTime::UtcNow() + fromNow).ToIso8601(); }
const TimeSpan kHour = TimeSpan::FromSeconds(3600);

// One battle chest of the arena: locked, unlocking for `left`, or ready.
std::string BattleChest(int id, const std::string& state, TimeSpan left = TimeSpan()) {
  // The state lies only in which times are present. An empty slot has neither, a locked chest has
  // GrantedAt alone, and ClaimAt in the future means unlocking, in the past ready. For example, a
  // ready chest was granted 60 seconds ago and could be claimed from one second ago.
  std::string chest = R"({"Id":)" + std::to_string(id) + R"(,"ArenaLevel":0,"definitionId":"timed_arena")";
  if (state != "empty") chest += R"(,"GrantedAt":")" + Iso(TimeSpan::FromSeconds(-60)) + "\"";
  if (state == "unlocking") chest += R"(,"ClaimAt":")" + Iso(left) + "\"";
  if (state == "ready") chest += R"(,"ClaimAt":")" + Iso(TimeSpan::FromSeconds(-1)) + "\"";
  return chest + "}";
}

// A whole rewards reply with one free chest, the given battle chests and one prize chest with four
// wins. The free chest is an hour away unless freeReady puts its time one second into the past.
std::string Rewards(const std::vector<std::string>& battle, bool freeReady = false) {
  std::string list;
  // The comma goes before each chest but the first, so an empty list gives a valid empty JSON
  // array.
  for (const auto& chest : battle) list += (list.empty() ? "" : ",") + chest;
  return R"({"Free":[{"Id":1,"ArenaLevel":0,"definitionId":"timed_daily","GrantedAt":")" +
         Iso(TimeSpan::FromSeconds(-60)) + R"(","ClaimAt":")" + Iso(freeReady ? TimeSpan::FromSeconds(-1) : kHour) +
         R"("}],"Battle":[)" + list +
         R"(],"Prize":[{"Id":2,"ArenaLevel":0,"Wins":4,"definitionId":"timed_prize","GrantedAt":")" +
         Iso(TimeSpan::FromSeconds(-60)) + R"("}]})";
}

class ChestsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    CollectionLinks::ShowGemVendorHook = [this](const std::string& message) { gemVendor.push_back(message); };
    CollectionLinks::PromptForPushPermission = [this] { ++prompts; };
    // Starts with no tip recorded as seen, which the unlock test needs for its notification offer.
    player->TutorialTipsState.emplace();
  }
  // The hooks are global and capture this, so they are cleared before the fixture goes; a later
  // test would otherwise call into a dead object.
  void TearDown() override {
    CollectionLinks::ShowGemVendorHook = {};
    CollectionLinks::PromptForPushPermission = {};
    ScreenFixture::TearDown();
  }
  // The deck on the main canvas, shown with its first reply.
  RewardsUI& OpenDeck(const std::string& reply) {
    // The reply is queued before the deck is spawned because the deck asks for its rewards by
    // itself. Free() is null until that reply has been applied, which makes it the sign to wait
    // for.
    http.Script({200, R"({"data":)" + reply + "}"});
    auto& deck = SceneObjectUtils::SpawnPrefab<RewardsUI>("ui/chests/chest_deck", &ui->GetNode());
    EXPECT_TRUE(Run([&] { return deck.Free() != nullptr; }));
    app.Step(2);
    return deck;
  }
  // Gives null when the container holds no chest. The pointer must not be kept across a rebuild of
  // the deck.
  TimedRewardEntry* Slot(RewardsUI& deck, size_t index) {
    return deck.victoryRewardContainers[index]->FindDown<TimedRewardEntry>();
  }
  ChestPreviewPopup* Preview() { return scene.FindFirst<ChestPreviewPopup>(); }

  std::vector<std::string> gemVendor;
  int prompts = 0;
};

TEST_F(ChestsTest, ThePreviewListsTheChestsContentsAndItsPrice) {
  const auto& tables = Common::Tuning::Current()->ChestTables;
  auto table = *tables->Find("chest_prize_0");
  auto& popup = ui->SpawnPopup<ChestPreviewPopup>(ChestPreviewPopup::Template, true);
  // The last argument is the price in gems, which shows up again on the button below. The answer
  // stays pending until the purchase goes through.
  auto answer = popup.Init(table, 0, 60);
  app.Step(15);
  ASSERT_NE(popup.Summary(), nullptr);
  EXPECT_EQ(popup.chestLabel->Text, popup.Summary()->Name);
  EXPECT_EQ(popup.goldQuantityLabel->Text, "80 - 160");
  EXPECT_EQ(popup.cardsQuantityLabel->Text, "8");
  EXPECT_EQ(popup.buttonLabel->Text, "<sprite name=\"gem\"> 60");
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(popup.contentsGOs[i]->ActiveSelf()) << i;
  EXPECT_EQ(popup.contentsLabels[1]->Text, "Contains at Least:");
  EXPECT_EQ(popup.contentsContainers[0]->FindAllDown<ChestContentsPreviewEntry>(true).size(), 2u);
  EXPECT_EQ(popup.contentsContainers[2]->FindAllDown<ChestContentsPreviewEntry>(true).size(), 2u)
      << "a rare and an epic may come as extra cards";
  // The guaranteed cards, 5 and 2 and 1, add up to the 8 on the quantity label.
  EXPECT_EQ(popup.oddsTipBalloonGuaranteedLabel->Text, "5 Common\n2 Uncommon\n1 Rare\n");
  // A prefix check: rfind from position 0 returns 0 only when the text starts with these
  // characters, so the digits and lines that follow are left open.
  EXPECT_EQ(popup.oddsTipBalloonExtraCardLabel->Text.rfind("Rare: 12.5", 0), 0u)
      << popup.oddsTipBalloonExtraCardLabel->Text;
  EXPECT_EQ(popup.buttonLabel->Colour, ChestPreviewPopup::InsufficientColour) << "50 gems held of 60";
  popup.ToggleOddsTipBalloon();
  app.Step(10);
  app.SaveScreenshot("chest_preview");

  // 50 gems for a 60 gem chest: the store refuses, the popup closes, the answer never comes.
  auto handle = Platform::HandleOf(&popup);
  popup.ConfirmPurchase();
  // The popup is watched through a handle because the reference dangles as soon as it closes.
  ASSERT_TRUE(Run([&] { return !handle; }));
  EXPECT_TRUE(answer.IsPending());
}

TEST_F(ChestsTest, TheDeckShowsEachSlotsStateAndOtherChestsReadLockedWhileOneUnlocks) {
  auto& deck = OpenDeck(Rewards({BattleChest(10, "locked"), BattleChest(11, "unlocking", kHour),
                                 BattleChest(12, "empty"), BattleChest(13, "ready")}));
  EXPECT_EQ(Targets(), std::vector<std::string>{"/players/rewards/current"});
  ASSERT_NE(Slot(deck, 0), nullptr);
  EXPECT_EQ(Slot(deck, 0)->grantedTitleLabel->Text, "LOCKED");
  EXPECT_TRUE(Slot(deck, 1)->activeStateGO->ActiveSelf());
  EXPECT_EQ(Slot(deck, 1)->activeSpeedupCostLabel->Text, "6") << "an hour left: six gems";
  EXPECT_EQ(Slot(deck, 2), nullptr) << "an empty slot has no chest";
  EXPECT_TRUE(Slot(deck, 3)->claimableStateGO->ActiveSelf());
  EXPECT_TRUE(deck.activeFreeRewardStateGO->ActiveSelf());
  EXPECT_TRUE(deck.activePrizeRewardStateGO->ActiveSelf());
  // The 4 is the number of wins written by Rewards.
  EXPECT_EQ(deck.activePrizeRewardLabel->Text, "4/10");
  app.Step(30);
  app.SaveScreenshot("chest_slots");

  // A locked chest while another unlocks opens now, for its whole wait's gems: 48, and 50 are held.
  app.Tap(Slot(deck, 0)->GetNode());
  ASSERT_TRUE(Run([&] { return Preview() != nullptr; }));
  app.Step(2);
  EXPECT_EQ(Preview()->buttonLabel->Text, "<sprite name=\"gem\"> 48");
  EXPECT_TRUE(Preview()->buttonHeadingLabel->GetNode().ActiveSelf());
  // One gem less than the 48 asked, set while the preview is already open: the balance must be
  // checked when the purchase is confirmed, not when the popup was filled.
  SetBalances(1000, 47);
  Preview()->ConfirmPurchase();
  app.Step(2);
  EXPECT_EQ(gemVendor, std::vector<std::string>{"You don't have enough gems!"});
  // The one request is the deck's own first load.
  EXPECT_EQ(http.Requests().size(), 1u) << "no claim is sent";
}

TEST_F(ChestsTest, StartingAnUnlockRebuildsTheDeckAndAsksForNotificationsOnce) {
  auto& deck = OpenDeck(Rewards({BattleChest(10, "locked"), BattleChest(11, "empty")}));
  EXPECT_EQ(Slot(deck, 0)->grantedTitleLabel->Text, "TAP TO UNLOCK");
  app.Tap(Slot(deck, 0)->GetNode());
  ASSERT_TRUE(Run([&] { return Preview() != nullptr; }));
  app.Step(2);
  EXPECT_EQ(Preview()->buttonLabel->Text, "Start Unlock");

  // Queued before the confirmation that sends the request. This reply has the same chest with a
  // claim time eight hours ahead, which turns the slot from locked to unlocking.
  http.Script(
      {200, R"({"data":)" +
                Rewards({BattleChest(10, "unlocking", TimeSpan::FromSeconds(8 * 3600)), BattleChest(11, "empty")}) +
                "}"});
  Preview()->ConfirmPurchase();
  // Two requests alone would only show that the second was sent; no active request means its reply
  // has been handled as well.
  ASSERT_TRUE(Run([&] { return http.Requests().size() == 2 && manager.ActiveRequestCount() == 0; }));
  EXPECT_EQ(http.Requests()[1].Target, "/players/rewards/timed/select");
  EXPECT_NE(http.Requests()[1].Body.find(R"("rewardId":10)"), std::string::npos);
  app.Step(2);
  ASSERT_NE(Slot(deck, 0), nullptr);
  EXPECT_TRUE(Slot(deck, 0)->activeStateGO->ActiveSelf()) << "rebuilt from the reply";

  auto* tip = scene.FindFirst<TutorialMessagePopup>();
  ASSERT_NE(tip, nullptr) << "the first unlock offers notifications";
  EXPECT_EQ(tip->titleLabel->Text, "Notifications");
  // Answers the request that the tip's button sends; the list names the tip as seen.
  http.Script({200, R"({"data":["tutorial_tip_push_notifications"]})"});
  tip->OnButtonClick();
  ASSERT_TRUE(Run([&] { return prompts == 1; }));
  EXPECT_NE(http.Requests().back().Body.find("tutorial_tip_push_notifications"), std::string::npos);
  ASSERT_TRUE(Run([&] { return scene.FindFirst<TutorialMessagePopup>() == nullptr; }));
}

TEST_F(ChestsTest, AReadyChestOpensWithItsLootAndTheServersBalances) {
  auto& deck = OpenDeck(Rewards({BattleChest(13, "ready")}));
  // The claim's reply has three parts: the deck's new state, the loot to reveal and the balances
  // after it. The battle slot comes back empty under another id.
  http.Script(
      {200,
       R"({"data":{"CurrentRewards":)" + Rewards({BattleChest(14, "empty")}) +
           R"(,"Loot":[{"Type":"Resource","Amount":40,"Resource":{"Id":1,"definitionId":"gold","Quantity":1040}}],)"
           R"("Resources":{"gold":{"Id":1,"definitionId":"gold","Quantity":1040},"gem":{"Id":2,"definitionId":"gem","Quantity":50}}}})"});
  app.Tap(Slot(deck, 0)->GetNode());
  ASSERT_TRUE(Run([&] { return scene.FindFirst<RewardsPopup>() != nullptr; }));
  EXPECT_EQ(http.Requests()[1].Target, "/players/rewards/timed/claim");
  // A chest that is ready is claimed without the force field in the body.
  EXPECT_EQ(http.Requests()[1].Body.find("force"), std::string::npos);
  auto* opened = scene.FindFirst<RewardsPopup>();
  EXPECT_TRUE(opened->remainingCardCounter->GetNode().ActiveInHierarchy())
      << "the opened chest shows how many cards are still to come";
  // Tap through the reveal to its end.
  ASSERT_TRUE(Run([&] {
    // The popup is looked up in each round because a tap may close it, and the pointer from the
    // round before would then be stale.
    if (auto* reveal = scene.FindFirst<RewardsPopup>()) reveal->TapAnimationsInChildren();
    return scene.FindFirst<RewardsPopup>() == nullptr;
  }));
  // The balance is taken from the reply as it stands. Adding the revealed 40 on top of it would
  // give 1080.
  EXPECT_EQ(player->Gold(), 1040);
  ASSERT_TRUE(Run([&] { return Slot(deck, 0) == nullptr; })) << "the claimed chest's slot is empty";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
