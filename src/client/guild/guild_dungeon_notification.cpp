/*
 * Fills a notification from one dungeon entry and removes it again. Init stores the entry, whose
 * player is later compared with the one in each leave event, heard only while the component is
 * enabled. A dismissal and a matching leave both destroy the node, but only the dismissal is
 * reported to analytics.
 */
#include "client/guild/guild_dungeon_notification.h"

#include "base/text.h"
#include "client/collection/collection_links.h"
#include "client/framework/ui/ui_screen.h"
#include "client/guild/guild_banner.h"
#include "client/guild/guild_manager.h"
#include "client/guild/guild_text.h"
#include "common/data/character_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

std::string GuildDungeonNotification::LabelFor(const GuildMemberDungeonEntry& entry) {
  auto definition = entry.DungeonDefinition();
  auto monster = definition ? definition->MainMonster() : nullptr;
  std::string name = entry.Player ? GuildText::Literal(entry.Player->Name()) : std::string();
  std::string foe = monster ? GuildText::Literal(monster->Name) : std::string("monsters");
  // Filled once, in place: a name holding "{1}" stays a name.
  std::string text = StringFormat;
  size_t first = text.find("{0}");
  text.replace(first, 3, name);
  // The search starts behind the inserted name. In "<b>{0}</b> fights {1}", a player called "{1}"
  // is put at 3 and the search resumes at 6, so it finds the real placeholder. StringFormat must
  // hold "{0}" before "{1}"; a failed find would make replace throw.
  size_t second = text.find("{1}", first + name.size());
  text.replace(second, 3, foe);
  return text;
}

void GuildDungeonNotification::Init(std::shared_ptr<GuildMemberDungeonEntry> entry) {
  dungeonEntry = std::move(entry);
  if (!dungeonEntry) return;
  auto definition = dungeonEntry->DungeonDefinition();
  // Without a definition ShowPicture gets null and shows nothing, while the label falls back to
  // "monsters".
  if (icon) ShowPicture(*icon, definition ? CollectionLinks::TrySprite(definition->NotificationIcon) : nullptr);
  if (label) label->SetText(LabelFor(*dungeonEntry));
}

void GuildDungeonNotification::DismissAlert() {
  if (UIScreen::AnalyticsSink) UIScreen::AnalyticsSink("UI.Dungeon Notification.Dismiss", false);
  GetNode().Destroy();
}

void GuildDungeonNotification::OnEnabled() {
  if (GuildManager* manager = GuildManager::Running())
    manager->DungeonLeaveEvent.Add(Platform::HandleOf(this), &GuildDungeonNotification::OnDungeonLeave);
}

void GuildDungeonNotification::OnDisabled() {
  if (GuildManager* manager = GuildManager::Running())
    manager->DungeonLeaveEvent.Remove(Platform::HandleOf(this), &GuildDungeonNotification::OnDungeonLeave);
}

void GuildDungeonNotification::OnDungeonLeave(const std::shared_ptr<GuildMemberDungeonEntry>& left) {
  if (!left || !left->Player || !dungeonEntry || !dungeonEntry->Player) return;
  // Players are matched by Id, so the leave event may carry a different entry object than the one
  // shown.
  if (left->Player->Id == dungeonEntry->Player->Id) GetNode().Destroy();
}

}  // namespace Orrindel::Client
