/*
 * Covers the widgets around player battles: the go arrow, payload markers, party entries, the
 * loading splash and the battle menu. The widgets ask for the local player or character through
 * the function hooks in PvpSeams, which the tests fill with lambdas over their own variables.
 * Changing such a variable therefore changes who is watching. Smaller widgets are assembled node
 * by node, while the splash and the menu come from prefabs. The hooks are static and outlive a
 * test, so they have to be emptied again when it ends.
 */
#include <gtest/gtest.h>

#include "battle_scene.h"
#include "client/battle/pvp/dungeon_info_ui.h"
#include "client/battle/pvp/pvp_loading_splash.h"
#include "client/battle/pvp/pvp_markers.h"
#include "client/battle/pvp/pvp_seams.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/previews/ui_scene_renderer.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/dungeon_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client::Testing {
namespace {

// Adds a replaceable local character to the battle scene. The hook reads `local` at the time of
// the call, so a test can assign it at any point, and null means that there is none.
struct PvpWidgetsTest : BattleWidgetFixture {
  std::shared_ptr<Common::Character> local;
  void SetUp() override {
    BattleWidgetFixture::SetUp();
    PvpSeams::LocalCharacter = [this] { return local; };
  }
  // The lambdas refer to this fixture and to variables of the test, so they are cleared before the
  // base class takes the scene down.
  void TearDown() override {
    PvpSeams::LocalCharacter = {};
    PvpSeams::LocalPlayer = {};
    UICharacterPreview::SpawnView = {};
    BattleWidgetFixture::TearDown();
  }
  // Character previews drawn as small rigs, each one's name and facing noted in `shown`.
  void ShowPreviews(std::vector<std::string>& shown) {
    // `shown` is captured by reference, so the vector passed in must live as long as previews can
    // still be spawned.
    UICharacterPreview::SpawnView = [this, &shown](Platform::Node& root, const std::shared_ptr<Common::Character>& c,
                                                   bool faceLeft, bool) -> Platform::Node* {
      shown.push_back(c->Name().value_or("?") + (faceLeft ? " faces left" : " faces right"));
      Platform::Node& node = scene.CreateNode("view", &root);
      node.SetLayer(root.Layer());
      // The node stays inactive while the rig, skins and animation are filled in, so the view
      // first becomes active with all of them set.
      node.SetActive(false);
      auto& view = node.AddComponent<Platform::RigView>();
      view.Rig = Platform::RigAsset::Load(app.GetAssets(), "rigs/hero/hero.rig.json");
      view.Skins =
          faceLeft ? std::vector<std::string>{"skin_tone_5",    "hair_mohawk_black", "face_fierce",       "chest_epic",
                                              "shoulders_epic", "feet_epic",         "weapon_hammer_epic"}
                   : std::vector<std::string>{"skin_tone_2",    "hair_spiky_brown", "face_determined",  "chest_rare",
                                              "shoulders_rare", "feet_rare",        "weapon_sword_rare"};
      view.Animation = "idle";
      view.FlipX = faceLeft;
      node.SetActive(true);
      return &node;
    };
  }
  Platform::Node& UiNode(const char* name, Platform::Node* parent, Platform::Vec2 size) {
    Platform::Node& node = scene.CreateNode(name, parent);
    node.AddComponent<Platform::UiRect>().Size = size;
    return node;
  }
};

TEST_F(PvpWidgetsTest, TheGoArrowShowsWhileTheLocalCharacterIsOutsideTheBattleBand) {
  Platform::Node& node = scene.CreateNode("GoArrow", canvas);
  // The arrow is a child of its own, so the component can hide it and still run on the parent to
  // show it again.
  Platform::Node& arrowNode = scene.CreateNode("Arrow", &node);
  auto& go = node.AddComponent<PVPGoArrow>();
  go.arrow = Platform::HandleOf(&arrowNode);
  app.Step();
  EXPECT_TRUE(arrowNode.ActiveSelf()) << "no local character: nothing changes";
  Common::BoundingBox band = dungeon->BattleBounds();
  // One unit inside the left limit and half a unit above the lower one. The later position is 3
  // units beyond the right limit and brings the arrow back.
  local = Monster("goblin", 1, Common::Vector(band.Min.X + 1, band.Min.Y + 0.5));
  app.Step();
  EXPECT_FALSE(arrowNode.ActiveSelf());
  local->Position = Common::Vector(band.Max.X + 3, band.Min.Y + 0.5);
  app.Step();
  EXPECT_TRUE(arrowNode.ActiveSelf());
}

TEST_F(PvpWidgetsTest, APayloadMarkerFollowsItsCharacterAlongTheBarAndGoesWhenItDies) {
  // This stretch of the world is spread over the 400-unit bar: X 20 gives (20 - 10) / 20 * 400 =
  // 200. Positions outside are held at the ends, so 45 gives 400 and -3 gives 0.
  dungeon->Definition()->PayloadArea = {10, 30};
  Platform::Node& bar = UiNode("PayloadBar", canvas, {400, 40});
  Platform::Node& markerNode = UiNode("Marker", &bar, {20, 20});
  auto& rect = *markerNode.Find<Platform::UiRect>();
  // Anchored to the left end of the bar, so that Offset.X is directly the distance travelled along
  // it.
  rect.SetAnchors({0, 0.5}, {0, 0.5});
  Platform::Node& iconNode = UiNode("Icon", &markerNode, {10, 10});
  auto& marker = markerNode.AddComponent<PVPPlayerIndicator>();
  marker.icon = Platform::HandleOf(&iconNode.AddComponent<Platform::Image>());
  marker.playerSprite = app.GetAssets().LoadSprite("ui_star_full");
  marker.allySprite = app.GetAssets().LoadSprite("ui_badge_dot");
  marker.enemySprite = app.GetAssets().LoadSprite("ui_icon_lock");
  Platform::Node& otherNode = UiNode("Other", &bar, {20, 20});
  auto goblin = Monster("goblin", 2, Common::Vector(10, 1));
  local = Monster("archer", 1, Common::Vector(5, 1));
  marker.Init(goblin);
  // The goblin is in faction 2 and the local character in faction 1, hence the enemy picture.
  EXPECT_EQ(marker.icon->Picture, marker.enemySprite);
  struct Case {
    double X, Offset;
  };
  for (Case c : {Case{10, 0}, Case{20, 200}, Case{45, 400}, Case{-3, 0}}) {
    goblin->Position = Common::Vector(c.X, 1);
    app.Step();
    EXPECT_NEAR(rect.Offset.X, c.Offset, 1e-9) << "at x " << c.X;
  }
  goblin->Faint();
  app.Step();
  // Only the icon is hidden; the marker itself has to live on, as fainting is not death.
  EXPECT_FALSE(iconNode.ActiveSelf()) << "hidden while fainted";

  local = goblin;  // the player now plays the marked character
  // The picture is chosen again on this event and not by a frame update, so no step is needed
  // before the check.
  Common::GlobalEventManager::Instance().SendEvent(PvpSeams::PlayerCharacterSetEvent, nullptr);
  EXPECT_EQ(marker.icon->Picture, marker.playerSprite);
  EXPECT_EQ(otherNode.SiblingIndex(), 1u);

  auto handle = Platform::HandleOf(&marker);
  // Death, unlike fainting, removes the marker, and does so within the event itself.
  goblin->OnDeath.Invoke(goblin);
  EXPECT_FALSE(handle);
}

TEST_F(PvpWidgetsTest, APartyEntryNamesItsMemberLiterallyInTheColourOfItsSide) {
  Platform::Node& node = UiNode("Entry", canvas, {300, 60});
  auto& entry = node.AddComponent<PartyMemberEntry>();
  entry.nameLabel = Platform::HandleOf(&UiNode("Name", &node, {200, 40}).AddComponent<Platform::Label>());
  entry.levelLabel = Platform::HandleOf(&UiNode("Level", &node, {100, 40}).AddComponent<Platform::Label>());
  entry.allyColor = {0, 1, 0, 1};
  local = Monster("archer", 1, Common::Vector(5, 1));
  auto mate = Monster("goblin", 1, Common::Vector(6, 1));
  // A player could type markup into a name. ShownText is what remains after tags are interpreted,
  // so finding the whole string there proves that it was not taken as a colour.
  mate->SetName(std::string("<color=red>Zed</color>"));
  mate->PlayerLevel = 7;
  entry.Init(mate);
  EXPECT_EQ(entry.nameLabel->ShownText(), "<color=red>Zed</color>");
  EXPECT_EQ(entry.levelLabel->Text, "Level 7");
  // Both characters are in faction 1, so the entry uses the ally colour.
  EXPECT_EQ(entry.nameLabel->Colour, entry.allyColor);
}

TEST_F(PvpWidgetsTest, TheSplashMarksTheLocalPlayersSideAndShowsBothFighters) {
  auto me = FromJsonText<std::shared_ptr<Common::Player>>(R"({"Id": 7, "Name": "Rowan", "Level": 1})");
  auto rival = FromJsonText<std::shared_ptr<Common::Player>>(
      R"({"Id": 9, "Name": "Grim<b>lock</b>", "Level": 1, "Platform": 3})");
  // Captures `me` by reference: assigning another player to it below changes the side that the
  // splash regards as the viewer's.
  PvpSeams::LocalPlayer = [&] { return me; };
  std::vector<std::string> shown;
  ShowPreviews(shown);
  auto& splash = SceneObjectUtils::SpawnPrefab<PVPLoadingSplash>("ui/pvp/pvp_loading_splash", canvas);
  splash.Init(*me, *rival);
  // The attacker's preview is spawned first and faces right, the defender's faces left towards it.
  // The names reach the previews without any added tag.
  EXPECT_EQ(shown, (std::vector<std::string>{"Rowan faces right", "Grim<b>lock</b> faces left"}));
  EXPECT_EQ(splash.attackerHeader->Picture, splash.playerHeaderSprite);
  EXPECT_EQ(splash.defenderHeader->Picture, splash.opponentHeaderSprite);
  EXPECT_EQ(splash.attackerLabel->Colour, splash.playerTextColor);
  EXPECT_EQ(splash.defenderLevelLabel->Text, "Level 1");
  // Text holds the raw string, where the tag must be present, while ShownText holds what is drawn,
  // where the name's own markup must still be readable.
  EXPECT_NE(splash.defenderLabel->Text.find(UIUtils::BotNameTagOpen), std::string::npos) << "a bot's name is tagged";
  EXPECT_NE(splash.defenderLabel->ShownText().find("Grim<b>lock</b>"), std::string::npos) << "and shown literally";
  app.Step(20);
  app.SaveScreenshot("arena_splash");

  // Watching neither side, both get the opponent's look; as the defender, the right side is the player's.
  me = FromJsonText<std::shared_ptr<Common::Player>>(R"({"Id": 9, "Name": "Grimlock", "Level": 1})");
  // The same splash is initialised again, so the pictures and colours of the first call must be
  // overwritten. The viewer is matched by Id: 9 equals the rival's, although the two names differ.
  splash.Init(*FromJsonText<std::shared_ptr<Common::Player>>(R"({"Id": 3, "Name": "A", "Level": 1})"), *rival);
  EXPECT_EQ(splash.attackerHeader->Picture, splash.opponentHeaderSprite);
  EXPECT_EQ(splash.defenderHeader->Picture, splash.playerHeaderSprite);
  EXPECT_EQ(splash.defenderLabel->Colour, splash.playerTextColor);
}

TEST_F(PvpWidgetsTest, TheBattleMenuShowsTheMatchupAndLeavesForTheTownOnlyOnceTheExitIsConfirmed) {
  auto& ui = canvas->AddComponent<UIManager>();
  int townLoads = 0;
  PvpSeams::LoadTownHall = [&] { ++townLoads; };
  std::vector<std::string> shown;
  ShowPreviews(shown);
  auto me = FromJsonText<std::shared_ptr<Common::Player>>(R"({"Id": 7, "Name": "Rowan", "Level": 3})");
  PvpSeams::LocalPlayer = [&] { return me; };
  // Builds a character that belongs to a player. PlayerId 7 matches `me`, which is how the menu
  // knows that the attacker's side is the viewer's.
  auto fighter = [&](const char* name, uint32_t playerId, int faction, int level) {
    auto c = Monster("archer", faction, Common::Vector(5, 1));
    c->SetName(std::string(name));
    c->PlayerId = playerId;
    c->Level = level;
    return c;
  };
  auto attacker = fighter("Rowan", 7, 1, 3);
  auto defender = fighter("Grimlock", 9, 2, 4);

  // The HUD knows the menu only through its interface.
  auto& popup = ui.SpawnPopup<UIPopup>("ui/dungeons/battle_menu", true);
  auto* info = popup.GetNode().FindDown<IDungeonInfoUI>(true);
  ASSERT_NE(info, nullptr) << "the battle menu's template holds no menu the HUD can set up";
  info->Init(dungeon, attacker, defender);
  // A cast to a reference throws if the prefab's popup is of another type, so the checks below
  // cannot run on a wrong object.
  auto& menu = dynamic_cast<DungeonInfoUI&>(popup);
  EXPECT_EQ(shown, (std::vector<std::string>{"Rowan faces right", "Grimlock faces left"}));
  EXPECT_EQ(menu.matchupSplash->attackerHeader->Picture, menu.matchupSplash->playerHeaderSprite);
  EXPECT_EQ(menu.matchupSplash->defenderLevelLabel->Text, "Level 4");
  // The two debugging buttons must follow the kind of build, so the expected state is asked for
  // and the test holds in both.
  bool development = ConfigurationManager::Instance().IsDevelopmentBuild();
  EXPECT_EQ(menu.networkOverlayButtonGO->ActiveSelf(), development);
  EXPECT_EQ(menu.characterStatsButtonGO->ActiveSelf(), development);
  app.Step(20);
  app.SaveScreenshot("battle_menu");

  // "Stay" keeps the battle; "Exit Battle" closes the menu and goes to the town, once.
  auto alertTexts = [&] {
    BaseAlert* alert = ui.CurrentAlert();
    // With no alert open the text says so, which gives a readable failure instead of a null
    // access.
    return alert ? alert->title->Text + ": " + alert->message->Text : std::string("no alert");
  };
  app.Tap("Leave");
  // A few frames let the alert open after the tap; the longer waits after an answer give it, and
  // the menu, time to close.
  app.Step(5);
  EXPECT_EQ(alertTexts(), "Exit Battle: Are you sure you want to forfeit the battle and return to Town Hall?");
  app.Tap("Stay");
  app.Step(20);
  EXPECT_EQ(townLoads, 0);
  // An assertion that stops the test, since the steps below go on using the menu.
  ASSERT_TRUE(Platform::HandleOf(&menu)) << "staying keeps the menu";
  auto handle = Platform::HandleOf(&menu);
  app.Tap("Leave");
  app.Step(5);
  app.Tap("Ok");  // the confirm button, "Exit Battle" like its title
  app.Step(20);
  // Exactly one load in total: staying added none, and confirming must not trigger it twice.
  EXPECT_EQ(townLoads, 1);
  EXPECT_FALSE(handle) << "the menu closes as the town loads";
  // The hook refers to the local counter townLoads, so it is emptied before that variable goes out
  // of scope.
  PvpSeams::LoadTownHall = {};
}

}  // namespace
}  // namespace Orrindel::Client::Testing
