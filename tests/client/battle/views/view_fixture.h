// A battle ground for character views: the real display on the sample world's content and tuning, a camera
// over the meadow, a stand-in for the place's presenter that makes a view for every character the dungeon adds
// (the way the world controller does), and the view services pointed at the content folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/promise_timer.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/views/character_view.h"
#include "client/battle/views/view_components.h"
#include "client/battle/views/view_services.h"
#include "client/framework/framework_components.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/widgets/widget_components.h"
#include "common/data/animation_definition.h"
#include "common/data/character_definition.h"
#include "common/data/tuning.h"
#include "common/data/tuning_folder.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/simulation/actions/character_spawn.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_links.h"
#include "platform/assets/asset_error.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

// Makes, finds and removes the views of one dungeon, and steps the dungeon and the promise timer each frame.
class TestWorld : public Platform::Component, public CharacterViewWorld {
 public:
  std::shared_ptr<Common::Dungeon> Dungeon;
  Common::CharacterFaction Faction = Common::CharacterFaction::Attacker;
  // Moved on by OnFrame, so a wait handed out by the Wait service can end only while the app is
  // being stepped.
  PromiseTimer Timer;
  // When false, the dungeon stands still but the timer goes on, so delayed view work still
  // finishes.
  bool Simulate = true;
  int Darkened = 0;
  std::vector<std::pair<std::string, Platform::Vec3>> GroundEffects;
  // Entries are kept after a removal and hold handles, not owners. Once a view is destroyed its
  // handle gives null, which is how a test sees that the view is gone.
  std::map<const Common::Character*, Platform::Handle<CharacterView>> Views;
  // Where the views' overlays go; none: the views make no overlay.
  CharacterUILayer* UiLayer = nullptr;

  // Characters added before this call get no view, since nothing here goes through those already
  // present. Calling it again changes the dungeon that is stepped but keeps the views made so far.
  void Watch(std::shared_ptr<Common::Dungeon> dungeon) {
    Dungeon = std::move(dungeon);
    Dungeon->OnCharacterAdded.Add(Platform::HandleOf(this), &TestWorld::Added);
    Dungeon->OnCharacterRemoved.Add(Platform::HandleOf(this), &TestWorld::Removed);
  }

  std::shared_ptr<Common::Dungeon> GetDungeon() const override { return Dungeon; }
  Common::CharacterFaction PlayerFaction() const override { return Faction; }
  Platform::Node& Root() const override { return GetNode(); }
  // Null has two meanings here: the character never had a view, or its view has been destroyed
  // since.
  CharacterView* GetCharacterView(const Common::Character& c) const override {
    auto found = Views.find(&c);
    return found == Views.end() ? nullptr : found->second.Get();
  }
  // Nothing is drawn; the id and place are recorded for the tests. The effect's id is read at
  // once, so the effect must not be null.
  void PlayAnimatedEffect(const std::shared_ptr<Common::VisualEffectDefinition>& effect,
                          Platform::Vec3 position) override {
    GroundEffects.emplace_back(effect->Id, position);
  }
  void DarkenEnvironment() override { ++Darkened; }

 protected:
  void OnFrame() override {
    double dt = GetClock().DeltaTime();
    // The dungeon moves before the timer, so a wait that comes due in this frame runs against the
    // positions of this frame.
    if (Simulate && Dungeon) Dungeon->Update(dt);
    Timer.Update(dt);
  }

