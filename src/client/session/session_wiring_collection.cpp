// The collection's screens' and the battle summary's view of the session: the player, the REST client, the
// content bundles' pictures and templates, the recently-won period, the emote tray and the loot reveal. The
// hero's and the allies' pictures are wired with the other character views.
#include "base/log.h"
#include "client/battle/emote_tray.h"
#include "client/battle/summary/summary_records.h"
#include "client/collection/cards/item_entry.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/content/content_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/widgets/widget_seams.h"
#include "client/session/game_controller.h"
#include "client/session/push/notification_manager.h"
#include "client/session/session_wiring.h"
#include "client/session/social/message_popup.h"
#include "client/session/social/social_manager.h"
#include "platform/app/application.h"
#include "platform/assets/picture.h"
#include "platform/assets/template.h"
#include "platform/services/game_services.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

namespace {

// Looks a picture up in the content bundles first and through the widgets' finder second. Two
// cases reach the finder: the manifest does not list the name (or there is no content manager), or
// it lists the name but the load gives null. An empty name asks neither and gives null.
std::shared_ptr<const Platform::Sprite> TryLoadSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  ContentManager* content = ContentManager::Instance();
  // The manifest is asked before the load, so TryLoadAsset only sees names that some bundle holds.
  if (content && content->Manifest().TryGetBundleForAsset(name))
    if (auto sprite = content->TryLoadAsset<Platform::Sprite>(name)) return sprite;
  return WidgetSeams::FindSprite(name);
}

// Bundles only: unlike TryLoadSprite there is no second source, so a name the manifest lacks is
// null at once. Callers must expect null for an empty name and before a content manager exists
// too.
std::shared_ptr<const Platform::Template> TryLoadTemplate(const std::string& name) {
  ContentManager* content = ContentManager::Instance();
  if (name.empty() || !content || !content->Manifest().TryGetBundleForAsset(name)) return nullptr;
  return content->TryLoadAsset<Platform::Template>(name);
}

// Null at any stage without a controller, a world or a player AI. SetupEmoteTray hands the result
// to the tray as it is, so the tray can be given null.
std::shared_ptr<PlayerAI> LocalPlayerAI() {
  GameController* controller = GameController::Instance();
  WorldController* world = controller ? controller->CurrentWorld() : nullptr;
  return world ? world->GetPlayerAI() : nullptr;
}

// Prices and rewards name their icons inline ("gold", "gem"), and the icons live in the bundles: texts look
// there once the built-in pictures lack the name.
void WireTextSprites() {
  // The order is the reverse of TryLoadSprite: built-in pictures first, bundles second. The finder
  // is a static hook that captures nothing, so the application and the content manager are looked
  // up again for each text and may come into being after the wiring.
  Platform::Label::SpriteFinder = [](const std::string& name) -> std::shared_ptr<const Platform::Sprite> {
    Platform::Application* app = Platform::Application::Current();
    if (!app) return nullptr;
    try {
      if (auto sprite = app->GetAssets().TryLoadSprite(name)) return sprite;
    } catch (const std::exception& error) {
      // A built-in picture that throws ends the search: the text goes without it, and the bundles
      // are not tried for the same name. A name that is merely absent gives null above and goes on
      // to the bundles.
      Log::Warning("The sprite {} of a text is broken: {}", name, error.what());
      return nullptr;
    }
    ContentManager* content = ContentManager::Instance();
    if (!content || !content->Manifest().TryGetBundleForAsset(name)) return nullptr;
    return content->TryLoadAsset<Platform::Sprite>(name);
  };
}

void WireCollection() {
  WireTextSprites();
  // Screens are also spawned where no game runs (the content build checks them): then there is no session.
  CollectionLinks::LocalPlayer = []() -> std::shared_ptr<Common::Player> {
    return Platform::Application::Current() ? GameController::GetPlayer() : nullptr;
  };
  CollectionLinks::Server = []() -> ServerRequestManager* {
    // The table holds a pointer where the controller gives a reference, so that null can say there
    // is no session. Callers check it before they send anything.
    return Platform::Application::Current() ? &GameController::Server() : nullptr;
  };
  // A plain function that finds the managers on each call, so the link can be filled before any of
  // them exists.
  CollectionLinks::TryLoadSprite = TryLoadSprite;
  // A row whose template carries no ItemEntry is left as it was spawned.
  MessagePopup::InitRewardRow = [](Platform::Node& row, const Common::ResourceAmount& resource) {
    if (auto* entry = row.Find<ItemEntry>()) entry->Init(resource, ItemEntry::Options::None);
  };
  CollectionLinks::TryLoadTemplate = TryLoadTemplate;
  // Nullopt means there is no real signed-in user, which keeps that case apart from a real user
  // whose name happens to be empty.
  CollectionLinks::GameServicesUserName = []() -> std::optional<std::string> {
    const auto& user = Platform::GameServices::Current().LocalUser();
    if (!SocialExtensions::IsReal(user)) return std::nullopt;
    return user.UserName;
  };
  CollectionLinks::Timer = []() -> PromiseTimer* {
    return Platform::Application::Current() ? &GameController::GetPromiseTimer() : nullptr;
  };
  CollectionLinks::PromptForPushPermission = [] {
    if (NotificationManager* notifications = NotificationManager::Instance()) notifications->PromptForPermission();
  };
}

void WireSummary() {
  SummaryHooks::CurrentPlayer = [] { return GameController::GetPlayer(); };
  SummaryHooks::SetRecentlyWon = [](bool won) {
    if (GameController* controller = GameController::Instance()) controller->SetRecentlyWon(won);
  };
  // Without a controller the answer is 0, which reads the same as a period that has run out.
  SummaryHooks::RecentlyWonTimeLeft = []() -> double {
    GameController* controller = GameController::Instance();
    return controller ? controller->RecentlyWonTimeLeft() : 0;
  };
  SummaryHooks::SetupEmoteTray = [](Platform::Node& node, const SummaryHooks::EmoteList& social,
                                    const SummaryHooks::EmoteList& victory, double seconds) {
    auto* tray = node.Find<EmoteTray>();
    if (!tray) return;
    // Init comes first and gives the tray its social emotes; the victory emotes are then set on a
    // tray that is already initialised.
    tray->Init(LocalPlayerAI(), social);
    // With an empty victory list the tray keeps what Init gave it, and `seconds` is not used.
    if (!victory.empty()) tray->SetVictoryEmotes(victory, seconds);
  };
  SummaryHooks::OpenRewardsPopup =
      [](const std::string& title, const std::shared_ptr<Common::ChestVisualSet>& visualSet,
         const std::vector<std::shared_ptr<Common::LootResult>>& loot, std::function<void()> done) {
        UIManager* ui = UIManager::Instance();
        if (!ui) {
          // No popup can hand the loot over here, so it is granted directly, before `done` runs.
          // Whoever waits for `done` then finds the loot with the player, and the flow goes on
          // although nothing was shown.
          if (auto player = GameController::GetPlayer()) player->GrantLoot(loot);
          if (done) done();
          return;
        }
        // From here the popup holds both the loot and `done`; this hook neither grants nor calls
        // back itself on this path.
        ui->SpawnPopup<RewardsPopup>(RewardsPopup::Template, true).Init(title, visualSet, loot, std::move(done));
      };
}

}  // namespace

// Both steps only assign static hooks, so their order does not matter and a second call merely
// sets the same entries again.
void WireCollectionAndSummary() {
  WireCollection();
  WireSummary();
}

}  // namespace Orrindel::Client
