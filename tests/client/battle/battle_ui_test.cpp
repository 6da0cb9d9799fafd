// The battle HUD: skill buttons with their cooldown, lock and glow, the two sides' names, round counters, the
// pre-battle tap blocker, and the emote tray.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "client/battle/battle_ui.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/emote_tray.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/emote_definition.h"
#include "common/data/skill_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::CharacterFaction;
// The helpers that add characters take a faction as an int, while the controller and the room's
// wave and respawn calls take the enum, so both forms are used below.
constexpr int kAttacker = static_cast<int>(CharacterFaction::Attacker);
constexpr int kDefender = static_cast<int>(CharacterFaction::Defender);

// Each test sets what it needs on the player, calls Enter to build the room and its HUD, then
// drives the room through its own calls and reads the widgets. The controller is kept here so that
// the HUD lasts for the whole test.
class BattleUITest : public BattleFixture {
 protected:
  // The room has to exist before the controller that shows it, and one step runs before the HUD is
  // read. The local side is the attackers' in every test here. The reference is good for as long
  // as this controller is; entering a second time needs the first one taken down beforehand.
  BattleUI& Enter(const std::string& id) {
    MakeDungeon(id);
    controller = std::make_unique<DungeonController>(dungeon, CharacterFaction::Attacker);
    Step();
    return *controller->HUD();
  }
  std::unique_ptr<DungeonController> controller;
};

TEST(BattleUICooldown, TheFillIsTheShareOfTheCooldownLeftWithinZeroAndOne) {
  struct Case {
    double remaining, duration;
    // Time left beyond the duration gives a full 1 (12 of 10) and time below zero gives 0. A
    // duration of zero gives 0 even with 3 left, so the division never shows up as infinity or NaN
    // in the fill.
    float fill;
  } cases[] = {{5, 10, 0.5f}, {0, 0, 0}, {3, 0, 0}, {12, 10, 1}, {-1, 10, 0}, {10, 10, 1}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(BattleUI::CooldownFill(c.remaining, c.duration), c.fill) << c.remaining << " of " << c.duration;
}

TEST_F(BattleUITest, AnEncounterShowsTheOwnSideAndTheSkillsOfTheCharacter) {
  player->SetLevel(7);
  BattleUI& hud = Enter("golem_lair");
  // A monster stands in for the hero: its active skills are its definition's.
  auto golem = AddMonster("golem", kAttacker, {10, 2});
  auto ai = std::make_shared<FakeAI>(golem);
  player->SetName("<b>Ann</b>");
  hud.SetPlayer(ai);
  EXPECT_EQ(hud.player1Name->ShownText(), "<b>Ann</b>") << "names show literally";
  EXPECT_EQ(hud.player1Level->Text, "7");
  EXPECT_EQ(ai->allowSkills, std::optional<bool>(false)) << "auto-play is off by default";
  EXPECT_TRUE(hud.combatControls->ActiveSelf());
  auto active = golem->EquippedActiveSkills();
  // The buttons run opposite to the equipped order: with skills A, B, C the first container gets C
  // and the last one A.
  std::reverse(active.begin(), active.end());
  // Skills beyond the number of containers get no button. This is an ASSERT because the loop
  // indexes both the skills and the containers by the button's index.
  ASSERT_EQ(hud.SkillButtons().size(), std::min<size_t>(active.size(), hud.skillContainers.size()));
  for (size_t i = 0; i < hud.SkillButtons().size(); ++i) {
    EXPECT_EQ(hud.SkillButtons()[i]->Skill(), active[i]);
    EXPECT_TRUE(hud.SkillButtons()[i]->GetNode().IsDescendantOf(hud.skillContainers[i].Get()));
    EXPECT_NE(hud.SkillButtons()[i]->icon->Picture, nullptr) << "the button shows " << active[i]->IconBattle;
  }
  ASSERT_NE(hud.GetEmoteTray(), nullptr);
  EXPECT_FALSE(hud.infoButton->ActiveSelf()) << "the battle menu is for development builds";
}

TEST_F(BattleUITest, ASkillButtonGlowsOnceThreeSecondsAfterItBecameUsable) {
  BattleUI& hud = Enter("meadow_path");
  hud.combatControls->SetActive(true);
  // The button is spawned straight into a container with no player set on the HUD, so its state
  // changes through the SetInteractable calls alone.
  auto& button = SceneObjectUtils::SpawnPrefabAs<SkillButton>(*hud.skillButtonPrefab, hud.skillContainers[0].Get());
  button.SetInteractable(true);
  // Repeating the same value must not count as becoming usable again: the tutorial call is
  // expected once after both lines. Going through false, as further down, is what makes it fire a
  // second time.
  button.SetInteractable(true);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "tutorial tutorial_skill_ready"), 1);
  // The glow has to start between step 170 and step 185 after the button became usable; at sixty
  // steps a second, three seconds is step 180.
  Step(170);
  EXPECT_FALSE(button.glow->ActiveSelf());
  Step(15);
  EXPECT_TRUE(button.glow->ActiveSelf());
  button.SetInteractable(false);
  EXPECT_FALSE(button.glow->ActiveSelf());
  EXPECT_FALSE(button.button->Interactable());
  button.SetInteractable(true);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "tutorial tutorial_skill_ready"), 2);
  Step(60);
  // Disabling 60 steps into the wait has to drop the pending glow. The 200 steps that follow run
  // well past the moment it would have shown.
  button.SetInteractable(false);
  Step(200);
  EXPECT_FALSE(button.glow->ActiveSelf()) << "a cancelled glow never shows";
}

