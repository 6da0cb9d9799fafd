// Creation, the panels, the building bubbles and the two canvases.
#include "client/town/hub/overworld_ui.h"

#include <algorithm>

#include "base/error.h"
#include "client/battle/world_services.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/session/systems_manager.h"
#include "client/town/hub/town_hall_building.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/town_session.h"
#include "common/data/emote_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/foundation/varn_property_changed_event_args.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"
#include "platform/app/application.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Client {

namespace {
Platform::Handle<OverworldUI> current;
// Both flags belong to the file, not to one HUD, so a forced state outlives the HUD it was set on
// and holds until the matching call passes false.
bool forceHidePlayerInfo = false;
bool forceHideResources = false;

// Null until a town session is installed; the callers treat that as nothing to show yet and return
// early.
std::shared_ptr<Common::Player> LocalPlayer() {
  return TownSession::IsInstalled() ? TownSession::Current().Player() : nullptr;
}

// The tuning's emotes of a group, by sort order; ties keep the tuning's order.
EmoteList EmotesOf(Common::EmoteGroup group) {
  EmoteList list;
  auto tuning = Common::Tuning::Current();
  if (!tuning || !tuning->Emotes) return list;
  for (const auto& [id, emote] : *tuning->Emotes)
    if (emote && emote->Group == group) list.push_back(emote);
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
  return list;
}

// Some cached deal was created after the player last looked at the vendors' products.
bool HasNewDeals(const Common::Player& player) {
  SystemsManager* systems = SystemsManager::Instance();
  if (!systems) return false;
  // With no tracking record the epoch stands in for the last look, so a deal with a readable date
  // after the epoch counts as new.
  DateTime seen = player.NewStateTracking()
                      ? player.NewStateTracking()->Get(Common::NewStateTrackingType::VendorProducts)
                      : Common::NewStateTracking::Epoch;
  return std::any_of(systems->CachedDeals().begin(), systems->CachedDeals().end(), [&](const Json& deal) {
    const Json* created = deal.Find("CreatedAt");
    // A date that is missing, not a string or unreadable gives nullopt, and such a deal never
    // counts as new. The comparison is strict: with a last look at 10:00, a deal created at 10:00
    // is old and one created at 10:01 is new.
    auto at = created && created->IsString() ? DateTime::ParseIso8601(created->AsString()) : std::nullopt;
    return at && *at > seen;
  });
}
}  // namespace

OverworldUI* OverworldUI::Current() { return current.Get(); }

// With no current HUD the call does nothing and the flag keeps its old value. Releasing shows the
// counters at once, even under a screen that wants them hidden; the next open or close event asks
// the screens again.
void OverworldUI::ForceHideResources(bool hide) {
  OverworldUI* hud = Current();
  if (!hud) return;
  forceHideResources = hide;
  ShowResources(hud->resourcesCanvas, !hide);
}

void OverworldUI::ForceHidePlayerInfo(bool hide) {
  OverworldUI* hud = Current();
  if (!hud) return;
  forceHidePlayerInfo = hide;
  // Only the sorting changes here; whether the panel is drawn stays as SetDrawn last left it.
  Show(hud->playerInfoCanvas, !hide);
}

void OverworldUI::Show(const Platform::Handle<Platform::Canvas>& canvas, bool shown) {
  // This flag doubles as the record of the shown state: ResourcesShown and PlayerInfoShown read it
  // back.
  if (canvas) canvas->OverrideSorting = shown;
}

// Hidden counters are not drawn at all: sorted below the screens, they would still show through an overlay's
// scrim, with its frame drawn over them.
void OverworldUI::ShowResources(const Platform::Handle<Platform::Canvas>& canvas, bool shown) {
  Show(canvas, shown);
  SetDrawn(canvas, shown);
}

void OverworldUI::SetDrawn(const Platform::Handle<Platform::Canvas>& canvas, bool drawn) {
  if (!canvas) return;
  auto* group = canvas->GetNode().Find<Platform::UiGroup>();
  // A canvas without a group can only change its sorting, and ResourcesShown then goes by the
  // sorting alone.
  if (!group) return;
  group->Alpha = drawn ? 1.0f : 0.0f;
  group->Interactable = drawn;
  group->BlocksInput = drawn;
}

bool OverworldUI::ResourcesShown() const {
  if (!resourcesCanvas || !resourcesCanvas->OverrideSorting) return false;
  auto* group = resourcesCanvas->GetNode().Find<Platform::UiGroup>();
  return !group || group->Alpha > 0;
}
bool OverworldUI::PlayerInfoShown() const { return playerInfoCanvas && playerInfoCanvas->OverrideSorting; }

