/*
 * Turns the server's battle records into rows seen from the signed-in player's side. The screen
 * asks for the log on its first frame, and the reply spawns a row a record. Each row first settles
 * which record is the player and which the opponent, then fills both sides, the outcome and the
 * score from that choice. The kept records later serve the profile buttons.
 */
#include "client/arena/battle_log_ui.h"

#include <cstdlib>

#include <fmt/format.h>

#include "client/arena/arena_links.h"
#include "client/arena/arena_texts.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "common/player/guild.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

// Compares ids, not pointers, because the log's record and the session's player may be separate
// objects. A missing record or no signed-in player gives false.
bool IsSignedInPlayer(const std::shared_ptr<Common::Player>& record) {
  auto local = ArenaLinks::Player();
  return record && local && record->Id == local->Id;
}

// Holds references to a row's own handles, so one function can fill either half; it must not
// outlive the row.
struct Side {
  Platform::Handle<Platform::Label>& name;
  Platform::Handle<Platform::Label>& level;
  Platform::Handle<Platform::Label>& trophies;
  Platform::Handle<Platform::Label>& guildName;
  Platform::Handle<Platform::Node>& bannerWrapper;
};

void ShowSide(const Side& side, const std::shared_ptr<Common::Player>& record) {
  if (!record) return;
  if (side.name) side.name->SetText(UIUtils::GetFormattedPlayerName(*record));
  if (side.level) side.level->SetText(NumberExtensions::ToUIString(record->Level()));
  // Trophies without group separators, unlike the level.
  if (side.trophies) side.trophies->SetText(std::to_string(record->Trophies()));
  auto guild = record->Guild();
  // A player without a guild keeps the banner wrapper and guild label as the prefab made them.
  if (!guild || guild == Common::Guild::Empty()) return;
  if (side.bannerWrapper) ArenaTexts::ShowGuildBanner(*side.bannerWrapper, guild, false);
  if (side.guildName) side.guildName->SetText(ArenaTexts::FormattedGuildName(*guild));
}

}  // namespace

void BattleLogEntry::Init(const BattleLogData& data) {
  // Anyone who is not the attacker is taken for the defender.
  bool playerAttacked = IsSignedInPlayer(data.Attacker);
  player = playerAttacked ? data.Attacker : data.Defender;
  opponent = playerAttacked ? data.Defender : data.Attacker;
  ShowSide({playerNameLabel, playerLevelLabel, playerTrophiesLabel, playerGuildNameLabel, playerGuildBannerWrapper},
           player);
  ShowSide({opponentNameLabel, opponentLevelLabel, opponentTrophiesLabel, opponentGuildNameLabel,
            opponentGuildBannerWrapper},
           opponent);

  using Faction = Common::CharacterFaction;
  bool victory = (data.WinningSide == Faction::Attacker && IsSignedInPlayer(data.Attacker)) ||
                 (data.WinningSide == Faction::Defender && IsSignedInPlayer(data.Defender));
  // The sign comes from the outcome, so the magnitude alone is kept: a delta of -27 in a defeat
  // reads "- 27", and a battle without rank results shows 0.
  int delta = std::abs(data.RankResults ? data.RankResults->Delta : 0);
  if (outcomeLabel) {
    outcomeLabel->Colour = victory ? victoryColor : lossColor;
    outcomeLabel->SetText(victory ? "VICTORY" : "DEFEAT");
  }
  if (trophiesChangedLabel)
    trophiesChangedLabel->SetText(fmt::format(fmt::runtime(victory ? "+ {0}" : "- {0}"), delta));
  if (endedAtLabel) endedAtLabel->SetText(TimeUtils::RelativeUTCDate(data.EndedAt));
  if (scoreLabel)
    scoreLabel->SetText(fmt::format("{0}  -  {1}", player ? player->RoundsWon : 0, opponent ? opponent->RoundsWon : 0));
}

void BattleLogEntry::InspectPlayer() {
  if (player && ArenaLinks::OpenPlayerProfile) ArenaLinks::OpenPlayerProfile(player);
}

void BattleLogEntry::InspectOpponent() {
  if (opponent && ArenaLinks::OpenPlayerProfile) ArenaLinks::OpenPlayerProfile(opponent);
}

void BattleLogUI::OnFirstFrame() {
  UIScreen::OnFirstFrame();
  auto* server = ArenaLinks::Requests();
  if (!server) return;
  // The reply can arrive after the screen has closed; the handle then tests false and the reply is
  // dropped.
  auto self = Platform::HandleOf(this);
  server->GetPVPBattleLog([self](const PVPBattleLogResponse& reply) {
    if (self) self->ShowEntries(reply);
  });
}

void BattleLogUI::ShowEntries(const PVPBattleLogResponse& reply) {
  // Rows are added without clearing earlier ones, so a second call would append to the list.
  if (!reply.BattleEntries || !battleLogEntryPrefab || !battleLogContainer) return;
  for (const BattleLogData& data : *reply.BattleEntries)
    SceneObjectUtils::SpawnPrefabAs<BattleLogEntry>(*battleLogEntryPrefab, battleLogContainer.Get()).Init(data);
}

}  // namespace Orrindel::Client
