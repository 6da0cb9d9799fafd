// A battle of the sample world played by taps: the simulation runs each frame as the room client runs it, the
// hero has the simulation's own AI, and the views, the HUD and the camera are the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "battle_fixture.h"
#include "client/battle/battle_ui.h"
#include "client/battle/camera_follow_character.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/effects/death_effect.h"
#include "client/battle/overlays/character_healthbar.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/battle/views/character_view.h"
#include "common/data/camera_parameters.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "common/player/skill_instance.h"
#include "common/simulation/character.h"
#include "platform/animation/rig_view.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {
namespace {

using Common::CharacterFaction;
constexpr int kAttacker = static_cast<int>(CharacterFaction::Attacker);
constexpr int kDefender = static_cast<int>(CharacterFaction::Defender);

// Steps the room each frame after the frame's input, as the room client does.
class RoomPump : public Platform::Component {
 public:
  std::shared_ptr<Common::Dungeon> Room;
  WorldController* Controller = nullptr;

 protected:
  void OnFrame() override {
    if (Room) Room->Update(GetClock().DeltaTime());
    if (Controller) Controller->Update(static_cast<float>(GetClock().DeltaTime()));
  }
};

class BattlePlayTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    auto& services = WorldServices::Current();
    services.CreatePlayerAI = nullptr;  // the simulation's own AI
    services.CompleteDungeon = [this](const std::shared_ptr<Common::Dungeon>&, bool won) {
      calls.push_back(won ? "complete won" : "complete lost");
      return Promise<BattleReply>::Resolved(BattleReply{});
    };
    services.OpenSummary = [this](const SummaryRequest&) {
      calls.push_back("summary");
      return summaryClosed;
    };
    player->SetLevel(3);
    player->Skills.emplace();
    int slot = 0;
    for (const char* id : {"war_cry", "fireball"}) {
      auto card = Common::SkillInstance::CreateGenericSkillInstance(
          *Common::Tuning::GetDefById(Common::Tuning::Current()->SkillDefinitions, id));
      card->EquippedSlot = slot++;
      player->Skills->push_back(card);
    }
  }
  void Enter(const std::string& id) {
    MakeDungeon(id);
    controller = std::make_unique<DungeonController>(dungeon, CharacterFaction::Attacker);
    auto& pump = app.GetScene().CreateNode("Room").AddComponent<RoomPump>();
    pump.Room = dungeon;
    pump.Controller = controller.get();
    Step();
    ASSERT_TRUE(controller->IsLoaded());
  }
  Platform::Vec2 On(const CharacterPtr& c) {
    Platform::Vec3 centre = ViewOf(c)->RigRenderer()->GetBounds().Center();
    return ScreenOf({centre.X, centre.Y});
  }

  // Where a character's health bar stands against its picture on screen, in pixels: how far the bar's foot is
  // above the picture's top (negative: below it), and whether the bar's middle is over the picture.
  struct BarPlace {
    double footAboveTop = 0;
    bool overThePicture = false;
  };
  std::optional<BarPlace> BarOf(const CharacterPtr& c) {
    CharacterOverlayUI* overlay = ViewOf(c)->OverlayUI();
    CharacterHealthbar* bar = overlay ? overlay->Healthbar() : nullptr;
    if (!bar || !bar->GetNode().ActiveInHierarchy()) return std::nullopt;
    Platform::Rect shown = bar->GetNode().Find<Platform::UiRect>()->ScreenRect();
    Platform::Bounds picture = ViewOf(c)->RigRenderer()->GetBounds();
    Platform::Vec2 low = ScreenOf({picture.Min.X, picture.Min.Y}), high = ScreenOf({picture.Max.X, picture.Max.Y});
    double middle = shown.X + shown.Width / 2;
    return BarPlace{shown.Y - high.Y, low.X <= middle && middle <= high.X};
  }
  double PixelsPerUnit() const { return ScreenOf({0, 1}).Y - ScreenOf({0, 0}).Y; }

  std::unique_ptr<DungeonController> controller;
  Promise<void> summaryClosed;
};

