// A returning player's chests in the town's chest deck, by taps: the free chest opened (also with its reveal
// left at the first card), a won battle chest unlocked and then hurried open for gems, and the filled prize
// chest claimed. After each, the client's player and the server's record agree.
#include <gtest/gtest.h>

#include <SDL.h>

#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/chests/rewards_ui.h"
#include "client/collection/chests/timed_reward_entry.h"
#include "client/collection/chests/timed_rewards_popup.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/framework/previews/ui_character_preview.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/game_controller.h"
#include "common/player/player.h"
#include "returning_player_fixture.h"
#include "server/world/chest_slots.h"
#include "server/world/player_record.h"

namespace Orrindel::Client::Testing {
namespace {

class ChestDeckTest : public ReturningPlayerFixture {
 protected:
  void Shape(Server::PlayerRecord& record, Json& state) override {
    record.AdjustResource("gem", 500);
    Server::ServerContext& context = server->Context();
    Server::ChestSlots slots(state, *context.Game, context.Clock.UtcNow(), context.Random);
    slots.Current();  // the free chest is ready and the prize chest starts filling
    slots.GrantBattleChest();
    for (int win = 0; win < 30; ++win) slots.CountPrizeWin();
  }

  static Platform::Node* Deck(std::string_view path) {
    auto* deck = Open<RewardsUI>();
    Platform::Node* node = deck ? deck->GetNode().FindChild(path) : nullptr;
    return node && node->ActiveInHierarchy() ? node : nullptr;
  }
  static TimedRewardEntry* BattleSlot() {
    auto* deck = Open<RewardsUI>();
    auto slots = deck ? deck->GetNode().FindAllDown<TimedRewardEntry>() : std::vector<TimedRewardEntry*>{};
    return slots.empty() ? nullptr : slots.front();
  }
  static int Gems() { return GameController::GetPlayer()->Gems(); }
  static int CountGranted(const Json& slots) {
    int granted = 0;
    for (const Json& chest : slots.AsArray()) granted += chest.Find("GrantedAt") && !chest["GrantedAt"].IsNull();
    return granted;
  }
  bool Agrees() { return Disagreement().empty(); }
};

TEST_F(ChestDeckTest, TheFreeChestABattleChestAndThePrizeChestAreOpenedFromTheDeck) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(Until([] { return Deck("Free") != nullptr && BattleSlot() != nullptr; })) << "the deck shows no chests";
  app->Step(40);
  Shot("town_chest_deck");

  // The chests popup, which the game keeps for screens that want the chests apart from the deck: the quest
  // giver stands beside the same chests.
  auto& popup = UIManager::Instance()->SpawnPopup<TimedRewardsPopup>("ui/chests/timed_rewards_popup", true);
  auto shown = Platform::HandleOf(&popup);
  ASSERT_TRUE(Until([&] {
    return shown && shown->battleRewardsContainer->FindAllDown<TimedRewardEntry>(true).size() ==
                        size_t(Server::ChestSlots::BattleSlotCount);
  })) << "the chests popup shows no battle chests";
  auto* giver = popup.npcPreview->Find<UICharacterPreview>();
  ASSERT_NE(giver, nullptr) << "the chests popup shows no quest giver";
  EXPECT_NE(giver->CharacterView(), nullptr) << "the quest giver's stage is empty";
  app->Step(30);
  Shot("town_chests_popup");
  popup.Close();
  ASSERT_TRUE(Until([&] { return !shown; })) << "the chests popup did not close";

  // The free chest, ready from the start.
  Json before = Record();
  ASSERT_TRUE(TapReachable(*Deck("Free")));
  ASSERT_TRUE(RevealLoot("town_chest_free_loot")) << "the free chest revealed nothing";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_NE(Record()["ChestSlots"]["Free"].Dump(), before["ChestSlots"]["Free"].Dump()) << "the free chest refills";

  // The battle chest: its unlock starts from the preview, then gems open it at once.
  TimedRewardEntry* slot = BattleSlot();
  ASSERT_TRUE(TapReachable(slot->GetNode()));
  ASSERT_TRUE(Until([] { return Open<ChestPreviewPopup>() != nullptr; })) << "a locked chest shows its preview";
  app->Step(30);
  Shot("town_chest_preview_unlock");
  ASSERT_TRUE(TapReachable(*Open<ChestPreviewPopup>()->GetNode().FindChild("Panel/Confirm")));
  ASSERT_TRUE(Until([&] {
    Json record = Record();  // held: the loop reads into it
    for (const Json& chest : record["ChestSlots"]["Battle"].AsArray())
      if (chest.Find("ClaimAt") && chest["ClaimAt"].IsString() && !chest["ClaimAt"].AsString().empty()) return true;
    return false;
  })) << "the unlock was not started";
  ASSERT_TRUE(Until([] { return Open<ChestPreviewPopup>() == nullptr && BattleSlot() != nullptr; }));
  app->Step(30);
  Shot("town_chest_unlocking");
  int gems = Gems();
  ASSERT_TRUE(TapReachable(BattleSlot()->GetNode()));
  ASSERT_TRUE(Until([] { return Open<ChestPreviewPopup>() != nullptr; })) << "an unlocking chest offers to hurry";
  app->Step(30);
  Shot("town_chest_preview_hurry");
  ASSERT_TRUE(TapReachable(*Open<ChestPreviewPopup>()->GetNode().FindChild("Panel/Confirm")));
  ASSERT_TRUE(RevealLoot("town_chest_battle_loot"));
  ASSERT_TRUE(Until([&] { return CountGranted(Record()["ChestSlots"]["Battle"]) == 0; })) << "the chest stayed";
  EXPECT_LT(Gems(), gems) << "hurrying costs gems";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();

  // The prize chest, filled by won rounds.
  ASSERT_TRUE(Until([] { return Deck("Prize") != nullptr; }));
  ASSERT_TRUE(TapReachable(*Deck("Prize")));
  ASSERT_TRUE(RevealLoot("town_chest_prize_loot")) << "the prize chest revealed nothing";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  app->Step(30);
  Shot("town_chest_deck_after");
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

// The player leaves the free chest's reveal at its first card with the back key: what was not shown yet is
// still the player's, and the chest still refills.
TEST_F(ChestDeckTest, TheFreeChestsRevealLeftAtItsFirstCardStillGrantsEverythingItHeld) {
  ASSERT_TRUE(ReachTown());
  ASSERT_TRUE(Until([] { return Deck("Free") != nullptr; })) << "the deck shows no free chest";
  Json before = Record();
  ASSERT_TRUE(TapReachable(*Deck("Free")));
  ASSERT_TRUE(Until([] { return Open<RewardsPopup>() != nullptr; })) << "the free chest revealed nothing";
  app->Step(20);
  ASSERT_GT(Open<RewardsPopup>()->RemainingCards(), 1) << "a reveal of one card cannot be left early";
  app->PressKey(SDLK_ESCAPE);
  ASSERT_TRUE(Until([] { return Open<RewardsPopup>() == nullptr; }, 120)) << "the back key did not close the reveal";
  ASSERT_TRUE(Until([&] { return Agrees(); })) << Disagreement();
  EXPECT_NE(Record()["ChestSlots"]["Free"].Dump(), before["ChestSlots"]["Free"].Dump()) << "the free chest refills";
  app->Step(30);
  Shot("town_chest_free_left_early");
  EXPECT_TRUE(alertsSeen.empty()) << ::testing::PrintToString(alertsSeen);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
