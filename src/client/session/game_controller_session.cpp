// The handshakes and the start of the session's services, in their fixed order.
#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/config/settings_manager.h"
#include "client/guild/guild_manager.h"
#include "client/net/web_sockets_manager.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "client/session/systems_manager.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "platform/device/device_info.h"

namespace Orrindel::Client {

// Wraps the callback request as a promise, so that ResetSessionState can chain it with the steps
// that follow.
Promise<void> GameController::ApplicationHandshake() {
  Promise<void> done;
  Server().ApplicationHandshake([done] { done.Resolve(); });
  return done;
}

Promise<HandshakeResponse> GameController::GameHandshake() {
  Promise<HandshakeResponse> done;
  done.WithName("GameController:GameHandshake");
  Server().Handshake([done](const HandshakeResponse& response) { done.Resolve(response); });
  return done;
}

// First start of the session: fetches the tuning, then publishes it and the player before
// StartServices. That order matters, because HandleSessionStart reads the current tuning and
// InitAnalytics needs the player.
Promise<void> GameController::Init(HandshakeResponse handshake) {
  Promise<std::shared_ptr<Common::Tuning>> tuning;
  Server().GetTuning([tuning](const std::shared_ptr<Common::Tuning>& fetched) { tuning.Resolve(fetched); });
  auto self = Platform::HandleOf(this);
  // The handshake is captured by value because the tuning may arrive after Init has returned.
  return tuning.Then([self, handshake](const std::shared_ptr<Common::Tuning>& fetched) {
    // Throwing inside the continuation rejects the promise Init returned, so no service is started
    // without tuning.
    if (!fetched) throw NullReferenceError("The server sent no tuning document.");
    Common::Tuning::SetCurrentTuning(fetched);
    SetPlayer(handshake.Player);
    self->StartServices(handshake);
  });
}

// Repeats both handshakes for a session that already ran, refreshes its data through ReInit and
// rejoins the town if the room was lost. Each step waits for the one before, and a failure skips
// the rest and reaches the caller as a rejection.
Promise<void> GameController::ResetSessionState() {
  if (SessionLinks::InitializeSocialSdk) SessionLinks::InitializeSocialSdk();
  auto self = Platform::HandleOf(this);
  return ApplicationHandshake()
      .Then([self] { return self->GameHandshake(); })
      .Then([self](const HandshakeResponse& handshake) {
        const std::shared_ptr<Settings>& stored = SettingsManager::ServerSettings;
        std::optional<int> version;
        if (handshake.Settings) version = FromJson<Settings>(*handshake.Settings).TuningVersionId;
        // The tuning is fetched again only when its version changed. With 12 stored, a handshake
        // carrying 12 goes straight to ReInit, while 13 fetches first. A handshake without
        // settings leaves the version empty, which matches no stored number, so it fetches too.
        if (stored && version == stored->TuningVersionId) {
          self->ReInit(handshake, nullptr);
          return Promise<void>::Resolved();
        }
        Promise<std::shared_ptr<Common::Tuning>> tuning;
        Server().GetTuning([tuning](const std::shared_ptr<Common::Tuning>& fetched) { tuning.Resolve(fetched); });
        return tuning.Then([self, handshake](const std::shared_ptr<Common::Tuning>& fetched) {
          if (!fetched) throw NullReferenceError("The server sent no tuning document.");
          self->ReInit(handshake, fetched);
        });
      })
      .Then([self] {
        // The room client gets one update before it is asked for its state, so the check below
        // sees the result of that update.
        if (self->vovoruVovizav) self->vovoruVovizav->Update(0);
        // A room that is still usable is kept: the player stays in place and the analytics session
        // is not restarted.
        if (self->vovoruVovizav && self->vovoruVovizav->IsConnectedAndReady()) return;
        self->LoadTownHall();
        if (SessionLinks::RestartAnalyticsSession) SessionLinks::RestartAnalyticsSession();
      });
}

// Refreshes the data of a running session without creating its services again. A null tuning means
// the current one stays in force.
void GameController::ReInit(const HandshakeResponse& handshake, std::shared_ptr<Common::Tuning> tuning) {
  if (tuning) Common::Tuning::SetCurrentTuning(std::move(tuning));
  SetPlayer(handshake.Player);
  if (SessionLinks::InitQuestTracker) SessionLinks::InitQuestTracker(handshake.QuestData);
  if (handshake.Settings)
    SettingsManager::ServerSettings = std::make_shared<Settings>(FromJson<Settings>(*handshake.Settings));
  SystemsManager::Instance()->Init(handshake.VendorDeals, handshake.Vendors);
  // Sent last, so that listeners find the new tuning, player, quests and vendor data already set.
  Common::GlobalEventManager::Instance().SendEvent(HandshakeCompletedEvent, this);
}

void GameController::StartServices(const HandshakeResponse& handshake) {
  if (SessionLinks::InitializeSocialSdk) SessionLinks::InitializeSocialSdk();
  InitAnalytics();
  // Each of these starts itself on its first frame.
  WebSocketsManager::Instance()->Init();
  GuildManager::Instance()->Init();
  if (SessionLinks::CreateSessionSingletons) SessionLinks::CreateSessionSingletons();
  // Must come before the tutorial and the quest tracker, which use the town's session.
  if (SessionLinks::InstallTownSession) SessionLinks::InstallTownSession();
  if (SessionLinks::InitTutorial) SessionLinks::InitTutorial();
  if (SessionLinks::InitQuestTracker) SessionLinks::InitQuestTracker(handshake.QuestData);
  SystemsManager::Instance()->Init(handshake.VendorDeals, handshake.Vendors);
  HandleSessionStart();
  StartRecentlyWonCountdown();
}

void GameController::InitAnalytics() {
  if (!SessionLinks::IdentifyAnalyticsUser || !player) return;
  Json properties = Json::MakeObject();
  properties.Set("DeviceId", DeviceUtils::CachedDeviceId());
  properties.Set("Name", player->Name());
  properties.Set("CharacterLevel", player->Level());
  properties.Set("DeviceModel", Platform::DeviceInfo::Model());
  properties.Set("OperatingSystem", Platform::DeviceInfo::OperatingSystem());
  SessionLinks::IdentifyAnalyticsUser(player->Id, properties);
}

// Hands the rate dialog its texts from the tuning, which Init must have made current by now.
// Without a dialog link only the analytics session is restarted.
void GameController::HandleSessionStart() {
  if (SessionLinks::RestartAnalyticsSession) SessionLinks::RestartAnalyticsSession();
  if (!SessionLinks::ConfigureRateDialog) return;
  auto general = Common::Tuning::Current()->General();
  Json configuration = Json::MakeObject();
  configuration.Set("StoreId", ConfigurationManager::Instance().iOSAppStoreId());
  configuration.Set("BundleIdentifier", ConfigurationManager::Instance().BundleIdentifier());
  // 43200 seconds are 12 hours.
  configuration.Set("PostponeCooldownSeconds", 43200);
  configuration.Set("Title", general->RateDialogTitle);
  configuration.Set("Message", general->RateDialogMessage);
  configuration.Set("RateButton", general->RateDialogRateButtonText);
  configuration.Set("LaterButton", general->RateDialogLaterButtonText);
  configuration.Set("NeverButton", general->RateDialogNeverButtonText);
  SessionLinks::ConfigureRateDialog(configuration);
}

// The level limit is inclusive: with RateDialogLevel 10, a player of level 9 returns early and one
// of level 10 goes on.
void GameController::TryShowRateDialog() {
  if (!player) return;
  auto tuning = Common::Tuning::CurrentTuning();
  if (!tuning || player->Level() < tuning->General()->RateDialogLevel) return;
  restartTimeout = LongRestartTimeout;
  if (SessionLinks::ShowRateDialog) SessionLinks::ShowRateDialog();
}

}  // namespace Orrindel::Client