TEST_F(BattlePlayTest, AnEncounterIsPlayedByTapsAndAWinEndsInTheTown) {
  Enter("meadow_path");
  auto hero = AddHero(dungeon->ActorId, kAttacker, {10, 2}, "Ann");
  auto slime = AddMonster("slime", kDefender, {16, 1.5});
  AddMonster("goblin", kDefender, {18, 2.5});
  Step(90);  // past the spawn appearance
  auto* follow = Camera().Find<CameraFollowCharacter>();
  ASSERT_EQ(follow->Target(), ViewOf(hero));
  BattleUI& hud = *controller->HUD();
  ASSERT_FALSE(hud.SkillButtons().empty());
  app.SaveScreenshot("battle_encounter");

  // A tap on the ground walks the hero there, and the camera keeps up.
  app.TapAt(ScreenOf({13, 1.0}));
  ASSERT_TRUE(app.WaitUntil([&] { return hero->Position.GetDistance({13, 1.0}) < 0.3; }, 400));
  Step(30);
  double deadzone = dungeon->Definition()->CameraParameters()->Deadzone.X;
  EXPECT_LE(std::abs(Camera().Position().X - follow->DesiredPosition()->X), deadzone + 0.01)
      << "the camera rests at the edge of its dead zone";

  // A tap on the slime makes it the target: the ring shows and the hero fights it.
  int health = slime->Health;
  app.TapAt(On(slime));
  EXPECT_EQ(controller->GetPlayerAI()->SelectedTarget(), slime);
  EXPECT_EQ(RingOf(ViewOf(slime)), "enemy");
  EXPECT_TRUE(app.WaitUntil([&] { return slime->Health < health; }, 600)) << "the hero attacks what was tapped";

  // The war cry's button casts it: its cooldown starts and the button shows it.
  SkillButton* warCry = nullptr;
  for (auto& button : hud.SkillButtons())
    if (button->Skill()->Id == "war_cry") warCry = button.Get();
  ASSERT_NE(warCry, nullptr);
  ASSERT_TRUE(app.WaitUntil(
      [&] {
        return std::all_of(hud.SkillButtons().begin(), hud.SkillButtons().end(),
                           [](const auto& b) { return b->button->Interactable() && b->fill->FillAmount == 0; });
      },
      600))
      << "the skills' first cooldowns run out";
  app.SaveScreenshot("battle_skills_ready");
  app.Tap(warCry->button->GetNode());
  Step(2);
  auto cooldown = hero->GetSkillCooldown(*warCry->Skill());
  ASSERT_NE(cooldown, nullptr);
  EXPECT_GT(cooldown->RemainingTime, 0);
  // The HUD may have drawn its frame before the cast landed in it; it shows the cooldown on the next.
  EXPECT_TRUE(app.WaitUntil([&] { return warCry->fill->FillAmount > 0; }, 3)) << "the button shows the cooldown";
  app.SaveScreenshot("battle_hud");

  dungeon->EndDungeon(kAttacker);
  EXPECT_FALSE(hud.combatControls->ActiveSelf());
  Step(60 * 3 + 5);
  EXPECT_EQ(calls.back(), "summary");
  summaryClosed.Resolve();
  EXPECT_EQ(calls.back(), "town");
}

TEST_F(BattlePlayTest, ALostBattleTurnsGreyAndEndsInTheTown) {
  Enter("meadow_path");
  AddHero(dungeon->ActorId, kAttacker, {10, 2}, "Ann");
  AddMonster("wolf", kDefender, {14, 2});
  Step(20);
  dungeon->EndDungeon(kDefender);
  EXPECT_NE(Camera().Find<DeathEffect>(), nullptr);
  Step(60 * 3 + 5);
  app.SaveScreenshot("battle_defeat");
  ASSERT_EQ(calls.back(), "summary");
  summaryClosed.Resolve();
  EXPECT_EQ(Camera().Find<DeathEffect>(), nullptr);
  EXPECT_EQ(calls.back(), "town");
}

TEST_F(BattlePlayTest, ABossRoomShowsItsBoss) {
  Enter("golem_lair");
  AddHero(dungeon->ActorId, kAttacker, {9, 1.5}, "Ann");
  auto golem = AddMonster("golem", kDefender, {12.5, 2.2});
  Step(90);
  EXPECT_EQ(spawnedTemplates["boss_wrapper"], 1);
  // A boss with an intro waits for the room to wake it; then its banner and its health bar show.
  ASSERT_FALSE(golem->IsActive);
  golem->Activate();
  Step(30);
  auto* overlay = ViewOf(golem)->OverlayUI();
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(overlay->GetNode().FindDown<CharacterHealthbar>(), nullptr) << "the woken boss has no health bar";
  EXPECT_EQ(bossNames, std::vector<std::string>{"Stone Golem"}) << "the woken boss's banner";
  app.SaveScreenshot("battle_boss");
}