TEST_F(BattleUITest, ArenaTapsStayBlockedUntilTheEmptyPreBattleMessage) {
  BattleUI& hud = Enter("arena_0");
  EXPECT_TRUE(hud.pvpContainerGO->ActiveSelf());
  EXPECT_TRUE(hud.tapBlocker->BlocksInput);
  // A message starts the countdown but leaves the taps blocked; the empty optional sent later is
  // what lifts the blocker. PlayedCountdown turns true within the call, a step earlier than the
  // animator's state.
  dungeon->PreBattleAction(std::string("Get ready"));
  EXPECT_TRUE(hud.PlayedCountdown());
  EXPECT_TRUE(hud.countdownAnimator->IsInState("hidden")) << "the trigger moves it on the next step";
  Step();
  EXPECT_TRUE(hud.countdownAnimator->IsInState("count"));
  dungeon->PreBattleAction(std::string("Still"));
  dungeon->PreBattleAction(std::nullopt);
  EXPECT_FALSE(hud.tapBlocker->BlocksInput);
  Step(60 * 5);
  EXPECT_TRUE(hud.countdownAnimator->IsInState("done")) << "a second message does not replay the countdown";
}

TEST_F(BattleUITest, ClearedWavesLightTheWinnersCountersAndTheLocalSideCountsRoundVictories) {
  // Besides counting, this variable's address is the listener's identity: adding and removing both
  // pass it as the owner.
  int roundVictories = 0;
  Common::GlobalEventManager::Instance().AddListener(
      BattleUI::RoundVictoryEvent,
      Common::EventManager::HandleEventDelegate::Of(
          &roundVictories, [&](std::string_view, Object*, const std::any&) { ++roundVictories; }));
  BattleUI& hud = Enter("arena_0");
  AddHero(dungeon->ActorId, kAttacker, {4, 2});
  // Attackers win once and defenders four times, hence 1 and 4 below. Every call names wave 1, so
  // the counters follow the number of calls and not the wave's number. The victory event is
  // expected once, for the attackers' win, as the controller was made for that side.
  for (auto winner : {CharacterFaction::Defender, CharacterFaction::Attacker, CharacterFaction::Defender,
                      CharacterFaction::Defender, CharacterFaction::Defender})
    dungeon->ClearWave(1, winner);
  EXPECT_EQ(hud.Player1WinCount(), 1);
  EXPECT_EQ(hud.Player2WinCount(), 4) << "wins beyond the markers still count";
  EXPECT_TRUE(hud.player1RoundCounters[0]->ActiveSelf());
  EXPECT_FALSE(hud.player1RoundCounters[1]->ActiveSelf());
  for (auto& counter : hud.player2RoundCounters) EXPECT_TRUE(counter->ActiveSelf());
  EXPECT_EQ(roundVictories, 1);
  // The manager outlives the test and the lambda refers to a local, so the listener has to go
  // before returning. The function given here is empty; the owner's address is what picks the
  // entry.
  Common::GlobalEventManager::Instance().RemoveListener(
      BattleUI::RoundVictoryEvent, Common::EventManager::HandleEventDelegate::Of(&roundVictories, {}));
}