 private:
  void Added(std::shared_ptr<Common::Character> c, Common::Dungeon::AdditionReason reason) {
    // A character without a definition counts as no boss and does not face left.
    bool boss = c->Definition() && c->Definition()->IsBoss;
    auto& view = SceneObjectUtils::SpawnPrefab<CharacterView>(
        boss ? "battle/characters/boss_wrapper" : "battle/characters/character_wrapper", &GetNode());
    bool left = c->Definition() ? c->Definition()->FaceLeft : false;
    view.Init(this, c, "Character", CharacterView::TrackingStyle::Full, left);
    // Entered before the entrance, the ring and the overlay, so a lookup during those steps
    // already finds the view.
    Views[c.get()] = Platform::HandleOf(&view);
    // A character that joins for a reason other than Spawn, such as Exist, appears without an
    // entrance.
    if (reason == Common::Dungeon::AdditionReason::Spawn) view.HandleSpawn();
    // The ring depends on the local character at this moment. A hero that a test makes local after
    // adding it gets none here.
    if (c == ViewServices::Current().Local()) view.ShowPlayerRing();
    if (UiLayer)
      if (CharacterOverlayUI* overlay = view.InitUI(UiLayer->GetNode(), true)) UiLayer->AddUI(*overlay);
    view.FinalizeCreate();
  }
  void Removed(std::shared_ptr<Common::Character> c, Common::Dungeon::RemovalReason reason) {
    CharacterView* view = GetCharacterView(*c);
    // Nothing is left to remove when the view has already gone.
    if (!view) return;
    if (reason == Common::Dungeon::RemovalReason::Death)
      view->DieAndDestroy();
    else
      view->SimpleDestroy();
  }
};

