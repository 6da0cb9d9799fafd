// A main canvas with a UI manager on the game's content, the town's components, a tuning installed for the test
// and a recording town session whose replies the test answers when it chooses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/promise_timer.h"

#include "client/framework/framework_components.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/maintenance_response.h"
#include "client/net/quest_records.h"
#include "client/net/session_records.h"
#include "client/net/store_records.h"
#include "client/town/town_components.h"
#include "client/town/town_session.h"
#include "common/data/encounter_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "support/test_app.h"

namespace Orrindel::Client::Testing {

// Most calls leave a short text in Requests, and their replies are stored until a test invokes
// them, which lets it look at the time between request and answer. Tutorial state goes through
// PendingReplies and AnswerAll; the other stored replies have typed lists and are called by index.
// The maintenance alert and the guild tip resolve at once, so code waiting on them runs on without
// the test's help.
class RecordingTownSession : public TownSession {
 public:
  // Starts as a blank player, so Player() has something to return; a fixture may put its own
  // player here before installing the session.
  std::shared_ptr<Common::Player> SignedIn = std::make_shared<Common::Player>();
  std::shared_ptr<Common::Character> Local;
  bool DevelopmentBuild = false;
  bool Skip = false;
  std::vector<std::string> Analytics;  // "Namespace/field"
  std::vector<std::string> Requests;   // "tutorial a,b", "tips x", "quest id k=1", "complete id", "bot id"
  std::vector<std::function<void()>> PendingReplies;
  // What the server answers to a completion and a bot request.
  std::function<void(const std::string&, Reply<QuestRewardResponse>)> OnCompleteQuest;
  // Left empty, a bot request is recorded and gets no answer. The same holds for OnCompleteQuest.
  std::function<void(const std::string&, Reply<std::shared_ptr<Common::Player>>)> OnGetSpecialBot;

  std::shared_ptr<Common::Player> Player() override { return SignedIn; }
  std::shared_ptr<Common::Character> LocalCharacter() override { return Local; }
  bool IsDevelopmentBuild() override { return DevelopmentBuild; }
  bool SkipTutorial() override { return Skip; }
  void SendAnalyticsEvent(std::string_view nameSpace, std::string_view field) override {
    Analytics.push_back(std::string(nameSpace) + "/" + std::string(field));
  }
  void UpdateTutorialState(const StateList& state, Reply<StateList> reply) override {
    Requests.push_back("tutorial " + Join(state));
    // Both are captured by value: `state` is a reference to the caller's list, and the closure
    // runs after this call has returned.
    PendingReplies.push_back([state, reply] { reply(state); });
  }
  void UpdateTutorialTipsState(const StateList& state, Reply<StateList> reply) override {
    Requests.push_back("tips " + Join(state));
    PendingReplies.push_back([state, reply] { reply(state); });
  }
  // The counts follow the id in the map's order: quest "d1" with qo_kill_slimes at 10 becomes
  // "quest d1 qo_kill_slimes=10". There is no reply to keep.
  void UpdateQuestState(const std::string& questId, const OrderedMap<std::string, int>& progress) override {
    std::string text = "quest " + questId;
    for (const auto& [key, count] : progress) text += " " + key + "=" + std::to_string(count);
    Requests.push_back(text);
  }
  void CompleteQuest(const std::string& questId, Reply<QuestRewardResponse> reply) override {
    Requests.push_back("complete " + questId);
    // The request is recorded first, so a handler that replies on the spot already finds it in
    // Requests. Such a reply runs before CompleteQuest returns.
    if (OnCompleteQuest) OnCompleteQuest(questId, std::move(reply));
  }
  void GetSpecialBot(const std::string& botId, Reply<std::shared_ptr<Common::Player>> reply) override {
    Requests.push_back("bot " + botId);
    if (OnGetSpecialBot) OnGetSpecialBot(botId, std::move(reply));
  }

