/*
 * Brings up a local server and the client in one process, then plays the client through taps, keys
 * and stepped frames. SetUp runs in a fixed order: settings folder, server, server address, the
 * BeforeLaunch hook, launch; TearDown takes it all down in reverse and checks the log last. Nearly
 * all waiting goes through Until, which also records and dismisses alerts, so alertsSeen is the
 * shared record that later checks read. The finders (Room, PlaceReached, NearestEnemy) look the
 * state up afresh at each call and answer null or empty while the game is still loading. The intro
 * steps build on each other, each one stopping when the one before it has failed fatally.
 */
#include "road_fixture.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include <SDL.h>

#include "client/arena/pvp_world_map_ui.h"
#include "client/battle/battle_ui.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/effects/death_effect.h"
#include "client/battle/effects/loot_drop_spark.h"
#include "client/battle/effects/skill_area_markers.h"
#include "client/battle/summary/summary_popup.h"
#include "client/battle/views/character_view.h"
#include "client/battle/views/one_time_animation.h"
#include "client/battle/world_controller.h"
#include "client/battle/world_services.h"
#include "client/client_components.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/content/content_manager.h"
#include "client/content/texture_loader.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/vovoru_vovizav.h"
#include "client/session/first_scene.h"
#include "client/session/game_controller.h"
#include "client/town/quests/campaign_quest_popup.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "common/data/dungeon_definition.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/device/stored_settings.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text/label.h"
#include "platform/ui/text/text_field.h"
#include "platform/ui/ui_rect.h"
#include "rest_account.h"

