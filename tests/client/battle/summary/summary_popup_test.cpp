/*
 * Drives the after-battle summary screen and checks what it shows, what it changes on the player
 * and when it counts as complete. The fixture holds a player with known trophies and gold, and
 * installs hooks through which the popup reaches that player, the recently-won flag and the time
 * left on it. Each test opens a popup, hands it an outcome through InitPVE or InitPVP, then reads
 * its widgets, stepping frames where something has to play out. The hooks are shared by all tests,
 * so they are set before each one and emptied after it.
 */
#include <gtest/gtest.h>

#include "client/battle/battle_components.h"

#include "battle_scene.h"
#include "client/battle/effects/death_effect.h"
#include "client/battle/summary/pvp_reward_progress_widget.h"
#include "client/battle/summary/ranking_result_widget.h"
#include "client/battle/summary/summary_popup.h"
#include "client/framework/ui/ui_popup.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/quest_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {
namespace {

// Faction ids. InitPVP is told the player's own side in its second argument; InitPVE is not, and
// there an attacker's victory is the player's.
constexpr int kAttacker = 1, kDefender = 2;

struct SummaryTest : BattleWidgetFixture {
  // The starting amounts are the base of every expected total: 100 trophies become 130 after a
  // gain of 30, and 500 gold becomes 540 after a victory bonus of 40.
  std::shared_ptr<Common::Player> player = FromJsonText<std::shared_ptr<Common::Player>>(
      R"({"Name": "Rowan", "Trophies": 100,
          "Resources": {"gold": {"Id": 1, "definitionId": "gold", "Quantity": 500}}})");
  // Every call to the hook appends here, so comparing with a one-element list checks both the
  // value and that it was reported exactly once.
  std::vector<bool> recentlyWon;
  std::vector<std::string> reveals;

  void SetUp() override {
    BattleWidgetFixture::SetUp();
    RegisterBattleComponents();  // the emote tray
    // The player's tuning: its resources and the prize chest's requirement.
    Common::Tuning::SetCurrentTuning(Common::Tuning::Parse(Orrindel::Testing::ReadFixture("player_tuning.json")));
    // The lambda reads the member when it is called, so the popup works on the same player object
    // that the assertions look at.
    SummaryHooks::CurrentPlayer = [this] { return player; };
    SummaryHooks::SetRecentlyWon = [this](bool won) { recentlyWon.push_back(won); };
    SummaryHooks::RecentlyWonTimeLeft = [] { return 300.0; };
  }
  void TearDown() override {
    // The hooks hold lambdas that capture this fixture, and one test's reveal hook captures its
    // local variables. Left in place, they would point at dead objects when the next test runs.
    SummaryHooks::CurrentPlayer = {};
    SummaryHooks::SetRecentlyWon = {};
    SummaryHooks::RecentlyWonTimeLeft = {};
    SummaryHooks::OpenRewardsPopup = {};
    BattleWidgetFixture::TearDown();
  }

  // Each call spawns another popup under the same canvas and closes none, so with two open a test
  // has to search from the popup's own node, not from the canvas.
  SummaryPopup& Open() { return SceneObjectUtils::SpawnPrefab<SummaryPopup>(SummaryPopup::TemplateName, canvas); }
  // Takes the first resource whatever its id. That is the gold only because the player is given a
  // single resource; a second one in the JSON would make this depend on the map's order.
  int Gold() const { return player->Resources()->begin()->second->Quantity; }
  // Screen pixels of page left empty below the row: the page ends a little under its last row.
  double RoomBelow(SummaryPopup& summary, const Platform::Node& row) {
    // Rectangles are only current after a layout pass, so it runs before either one is read.
    canvas->Find<Platform::Canvas>()->Layout();
    Platform::Rect page = summary.GetNode().FindChild("Panel/Page")->Find<Platform::UiRect>()->ScreenRect();
    // Y grows upward and marks a rectangle's lower edge, so this is the row's bottom minus the
    // page's bottom. A row at 250 on a page at 230 leaves 20.
    return row.Find<Platform::UiRect>()->ScreenRect().Y - page.Y;
  }
  static std::string Text(const Platform::Node& root, const char* path) {
    return root.FindChild(path)->Find<Platform::Label>()->Text;
  }
  // The amount to grant stands in Amount; the attached resource only names the gold and keeps a
  // quantity of 0.
  static std::shared_ptr<Common::LootResult> GoldLoot(int amount) {
    auto loot = std::make_shared<Common::LootResult>();
    loot->Type = Common::LootType::Resource;
    loot->Amount = amount;
    loot->Resource = std::make_shared<Common::PlayerResource>(1, "gold", 0);
    return loot;
  }
  static SummaryQuestReward Quest(std::vector<std::shared_ptr<Common::LootResult>> loot) {
    auto quest = std::make_shared<Common::QuestDefinition>();
    // The markup in the name lets a test check that it does not reach the reveal's title as
    // written.
    quest->Name = "Clear the <botname>Goblin</botname> Camp";
    return {quest, std::move(loot), std::nullopt};
  }
};