TEST_F(BattleUITest, AnEncounterAnnouncesEachWaveAsItStartsAndWhenItIsClearedButAnArenaDoesNot) {
  BattleUI& hud = Enter("golem_lair");
  // Folds visibility and text into one string, so a leftover label on an inactive banner reads as
  // hidden.
  auto banner = [&] { return hud.waveBanner->ActiveSelf() ? hud.waveBannerLabel->Text : std::string("hidden"); };
  EXPECT_EQ(banner(), "hidden");
  dungeon->StartWave(1);
  EXPECT_EQ(banner(), "WAVE 1");
  EXPECT_TRUE(app.WaitUntil([&] { return banner() == "hidden"; }, 200)) << "the banner goes after a while";
  dungeon->ClearWave(1, CharacterFaction::Attacker);
  EXPECT_EQ(banner(), "WAVE CLEARED!");
  Step(60);
  dungeon->StartWave(2);
  EXPECT_EQ(banner(), "WAVE 2") << "a new wave replaces the cleared one";
  // By now 160 steps have passed since the cleared text but 100 since this one, so a hide still
  // timed from the earlier text would strike first.
  Step(100);
  EXPECT_EQ(banner(), "WAVE 2") << "the earlier text's time does not hide the newer one";

  // The first HUD goes away here, before Enter builds a new room and controller. The variable hud
  // and the banner lambda still refer to the old one and must not be used from here on.
  controller->Destroy();
  controller.reset();
  Step();
  BattleUI& arena = Enter("arena_0");
  dungeon->StartWave(1);
  dungeon->ClearWave(1, CharacterFaction::Attacker);
  EXPECT_FALSE(arena.waveBanner->ActiveSelf()) << "an arena's rounds have their own counters";
}

TEST_F(BattleUITest, TheOpponentIsTheFirstPlayerOfTheOtherSide) {
  player->Id = 11;
  BattleUI& hud = Enter("arena_0");
  auto own = AddHero(dungeon->ActorId, kAttacker, {4, 2}, "Me");
  own->PlayerId = 11;
  // A teammate with a different player id stands before the rival in the order of adding. Picking
  // the first character that is not the local player would show Mate, so the side has to decide.
  auto mate = AddHero(3, kAttacker, {5, 2}, "Mate");
  mate->PlayerId = 12;
  auto rival = AddHero(4, kDefender, {12, 2}, "<color=red>Rival</color>");
  rival->PlayerId = 13;
  rival->Level = 9;
  dungeon->BattleReady();
  EXPECT_EQ(hud.player2Name->ShownText(), "<color=red>Rival</color>");
  EXPECT_EQ(hud.player2Level->Text, "9");
}

TEST_F(BattleUITest, ARespawnTimerFillsUpAndGivesTheNameBack) {
  // The wall clock follows the frames.
  DateTime start = Clock::SystemUtcNow();
  // UtcNow now advances with the scene's clock, so the one-second respawn below is measured in
  // steps and does not depend on how fast the test runs.
  Clock::SetSource([this, start] { return start + TimeSpan::FromSeconds(app.GetScene().GetClock().Time()); });
  BattleUI& hud = Enter("arena_0");
  dungeon->StartTeamRespawn(CharacterFaction::Defender, DateTime::UtcNow() + TimeSpan::FromSeconds(1));
  EXPECT_TRUE(hud.player2RespawnTimer->ActiveSelf());
  EXPECT_FALSE(hud.player2Name->GetNode().ActiveSelf());
  Step(20);
  EXPECT_LT(hud.player2RespawnTimerFill->FillAmount, 1.0);
  EXPECT_TRUE(app.WaitUntil([&] { return !hud.player2RespawnTimer->ActiveSelf(); }, 70));
  EXPECT_TRUE(hud.player2Name->GetNode().ActiveSelf());
  // The source captures this fixture, so it has to be taken out before the fixture is destroyed;
  // otherwise the next reading of the clock would reach into a dead object.
  Clock::SetSource({});
}