class ViewFixture : public ::testing::Test {
 protected:
  // The tuning is assembled from the content folder once per suite and shared by its tests, so a
  // test must not change the definitions it takes from it.
  static void SetUpTestSuite() {
    tuning = Common::Tuning::FromJson(
        Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning"));
  }
  static void TearDownTestSuite() { tuning.reset(); }

  // A derived fixture calls this first: the world, the tuning and the services do not exist before
  // it.
  void SetUp() override {
    Common::Tuning::SetCurrentTuning(tuning);
    RegisterFrameworkComponents();
    RegisterWidgetComponents();
    RegisterViewComponents();
    app.GetAssets().SetTheme("default");
    auto& services = ViewServices::Current();
    // Starts from empty services, so no function set by an earlier test remains, including those
    // not set below.
    services = ViewServices{};
    // Tries the folders in order and takes the first that has the prefab, so a name present in
    // both characters and effects comes from characters. When none has it, this throws and gives
    // no null, because the service returns a reference.
    services.SpawnAsset = [](std::string_view name, Platform::Node* parent, std::string_view layer) -> Platform::Node& {
      for (const char* folder : {"battle/characters/", "battle/characters/effects/", "battle/projectiles/"})
        if (Platform::Node* spawned =
                SceneObjectUtils::SpawnPrefab(std::string(folder) + std::string(name), parent, layer))
          return *spawned;
      throw Platform::AssetError("No asset " + std::string(name));
    };
    // The world is looked up when a wait is asked for, not now. That matters because it is created
    // at the end of this method.
    services.Wait = [this](double seconds) { return world->Timer.WaitFor(seconds); };
    services.LocalCharacter = [this] { return local; };
    // Keeps the sound's id in the order asked for and drops the number that comes with it.
    services.PlaySound = [this](std::string_view id, double) { sounds.emplace_back(id); };
    services.ShakeCamera = [this](double, double) { ++shakes; };

    Platform::Node& eye = scene.CreateNode("Camera");
    auto& camera = eye.AddComponent<Platform::Camera>();
    // Half of the visible height: with the eye at y 2.2 the picture runs from -0.9 to 5.3. At 1280
    // by 720 the half width is 3.1 * 16 / 9, about 5.5, so x runs from about 0.5 to 11.5.
    camera.HalfHeight = 3.1;
    camera.Background = Platform::Color{0.55f, 0.78f, 0.95f, 1};
    eye.SetLocalPosition({6, 2.2, -10});
    Ground({6, 2.2, 0});
    world = &scene.CreateNode("World").AddComponent<TestWorld>();
  }

  // A screen canvas with the place's overlay layer, under which the views put their overlays.
  void ShowOverlays() {
    Platform::Node& root = scene.CreateNode("MainCanvas");
    root.SetLayer(Platform::Layers::kUi);
    root.AddComponent<Platform::Canvas>().ReferenceSize = {1920, 1080};
    root.AddComponent<Platform::UiRect>();
    Platform::Node& layer = scene.CreateNode("CharacterUILayer", &root);
    layer.AddComponent<Platform::UiRect>().Stretch();
    world->UiLayer = &layer.AddComponent<CharacterUILayer>();
  }

  void TearDown() override {
    // The services hold functions that capture this fixture. They are dropped here, before the
    // fixture and its world are destroyed, so that none can be called afterwards.
    ViewServices::Current() = ViewServices{};
    Common::Tuning::SetCurrentTuning(nullptr);
  }

  // The meadow's layers behind and in front of the characters, centred on `centre`.
  void Ground(Platform::Vec3 centre) {
    struct Layer {
      const char* picture;
      double y, width, height, z;
    };
    // Depth grows away from the camera, which stands at z -10. The floor at 10 lies behind the
    // characters and the front strip at -5 before them. Only the x of `centre` is used; heights
    // come from this table.
    const Layer layers[] = {{"meadow_sky", 2.2, 12.0, 6.75, 40},
                            {"meadow_far", 3.4, 14.0, 3.0, 30},
                            {"meadow_near", 3.0, 14.0, 2.6, 20},
                            {"meadow_floor", 0.9, 14.0, 4.4, 10},
                            {"meadow_front", -0.7, 14.0, 1.4, -5}};
    for (const Layer& layer : layers) {
      Platform::Node& node = scene.CreateNode(layer.picture);
      auto& sprite = node.AddComponent<Platform::SpriteView>();
      sprite.Picture = app.GetAssets().LoadSprite(layer.picture);
      sprite.Size = {layer.width, layer.height};
      node.SetLocalPosition({centre.X, layer.y, layer.z});
    }
  }

  std::shared_ptr<Common::Dungeon> MakeDungeon(const std::string& id = "meadow_path") {
    auto dungeon = std::make_shared<Common::Dungeon>(id);
    // Watched before it is handed out, so the characters a test adds to it will get views.
    world->Watch(dungeon);
    return dungeon;
  }

  std::shared_ptr<Common::Character> AddHero(Common::Dungeon& dungeon, Common::Vector at, const std::string& json) {
    auto player = FromJsonText<std::shared_ptr<Common::Player>>(json);
    // The dungeon is given a plain reference to the player, so the fixture keeps the player alive
    // for the length of the test.
    players.push_back(player);
    auto hero = dungeon.AddPlayerCharacter(*player, 1, Common::CharacterFaction::Attacker, at, 1, {});
    return hero;
  }

  // Monsters join the Defender side unless told otherwise, which is opposite to the world's
  // default player faction.
  std::shared_ptr<Common::Character> AddMonster(Common::Dungeon& dungeon, const std::string& id, Common::Vector at,
                                                Common::CharacterFaction faction = Common::CharacterFaction::Defender) {
    auto def = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, id);
    auto c = dungeon.InstantiateCharacter(def, 1, static_cast<int>(faction));
    // The place is set before the spawn action, because the view is made while that action is
    // carried out and should find the character where it belongs.
    c->SetInitialPosition(at);
    dungeon.ExecuteAction(Common::Links::CharacterSpawn(c, Common::Dungeon::AdditionReason::Spawn));
    return c;
  }

  CharacterView& ViewOf(const std::shared_ptr<Common::Character>& c) {
    CharacterView* view = world->GetCharacterView(*c);
    if (!view) throw NullReferenceError("no view for " + c->ToString());
    return *view;
  }

  static inline std::shared_ptr<Common::Tuning> tuning;
  Orrindel::Testing::TestApp app{{.Width = 1280, .Height = 720, .Resources = {ORRINDEL_PROJECT_CONTENT}}};
  // Taken from the app, so it has to be declared after it.
  Platform::Scene& scene = app.GetScene();
  // Not owned: the component belongs to its scene node and lives as long as the app's scene.
  TestWorld* world = nullptr;
  // Null until a test names its player. The service reads it at each call, so a later change takes
  // effect at once.
  std::shared_ptr<Common::Character> local;
  std::vector<std::shared_ptr<Common::Player>> players;
  std::vector<std::string> sounds;
  int shakes = 0;
};

}  // namespace Orrindel::Client::Testing
