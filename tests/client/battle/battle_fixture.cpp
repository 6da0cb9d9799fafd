/*
 * Sets up the world scene for battle tests and lends it services that record calls instead of
 * reaching a server. SetUp fills the shared WorldServices and ViewServices with lambdas bound to
 * the fixture, and TearDown empties them again. A test calls MakeDungeon first, since AddMonster
 * and AddHero add to that dungeon; ViewOf then finds the view of a character, and ScreenOf turns
 * world positions into tap points. Time-based waits run on the fixture's timer, which a scene
 * component advances with the frames.
 */
#include "battle_fixture.h"

#include <fmt/format.h>

#include <filesystem>

#include "client/battle/battle_components.h"
#include "client/battle/overlays/battle_widget_components.h"
#include "client/battle/views/view_components.h"
#include "client/battle/views/view_services.h"
#include "client/framework/framework_components.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "common/data/character_definition.h"
#include "common/data/interaction_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/player/player.h"
#include "platform/animation/rig_asset.h"
#include "platform/animation/rig_view.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {

namespace {
std::string Describe(const std::shared_ptr<Common::Character>& c) {
  // The character's own name wins, then its definition's id, then "?"; a null character gives
  // "none". An unnamed slime is thus recorded as "tap slime".
  return c ? c->Name().value_or(c->Definition() ? c->Definition()->Id : std::string("?")) : std::string("none");
}

// Advances the session's promise timer with the frames, as the session controller does.
class TimerPump : public Platform::Component {
 public:
  // Not owned; while it is null the component does nothing.
  PromiseTimer* Timer = nullptr;