TEST_F(SummaryTest, AWonEncounterCountsTheTrophiesUpAndOffersTheWayBackAtOnce) {
  AddBackdrop(app, {0, 0});
  auto& summary = Open();
  bool closed = false;
  // The three numbers are the trophies before, the trophies after and the change.
  summary.InitPVE({.WinningFaction = kAttacker, .Ranking = SummaryRankChange{100, 130, 30}}).Then([&] {
    closed = true;
  });
  EXPECT_EQ(recentlyWon, std::vector<bool>{true});
  // The player already has the new total before any frame has run; only the label counts up to it.
  EXPECT_EQ(player->Trophies(), 130);
  auto* rank = summary.GetNode().FindDown<RankingResultWidget>();
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->deltaLabel->Text, "30");
  EXPECT_EQ(rank->deltaLabel->Colour, rank->victoryColor);
  EXPECT_TRUE(summary.IsComplete()) << "an encounter's flow ends with its quest rewards, here none";
  EXPECT_TRUE(summary.GetNode().FindChild("Panel")->ActiveSelf()) << "the trophies stand on the panel";
  ASSERT_NE(summary.EmoteTray(), nullptr) << "the screen has its emote tray";
  // 60 frames are one second of the two, so the label stands at 100 + 30 / 2 = 115.
  app.Step(60);
  EXPECT_EQ(rank->totalLabel->Text, "115") << "halfway through the two-second count";
  // 122 frames in all, two more than the count's 120, so that rounding in the frame times cannot
  // leave it one short.
  app.Step(62);
  EXPECT_EQ(rank->totalLabel->Text, "130");
  EXPECT_TRUE(summary.GetNode().FindChild("Victory")->ActiveSelf());
  double room = RoomBelow(summary, rank->GetNode());
  EXPECT_TRUE(room >= 8 && room <= 40) << "the page runs on " << room << " px below the trophy count";
  // The way back stands just below the panel, clear of it, on every shape of screen.
  canvas->Find<Platform::Canvas>()->Layout();
  Platform::Rect panel = summary.GetNode().FindChild("Panel")->Find<Platform::UiRect>()->ScreenRect();
  Platform::Rect back = summary.GetNode().FindChild("Continue")->Find<Platform::UiRect>()->ScreenRect();
  // The panel's lower edge minus the button's upper edge; a negative gap would mean that they
  // overlap.
  double gap = panel.Y - back.Top();  // screen pixels
  EXPECT_TRUE(gap >= 8 && gap <= 40) << "CONTINUE " << gap << " px below the panel";
  EXPECT_GE(back.Y, 8) << "CONTINUE on the screen's lower edge";
  app.SaveScreenshot("summary_victory");
  // The continuation passed to Then runs within the tap, with no further frame needed.
  app.Tap("CONTINUE");
  EXPECT_TRUE(closed);
}

