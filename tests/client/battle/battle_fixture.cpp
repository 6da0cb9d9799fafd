#include "battle_fixture.h"

#include <fmt/format.h>

#include <filesystem>

#include "client/battle/battle_components.h"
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
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client::Testing {

namespace {
std::string Describe(const std::shared_ptr<Common::Character>& c) {
  return c ? c->Name().value_or(c->Definition() ? c->Definition()->Id : std::string("?")) : std::string("none");
}

// Advances the session's promise timer with the frames, as the session controller does.
class TimerPump : public Platform::Component {
 public:
  PromiseTimer* Timer = nullptr;

 protected:
  void OnFrame() override {
    if (Timer) Timer->Update(GetClock().DeltaTime());
  }
};

std::shared_ptr<Common::Tuning> SampleWorld() {
  static std::shared_ptr<Common::Tuning> tuning = Common::Tuning::FromJson(
      Common::TuningFolder::Assemble(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / "tuning"));
  return tuning;
}
}  // namespace

void FakeAI::HandleGroundTapped(Common::Vector location) {
  commands.push_back(fmt::format("ground {:.1f} {:.1f}", location.X, location.Y));
  walks.push_back(location);
  if (owner) owner->Destination = location;  // as the walk it starts
}
void FakeAI::HandleCharacterTapped(const CharacterPtr& character) { commands.push_back("tap " + Describe(character)); }
void FakeAI::MoveToLocation(Common::Vector location) {
  commands.push_back(fmt::format("move {:.1f} {:.1f}", location.X, location.Y));
}
void FakeAI::UseSkill(const std::shared_ptr<Common::SkillDefinition>& skill, const CharacterPtr& target) {
  commands.push_back("skill " + (skill ? skill->Id : std::string("?")) + " " + Describe(target));
}
void FakeAI::TeleportToLocation(Common::Vector position, const std::shared_ptr<Common::AnimationDefinition>&) {
  commands.push_back(fmt::format("teleport {:.1f} {:.1f}", position.X, position.Y));
}
void FakeAI::StartInteraction(const std::shared_ptr<Common::InteractionDefinition>& interaction, Common::Vector) {
  commands.push_back("interact " + (interaction ? interaction->Id : std::string("?")));
}

void FixtureView::Init(WorldController&, const std::shared_ptr<Common::Character>& c, const std::string&, TrackingStyle,
                       bool left) {
  character = c;
  faceLeft = left;
  // Show the character's rig when the content has it, so that screenshots look like the battle.
  std::string rigName = c->Rig() == "rig_player" ? "hero" : c->Rig();
  std::string path = "rigs/" + rigName + "/" + rigName + ".rig.json";
  auto* app = Platform::Application::Current();
  if (app && !rigName.empty() && std::filesystem::exists(std::filesystem::path(ORRINDEL_PROJECT_CONTENT) / path)) {
    Platform::Node& holder = GetScene().CreateNode("Rig", &GetNode());
    holder.SetActive(false);
    auto& rig = holder.AddComponent<Platform::RigView>();
    rig.Rig = Platform::RigAsset::Load(app->GetAssets(), path);
    if (c->Definition())
      rig.Skins = c->Definition()->Skins;
    else
      rig.Skins = {"default", "skin_tone_2", "hair_short_brown", "armor_starter_red", "sword_simple"};
    rig.Animation = "idle";
    rig.FlipX = left;
    holder.SetActive(true);
  }
  Follow();
}

void FixtureView::Follow() {
  if (!character) return;
  // Nearer the bottom of the ground is nearer the viewer.
  GetNode().SetPosition({character->Position.X, character->Position.Y, character->Position.Y});
}

void FixtureView::OnFrame() { Follow(); }

void FixtureView::SetRing(const std::string& value) {
  ring = value;
  Platform::Node* marker = GetNode().FindChild("Ring");
  if (!marker) return;
  marker->SetActive(value != "none");
  if (auto* sprite = marker->Find<Platform::SpriteView>()) {
    const char* colour = value == "enemy"    ? "#EE5A45"
                         : value == "ally"   ? "#6CCF4F"
                         : value == "player" ? "#FFD23F"
                                             : "#FFF3A0";
    Platform::Color tint;
    JsonConverter<Platform::Color>::Read(Json(std::string(colour)), tint, {});
    sprite->Colour = tint;
  }
}

void FixtureView::DieAndDestroy() {
  Deaths.push_back("died " + Describe(character));
  GetNode().Destroy();
}

void FixtureView::SimpleDestroy() {
  Deaths.push_back("despawned " + Describe(character));
  GetNode().Destroy();
}

std::optional<Platform::Bounds> FixtureView::RigBounds() const {
  if (!hasRigRenderer) return std::nullopt;
  if (fixedBounds) {
    Platform::Vec3 p = GetNode().Position();
    return Platform::Bounds{fixedBounds->Min + p, fixedBounds->Max + p};
  }
  if (auto* rig = GetNode().FindDown<Platform::RigView>(); rig && rig->HasRig()) return rig->GetBounds();
  Platform::Vec3 p = GetNode().Position();
  return Platform::Bounds{{p.X - 0.5, p.Y, p.Z}, {p.X + 0.5, p.Y + 1.8, p.Z}};
}

void BattleFixture::SetUp() {
  RegisterFrameworkComponents();
  RegisterBattleComponents();
  if (!Platform::ComponentTypes::Find("FixtureView")) Platform::ComponentTypes::Add<FixtureView>("FixtureView");
  Common::Tuning::SetCurrentTuning(SampleWorld());
  FixtureView::Deaths.clear();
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
  scene.CreateNode("Timer").AddComponent<TimerPump>().Timer = &timer;

  auto& services = WorldServices::Current();
  services = WorldServices{};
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
    return lootReply ? lootReply() : Promise<WorldServices::LootList>::Resolved({});
  };
  services.SpawnPrefab = [this](const std::string& name, Platform::Node* parent) -> Platform::Node* {
    ++spawnedTemplates[name];
    if (name == "character_wrapper" || name == "boss_wrapper") {
      Platform::Node& node = app.GetScene().CreateNode(name, parent);
      node.AddComponent<FixtureView>();
      Platform::Node& ring = app.GetScene().CreateNode("Ring", &node);
      ring.AddComponent<Platform::SpriteView>().Picture = app.GetAssets().TryLoadSprite("marker_select");
      ring.Find<Platform::SpriteView>()->Size = {1.6, 0.6};
      ring.SetLocalPosition({0, 0, 0.01});
      ring.SetActive(false);
      return &node;
    }
    if (Platform::Node* node = SceneObjectUtils::SpawnPrefab("battle/" + name, parent)) return node;
    return SceneObjectUtils::SpawnPrefab(name, parent);
  };
}