void OverworldUI::OnCreated() {
  // Content checks spawn the HUD with no application running; the tray template is checked on its own.
  if (emoteTrayPrefab && emoteAnchor && Platform::Application::Current())
    emoteTray = Platform::HandleOf(&SceneObjectUtils::SpawnPrefabAs<EmoteTray>(*emoteTrayPrefab, emoteAnchor.Get()));
  if (DeviceUtils::IsIPhoneX() && topBar) DeviceUtils::Nudge(*topBar, 20, 0, -20, 0);
}

void OverworldUI::OnFirstFrame() {
  if (iapScreenButton) iapScreenButton->SetInteractable(!ConfigurationManager::Instance().IAPDisabled());
}

// Each listener added here has its twin in OnDisabled; a new one must be added to both, or the bus
// keeps a listener for a disabled HUD.
void OverworldUI::OnEnabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(SystemsManager::DealsUpdatedEvent, this, &OverworldUI::OnBubblesChanged);
  bus.AddListener("WorldController:PlayerCharacterSet", this, &OverworldUI::OnPlayerCharacterSet);
  bus.AddListener(UIManager::UIOpenedEvent, this, &OverworldUI::OnOpenUIsChanged);
  bus.AddListener(UIManager::UIClosedEvent, this, &OverworldUI::OnOpenUIsChanged);
  bus.AddListener(Common::Player::PropertyChangedEvent, this, &OverworldUI::OnPropertyChanged);
  for (std::string_view name : {Common::Player::InventoryChangedEvent, Common::Player::SkillsChangedEvent,
                                Common::Player::FeatureUnlockedEvent, Common::Player::NewStateTrackingChangedEvent})
    bus.AddListener(name, this, &OverworldUI::OnBubblesChanged);
  ListenToManagers(true);
  // Null means that no particular property changed: names and counters are brought up to date, but
  // no animation is triggered and no analytics are sent.
  RefreshPanels(nullptr);
  current = Platform::HandleOf(this);
}

void OverworldUI::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.RemoveListener(SystemsManager::DealsUpdatedEvent, this, &OverworldUI::OnBubblesChanged);
  bus.RemoveListener("WorldController:PlayerCharacterSet", this, &OverworldUI::OnPlayerCharacterSet);
  bus.RemoveListener(UIManager::UIOpenedEvent, this, &OverworldUI::OnOpenUIsChanged);
  bus.RemoveListener(UIManager::UIClosedEvent, this, &OverworldUI::OnOpenUIsChanged);
  bus.RemoveListener(Common::Player::PropertyChangedEvent, this, &OverworldUI::OnPropertyChanged);
  for (std::string_view name : {Common::Player::InventoryChangedEvent, Common::Player::SkillsChangedEvent,
                                Common::Player::FeatureUnlockedEvent, Common::Player::NewStateTrackingChangedEvent})
    bus.RemoveListener(name, this, &OverworldUI::OnBubblesChanged);
  ListenToManagers(false);
  // When another HUD has been enabled in the meantime, it is the current one already and must not
  // be cleared by the older HUD's leaving.
  if (current.Get() == this) current = nullptr;
}

void OverworldUI::AddBuilding(TownHallBuilding& building) {
  // emplace leaves an existing entry alone and returns it. If its building is still alive the id
  // is taken and the call throws, even for the same building added twice; if the handle has gone
  // dead, the new building takes the entry over.
  auto [at, added] = buildings.emplace(building.ReferenceId(), Platform::HandleOf(&building));
  if (!added && at->second)
    throw InvalidOperationError("The town has two buildings with the reference id " + building.ReferenceId());
  at->second = Platform::HandleOf(&building);
}

// Gives the counters their starting values, which later changes then update through RefreshPanels.
// The dungeon is not used; everything comes from the session's player, and without one not even
// the chat pop-out is spawned.
void OverworldUI::Init(const std::shared_ptr<Common::Dungeon>&) {
  auto player = LocalPlayer();
  if (!player) return;
  if (playerName) playerName->SetText(UIUtils::GetFormattedPlayerName(*player));
  if (experienceMeter) experienceMeter->Init(player->Experience(), player->ExperienceToNextLevelTotal(), true);
  if (gemCount) gemCount->Init(player->Gems(), 500);
  if (goldCount) goldCount->Init(player->Gold(), 2000);
  if (playerLevel) playerLevel->Init(player->Level(), 1);
  if (playerTrophies) playerTrophies->Init(player->Trophies(), 50);
  if (messagesButtonGO) messagesButtonGO->SetActive(player->MessagesCount() > 0);
  SceneObjectUtils::SpawnPrefab(ChatPopoutTemplate, &GetNode());
  // AddBuilding sets no bubble itself, so this reaches the buildings added so far; later ones get
  // theirs at the next call.
  SetNotificationBubbles();
}

