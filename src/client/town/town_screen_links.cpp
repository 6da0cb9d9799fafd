/*
 * Fills the callback slots through which arena and profile screens open each other's pieces. A
 * slot is set only while it is empty, so a second call changes nothing. The callbacks look up the
 * UI manager or the other side's slot when they are invoked, so neither has to exist at wiring
 * time.
 */
#include "client/town/town_screen_links.h"

#include "client/arena/arena_links.h"
#include "client/arena/leaderboard_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/profile/player_ui.h"
#include "client/town/profile/profile_links.h"
#include "client/town/quests/campaign_quest_popup.h"
#include "common/player/guild.h"

namespace Orrindel::Client {

namespace {
// Spawns the profile screen but leaves it unfilled; the caller must follow with one of its Init
// methods. Null means there is no UI manager, and both callers then do nothing.
PlayerUI* OpenProfile() {
  auto* ui = UIManager::Instance();
  return ui ? &ui->SpawnUIScreen<PlayerUI>(PlayerUI::Template, true) : nullptr;
}
}  // namespace

void WireTownScreenLinks() {
  if (!ArenaLinks::OpenCampaignQuestPopup)
    ArenaLinks::OpenCampaignQuestPopup =
        [](const ArenaLinks::QuestPtr& quest, const std::shared_ptr<Common::CharacterDefinition>& boss,
           const ArenaLinks::PlayerPtr& bot, const std::string& unlockText, std::function<void()> start) {
          auto* ui = UIManager::Instance();
          // Without a UI manager the request is dropped and start is never called.
          if (!ui) return;
          auto& popup = ui->SpawnPopup<CampaignQuestPopup>(CampaignQuestPopup::Template, true);
          popup.Init(quest, boss, bot, unlockText, std::move(start));
        };
  if (!ArenaLinks::OpenPlayerProfile)
    ArenaLinks::OpenPlayerProfile = [](const ArenaLinks::PlayerPtr& partial) {
      if (auto* profile = OpenProfile()) profile->InitFromPartialState(partial);
    };
  if (!ArenaLinks::OpenPlayerProfileById)
    ArenaLinks::OpenPlayerProfileById = [](uint32_t playerId) {
      if (auto* profile = OpenProfile()) profile->InitShowCurrentState(playerId);
    };
  if (!ProfileLinks::ShowPVPLeaderboard)
    ProfileLinks::ShowPVPLeaderboard = [] {
      if (auto* ui = UIManager::Instance()) ui->SpawnUIScreen<LeaderboardUI>(LeaderboardUI::Template);
    };
  // The arena's seams reach the guild and card pieces once their owners have set them.
  if (!ProfileLinks::ShowGuildInfo)
    ProfileLinks::ShowGuildInfo = [](const std::shared_ptr<Common::Guild>& guild) {
      // Tested at the moment of the call, so a slot filled after wiring still works and an empty
      // one makes the call do nothing.
      if (ArenaLinks::OpenGuildInfo) ArenaLinks::OpenGuildInfo(guild);
    };
  if (!ProfileLinks::SpawnGuildBanner)
    ProfileLinks::SpawnGuildBanner = [](const std::shared_ptr<Common::Guild>& guild, Platform::Node& wrapper) {
      // The two slots take their arguments in different orders: guild first for the profile,
      // wrapper first for the arena.
      if (ArenaLinks::SpawnGuildBanner) ArenaLinks::SpawnGuildBanner(wrapper, guild, false);
    };
  if (!ProfileLinks::ShowItemInfo)
    ProfileLinks::ShowItemInfo = [](const std::shared_ptr<Common::Item>& item) {
      if (ArenaLinks::ShowItemInfo) ArenaLinks::ShowItemInfo(item);
    };
  if (!ProfileLinks::ShowSkillInfo)
    ProfileLinks::ShowSkillInfo = [](const std::shared_ptr<Common::SkillInstance>& skill) {
      if (ArenaLinks::ShowSkillInfo) ArenaLinks::ShowSkillInfo(skill);
    };
}

}  // namespace Orrindel::Client
