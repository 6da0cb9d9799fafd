/*
 * Init copies the battle's entry and fills in the banner from it and the current player. While
 * enabled, the banner listens for ended battles and compares their ids with the stored one. Both
 * the end of its battle and a dismissal destroy the node that carries it.
 */
#include "client/arena/active_battle_entry.h"

#include <fmt/format.h>

#include "client/arena/arena_links.h"
#include "common/player/player.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

std::string ActiveBattleEntry::StyledName(const std::string& name) {
  // Only the name is escaped; the style around it has to stay live markup.
  return std::string(NameOpen) + Platform::Markup::Escape(name) + NameClose;
}

void ActiveBattleEntry::Init(const BattleManager::BattleEntry& entry) {
  battleEntry = entry;
  auto player = ArenaLinks::Player();
  uint32_t guildId = player ? player->GuildId() : 0;
  uint32_t playerId = player ? player->Id : 0;
  // Guild id 0 is no guild: an attacker without one is never in the player's guild.
  bool attackersMate = entry.AttackingGuildId != 0 && entry.AttackingGuildId == guildId;
  bool defendersMate = entry.DefendingGuildId == guildId;
  // Names go in as arguments, so a name that holds "{0}" stays as written.
  std::string attacker = StyledName(entry.AttackerName), defender = StyledName(entry.DefenderName);
  std::string text;
  // The attacking side is tested first: if both sides belong to the player's guild, the text
  // speaks of an attack although both icons show. The test for a player in the next case keeps a
  // defender id of 0 from matching the 0 that stands in for no player.
  if (attackersMate)
    text = fmt::format(fmt::runtime(AttackStringFormat), attacker, defender);
  else if (player && entry.DefenderId == playerId)
    text = fmt::format(fmt::runtime(DefendStringFormat), attacker);
  else
    text = fmt::format(fmt::runtime(DefendGuildmateStringFormat), attacker, defender);
  if (label) label->SetText(text);
  if (attackIconGO) attackIconGO->SetActive(attackersMate);
  if (defendIconGO) defendIconGO->SetActive(defendersMate);
}

void ActiveBattleEntry::OnEnabled() {
  if (auto* manager = BattleManager::Existing())
    manager->BattleEndedEvent.Add(Platform::HandleOf(this), &ActiveBattleEntry::BattleEnded);
}

void ActiveBattleEntry::OnDisabled() {
  // Handle and method repeat the pair given to Add; change both together.
  if (auto* manager = BattleManager::Existing())
    manager->BattleEndedEvent.Remove(Platform::HandleOf(this), &ActiveBattleEntry::BattleEnded);
}

void ActiveBattleEntry::BattleEnded(const BattleManager::BattleEntry& ended) {
  // The event also reports battles of other banners, hence the comparison.
  if (ended.BattleId == battleEntry.BattleId) GetNode().Destroy();
}

void ActiveBattleEntry::JoinBattle() {
  ArenaLinks::Analytics("UI.Battle Notification.Join", false);
  // The hook may be unset, and then only the analytics call is made. The battle's id also serves
  // to derive the dungeon instance. Joining leaves the banner in place.
  if (ArenaLinks::JoinDungeonInstance)
    ArenaLinks::JoinDungeonInstance(Common::Dungeon::DungeonInstance::InstanceFromId(battleEntry.BattleId));
}

void ActiveBattleEntry::DismissAlert() {
  ArenaLinks::Analytics("UI.Battle Notification.Dismiss", false);
  GetNode().Destroy();
}

}  // namespace Orrindel::Client
