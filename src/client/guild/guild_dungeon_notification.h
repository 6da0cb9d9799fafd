// The town HUD's banner for a guild mate in an open dungeon that calls for help: the mate's name and the
// dungeon's main monster, with the dungeon's icon. It lives until the mate leaves that dungeon, until it is
// dismissed, or until the HUD goes; the HUD spawns one per DungeonJoinEvent of the guild manager.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "client/guild/guild_records.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class GuildDungeonNotification : public Platform::Component {
 public:
  static constexpr const char* Template = "ui/guilds/guild_dungeon_notification";
  static constexpr const char* StringFormat =
      "<font=\"Mixed Breed Bold SDF\" material=\"Mixed Breed Bold SDF - Brown Outline\"><color=white><b>{0}</b>"
      "</color></font> needs help fighting {1}!";

  Platform::Handle<Platform::Label> label;
  Platform::Handle<Platform::Image> icon;

  static constexpr auto Fields() {
    using T = GuildDungeonNotification;
    return std::tuple{Field{"label", &T::label}, Field{"icon", &T::icon}};
  }

  void Init(std::shared_ptr<GuildMemberDungeonEntry> entry);
  void DismissAlert();
  // The label's text for an entry: the names shown literally inside the banner's own markup.
  static std::string LabelFor(const GuildMemberDungeonEntry& entry);

  const std::shared_ptr<GuildMemberDungeonEntry>& DungeonEntry() const { return dungeonEntry; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnDungeonLeave(const std::shared_ptr<GuildMemberDungeonEntry>& left);

  std::shared_ptr<GuildMemberDungeonEntry> dungeonEntry;
};

}  // namespace Orrindel::Client