TEST_F(SummaryTest, ALostEncounterShowsDefeatAndARedArrowDown) {
  AddBackdrop(app, {0, 0});
  camera->GetNode().AddComponent<DeathEffect>();
  auto& summary = Open();
  summary.InitPVE({.WinningFaction = kDefender, .Ranking = SummaryRankChange{100, 88, -12}});
  EXPECT_EQ(recentlyWon, std::vector<bool>{false});
  auto* rank = summary.GetNode().FindDown<RankingResultWidget>();
  // The label shows the size of the change without its sign. The colour and the arrow's direction
  // tell a loss from a gain.
  EXPECT_EQ(rank->deltaLabel->Text, "12");
  EXPECT_EQ(rank->arrowIcon->Colour, rank->defeatColor);
  // A half turn about X makes the arrow point down.
  EXPECT_EQ(rank->arrowIcon->GetNode().LocalEuler().X, 180);
  // Past the 120 frames of the count, so the label has reached its final 88.
  app.Step(130);
  EXPECT_TRUE(summary.GetNode().FindChild("Defeat")->ActiveSelf());
  EXPECT_FALSE(summary.GetNode().FindChild("Victory")->ActiveSelf());
  EXPECT_EQ(rank->totalLabel->Text, "88");
  app.SaveScreenshot("summary_defeat");
}

// On a screen wider than the battle's band, the emote button stands in the band, beside the battle rather than
// over the post that frames it.
TEST_F(SummaryTest, OnAScreenWiderThanTheBattleTheEmoteButtonStaysInTheBattlesBand) {
  AddBackdrop(app, {0, 0});
  // The battle covers the middle 80% of the width. On a screen 1280 px wide the band starts at 128
  // px, so the anchor's left edge must lie between 127.5 and 188.
  camera->Viewport = {0.1, 0, 0.8, 1};
  auto& summary = Open();
  summary.InitPVE({.WinningFaction = kAttacker, .Ranking = SummaryRankChange{100, 130, 30}});
  app.Step(2);
  Platform::Rect anchor = summary.emoteAnchor->Find<Platform::UiRect>()->ScreenRect();
  EXPECT_GE(anchor.X, 0.1 * 1280 - 0.5) << "the emote button reaches over the left post";
  EXPECT_LE(anchor.X, 0.1 * 1280 + 60) << "the emote button left the band's corner";
  EXPECT_GE(anchor.Y, 0);
}

TEST_F(SummaryTest, NoTrophyChangeCompletesOnTheFirstFrameAndNoRankingShowsTheWayBackAtOnce) {
  auto& even = Open();
  // A ranking with a change of 0 still gets its widget, unlike the outcome without any ranking
  // further down.
  even.InitPVP({.WinningFaction = kAttacker, .Ranking = SummaryRankChange{100, 100, 0}}, kAttacker);
  ASSERT_TRUE(app.WaitUntil([&] { return even.GetNode().FindDown<RankingResultWidget>() != nullptr; }, 120));
  // Completion comes from the widget's first update, not from its creation, so one more frame is
  // needed.
  EXPECT_FALSE(even.IsComplete());
  app.Step();
  EXPECT_TRUE(even.IsComplete()) << "the count of no change ends on its first frame";
  even.Close();
  auto& none = Open();
  none.InitPVE({.WinningFaction = kAttacker});
  EXPECT_TRUE(none.IsComplete());
  EXPECT_EQ(none.GetNode().FindDown<RankingResultWidget>(), nullptr);
  EXPECT_FALSE(none.GetNode().FindChild("Panel")->ActiveSelf()) << "nothing to show: no empty panel";
  // The first popup wrote back the same 100 and the second had no ranking to apply.
  EXPECT_EQ(player->Trophies(), 100);
}