namespace Orrindel::Client::Testing {

void RoadFixture::SetUp() {
  root = Orrindel::Testing::FreshFolder("road");
  // Settings live under the test's own folder, so nothing a former test stored is read. This has
  // to precede Launch, and StartServer needs root as well.
  Platform::StoredSettings::SetCurrent(root / "settings.json");
  StartServer();
  // The address is known only once the server is up, and the game needs it before its first scene
  // starts.
  ConfigurationManager::Instance().SetHandshakeServerURL(server->Url());
  BeforeLaunch();
  Launch(PackedContent());
}

std::filesystem::path RoadFixture::PackedContent() const { return ORRINDEL_PACKED_DIR; }

void RoadFixture::StartServer() { server = std::make_unique<Orrindel::Testing::ServerFixture>(root / "server"); }

// Can run more than once in a test: after app.reset() it builds a new app while the server and
// root stay as they are. The first scene is spawned last, once the components are registered and
// the content path and theme are set.
void RoadFixture::Launch(const std::filesystem::path& packed) {
  app = std::make_unique<Orrindel::Testing::TestApp>(
      Orrindel::Testing::TestApp::Options{.Width = 1280,
                                          .Height = 720,
                                          .Resources = {packed / "Resources"},
                                          .Bundles = packed / "StreamingAssets" / "AssetBundles" / "Standalone"});
  RegisterClientComponents();
  ContentManager::SetStreamingAssetsPath(packed / "StreamingAssets");
  app->GetAssets().SetTheme("default");
  SpawnFirstScene(app->GetAssets(), app->GetScene());
}

// Needs a running server and must come before Launch, so BeforeLaunch is the place to call it
// from. The account object lives only for this call; what lasts is the server's record and the
// cached device id.
int64_t RoadFixture::SignInBeforeLaunch(const std::string& deviceId, const std::string& name) {
  RestAccount account(server->Url(), deviceId);
  account.SignIn(name);
  DeviceUtils::SetCachedDeviceId(deviceId);
  return account.Id;
}

void RoadFixture::TearDown() {
  // The app goes first, while the server it talks to is still there. The folder is deleted only
  // after both have gone, since the server keeps its files under it.
  app.reset();
  server.reset();
  // Also what the game and the server wrote while they shut down.
  errorLines.Check();
  std::filesystem::remove_all(root);
}

std::string RoadFixture::Shown(const Platform::Handle<Platform::Label>& label) {
  return label ? label->ShownText() : std::string("<no label>");
}

bool RoadFixture::Until(const std::function<bool()>& condition, int frames) {
  return app->WaitUntil(
      [&] {
        // Stepped frames can run far faster than real time. Without this pause a frame limit could
        // be used up before the other threads have had time to do their work.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Alerts are handled before the condition is asked, so a condition may search alertsSeen
        // for a title from this same check. It also means that Until is no way to wait for an
        // alert that the test wants to answer itself.
        AnswerAlerts();
        return condition();
      },
      frames);
}

void RoadFixture::AnswerAlerts() {
  UIManager* ui = UIManager::Instance();
  BaseAlert* alert = ui ? ui->CurrentAlert() : nullptr;
  if (!alert) return;
  Platform::Node* title = alert->GetNode().FindChild("Panel/Ribbon/Title");
  auto* label = title ? title->Find<Platform::Label>() : nullptr;
  std::string text = label ? label->Text : "?";
  // Only a repeat directly after the same title is dropped: A, A, B, A is kept as A, B, A. An
  // alert without a title label is recorded as "?".
  if (alertsSeen.empty() || alertsSeen.back() != text) alertsSeen.push_back(text);
  ui->DismissAlert();
}

std::shared_ptr<Common::Dungeon> RoadFixture::Room() const {
  GameController* controller = GameController::Instance();
  return controller ? controller->GetDungeon() : nullptr;
}

std::string RoadFixture::PlaceReached() const {
  auto room = Room();
  auto local = WorldServices::Current().LocalCharacter;
  // During a change of place the local character can still belong to another room than the
  // controller's, so the two are compared as objects before the name of the place is given.
  if (!room || !local || local->GetDungeon() != room) return "";
  return room->Instance.DefinitionId;
}

bool RoadFixture::InRoom(std::string_view dungeonDefId) const {
  GameController* controller = GameController::Instance();
  auto* client = controller ? controller->GetVovoruVovizav() : nullptr;
  auto room = Room();
  return client && client->ActorNumber() > 0 && room && room->Instance.DefinitionId == dungeonDefId;
}

CharacterView* RoadFixture::NearestEnemy() const {
  auto local = WorldServices::Current().LocalCharacter;
  GameController* controller = GameController::Instance();
  WorldController* world = controller ? controller->CurrentWorld() : nullptr;
  if (!local || !world) return nullptr;
  CharacterView* nearest = nullptr;
  double best = 0;
  for (const auto& handle : world->CharacterViews()) {
    CharacterView* view = handle.Get();
    auto character = view ? view->Character() : nullptr;
    // The faction test leaves out allies and the hero itself. Views whose handle or character has
    // gone are skipped too.
    if (!character || character->Health <= 0 || character->IsRemoved() || character->FactionId == local->FactionId)
      continue;
    double distance = character->Position.GetDistance(local->Position);
    // The first candidate is taken whatever its distance, so the starting value of best is never
    // compared. At equal distances the earlier view stays.
    if (!nearest || distance < best) nearest = view, best = distance;
  }
  return nearest;
}

bool RoadFixture::TapNearestEnemy() {
  CharacterView* nearest = NearestEnemy();
  return nearest && TapCharacter(*nearest);
}

bool RoadFixture::TapCharacter(CharacterView& view) {
  Platform::Camera* camera = GameController::GetCamera();
  if (!camera) return false;
  Platform::Vec3 centre = view.GetNode().Position();
  // Aims at the middle of the drawn figure; the node's own position serves only when there is no
  // rig renderer.
  auto bounds = view.RigRenderer() ? view.RigRenderer()->GetBounds().Center() : centre;
  Platform::Vec2 seen = camera->WorldToViewport(bounds);
  if (seen.X < 0.05 || seen.X > 0.95 || seen.Y < 0.05 || seen.Y > 0.95) {
    // Out of sight, as an arena's other side starts: a tap on the ground that way walks the hero towards it.
    Platform::Vec2 way{std::clamp(seen.X, 0.1, 0.9), std::clamp(seen.Y, 0.1, 0.9)};
    app->TapAt(camera->WorldToScreen(camera->ViewportToWorld(way, bounds.Z)));
    // A tap on the ground counts as success too, so the number of taps in FightToTheEnd includes
    // those that only make the hero walk.
    return true;
  }
  app->TapAt(camera->WorldToScreen(bounds));
  return true;
}

// The condition is asked before each tap, so nothing is tapped once it holds, and once more after
// the last. A missing control still uses up a turn and its three frames: 400 turns last at least
// 1200 frames, which gives a control time to appear.
bool RoadFixture::TapUntil(std::string_view control, const std::function<bool()>& done, int taps) {
  for (int i = 0; i < taps; ++i) {
    if (done()) return true;
    AnswerAlerts();
    if (app->FindControl(control)) app->Tap(control);
    app->Step(3);
  }
  return done();
}

namespace {
// World units by which an enemy must be nearer than the hero's target for a tap to switch to it.
constexpr double kSwitchMargin = 1.5;
}  // namespace

bool RoadFixture::FightToTheEnd(int frames, const std::function<void(int)>& onFrame) {
  int count = 0, taps = 0;
  bool lost = false;
  // The room's enemies act on the wall clock, so the hero does too.
  app->SetWallClock(true);
  bool ended = Until(
      [&] {
        // A room whose connection broke can never end: say so now rather than at the end of the frames.
        lost = std::find(alertsSeen.begin(), alertsSeen.end(), "Unable to Connect") != alertsSeen.end();
        // True here only ends the wait; the return value at the end turns a lost connection into
        // false.
        if (lost) return true;
        auto room = Room();
        if (room && room->IsBattleOver()) return true;
        // As a player would: a hero that fights is left to it, unless an enemy much nearer than its target is
        // at its side, since a tap on another enemy breaks off the attack.
        auto local = WorldServices::Current().LocalCharacter;
        auto target = local ? local->Target() : nullptr;
        bool fighting = target && target->Health > 0 && !target->IsRemoved();
        // The nearest enemy is looked up only while the hero fights. Otherwise the pointer is null
        // and the block is skipped, as fighting is already false.
        if (CharacterView* nearest = fighting ? NearestEnemy() : nullptr) {
          auto close = nearest->Character();
          double toTarget = target->Position.GetDistance(local->Position);
          // With the target 4.0 away, an enemy at 2.0 makes the hero switch (2.0 + 1.5 < 4.0), but
          // one at 2.5 does not, as 4.0 is not less than 4.0. The margin keeps the hero from
          // swapping between enemies at nearly the same distance.
          if (close && close != target && close->Position.GetDistance(local->Position) + kSwitchMargin < toTarget)
            fighting = false;
        }
        // The count goes up on every check, fighting or not, because it stands first in the
        // condition. A tap is thus considered at checks 20, 40, 60 and so on, and is skipped if
        // the hero is busy just then.
        if (++count % 20 == 0 && !fighting && TapNearestEnemy()) ++taps;
        if (onFrame) onFrame(taps);
        return false;
      },
      frames);
  // Reached however the wait ended, so later steps run without the wall clock again.
  app->SetWallClock(false);
  EXPECT_FALSE(lost) << "the connection to the room was lost in the battle";
  return ended && !lost;
}

bool RoadFixture::Greyed() {
  Platform::Camera* camera = GameController::GetCamera();
  return camera && camera->GetNode().Find<DeathEffect>() != nullptr;
}

namespace {

// Visits a node before its children and passes over a destroyed node with everything below it.
void Walk(const Platform::Node& node, const std::function<void(const Platform::Node&)>& visit) {
  if (node.IsDestroyed()) return;
  visit(node);
  for (const Platform::Node* child : node.Children()) Walk(*child, visit);
}

}  // namespace

std::vector<std::string> RoadFixture::LeftBehind() const {
  std::vector<std::string> left;
  GameController* controller = GameController::Instance();
  if (controller && dynamic_cast<DungeonController*>(controller->CurrentWorld()))
    left.emplace_back("battle controller");
  auto room = Room();
  // Any room that is not of the Social type counts as a battle room here.
  if (room && room->Definition()->Type != Common::DungeonDefinition::DungeonType::Social)
    left.emplace_back("battle room");
  const Platform::Scene& scene = app->GetScene();
  auto name = [&](const Platform::Component* c) { return c->GetNode().Path(); };
  for (auto* c : scene.FindAll<BattleUI>(true)) left.push_back("HUD " + name(c));
  for (auto* c : scene.FindAll<SummaryPopup>(true)) left.push_back("summary " + name(c));
  for (auto* c : scene.FindAll<SkillAreaView>(true)) left.push_back("skill area " + name(c));
  for (auto* c : scene.FindAll<LootDropSpark>(true)) left.push_back("loot spark " + name(c));
  for (auto* c : scene.FindAll<TextureLoader>(true)) left.push_back("texture loader " + name(c));
  for (auto* c : scene.FindAll<DeathEffect>(true)) left.push_back("grey-out " + name(c));
  // Every view of a place lives under its controller's root; the town's own folk have no room character.
  WorldController* world = controller ? controller->CurrentWorld() : nullptr;
  const Platform::Node* worldRoot = world && world->HasRoot() ? &world->Root() : nullptr;
  // Without a world root there is no place a view could belong to, so every character view is then
  // reported.
  for (auto* c : scene.FindAll<CharacterView>(true))
    if (!worldRoot || !c->GetNode().IsDescendantOf(worldRoot)) left.push_back("character view " + name(c));
  for (const Platform::Node* rootNode : scene.Roots())
    Walk(*rootNode, [&](const Platform::Node& node) {
      if (node.Name() == "dungeon_controller_root") left.push_back("battle root " + node.Path());
    });
  return left;
}

std::multiset<std::string> RoadFixture::NodePaths() const {
  std::multiset<std::string> paths;
  // An effect that plays once and removes itself (a puff of dust at the hero's feet) is no leftover.
  std::function<void(const Platform::Node&)> walk = [&](const Platform::Node& node) {
    if (node.IsDestroyed() || node.Find<OneTimeAnimation>()) return;
    paths.insert(node.Path());
    for (const Platform::Node* child : node.Children()) walk(*child);
  };
  for (const Platform::Node* rootNode : app->GetScene().Roots()) walk(*rootNode);
  return paths;
}

std::vector<std::string> RoadFixture::NodesAddedSince(const std::multiset<std::string>& before) const {
  std::vector<std::string> added;
  std::multiset<std::string> now = NodePaths();
  // Both multisets are sorted, as set_difference requires, and repeated paths are counted: a path
  // found three times now and twice before is reported once.
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(added));
  return added;
}