// Monsters that crowd the hero keep their bars each over their own picture, close above it, rather than in a pile
// above the hero's head; the hero's bar is drawn over theirs, theirs are faint where they cross the hero, and
// critical hits that land on them together show their words apart. The boss is drawn at the scale of its
// definition.
TEST_F(BattlePlayTest, InACrowdEachBarStandsJustAboveItsOwnMonsterAndTheBossAtItsScale) {
  Enter("farm_road");
  auto hero = AddHero(dungeon->ActorId, kAttacker, {10, 2}, "Ann");
  auto slime = AddMonster("slime", kDefender, {10.7, 1.8});
  auto king = AddMonster("slime_king", kDefender, {11.4, 2.6});
  std::vector<CharacterPtr> crowd{slime, king, AddMonster("slime", kDefender, {9.3, 2.2}),
                                  AddMonster("slime_minion", kDefender, {10.2, 2.7})};
  Step(90);
  for (const auto& monster : crowd) ViewOf(monster)->SpawnInfoTicker(Common::AttackResult::Critical);
  Step();  // the words then follow their monsters
  std::vector<Platform::Rect> words;
  for (const auto& monster : crowd) {
    auto word = ViewOf(monster)->OverlayUI()->Ticker()->WordOnScreen();
    ASSERT_TRUE(word) << monster->Definition()->Id << " shows no word";
    for (const auto& other : words)
      EXPECT_TRUE(word->Intersect(other).Width <= 0 || word->Intersect(other).Height <= 0)
          << monster->Definition()->Id << "'s word covers another";
    words.push_back(*word);
  }
  Step(20);
  app.SaveScreenshot("battle_crowd");
  CharacterOverlayUI* own = ViewOf(hero)->OverlayUI();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetNode().SiblingIndex(), own->GetNode().Parent()->Children().size() - 1)
      << "a monster's overlay is drawn over the hero's";
  Platform::Rect heroPicture = own->PictureOnScreen().value();
  for (const auto& monster : crowd) {
    CharacterHealthbar* bar = ViewOf(monster)->OverlayUI()->Healthbar();
    Platform::Rect shown = bar->GetNode().Find<Platform::UiRect>()->ScreenRect();
    bool crosses = shown.Intersect(heroPicture).Width > 0 && shown.Intersect(heroPicture).Height > 0;
    EXPECT_EQ(bar->Faded(), crosses) << monster->Definition()->Id << "'s bar";
  }
  double near = 0.2 * PixelsPerUnit();
  for (const auto& monster : crowd) {
    auto place = BarOf(monster);
    ASSERT_TRUE(place) << monster->Definition()->Id << " shows no health bar";
    EXPECT_TRUE(place->overThePicture) << monster->Definition()->Id << "'s bar stands beside it";
    EXPECT_GE(place->footAboveTop, -4) << monster->Definition()->Id << "'s bar covers it";
    EXPECT_LE(place->footAboveTop, near) << monster->Definition()->Id << "'s bar floats above it";
  }
  auto height = [&](const CharacterPtr& c) {
    Platform::Bounds b = ViewOf(c)->RigRenderer()->GetBounds();
    return b.Max.Y - b.Min.Y;
  };
  EXPECT_NEAR(height(king) / height(slime), king->Definition()->Scale, 0.05) << "the boss is drawn at its scale";
  ASSERT_TRUE(BarOf(hero));
}

// Every monster of the sample world carries its bar at the top of its picture, or over its head where that is
// lower (a dragon's wings stand higher than its head), and never floating free above it.
TEST_F(BattlePlayTest, EveryMonstersBarStandsOverItsPicture) {
  Enter("farm_road");
  AddHero(dungeon->ActorId, kAttacker, {10, 2}, "Ann");
  std::vector<CharacterPtr> monsters;
  double x = 4;
  for (const auto& [id, definition] : *Common::Tuning::Current()->MonsterDefinitions) {
    auto monster = AddMonster(id, kDefender, {x, 1});
    if (!monster->IsActive) monster->Activate();  // a boss that waits for the room to wake it
    monsters.push_back(monster);
    x += 1.2;
  }
  Step(90);
  double near = 0.2 * PixelsPerUnit();
  for (const auto& monster : monsters) {
    auto place = BarOf(monster);
    ASSERT_TRUE(place) << monster->Definition()->Id << " shows no health bar";
    EXPECT_TRUE(place->overThePicture) << monster->Definition()->Id << "'s bar stands beside it";
    EXPECT_LE(place->footAboveTop, near) << monster->Definition()->Id << "'s bar floats above it";
  }
}

}  // namespace
}  // namespace Orrindel::Client::Testing