  // ---- the town's arrival: replies wait for the test
  std::vector<Reply<JoinTownHallResponse>> Joins;
  std::vector<Reply<CollectRewardResponse>> Collects;
  bool Preparing = false;
  int GuildTips = 0, RateDialogs = 0, ForcedDeals = 0;
  void JoinTownHall(Reply<JoinTownHallResponse> reply) override {
    Requests.push_back("join");
    Joins.push_back(std::move(reply));
  }
  void CollectOldestReward(Reply<CollectRewardResponse> reply) override {
    Requests.push_back("collect");
    Collects.push_back(std::move(reply));
  }
  // Records which kind it was given and resolves with the same flag, so a caller goes on at once:
  // true while maintenance is being prepared, false otherwise.
  Promise<bool> ShowPendingMaintenanceAlertIfActive(const CheckForMaintenanceResponse& maintenance) override {
    Requests.push_back(maintenance.IsPreparing ? "maintenance preparing" : "maintenance none");
    return Promise<bool>::Resolved(maintenance.IsPreparing);
  }
  Promise<void> TryShowGuildTip() override {
    ++GuildTips;
    return Promise<void>::Resolved();
  }
  void TryShowRateDialog() override { ++RateDialogs; }
  // Counts forced updates alone. A call with false leaves the number as it is, which lets a test
  // tell a forced refresh from an ordinary one.
  void UpdateVendorDeals(bool forceUpdate) override { ForcedDeals += forceUpdate ? 1 : 0; }

  // ---- quests, profiles and the map: replies wait for the test
  std::vector<Reply<QuestData>> QuestFetches;
  std::vector<Reply<QuestRefreshResponse>> Refreshes;
  std::vector<Reply<CheckForMaintenanceResponse>> MaintenanceChecks;
  std::vector<Reply<std::shared_ptr<Common::NewStateTracking>>> SeenReports;
  std::vector<Reply<std::shared_ptr<Common::Player>>> PlayerFetches;
  std::vector<std::function<void()>> GemAlertOks;  // one per alert shown
  bool InTownHall = true;
  std::vector<std::string> Joined;  // "dungeon encounter", "town"
  void GetQuests(Reply<QuestData> reply) override {
    Requests.push_back("quests");
    QuestFetches.push_back(std::move(reply));
  }
  void RefreshQuests(Common::QuestType type, Reply<QuestRefreshResponse> reply) override {
    // Enum types are written as their numbers, here and in UpdateNewStateTracking, so the expected
    // texts change if the enum is reordered.
    Requests.push_back("refresh " + std::to_string(static_cast<int>(type)));
    Refreshes.push_back(std::move(reply));
  }
  void CheckForMaintenance(Reply<CheckForMaintenanceResponse> reply) override {
    Requests.push_back("maintenance check");
    MaintenanceChecks.push_back(std::move(reply));
  }
  void UpdateNewStateTracking(Common::NewStateTrackingType type,
                              Reply<std::shared_ptr<Common::NewStateTracking>> reply) override {
    Requests.push_back("seen " + std::to_string(static_cast<int>(type)));
    SeenReports.push_back(std::move(reply));
  }
  void GetPlayer(uint32_t playerId, Reply<std::shared_ptr<Common::Player>> reply) override {
    Requests.push_back("player " + std::to_string(playerId));
    PlayerFetches.push_back(std::move(reply));
  }
  void ShowGemAlert(const std::string& title, const std::string& message, int gemCost,
                    std::function<void()> ok) override {
    Requests.push_back("gem alert " + title + "|" + message + "|" + std::to_string(gemCost));
    // Showing the alert does not confirm it. The test plays the player's consent by calling the
    // stored function.
    GemAlertOks.push_back(std::move(ok));
  }
  bool IsPlayerInTownHall() override { return InTownHall; }
  void JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter) override {
    // A dungeon joined without an encounter is written with "none", for example "meadow_path
    // none".
    Joined.push_back(dungeonId + " " + (encounter ? encounter->Id : std::string("none")));
  }
  void LoadTownHall() override { Joined.push_back("town"); }
  // Advanced by the test.
  PromiseTimer Timer;
  // Time for these waits passes when a test calls Timer.Update, not with the app's frames.
  Promise<void> WaitFor(double seconds) override { return Timer.WaitFor(seconds); }