PVPWorldMapUI* RoadFixture::OpenTheArenaMap() {
  app->Tap("Arena");
  PVPWorldMapUI* map = nullptr;
  bool settled = Until([&] {
    // Looked up again at each check, so the pointer returned is the one that passed the last
    // check.
    map = Open<PVPWorldMapUI>();
    return map && map->InitializingState() == 2 && !map->IsScrolling();
  });
  return settled ? map : nullptr;
}

CampaignQuestPopup* RoadFixture::OfferTheCampaignStep(PVPWorldMapUI& map) {
  int taps = 0;
  bool offered = Until([&] {
    if (Open<CampaignQuestPopup>()) return true;
    // Taps at checks 1, 31, 61 and so on, which leaves the popup time to open before the next try.
    if (++taps % 30 == 1) app->Tap(map.enterBattleButton->GetNode());
    return false;
  });
  return offered ? Open<CampaignQuestPopup>() : nullptr;
}

bool RoadFixture::TapReachable(const Platform::Node& control) {
  auto* rect = control.Find<Platform::UiRect>();
  // A control without a UiRect has no area to sample, so it is tapped directly, with no check on
  // what covers it.
  if (!rect) {
    app->Tap(control);
    return true;
  }
  // Taps count only while the game takes input; laid out as the player sees it.
  app->WaitUntil([this] { return app->App().Events().CurrentInputModule().Enabled(); }, 600);
  app->Step();
  Platform::Rect area = rect->ScreenRect();
  constexpr int kSamples = 5;
  for (int row = 0; row < kSamples; ++row)
    for (int column = 0; column < kSamples; ++column) {
      // Samples the centres of a 5 by 5 grid: at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width and of
      // the height. The edges themselves are never tried.
      Platform::Vec2 point{area.X + area.Width * (column + 0.5) / kSamples,
                           area.Y + area.Height * (row + 0.5) / kSamples};
      auto hit = app->App().Events().HitTest(point);
      // A press often lands on a child of the control, such as its label, so the search climbs
      // from the node that was hit up through its parents.
      for (const Platform::Node* n = hit ? hit->Target : nullptr; n; n = n->Parent())
        if (n == &control) {
          app->TapAt(point);
          return true;
        }
    }
  return false;
}