TEST_F(SummaryTest, AnArenaWinAddsItsGoldAndShowsTheRewardsAfterThePresentation) {
  auto& summary = Open();
  // The player fights as the defender here, so a win for kDefender must be reported as true.
  // Comparing with the attacker's side, as an encounter does, would give false.
  summary.InitPVP({.WinningFaction = kDefender,
                   .Ranking = SummaryRankChange{100, 112, 12},
                   .PrizeBefore = SummaryPrize{2, 0.4f, false},
                   .PrizeAfter = SummaryPrize{3, 0.6f, false},
                   .VictoryGold = 40,
                   .BattleReward = SummaryBattleReward{"chest_rare_closed", "Rare Chest"}},
                  kDefender);
  EXPECT_EQ(recentlyWon, std::vector<bool>{true}) << "the player's own side won";
  // 500 + 40, credited inside InitPVP before the presentation has played.
  EXPECT_EQ(Gold(), 540);
  EXPECT_EQ(summary.GetNode().FindDown<RankingResultWidget>(), nullptr) << "waits for the presentation";
  ASSERT_TRUE(app.WaitUntil([&] { return summary.GetNode().FindDown<RankingResultWidget>() != nullptr; }, 120));
  EXPECT_EQ(summary.GetNode().FindDown<PVPRewardProgressWidget>(), nullptr) << "a prize not granted shows none";
  EXPECT_TRUE(summary.battleRewardGO->ActiveSelf());
  EXPECT_EQ(summary.battleRewardLabel->Text, "Rare Chest");
  EXPECT_EQ(summary.victoryGoldLabel->Text, "40 GOLD");
  // The rewards stand on the page with room around them, never on its edge.
  canvas->Find<Platform::Canvas>()->Layout();
  Platform::Rect page = summary.GetNode().FindChild("Panel/Page")->Find<Platform::UiRect>()->ScreenRect();
  // Both rewards must keep 6 px from all four edges of the page, so a longer label or a larger
  // icon that reaches the border fails here.
  for (const Platform::Node* shown : {summary.battleRewardGO.Get(), summary.victoryGoldGO.Get()}) {
    Platform::Rect reward = shown->Find<Platform::UiRect>()->ScreenRect();
    constexpr double kMargin = 6;  // screen pixels
    EXPECT_TRUE(reward.X >= page.X + kMargin && reward.Right() <= page.Right() - kMargin &&
                reward.Y >= page.Y + kMargin && reward.Top() <= page.Top() - kMargin)
        << shown->Name() << " at " << reward.X << "," << reward.Y << " " << reward.Width << "x" << reward.Height
        << " on a page at " << page.X << "," << page.Y << " " << page.Width << "x" << page.Height;
  }
  ASSERT_TRUE(app.WaitUntil([&] { return summary.IsComplete(); }, 180));
  app.SaveScreenshot("summary_arena_rewards");

  auto& quiet = Open();
  // The attacker wins against a defending player: a loss, with neither gold nor chest in the
  // outcome.
  quiet.InitPVP({.WinningFaction = kAttacker, .Ranking = SummaryRankChange{100, 90, -10}}, kDefender);
  // The first popup had its rewards up by the time its ranking appeared. Waiting for the same
  // moment here makes sure the hidden lines were really left out and are not just still to come.
  ASSERT_TRUE(app.WaitUntil([&] { return quiet.GetNode().FindDown<RankingResultWidget>() != nullptr; }, 120));
  EXPECT_FALSE(quiet.victoryGoldGO->ActiveSelf()) << "no gold, no gold line";
  EXPECT_FALSE(quiet.battleRewardGO->ActiveSelf());
}

TEST_F(SummaryTest, TheArenaPrizeFillsAfterTheTrophyCountAndTicksOncePerWin) {
  AddBackdrop(app, {0, 0});
  auto& summary = Open();
  // The meter goes from two wins of three to three of three, and the last flag marks the prize as
  // granted, which is what makes its widget appear.
  summary.InitPVP({.WinningFaction = kAttacker,
                   .Ranking = SummaryRankChange{100, 112, 12},
                   .PrizeBefore = SummaryPrize{2, 2 / 3.0f, false},
                   .PrizeAfter = SummaryPrize{3, 1, true}},
                  kAttacker);
  ASSERT_TRUE(app.WaitUntil([&] { return summary.GetNode().FindDown<PVPRewardProgressWidget>() != nullptr; }, 120));
  auto& prize = *summary.GetNode().FindDown<PVPRewardProgressWidget>();
  // Swaps in the clip name that the count of playing effects looks for below, before the meter
  // starts and can play anything.
  prize.onPulsingAudioClip = "long";
  // The counter shows the wins added, 3 - 2, not the total.
  EXPECT_EQ(prize.counterLabel->Text, "+1");
  EXPECT_FALSE(prize.AnimationStarted());
  // The trophy count takes 120 frames and the limit is 150, so the prize has half a second to
  // follow it.
  ASSERT_TRUE(app.WaitUntil([&] { return prize.AnimationStarted(); }, 150)) << "after the trophy count";
  EXPECT_FALSE(summary.IsComplete());
  ASSERT_TRUE(app.WaitUntil([&] { return summary.IsComplete(); }, 120));
  EXPECT_NEAR(prize.meterFill->FillAmount, 1, 1e-6);
  EXPECT_EQ(prize.progressLabel->Text, "3/3");
  double room = RoomBelow(summary, prize.GetNode());
  EXPECT_TRUE(room >= 8 && room <= 40) << "the page runs on " << room << " px below the prize's progress";
  // A few more frames give a repeated tick the chance to show up in the count.
  app.Step(10);
  EXPECT_EQ(PlayingEffects("long"), 1) << "one tick, when the count passed 3";
  app.SaveScreenshot("summary_arena");
}

