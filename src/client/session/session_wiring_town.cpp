// The town's view of the session: its session over the request manager, the screens its HUD, buildings and
// townsfolk open and the calls those screens need once spawned, the profile's card details and the analytics
// the town sends.
#include <algorithm>
#include <utility>

#include "base/text.h"
#include "client/arena/arena_links.h"
#include "client/battle/world_services.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/collection/trainers/trainer_selection_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/guild/guild_manager.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/analytics/analytics_module.h"
#include "client/session/analytics/service_links.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"
#include "client/session/session_wiring.h"
#include "client/session/systems_manager.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/profile/player_ui.h"
#include "client/town/request_town_session.h"

namespace Orrindel::Client {

namespace {

// The spawned screen itself, or the component of that type on its node.
template <class T, class Base>
T* ScreenAs(Base& screen) {
  // The cast answers for a screen that is a T itself; only when it fails is the node searched.
  // Base is a parameter because the hub passes both UIScreen and UIOverlay. The result is null
  // when neither way finds a T, and each caller then does nothing.
  if (auto* own = dynamic_cast<T*>(&screen)) return own;
  // GetNode's type depends on Base, so the `template` keyword is required: without it the compiler
  // would read the `<` after Find as a comparison.
  return screen.GetNode().template Find<T>();
}

// Fills a whole hook table and then hands it to a new session. Most hooks look their manager up
// when they are called and do nothing when it is absent. The request manager is different: it is
// taken once, when this function runs.
void InstallTownSession() {
  RequestTownSession::Hooks hooks;
  // Read on each call, not captured, so the session follows a change of the local character.
  hooks.LocalCharacter = [] { return WorldServices::Current().LocalCharacter; };
  hooks.SendAnalyticsEvent = [](std::string_view nameSpace, std::string_view field) {
    AnalyticsManager::Instance().SendEvent(AnalyticsFieldIn(nameSpace, field), false);
  };
  // Without a guild manager the promise is already resolved, so a caller that chains on the tip
  // goes on at once.
  hooks.TryShowGuildTip = [] {
    GuildManager* guilds = GuildManager::Instance();
    return guilds ? guilds->TryShowGuildTip() : Promise<void>::Resolved();
  };
  hooks.TryShowRateDialog = [] {
    if (GameController* controller = GameController::Instance()) controller->TryShowRateDialog();
  };
  hooks.UpdateVendorDeals = [](bool forceUpdate) {
    if (SystemsManager* systems = SystemsManager::Instance()) systems->UpdateVendorDeals({}, forceUpdate);
  };
  // No controller counts as not being in the town hall.
  hooks.IsPlayerInTownHall = [] {
    GameController* controller = GameController::Instance();
    return controller && controller->IsPlayerInTownHall();
  };
  hooks.JoinDungeon = [](const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter) {
    if (GameController* controller = GameController::Instance())
      controller->JoinDungeon(dungeonId, std::move(encounter));
  };
  hooks.LoadTownHall = [] {
    if (GameController* controller = GameController::Instance()) controller->LoadTownHall();
  };
  hooks.WaitFor = [](double seconds) { return GameController::GetPromiseTimer().WaitFor(seconds); };
  hooks.ShowGemAlert = [](const std::string& title, const std::string& message, int gemCost, std::function<void()> ok) {
    // A cancel that does nothing: without one, closing the alert would run the purchase.
    if (UIManager* ui = UIManager::Instance()) ui->ShowGemAlert(title, message, gemCost, std::move(ok), [] {});
  };
  // The hooks are moved into the session, so each entry has to be set before this line; later
  // changes to `hooks` would not reach it.
  TownSession::Install(std::make_shared<RequestTownSession>(GameController::Server(), std::move(hooks)));
}

// The hub knows its screens by their base types only. The Init entries receive a screen that is
// already spawned and find the concrete class through ScreenAs; a screen of another kind is left
// without the call.
void WireHubScreens() {
  TownHubLinks::InitVendors = [](UIScreen& screen) {
    if (auto* vendors = ScreenAs<VendorsUI>(screen)) vendors->Init();
  };
  TownHubLinks::IsVendorsOpen = [] { return VendorsUI::IsUIActive; };
  // Nullopt stands for no message, the same value the shop's gem vendor hook passes on when its
  // text is empty.
  TownHubLinks::ShowGemVendor = [] { VendorsUI::ShowGemVendor(std::nullopt); };
  TownHubLinks::ShowGoldVendor = [] { VendorsUI::ShowGoldVendor(std::nullopt); };
  TownHubLinks::InitPlayerInspect = [](UIScreen& screen, uint32_t playerId) {
    if (auto* profile = ScreenAs<PlayerUI>(screen)) profile->InitShowCurrentState(playerId);
  };
  TownHubLinks::InitCustomization = [](UIScreen& screen) {
    if (auto* customization = ScreenAs<CharacterCustomizationUI>(screen)) customization->Init(false, {});
  };
  TownHubLinks::InitTrainerSelection = [](UIOverlay& card, const std::shared_ptr<Common::SkillClass>& skillClass) {
    if (auto* trainer = ScreenAs<TrainerSelectionOverlay>(card)) trainer->Init(skillClass);
  };
  TownHubLinks::SetAnalyticsPlayerProperties = [](const std::string& name, int level) {
    const auto& player = AnalyticsModule::Get().Player;
    AnalyticsManager::Instance().SetProperties(
        {AnalyticsProperty(player.Name, name), AnalyticsProperty(player.CharacterLevel, int32_t{level})});
  };
}

// The friends list opens the profile as the arena does.
void WireProfile() {
  // The arena's link is tested when the profile is asked for, not while wiring, so it may be
  // filled after this step. As long as it is empty, the request does nothing.
  ServiceLinks::ShowPlayerProfile = [](uint32_t playerId) {
    if (ArenaLinks::OpenPlayerProfileById) ArenaLinks::OpenPlayerProfileById(playerId);
  };
}

}  // namespace

// Builds the namespace chain from the outside in and hangs the field on its innermost name.
// "UI/Vendors" becomes "UI.Vendors"; "UI" is made with no parent, "Vendors" is made with "UI" as
// its parent, and the field gets "Vendors".
AnalyticsField AnalyticsFieldIn(std::string_view nameSpace, std::string_view field) {
  std::string chain(nameSpace);
  std::replace(chain.begin(), chain.end(), '/', '.');
  std::shared_ptr<const AnalyticsNamespace> parent;
  // Each name takes the one before it as parent, so the order must stay outermost first. Empty
  // pieces are skipped: "UI..IAP" gives the same chain as "UI.IAP", and an empty namespace leaves
  // the parent null.
  for (const auto& name : Split(chain, '.'))
    if (!name.empty()) parent = AnalyticsNamespace::Make(name, parent);
  return AnalyticsField{std::string(field), parent};
}

void WireTown() {
  // Only the function is stored. It needs GameController::Server(), so the town session is made
  // when the link is called, while the hooks below are filled right away.
  SessionLinks::InstallTownSession = InstallTownSession;
  WireHubScreens();
  WireProfile();
}

}  // namespace Orrindel::Client