// An ASSERT here leaves only this method, not the test. Callers therefore have to look at
// HasFatalFailure before they go on.
void RoadFixture::JoinTheIntroBattle(const std::string& heroName, bool shots) {
  // The story.
  ASSERT_TRUE(Until([] { return Open<StorySequenceUI>() != nullptr; })) << "the intro story never opened";
  app->Step(90);
  if (shots) Shot("road_story");
  ASSERT_TRUE(TapUntil(
      "TapArea", [] { return Open<StorySequenceUI>() == nullptr; }, 400))
      << "the story did not end after its frames were tapped through";

  // The hero's name.
  ASSERT_TRUE(Until([] { return Open<CharacterCustomizationUI>() != nullptr; })) << "no hero creation screen";
  app->Step(30);
  app->Tap(Open<CharacterCustomizationUI>()->nameLabel->GetNode());
  ASSERT_NE(Platform::TextField::WithFocus(), nullptr) << "a tap on the name field gives it the keyboard";
  // A signed-in game-services user's name is offered first; the player types over it.
  for (int keys = 0; keys < 64 && !Platform::TextField::WithFocus()->Text().empty(); ++keys)
    app->PressKey(SDLK_BACKSPACE);
  app->Type(heroName);
  app->Step(5);
  if (shots) Shot("road_naming");
  app->Tap("Create");
  ASSERT_TRUE(Until([] { return Open<CharacterCustomizationUI>() == nullptr; })) << "the name was not taken";
  EXPECT_EQ(GameController::GetPlayer()->Name(), heroName);
  ASSERT_TRUE(Until([this] { return InPlace("tutorial_intro"); })) << "the tutorial battle was not joined";
}

