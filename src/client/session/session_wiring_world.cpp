// The battle presentation's view of the session: the session controller's player, camera, timer and rooms,
// the content bundles, the audio, the REST calls of a battle's end and the screens that follow it.
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "client/battle/world_services.h"
#include "client/content/content_manager.h"
#include "client/content/texture_loader.h"
#include "client/framework/audio/audio_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/pvp_records.h"
#include "client/net/quest_records.h"
#include "client/session/battle_summary_opener.h"
#include "client/session/game_controller.h"
#include "client/session/session_wiring.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"

namespace Orrindel::Client {

namespace {

// A template of the bundles by name, else of the built-in resources; null when neither has it.
Platform::Node* SpawnByName(const std::string& name, Platform::Node* parent) {
  // The manifest decides between the two sources, and a listed name whose spawn gives null is not
  // looked for in the built-in resources. A missing template is null here, not an exception, so
  // callers check the result.
  ContentManager* content = ContentManager::Instance();
  if (content && content->Manifest().TryGetBundleForAsset(name)) return content->SpawnPrefab(name, parent);
  return SceneObjectUtils::SpawnPrefab(name, parent);
}

// A missing template rejects the promise, where SpawnByName would return null. Code that waits for
// the node can use it without a null check.
Promise<Platform::Node*> SpawnByNameAsync(const std::string& name, Platform::Node* parent) {
  ContentManager* content = ContentManager::Instance();
  if (!content || !content->Manifest().TryGetBundleForAsset(name)) {
    // Nothing has to load for a built-in template, so this promise is already settled when it is
    // returned.
    Promise<Platform::Node*> spawned;
    try {
      Platform::Node* node = SceneObjectUtils::SpawnPrefab(name, parent);
      // Thrown inside the try so that a null result and an exception from SpawnPrefab itself both
      // end as the rejection below.
      if (!node) throw Platform::AssetError("No template " + name);
      spawned.Resolve(node);
    } catch (...) {
      spawned.Reject(std::current_exception());
    }
    return spawned;
  }
  // The name is captured by value because the continuation can run after the caller's string is
  // gone.
  return content->SpawnPrefabAsync(name, parent).Then([name](const Platform::Handle<Platform::Node>& node) {
    if (!node) throw Platform::AssetError("Could not spawn " + name);
    return node.Get();
  });
}

// The textures of the named templates, warmed by a texture loader that goes when it is done. The rasters of
// the place left behind, which nothing draws any more, are let go first.
Promise<void> WarmTextures(const std::vector<std::string>& names) {
  if (Platform::Application* app = Platform::Application::Current()) app->GetRenderer().Atlas().ReleaseUnused();
  TextureLoader& loader = SceneObjectUtils::SpawnPrefab<TextureLoader>(GameController::TextureLoaderTemplate);
  // A handle, not the reference, goes into the continuation: the loader's node may be destroyed by
  // something else before the textures are done, and the handle then reads empty.
  auto handle = Platform::HandleOf(&loader.GetNode());
  // Finally runs after success and after failure, so a load that fails does not leave the loader
  // in the scene.
  return loader.Execute(names).Finally([handle] {
    if (handle) handle->Destroy();
  });
}

// A template because the dungeon's reply and the arena's are different types that both carry
// UnlockedFeatures. BattleReply gets the features in one common form beside the reply itself.
template <class Reply>
std::optional<std::vector<Common::Player::UnlockedFeature>> Unlocked(const Reply& reply) {
  return reply.UnlockedFeatures;
}

// The promise resolves when the dialog reports its end. Without a UI manager it resolves at once,
// so that whatever follows the dialog is not held up.
Promise<void> PlayDialog(const std::string& dialogId) {
  Promise<void> ended;
  ended.WithName("DungeonController:PlayDialog");
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    ended.Resolve();
    return ended;
  }
  auto& dialog = ui->SpawnPopup<DialogSequenceUI>(QuestTrackerManager::DialogTemplate, true);
  // The callback holds a copy of the promise. Copies share one state, so resolving this one also
  // resolves the promise returned below.
  dialog.Init(dialogId, [ended] { ended.Resolve(); });
  return ended;
}

// Null both without a tracker and without a campaign quest. A non-null result also shows that the
// tracker exists, which the completion in WireBattleEnd relies on.
std::shared_ptr<QuestInstance> CampaignQuest() {
  QuestTrackerManager* quests = QuestTrackerManager::Instance();
  return quests ? quests->CampaignQuest() : nullptr;
}

// An overload of the public WireSession(), which takes no argument; the table passed in selects
// this one.
void WireSession(WorldServices& services) {
  services.Player = [] { return GameController::GetPlayer(); };
  services.MainCamera = []() -> Platform::Node* {
    Platform::Camera* camera = GameController::GetCamera();
    return camera ? &camera->GetNode() : nullptr;
  };
  services.Timer = [] { return &GameController::GetPromiseTimer(); };
  services.LoadTownHall = [] {
    if (GameController* controller = GameController::Instance()) controller->LoadTownHall();
  };
  services.ReportCombatReady = [] {
    if (GameController* controller = GameController::Instance()) controller->ReportCombatReady();
  };
  services.ReportSpawnReady = [] {
    if (GameController* controller = GameController::Instance()) controller->ReportSpawnReady();
  };
  // Without a controller the answer is 0, as if no win were recent.
  services.RecentlyWonTimeLeft = []() -> double {
    GameController* controller = GameController::Instance();
    return controller ? controller->RecentlyWonTimeLeft() : 0;
  };
  services.SendTutorialEvent = [](const char* name, Object* sender) {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->SendEvent(name, sender);
  };
}

// The three functions and the music hook find their managers when called, so the table can be
// filled before content and audio exist.
void WireContent(WorldServices& services) {
  services.SpawnPrefab = SpawnByName;
  services.SpawnPrefabAsync = SpawnByNameAsync;
  services.WarmTextures = WarmTextures;
  services.PlayMusic = [](const std::string& music, float fadeSeconds) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(music, fadeSeconds, false);
  };
}