  // Delivers the server's echo of every state request sent so far.
  void AnswerAll() {
    auto replies = std::move(PendingReplies);
    PendingReplies.clear();
    for (auto& reply : replies) reply();
  }
  // Tells a missing list from an empty one: no list gives "null", an empty one gives an empty
  // text, and the entries a and b give "a,b".
  static std::string Join(const StateList& list) {
    if (!list) return "null";
    std::string text;
    for (const auto& id : *list) text += (text.empty() ? "" : ",") + id;
    return text;
  }
};

// `app` is declared first because `scene` is a reference taken from it. A derived fixture calls
// this SetUp before its own steps, since `ui`, `root` and the installed session exist only
// afterwards.
struct TownFixture : ::testing::Test {
  Orrindel::Testing::TestApp app{
      {.Width = 1280, .Height = 720, .Resources = {std::filesystem::path(ORRINDEL_PROJECT_CONTENT)}}};
  Platform::Scene& scene = app.GetScene();
  UIManager* ui = nullptr;
  Platform::Node* root = nullptr;
  std::shared_ptr<RecordingTownSession> session = std::make_shared<RecordingTownSession>();
  std::shared_ptr<Common::Tuning> tuning = std::make_shared<Common::Tuning>();

  void SetUp() override {
    RegisterFrameworkComponents();
    RegisterTownComponents();
    app.GetAssets().SetTheme("default");
    root = &scene.CreateNode("MainCanvas");
    root->SetLayer(Platform::Layers::kUi);
    // The reference size has the same 16:9 shape as the app's 1280 by 720 screen and is 1.5 times
    // as large in both directions.
    root->AddComponent<Platform::Canvas>().ReferenceSize = {1920, 1080};
    root->AddComponent<Platform::UiRect>();
    ui = &root->AddComponent<UIManager>();
    TownSession::Install(session);
    Common::Tuning::SetCurrentTuning(tuning);
  }
  // The town's far layers behind the UI, so that screenshots show a screen as a player sees it.
  void AddTownBackdrop() {
    auto& backdrop = scene.CreateNode("Backdrop");
    backdrop.SetParent(root);
    // Siblings draw in order, so the first place under the canvas puts the backdrop behind screens
    // opened earlier or later.
    backdrop.SetFirstSibling();
    backdrop.AddComponent<Platform::UiRect>().Stretch();
    struct Layer {
      const char* picture;
      Platform::Vec2 min, max;  // anchors on the screen
    };
    // The list runs from back to front, because the nodes become siblings in this order. The
    // anchors are fractions of the screen: the far hills span 0.2 to 0.62 of its height, and the
    // near hills and the ground overlap them from below.
    for (const Layer& layer :
         {Layer{"town/town_sky", {0, 0}, {1, 1}}, Layer{"town/town_hills_far", {0, 0.2}, {1, 0.62}},
          Layer{"town/town_hills_near", {0, 0.12}, {1, 0.5}}, Layer{"town/town_ground", {0, 0}, {1, 0.22}}}) {
      auto& node = scene.CreateNode(layer.picture);
      node.SetParent(&backdrop);
      auto& rect = node.AddComponent<Platform::UiRect>();
      rect.SetAnchors(layer.min, layer.max);
      // With no size of its own, the picture takes its extent from the anchors.
      rect.Size = {0, 0};
      auto& image = node.AddComponent<Platform::Image>();
      image.Picture = app.GetAssets().LoadSprite(layer.picture);
      // Keeps the full-width pictures from taking taps.
      image.BlocksInput = false;
    }
  }
  // Both are global and would outlast the test: a tutorial check left behind could hold taps in
  // the next one, and the session would stay installed after its fixture is gone.
  void TearDown() override {
    UIManager::IsTutorialActive = {};
    TownSession::Install(nullptr);
  }
};

}  // namespace Orrindel::Client::Testing