void RoadFixture::PlayTheIntro(const std::string& heroName, bool shots) {
  ReachTheIntroDialog(heroName, shots);
  // Without this the dialog pointer below could be null and would still be used.
  if (HasFatalFailure()) return;
  DialogSequenceUI* dialog = Open<DialogSequenceUI>();
  // Its speakers stand on the stage as live characters: the player's own hero among them.
  DialogParticipant* hero = dialog->Participant("$player");
  ASSERT_TRUE(hero && hero->preview && hero->preview->CharacterView()) << "the hero is not on the dialog's stage";
  if (shots) app->Step(90), Shot("road_dialog");
  ASSERT_TRUE(TapUntil("TapArea", [] { return Open<DialogSequenceUI>() == nullptr; }));
  ASSERT_TRUE(Until([this] { return InPlace("town_hall"); })) << "the town was not reached after the tutorial";
}

void RoadFixture::ReachTheIntroDialog(const std::string& heroName, bool shots) {
  JoinTheIntroBattle(heroName, shots);
  if (HasFatalFailure()) return;

  // The tutorial battle, fought by taps on the nearest enemy.
  app->Step(60);
  int taps = 0;
  // Starts as already taken when no pictures are wanted, so the wait below needs just one flag.
  bool shot = !shots;
  ASSERT_TRUE(Until(
      [&] {
        if (Room() && Room()->IsBattleOver()) return true;
        // Here taps counts checks, not taps: every twentieth one taps an enemy, and the picture is
        // taken at check 200. A battle that ends sooner leaves no picture.
        if (++taps % 20 == 0) TapNearestEnemy();
        if (!shot && taps == 200) Shot("road_tutorial_battle"), shot = true;
        return false;
      },
      20000))
      << "the tutorial battle did not end";

  // Its dialog.
  ASSERT_TRUE(Until([] { return Open<DialogSequenceUI>() != nullptr; })) << "the tutorial's dialog did not open";
}

void RoadFixture::Shot(std::string_view name) { app->SaveScreenshot(name); }

}  // namespace Orrindel::Client::Testing
