// The arena's and the guilds' view of the session and of the screens they borrow: the profile, the guild
// page and banners, the card overlays, the chest preview, the push prompt, the gem alert and the town HUD's
// counters. The town's own links to the profile and the campaign popup are filled here too, since the arena is
// their only caller.
#include "base/error_text.h"
#include "base/log.h"
#include "client/arena/arena_links.h"
#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/collection_links.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/guild/guild_info_ui.h"
#include "client/guild/guild_links.h"
#include "client/guild/guild_membership_ui.h"
#include "client/guild/guild_ui.h"
#include "client/session/push/notification_manager.h"
#include "client/session/session_wiring.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/profile/player_ui.h"
#include "client/town/town_screen_links.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

void WireArenaScreens() {
  ArenaLinks::OpenGuildInfo = [](std::shared_ptr<Common::Guild> guild) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !guild) return;
    ui->SpawnUIScreen<GuildInfoUI>(GuildInfoUI::Template, true).Init(std::move(guild));
  };
  ArenaLinks::SpawnGuildBanner = [](Platform::Node& wrapper, const std::shared_ptr<Common::Guild>& guild,
                                    bool withRod) {
    if (guild) GuildUI::SpawnGuildBanner(guild, wrapper, withRod);
  };
  // Cards of the arena map are looked at, never chosen: read-only and without the quantity bar.
  ArenaLinks::ShowItemInfo = [](std::shared_ptr<Common::Item> item) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !item) return;
    ui->SpawnOverlay<ItemInfoOverlay>(ItemInfoOverlay::Template).InitReadonly(std::move(item), false);
  };
  ArenaLinks::ShowSkillInfo = [](std::shared_ptr<Common::SkillInstance> skill) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !skill) return;
    ui->SpawnOverlay<SkillInfoOverlay>(SkillInfoOverlay::Template).InitReadonly(std::move(skill), false);
  };
  ArenaLinks::ShowChestPreview = [](std::shared_ptr<Common::ChestTable> table) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !table) return;
    ui->SpawnPopup<ChestPreviewPopup>(ChestPreviewPopup::Template, true)
        .Init(std::move(table), 0, 0)
        .Catch([](std::exception_ptr error) { Log::Error("The arena's chest preview failed: {0}", ErrorText(error)); });
  };
  // The profile and the campaign popup belong to the town.
  WireTownScreenLinks();
}

void WireGuildScreens() {
  GuildLinks::ShowPlayerProfile = [](const std::shared_ptr<Common::Player>& player) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !player) return;
    ui->SpawnUIScreen<PlayerUI>(PlayerUI::Template, true).InitShowCurrentState(player->Id);
  };
  GuildLinks::PromptForPushPermission = [] {
    if (NotificationManager* push = NotificationManager::Instance()) push->PromptForPermission();
  };
  GuildLinks::ForceHideResources = &OverworldUI::ForceHideResources;
  // The gem alert always has a cancel button, so that the back key cancels instead of buying; the alert
  // itself sends a player who is short of gems to the gem packs.
  CreateGuildPanel::ShowGemAlert = [](const std::string& title, const std::string& message, int gemCost,
                                      std::function<void()> ok) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowGemAlert(title, message, gemCost, std::move(ok), [] {});
  };
}

}  // namespace

void WirePvp() {
  WireArenaScreens();
  WireGuildScreens();
}

}  // namespace Orrindel::Client