// The request manager answers through callbacks and the battle waits on promises. Each hook makes
// a promise, lets the callbacks capture copies that share its state, and returns it right after
// sending.
void WireRequests(WorldServices& services) {
  services.RollKillLoot = [](const std::shared_ptr<Common::Dungeon>& dungeon) {
    Promise<WorldServices::LootList> rolled;
    GameController::Server().RollKillLoot(*dungeon,
                                          [rolled](const WorldServices::LootList& loot) { rolled.Resolve(loot); });
    return rolled;
  };
  // The table knows the state only as std::any, so the receiver has to ask for exactly PlayerState
  // to get it back.
  services.GetCurrentPlayerState = [] {
    Promise<std::any> state;
    GameController::Server().GetCurrentPlayerState([state](const PlayerState& reply) { state.Resolve(reply); });
    return state;
  };
  // Exactly one of the two callbacks is meant for each outcome: the reply resolves the promise, a
  // refusal rejects it with a runtime_error.
  services.CompleteDungeon = [](const std::shared_ptr<Common::Dungeon>& dungeon, bool didWin) {
    Promise<BattleReply> completed;
    GameController::Server().CompleteDungeon(
        *dungeon, didWin,
        [completed](const DungeonCompleteResponse& reply) {
          // The last member is the special bot of an arena battle; a dungeon has none, hence
          // nullopt.
          completed.Resolve(BattleReply{reply, Unlocked(reply), std::nullopt});
        },
        [completed] { completed.Reject(std::make_exception_ptr(std::runtime_error("the battle's end was refused"))); });
    return completed;
  };
  services.GetPVPBattleResult = [](const std::string& instance) {
    Promise<BattleReply> result;
    result.WithName("DungeonController:GetPVPBattleResult");
    GameController::Server().GetPVPBattleResult(
        Common::Dungeon::DungeonInstance(instance),
        [result](const PVPBattleResultResponse& reply) {
          std::optional<std::string> bot;
          // The reply writes "no special bot" as an empty id. It becomes nullopt here, so that
          // readers test for presence and do not compare text.
          if (!reply.SpecialBotOpponentId.empty()) bot = reply.SpecialBotOpponentId;
          result.Resolve(BattleReply{reply, Unlocked(reply), bot});
        },
        [result] { result.Reject(std::make_exception_ptr(std::runtime_error("the arena result was refused"))); });
    return result;
  };
}

void WireBattleEnd(WorldServices& services) {
  services.OpenSummary = OpenBattleSummary;
  services.PlayDialog = PlayDialog;
  // The table speaks of the quest's definition, not of the tracker's running instance; null means
  // there is no campaign quest.
  services.CampaignQuest = []() -> std::shared_ptr<Common::QuestDefinition> {
    auto quest = CampaignQuest();
    return quest ? quest->Definition() : nullptr;
  };
  services.IsCampaignQuestReady = [] {
    auto quest = CampaignQuest();
    return quest && quest->IsReadyToComplete();
  };
  services.CompleteCampaignQuest = [] {
    auto quest = CampaignQuest();
    // A missing quest comes back as a rejected promise, not as a throw from the call, so the
    // caller handles it like a failed request.
    if (!quest) return Promise<std::any>::Rejected(std::make_exception_ptr(NullReferenceError("No campaign quest")));
    // Instance() needs no check here: the quest above came from that same tracker. The reply is
    // wrapped in std::any, so the receiver must ask for QuestRewardResponse.
    return QuestTrackerManager::Instance()->CompleteQuest(quest).Then(
        [](const QuestRewardResponse& reply) { return std::any(reply); });
  };
}

}  // namespace

// The four steps write different entries of one shared table, so their order is free.
// LocalCharacter, which the town's and the views' hooks read from this table, is not among the
// entries set here.
void WireWorldServices() {
  WorldServices& services = WorldServices::Current();
  WireSession(services);
  WireContent(services);
  WireRequests(services);
  WireBattleEnd(services);
}

}  // namespace Orrindel::Client