 protected:
  void OnFrame() override {
    if (Timer) Timer->Update(GetClock().DeltaTime());
  }
};

std::shared_ptr<Common::Tuning> SampleWorld() {
  // The static keeps one tuning for the whole test process, so the content is assembled once.
  // Tests share that object, and a change made to it in one would show in the next.
  static std::shared_ptr<Common::Tuning> tuning = Common::Tuning::FromJson(
      Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning"));
  return tuning;
}
}  // namespace

void FakeAI::HandleGroundTapped(Common::Vector location) {
  // The command text is rounded to one decimal, so 3.04 reads "3.0"; the exact point goes into the
  // list of walks.
  commands.push_back(fmt::format("ground {:.1f} {:.1f}", location.X, location.Y));
  walks.push_back(location);
  if (owner) owner->Destination = location;  // as the walk it starts
}
void FakeAI::HandleCharacterTapped(const CharacterPtr& character) { commands.push_back("tap " + Describe(character)); }
// Unlike a ground tap, this leaves the owner's destination and the list of walks untouched.
void FakeAI::MoveToLocation(Common::Vector location) {
  commands.push_back(fmt::format("move {:.1f} {:.1f}", location.X, location.Y));
}
void FakeAI::UseSkill(const std::shared_ptr<Common::SkillDefinition>& skill, const CharacterPtr& target) {
  // A null skill is written as "?" and a null target as "none", as in "skill fireball none".
  commands.push_back("skill " + (skill ? skill->Id : std::string("?")) + " " + Describe(target));
}
void FakeAI::TeleportToLocation(Common::Vector position, const std::shared_ptr<Common::AnimationDefinition>&) {
  commands.push_back(fmt::format("teleport {:.1f} {:.1f}", position.X, position.Y));
}
void FakeAI::StartInteraction(const std::shared_ptr<Common::InteractionDefinition>& interaction, Common::Vector) {
  commands.push_back("interact " + (interaction ? interaction->Id : std::string("?")));
}

// Reads the ring from the marker's colour, and a missing or inactive marker counts as no ring. Red
// and blue are compared exactly, so a new or blended shade falls through to "?".
std::string RingOf(const CharacterView* view) {
  if (!view || !view->targetMarker || !view->targetMarker->GetNode().ActiveSelf()) return "none";
  Platform::Color c = view->targetMarker->Colour;
  // Player and ally share red 0 and blue 1 and differ in green: 0.8 gives "player", 0.3 gives
  // "ally". This narrower test has to come before the ally's, which would match both.
  if (c.R == 0 && c.B == 1 && c.G > 0.5f) return "player";
  if (c.R == 0 && c.B == 1) return "ally";
  if (c.R == 1 && c.G == 0) return "enemy";
  if (c.R == 1 && c.G == 1) return "highlight";
  return "?";
}

void BattleFixture::SetUp() {
  RegisterFrameworkComponents();
  RegisterBattleComponents();
  RegisterViewComponents();
  RegisterBattleWidgetComponents();
  Common::Tuning::SetCurrentTuning(SampleWorld());
  app.GetAssets().SetTheme("default");
  auto& scene = app.GetScene();

  Platform::Node& root = scene.CreateNode("MainCanvas");
  root.SetLayer(Platform::Layers::kUi);
  root.AddComponent<Platform::Canvas>().ReferenceSize = {1920, 1080};
  root.AddComponent<Platform::UiRect>();
  root.AddComponent<UIManager>();
  canvas = &root;
  camera = &app.GetAssets().Spawn(scene, "battle/scene/main_camera");
  app.GetAssets().Spawn(scene, "battle/scene/touch_input");
  // Without this pump the timer would stand still and promises from the Wait service would never
  // resolve.
  scene.CreateNode("Timer").AddComponent<TimerPump>().Timer = &timer;

  auto& services = WorldServices::Current();
  // Assigning a fresh object drops whatever was set before. The name is a reference, so the lines
  // below fill the shared instance itself.
  services = WorldServices{};
  // The lambda reads the member when called, so a player that a test swaps in later is the one
  // returned.
  services.Player = [this] { return player; };
  services.MainCamera = [this] { return camera; };
  services.Timer = [this] { return &timer; };
  services.LoadTownHall = [this] { calls.push_back("town"); };
  services.ReportSpawnReady = [this] { calls.push_back("spawn-ready"); };
  services.ReportCombatReady = [this] { calls.push_back("combat-ready"); };
  services.PlayMusic = [this](const std::string& music, float) { calls.push_back("music " + music); };
  services.SendTutorialEvent = [this](const char* name, Object*) { calls.push_back(std::string("tutorial ") + name); };
  services.CreatePlayerAI = [this](const std::shared_ptr<Common::Dungeon>&, const CharacterPtr& c) {
    ai = std::make_shared<FakeAI>(c);
    return ai;
  };
  services.RollKillLoot = [this](const std::shared_ptr<Common::Dungeon>&) {
    calls.push_back("loot");
    // With no reply set by the test, the loot promise is already resolved with an empty list.
    return lootReply ? lootReply() : Promise<WorldServices::LootList>::Resolved({});
  };
  // The bundles' templates by name, from the content folder.
  services.SpawnPrefab = [this](const std::string& name, Platform::Node* parent) -> Platform::Node* {
    // Counted under the name as requested, without a folder and before the search, so a template
    // that is not found is counted too.
    ++spawnedTemplates[name];
    // The folders are tried in this order and the first hit wins. If none has the name, it is
    // tried as a full path, and that result may be null.
    for (const char* folder :
         {"battle/characters/", "battle/characters/effects/", "battle/projectiles/", "battle/", "places/"})
      if (Platform::Node* node = SceneObjectUtils::SpawnPrefab(folder + name, parent)) return node;
    return SceneObjectUtils::SpawnPrefab(name, parent);
  };
  auto& views = ViewServices::Current();
  views = ViewServices{};
  views.SpawnAsset = [](std::string_view name, Platform::Node* parent, std::string_view layer) -> Platform::Node& {
    for (const char* folder : {"battle/characters/", "battle/characters/effects/", "battle/projectiles/"})
      if (Platform::Node* node = SceneObjectUtils::SpawnPrefab(folder + std::string(name), parent, layer)) return *node;
    // The service returns a reference and has no null to give back, so a name found in none of the
    // three folders throws.
    throw Platform::AssetError("No asset " + std::string(name));
  };
  views.Wait = [this](double seconds) { return timer.WaitFor(seconds); };
  // Looks the character up at each call, so a later change of the local character is seen.
  views.LocalCharacter = [] { return WorldServices::Current().LocalCharacter; };
  views.ShowBossName = [this](const std::string& name) { bossNames.push_back(name); };
}

void BattleFixture::TearDown() {
  // The installed lambdas hold a pointer to this fixture, so they must be gone before it is
  // destroyed.
  WorldServices::Current() = WorldServices{};
  ViewServices::Current() = ViewServices{};
  dungeon.reset();
  Common::Tuning::SetCurrentTuning(nullptr);
}

std::shared_ptr<Common::Dungeon> BattleFixture::MakeDungeon(const std::string& id, int actor) {
  dungeon = std::make_shared<Common::Dungeon>(id);
  // The actor is set before characters are added, because comparing it with a hero's actor decides
  // which hero is local.
  dungeon->ActorId = actor;
  return dungeon;
}

BattleFixture::CharacterPtr BattleFixture::AddMonster(const std::string& id, int faction, Common::Vector at,
                                                      Common::Dungeon::AdditionReason reason) {
  auto definition = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, id);
  CharacterPtr c = dungeon->InstantiateCharacter(definition, 1, faction);
  // The position is set before the character is added, so whatever reacts to the addition finds it
  // in place.
  c->SetInitialPosition(at);
  dungeon->AddCharacter(c, reason);
  return c;
}

BattleFixture::CharacterPtr BattleFixture::AddHero(int actor, int faction, Common::Vector at, const std::string& name) {
  // Heroes are built from the one shared player, so adding a second hero renames that player; the
  // first character keeps the name set on it below.
  player->SetName(name);
  CharacterPtr c = dungeon->InstantiatePlayerCharacter(*player, actor, faction, 1);
  c->SetName(name);
  c->SetInitialPosition(at);
  dungeon->AddCharacter(c, Common::Dungeon::AdditionReason::Spawn);
  return c;
}

// Returns null when no view shows the character. The view belongs to the scene, so the pointer is
// good only while its node exists.
CharacterView* BattleFixture::ViewOf(const CharacterPtr& character) {
  for (auto* view : app.GetScene().FindAll<CharacterView>(true))
    if (view->Character() == character) return view;
  return nullptr;
}

Platform::Vec2 BattleFixture::ScreenOf(Common::Vector world) const {
  // Projects from the plane at depth 0 with the camera where it stands now; after the camera
  // moves, the point has to be computed again.
  return camera->Find<Platform::Camera>()->WorldToScreen({world.X, world.Y, 0});
}

}  // namespace Orrindel::Client::Testing