void BattleFixture::TearDown() {
  WorldServices::Current() = WorldServices{};
  dungeon.reset();
  Common::Tuning::SetCurrentTuning(nullptr);
}

std::shared_ptr<Common::Dungeon> BattleFixture::MakeDungeon(const std::string& id, int actor) {
  dungeon = std::make_shared<Common::Dungeon>(id);
  dungeon->ActorId = actor;
  return dungeon;
}

BattleFixture::CharacterPtr BattleFixture::AddMonster(const std::string& id, int faction, Common::Vector at,
                                                      Common::Dungeon::AdditionReason reason) {
  auto definition = Common::Tuning::GetDefById(Common::Tuning::Current()->MonsterDefinitions, id);
  CharacterPtr c = dungeon->InstantiateCharacter(definition, 1, faction);
  c->SetInitialPosition(at);
  dungeon->AddCharacter(c, reason);
  return c;
}

BattleFixture::CharacterPtr BattleFixture::AddHero(int actor, int faction, Common::Vector at, const std::string& name) {
  player->SetName(name);
  CharacterPtr c = dungeon->InstantiatePlayerCharacter(*player, actor, faction, 1);
  c->SetName(name);
  c->SetInitialPosition(at);
  dungeon->AddCharacter(c, Common::Dungeon::AdditionReason::Spawn);
  return c;
}

FixtureView* BattleFixture::ViewOf(const CharacterPtr& character) {
  for (auto* view : app.GetScene().FindAll<FixtureView>(true))
    if (view->character == character) return view;
  return nullptr;
}

Platform::Vec2 BattleFixture::ScreenOf(Common::Vector world) const {
  return camera->Find<Platform::Camera>()->WorldToScreen({world.X, world.Y, 0});
}

}  // namespace Orrindel::Client::Testing