TEST_F(SummaryTest, AQuestWithLootOpensTheRevealAndWithoutLootStillAppliesItsResources) {
  std::vector<std::string> titles;
  SummaryHooks::OpenRewardsPopup = [&](const std::string& title, auto, const auto& loot,
                                       const std::function<void()>& done) {
    titles.push_back(title + " x" + std::to_string(loot.size()));
    done();
  };
  auto& summary = Open();
  SummaryQuestReward reward = Quest({GoldLoot(25)});
  reward.Resources = Common::Player::ResourceMap{};
  // 999 is neither the starting 500 nor 525, the sum with the loot, so it can only come from these
  // resources.
  reward.Resources->Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", 999));
  summary.InitPVE({.WinningFaction = kAttacker, .QuestReward = reward});
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_NE(titles[0].find("Goblin"), std::string::npos);
  EXPECT_EQ(titles[0].find("<botname>"), std::string::npos) << "the bot markup became the bot tags";
  EXPECT_EQ(Gold(), 999) << "the reply's resources are applied after the reveal";
  EXPECT_TRUE(summary.IsComplete());

  // With the hook empty, the second quest has to apply its resources without any reveal.
  SummaryHooks::OpenRewardsPopup = {};
  SummaryQuestReward bare = Quest({});
  bare.Resources = Common::Player::ResourceMap{};
  bare.Resources->Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", 1200));
  Open().InitPVE({.WinningFaction = kAttacker, .QuestReward = bare});
  EXPECT_EQ(Gold(), 1200);
}

TEST_F(SummaryTest, ClosingEarlyStillGrantsTheQuestLootOnceAndAJoinCloseStartsNoReturn) {
  auto& summary = Open();
  int returns = 0;
  // The loot of 25 would normally wait for the presentation; 500 + 25 = 525 after Close shows that
  // closing settles it.
  summary.InitPVP({.WinningFaction = kAttacker, .QuestReward = Quest({GoldLoot(25)})}, kAttacker).Then([&] {
    ++returns;
  });
  summary.Close();  // the back key, during the presentation
  // A second close must neither grant the loot again nor run the continuation again.
  summary.Close();
  EXPECT_EQ(Gold(), 525) << "granted once, without the reveal";
  EXPECT_EQ(returns, 1);
  // Two and a half seconds, in which a step of the presentation that survived the close would
  // grant the loot a second time.
  app.Step(150);
  EXPECT_EQ(Gold(), 525);

  auto& other = Open();
  other.InitPVE({.WinningFaction = kAttacker}).Then([&] { ++returns; });
  // This close comes from the event and not from the player, so the popup goes away without
  // running its continuation and the counter stays at 1.
  Common::GlobalEventManager::Instance().SendEvent(UIPopup::JoinDungeonEvent, nullptr);
  EXPECT_TRUE(other.IsDestroyed()) << "entering a place closes the overlay";
  EXPECT_EQ(returns, 1) << "and starts no second join";
}

}  // namespace
}  // namespace Orrindel::Client::Testing