class EmoteTrayTest : public BattleFixture {
 protected:
  // The tray stands on the canvas without a HUD or a room. The base set-up has to come first, as
  // it provides the canvas.
  void SetUp() override {
    BattleFixture::SetUp();
    tray = &SceneObjectUtils::SpawnPrefab<EmoteTray>("ui/battle/emote_tray", canvas);
  }
  // Ids are built from the sort orders, so {7, 8} gives e7 and e8 and a test can tell from the id
  // which order a button took.
  static EmoteList Emotes(std::initializer_list<int> sortOrders,
                          Common::EmoteGroup group = Common::EmoteGroup::Social) {
    EmoteList list;
    for (int order : sortOrders) {
      auto emote = std::make_shared<Common::EmoteDefinition>();
      emote->Id = "e" + std::to_string(order);
      emote->SortOrder = order;
      emote->Group = group;
      emote->SpeechBubbleIcon = "wave";
      list.push_back(emote);
    }
    return list;
  }
  // Lists the emote id of each button in button order, with a dash for a button that has none.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (auto& button : tray->emoteButtons) ids.push_back(button->Emote() ? button->Emote()->Id : "-");
    return ids;
  }
  EmoteTray* tray = nullptr;
};

TEST_F(EmoteTrayTest, TheButtonsTakeTheFirstEmotesAndKeepWhatTheyHadBeyondTheList) {
  tray->Init(nullptr, Emotes({0, 1, 2, 3, 4}));
  EXPECT_EQ(Shown(), std::vector<std::string>({"e0", "e1", "e2", "e3"}));
  EXPECT_NE(tray->emoteButtons[0]->icon->Picture, nullptr);
  // Three emotes for four buttons: the first three are replaced and the last keeps e3 from the
  // call before.
  tray->Init(nullptr, Emotes({7, 8, 9}));
  EXPECT_EQ(Shown(), std::vector<std::string>({"e7", "e8", "e9", "e3"}));
}

TEST_F(EmoteTrayTest, AVictorySlotTakesTheButtonOfItsSortOrderForAWhile) {
  tray->Init(nullptr, Emotes({0, 1, 2, 3}));
  auto victory = Emotes({3, 5}, Common::EmoteGroup::Victory);
  // The prefix turns e3 into ve3, so the victory emote can be told from the ordinary one that
  // shares its sort order.
  for (auto* e : {&victory[0], &victory[1]}) (*e)->Id = "v" + (*e)->Id;
  tray->SetVictoryEmotes(victory, 0);
  tray->SetVictoryEmotes({}, 5);
  tray->SetVictoryEmotes(Emotes({9}, Common::EmoteGroup::Victory), 5);
  EXPECT_EQ(tray->VictoryEmoteSlot(), -1) << "no time, no emotes, or no button of that order: nothing";
  // The victory orders are 3 and 5, and the button holding order 3 is the match. It takes both
  // emotes as its list and shows the first, ve3. Its time of 1 has run out after the 70 steps
  // below, and e3 returns.
  tray->SetVictoryEmotes(victory, 1);
  EXPECT_EQ(tray->VictoryEmoteSlot(), 3);
  EXPECT_EQ(Shown(), std::vector<std::string>({"e0", "e1", "e2", "ve3"}));
  EXPECT_EQ(tray->emoteButtons[3]->Emotes().size(), 2u);
  Step(70);
  EXPECT_EQ(tray->VictoryEmoteSlot(), -1);
  EXPECT_EQ(Shown(), std::vector<std::string>({"e0", "e1", "e2", "e3"}));
}

TEST_F(EmoteTrayTest, AClickShowsTheEmoteToTheRoomAndFoldsTheTray) {
  MakeDungeon("meadow_path");
  auto hero = AddHero(dungeon->ActorId, kAttacker, {4, 2});
  std::vector<std::string> emoted;
  dungeon->OnCharacterEmote.Add(Delegate<CharacterPtr, std::shared_ptr<Common::EmoteDefinition>>::Of(
      &emoted,
      [&](const CharacterPtr&, const std::shared_ptr<Common::EmoteDefinition>& e) { emoted.push_back(e->Id); }));
  tray->Init(nullptr, Emotes({0, 1, 2, 3}));
  tray->Expand();
  tray->emoteButtons[1]->OnClick();
  EXPECT_TRUE(tray->panel->ActiveSelf()) << "without a player nothing happens";
  tray->Init(std::make_shared<FakeAI>(hero), Emotes({0, 1, 2, 3}));
  tray->emoteButtons[1]->OnClick();
  EXPECT_FALSE(tray->panel->ActiveSelf());
  EXPECT_TRUE(tray->emoteButton->ActiveSelf());
  // The button was clicked twice but e1 is logged once, so the click without a player sent nothing
  // to the room.
  EXPECT_EQ(emoted, std::vector<std::string>({"e1"}));
}

}  // namespace
}  // namespace Orrindel::Client::Testing
