// The HUD's buttons: each opens another screen by its template name.
#include "client/framework/ui/ui_screen.h"
#include "client/town/hub/overworld_ui.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/town_session.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void OverworldUI::ShowInventory() { TownHubLinks::OpenScreenAsync("ui/items/inventory_ui", false); }

void OverworldUI::ShowSkills() { TownHubLinks::OpenScreenAsync("ui/skills/skills_ui", false); }

void OverworldUI::ShowVendors() {
  // The set-up runs on the opened screen through a hook that may be unset; the screen then opens
  // without it. The lambda captures nothing, so it does not depend on the HUD still existing.
  TownHubLinks::OpenScreenAsync("ui/vendors/vendors_ui", false, [](UIScreen& screen) {
    if (TownHubLinks::InitVendors) TownHubLinks::InitVendors(screen);
  });
}

void OverworldUI::ShowIAPStore() {
  // While the vendors screen is open the tap does nothing, so the gem vendor is not asked for on
  // top of it. An unset hook counts as not open.
  if (TownHubLinks::IsVendorsOpen && TownHubLinks::IsVendorsOpen()) return;
  if (TownHubLinks::ShowGemVendor) TownHubLinks::ShowGemVendor();
}

void OverworldUI::ShowGoldVendor() {
  // The same guard as in ShowIAPStore, for the gold counter's vendor.
  if (TownHubLinks::IsVendorsOpen && TownHubLinks::IsVendorsOpen()) return;
  if (TownHubLinks::ShowGoldVendor) TownHubLinks::ShowGoldVendor();
}

void OverworldUI::ShowOptions() { TownHubLinks::OpenPopup("ui/options/options_ui", true); }

void OverworldUI::ShowMessagingUI() { TownHubLinks::OpenScreen("ui/messaging/messaging_ui"); }

void OverworldUI::ShowPVPHubPopup() { TownHubLinks::OpenScreenAsync("ui/pvp/pvp_world_map_ui", false); }

void OverworldUI::ShowPlayerInspect() {
  TownHubLinks::OpenScreenAsync("ui/players/player_ui", true, [](UIScreen& screen) {
    // The player is looked up when the callback runs, not at the tap, so a session that has ended
    // by then leaves the screen without a player instead of using an old one.
    auto player = TownSession::IsInstalled() ? TownSession::Current().Player() : nullptr;
    if (player && TownHubLinks::InitPlayerInspect) TownHubLinks::InitPlayerInspect(screen, player->Id);
  });
}

void OverworldUI::ShowPlayerCustomization() {
  TownHubLinks::OpenScreenAsync("ui/character_customization/character_customization_ui", true, [](UIScreen& screen) {
    if (TownHubLinks::InitCustomization) TownHubLinks::InitCustomization(screen);
  });
}

void OverworldUI::ShowPVPLeaderboard() { TownHubLinks::OpenScreen("ui/pvp/leaderboard_ui"); }

void OverworldUI::ShowBattleLog() { TownHubLinks::OpenScreen("ui/pvp/battle_log_ui"); }

}  // namespace Orrindel::Client
