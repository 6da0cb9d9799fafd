/*
 * Supplies the default behaviour behind the arena's links, so that its screens reach the session
 * without naming its singletons. Each default looks its target up when it is called, not when the
 * static is initialised, so the session may start, end or be replaced in between. Where the
 * session, quest tracker or tutorial is absent, a query gives null, false or an empty list and an
 * action does nothing. The maintenance check is the one asynchronous default that answers through
 * a promise, and the borrowed screens start out empty.
 */
#include "client/arena/arena_links.h"

#include "base/log.h"
#include "client/arena/leaderboard_records.h"
#include "client/collection/collection_links.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/ui/ui_screen.h"
#include "client/net/maintenance_response.h"
#include "client/net/server_request_manager.h"
#include "client/session/game_controller.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client {

namespace {

// May be null when no session is running, so each default below tests the result before using it.
GameController* Session() { return GameController::Instance(); }

}  // namespace

// The defaults below wrap lambdas that capture nothing, which a std::function stores in place without allocating.
// NOLINTBEGIN(cert-err58-cpp): so their initialisation cannot throw.
std::function<ArenaLinks::PlayerPtr()> ArenaLinks::LocalPlayer = [] { return GameController::GetPlayer(); };
// The address of a reference is not null, so with this default Requests() gives a manager; callers
// still test for null because a replacement may return it or the entry may be emptied.
std::function<ServerRequestManager*()> ArenaLinks::Server = [] { return &GameController::Server(); };
std::function<std::shared_ptr<Common::Character>()> ArenaLinks::LocalCharacter =
    []() -> std::shared_ptr<Common::Character> {
  auto* session = Session();
  return session ? session->LocalCharacter : nullptr;
};
std::function<bool()> ArenaLinks::IsDevelopmentBuild = [] {
  return ConfigurationManager::Instance().IsDevelopmentBuild();
};
std::function<std::shared_ptr<const Platform::Sprite>(const std::string&)> ArenaLinks::TrySprite =
    [](const std::string& name) { return CollectionLinks::TrySprite(name); };

// The three named joins all end in GameController::JoinDungeon, and the argument types pick the
// overload. Separate entries keep that choice out of the callers and let each be replaced alone.
std::function<void(const std::string&, std::shared_ptr<Common::EncounterDefinition>)> ArenaLinks::JoinEncounter =
    [](const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter) {
      if (auto* session = Session()) session->JoinDungeon(dungeonId, std::move(encounter));
    };
std::function<void(const std::string&, ArenaLinks::PlayerPtr, Common::CharacterFaction)> ArenaLinks::JoinAgainst =
    [](const std::string& dungeonId, PlayerPtr target, Common::CharacterFaction faction) {
      if (auto* session = Session()) session->JoinDungeon(dungeonId, std::move(target), faction);
    };
std::function<void(const std::string&, Common::CharacterFaction)> ArenaLinks::JoinAsFaction =
    [](const std::string& dungeonId, Common::CharacterFaction faction) {
      if (auto* session = Session()) session->JoinDungeon(dungeonId, faction);
    };
std::function<void(const Common::Dungeon::DungeonInstance&)> ArenaLinks::JoinDungeonInstance =
    [](const Common::Dungeon::DungeonInstance& instance) {
      if (auto* session = Session()) session->JoinDungeonInstance(instance);
    };
// The reply handler and both continuations capture the promise by value, since they can run after
// this function has returned. The copies must settle the same promise the caller holds, so keep
// these captures by value rather than by reference.
std::function<Promise<bool>()> ArenaLinks::CheckMaintenance = [] {
  Promise<bool> preparing;
  GameController::Server().CheckForMaintenance([preparing](const CheckForMaintenanceResponse& reply) {
    // Looked up again here because the session can go away between the request and its reply.
    // Without one no alert can be shown, so the promise resolves false and the waiting caller can
    // carry on.
    auto* session = Session();
    if (!session) return preparing.Resolve(false);
    session->ShowPendingMaintenanceAlertIfActive(reply).Done(
        [preparing](bool shown) { preparing.Resolve(shown); },
        [preparing](std::exception_ptr error) { preparing.Reject(error); });
  });
  return preparing;
};

std::function<ArenaLinks::QuestPtr()> ArenaLinks::CampaignQuest = []() -> QuestPtr {
  auto* tracker = QuestTrackerManager::Instance();
  return tracker ? tracker->CampaignQuest() : nullptr;
};
std::function<std::vector<ArenaLinks::QuestPtr>()> ArenaLinks::ActiveQuests = []() -> std::vector<QuestPtr> {
  auto* tracker = QuestTrackerManager::Instance();
  return tracker ? tracker->ActiveQuests() : std::vector<QuestPtr>{};
};
std::function<void(const std::string&, Object*)> ArenaLinks::SendTutorialEvent = [](const std::string& name,
                                                                                    Object* sender) {
  if (auto* tutorial = TutorialController::Instance()) tutorial->SendEvent(name, sender);
};
// Without a tutorial controller this is false, the same answer as for a controller whose tutorial
// is not active.
std::function<bool()> ArenaLinks::IsTutorialActive = [] {
  auto* tutorial = TutorialController::Instance();
  return tutorial && tutorial->IsTutorialActive();
};

std::function<void(const std::string&, bool)> ArenaLinks::SendAnalytics = [](const std::string& field, bool batched) {
  if (UIScreen::AnalyticsSink) UIScreen::AnalyticsSink(field, batched);
};

// These entries have no default here. Calling an empty std::function throws
// std::bad_function_call, so test the entry first, as BattleLogEntry::InspectPlayer does.
std::function<void(const ArenaLinks::QuestPtr&, std::shared_ptr<Common::CharacterDefinition>, ArenaLinks::PlayerPtr,
                   const std::string&, std::function<void()>)>
    ArenaLinks::OpenCampaignQuestPopup;
std::function<void(ArenaLinks::PlayerPtr)> ArenaLinks::OpenPlayerProfile;
std::function<void(uint32_t)> ArenaLinks::OpenPlayerProfileById;
std::function<void(std::shared_ptr<Common::Guild>)> ArenaLinks::OpenGuildInfo;
std::function<void(Platform::Node&, std::shared_ptr<Common::Guild>, bool)> ArenaLinks::SpawnGuildBanner;
std::function<void(std::shared_ptr<Common::Item>)> ArenaLinks::ShowItemInfo;
std::function<void(std::shared_ptr<Common::SkillInstance>)> ArenaLinks::ShowSkillInfo;
std::function<void(std::shared_ptr<Common::ChestTable>)> ArenaLinks::ShowChestPreview;
// Uses the GameController's request manager directly, as CheckMaintenance does, so replacing
// Server alone does not redirect this request; a test has to replace this entry too.
std::function<void(std::function<void(const GuildLeaderboardResponse&)>)> ArenaLinks::GetGuildLeaderboard =
    [](std::function<void(const GuildLeaderboardResponse&)> callback) {
      GameController::Server().GetRequest<GuildLeaderboardResponse>("guilds/leaderboard", std::move(callback));
    };
// NOLINTEND(cert-err58-cpp)

}  // namespace Orrindel::Client