void OverworldUI::SetPlayer(const std::shared_ptr<PlayerAI>& ai) {
  // There is no tray if OnCreated lacked the template, the anchor or a running application.
  EmoteTray* tray = emoteTray.Get();
  if (!tray) return;
  tray->Init(ai, EmotesOf(Common::EmoteGroup::Social));
  auto& services = WorldServices::Current();
  // An unset hook counts as no time left, so the tray keeps just the social emotes.
  double left = services.RecentlyWonTimeLeft ? services.RecentlyWonTimeLeft() : 0;
  if (left > 0) tray->SetVictoryEmotes(EmotesOf(Common::EmoteGroup::Victory), left);
}

void OverworldUI::Destroy() { GetNode().Destroy(); }

void OverworldUI::OnPropertyChanged(std::string_view, Object*, const std::any& data) {
  // The pointer form of any_cast yields null for another payload type instead of throwing, and the
  // event then counts as a change of no particular property.
  const auto* args = std::any_cast<Common::VarnPropertyChangedEventArgs>(&data);
  RefreshPanels(args ? &args->Name : nullptr);
}

// Compares the changed name to decide what to animate. "Level" fires both triggers and updates the
// level and the experience bar, "Experience" fires only "exp" and updates the bar, and "Gold"
// fires nothing and just refreshes the counters below.
void OverworldUI::RefreshPanels(const std::string* changed) {
  auto player = LocalPlayer();
  if (!player) return;
  if (playerName) playerName->SetText(UIUtils::GetFormattedPlayerName(*player));
  bool level = changed && *changed == "Level";
  if (level) {
    if (playerAnimator) playerAnimator->SetTrigger("level_up");
    if (playerLevel) playerLevel->SetValue(player->Level());
  }
  if (changed && (level || *changed == "Experience")) {
    if (playerAnimator) playerAnimator->SetTrigger("exp");
    if (experienceMeter) {
      // The total goes in before the value, so that the value is set against the current total and
      // not the previous level's.
      experienceMeter->SetMaxValue(player->ExperienceToNextLevelTotal());
      experienceMeter->SetValue(player->Experience());
    }
  }
  // These are refreshed whatever changed, and for null too; the level and the experience bar are
  // not, and rely on Init for their first values.
  if (messagesButtonGO) messagesButtonGO->SetActive(player->MessagesCount() > 0);
  if (messagesNotificationDot) messagesNotificationDot->SetValue(player->NewMessagesCount());
  if (playerTrophies) playerTrophies->SetValue(player->Trophies());
  if (goldCount) goldCount->SetValue(player->Gold());
  if (gemCount) gemCount->SetValue(player->Gems());
  if (!changed) return;
  // A change of arena has the session update the vendor deals.
  if (*changed == "Arena" && TownSession::IsInstalled()) TownSession::Current().UpdateVendorDeals(true);
  if ((level || *changed == "Name") && TownHubLinks::SetAnalyticsPlayerProperties)
    TownHubLinks::SetAnalyticsPlayerProperties(player->Name(), player->Level());
}

void OverworldUI::SetNotificationBubbles() {
  auto player = LocalPlayer();
  if (!player) return;
  // The test is passed as a callable and runs only once the building is found alive, so a town
  // without that building skips the work. The ids must match the buildings' reference ids exactly,
  // as an unknown one is passed over silently.
  auto bubble = [this](const char* id, auto shown) {
    auto at = buildings.find(id);
    if (at == buildings.end() || !at->second) return;
    at->second->SetNotificationBubble(shown());
  };
  bubble("gear_building", [&] { return player->HasNoteworthyItems(Common::InventorySlot::None); });
  bubble("skills_building", [&] { return player->HasNoteworthySkills(); });
  bubble("trainer_hall", [&] { return player->HasNewUnlockedTrainers(); });
  bubble("shop_building", [&] { return HasNewDeals(*player); });
}

void OverworldUI::OnBubblesChanged(std::string_view, Object*, const std::any&) { SetNotificationBubbles(); }

// Starts the hero's stay with the counters above the screens and the player panel below them. The
// panel's drawing is not touched until a screen opens or closes.
void OverworldUI::OnPlayerCharacterSet(std::string_view, Object*, const std::any&) {
  ShowResources(resourcesCanvas, true);
  Show(playerInfoCanvas, false);
}

void OverworldUI::OnOpenUIsChanged(std::string_view, Object*, const std::any&) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A screen that hides the currency meter turns this into ShowResources with false: the canvas
  // drops below the screens and its group's alpha goes to 0. While the flag is set, the forced
  // state stands.
  if (!forceHideResources) ShowResources(resourcesCanvas, !ui->ShouldHideCurrencyMeter());
  // Read once and used twice: the forced flag guards the sorting only, while the drawing follows
  // the open screens in either case.
  bool hideInfo = ui->ShouldHidePlayerInfo();
  if (!forceHidePlayerInfo) Show(playerInfoCanvas, !hideInfo);
  // Sorted below the screens, the panel would still show through a screen's backdrop, half covered by its frame;
  // while an open screen asks for it hidden, it is not drawn at all.
  SetDrawn(playerInfoCanvas, !hideInfo);
}

}  // namespace Orrindel::Client
