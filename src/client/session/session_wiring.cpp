/*
 * Fills the session's empty function slots with the real tutorial, quest, shop, town and battle
 * parts, so that the session code need not include them. The entries are mostly small lambdas that
 * look up their singleton when called, so wiring creates none of those objects. Start-up links,
 * place links and seams for widgets and battles are set in separate groups. WireSession runs these
 * and the other areas' wiring once, and must do so before the session uses a link.
 */
#include "client/session/session_wiring.h"

#include "base/log.h"
#include "client/arena/battle_manager.h"
#include "client/battle/pvp/pvp_loading_splash.h"
#include "client/battle/pvp/pvp_seams.h"
#include "client/battle/world_services.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/vendor_deal.h"
#include "client/framework/previews/ui_scene_render_manager.h"
#include "client/framework/widgets/widget_seams.h"
#include "client/net/store_records.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "client/town/hub/town_hall_controller.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/story/story_sequence_ui.h"
#include "client/town/tutorial/tutorial_controller.h"

namespace Orrindel::Client {

namespace {

std::shared_ptr<Common::Character> LocalCharacter() { return WorldServices::Current().LocalCharacter; }

void LoadTownHall() {
  if (GameController* controller = GameController::Instance()) controller->LoadTownHall();
}

void WireStartUp() {
  SessionLinks::InitTutorial = [] { TutorialController::Instance()->Init(); };
  SessionLinks::InitQuestTracker = [](const std::optional<QuestData>& data) {
    // A handshake without quest data starts the tracker with an empty record.
    QuestTrackerManager::Instance()->Init(data.value_or(QuestData{}));
  };
  SessionLinks::CreateSessionSingletons = [] {
    UISceneRenderManager::Instance()->Init();
    BattleManager::Instance()->Init();
    IAPManager::Instance()->Init();
  };
  SessionLinks::RunStory = [](Platform::Node& story) {
    auto* popup = story.Find<StorySequenceUI>();
    // Without its popup the story could not finish and start-up would wait on it, so a wrong
    // template fails loudly here.
    if (!popup) throw NullReferenceError("The intro story has no StorySequenceUI");
    return popup->Init();
  };
  SessionLinks::BeginHeroCreation = [](Platform::Node& screen, std::function<void()> created) {
    auto* customization = screen.Find<CharacterCustomizationUI>();
    if (!customization) throw NullReferenceError("The hero creation screen has no CharacterCustomizationUI");
    customization->Init(true, std::move(created));
  };
  SessionLinks::InitPvpSplash = [](Platform::Node& splash, const std::shared_ptr<Common::Player>& player,
                                   const std::shared_ptr<Common::Player>& target) {
    auto* shown = splash.Find<PVPLoadingSplash>();
    // The splash is only decoration for the join, so a missing component or player leaves it
    // unfilled instead of throwing.
    if (shown && player && target) shown->Init(*player, *target);
  };
}

void WirePlaces() {
  // The town for a Social dungeon, a battle for every other.
  SessionLinks::CreateWorldController = &TownHallController::Create;
  SessionLinks::TeleportToArea = [](WorldController& world, const std::string& dungeonDefId,
                                    std::optional<Common::Vector> spawnPosition,
                                    const std::shared_ptr<Common::AnimationDefinition>& animation) {
    world.TeleportToArea(dungeonDefId, spawnPosition, animation);
  };
  SessionLinks::ReportExpiredBattle = [](const Common::Dungeon::DungeonInstance& instance) {
    GameController::Server().ReportExpiredBattle(instance);
  };
  // Converts the typed deals to JSON, the form the link's callers take. Null deals are dropped, so
  // three deals with a null second one arrive as two.
  SessionLinks::GetVendorDeals = [](const std::function<void(const std::vector<Json>&)>& done) {
    GameController::Server().GetVendorDeals([done](const ServerRequestManager::DealList& deals) {
      std::vector<Json> texts;
      for (const auto& deal : deals)
        if (deal) texts.push_back(ToJson(*deal));
      if (done) done(texts);
    });
  };
}

void WireSeams() {
  WidgetSeams::MainCamera = [] { return GameController::GetCamera(); };
  // Looked up at each call, because every join replaces the room client and a stored pointer would
  // dangle.
  WidgetSeams::RoomClient = []() -> VovoruVovizav* {
    GameController* controller = GameController::Instance();
    return controller ? controller->GetVovoruVovizav() : nullptr;
  };
  PvpSeams::LocalPlayer = [] { return GameController::GetPlayer(); };
  PvpSeams::LocalCharacter = LocalCharacter;
  PvpSeams::LoadTownHall = LoadTownHall;
}

}  // namespace

// Has no guard of its own: calling it again just assigns the same entries anew.
void WireSessionLinks() {
  WireStartUp();
  WirePlaces();
  WireSeams();
}

void WireSession() {
  static bool wired = false;
  if (wired) return;
  // Set before the wiring starts, so a nested call from one of the steps returns at once.
  wired = true;
  WireSessionLinks();
  WireWorldServices();
  WireViewServices();
  WireCollectionAndSummary();
  WirePvp();
  WireCards();
  WireShop();
  WireTown();
}

}  // namespace Orrindel::Client
