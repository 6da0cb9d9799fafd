/*
 * Formats guild names and fills banner wrappers for the arena's rows, preferring the linked banner
 * widget and falling back to a plain picture.
 */
#include "client/arena/arena_texts.h"

#include "client/arena/arena_links.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/guild_banner_definition.h"
#include "common/player/guild.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

std::string ArenaTexts::FormattedGuildName(const Common::Guild& guild) { return UIUtils::GetFormattedGuildName(guild); }

void ArenaTexts::ShowGuildBanner(Platform::Node& wrapper, const std::shared_ptr<Common::Guild>& guild, bool withRod) {
  // Tested before the link is tried, so a replacement for SpawnGuildBanner gets no null guild from
  // here.
  if (!guild) return;
  if (ArenaLinks::SpawnGuildBanner) return ArenaLinks::SpawnGuildBanner(wrapper, guild, withRod);
  auto banner = guild->Banner();
  auto sprite = banner ? ArenaLinks::Sprite(banner->Icon) : nullptr;
  // A guild without a banner, or an icon that does not load, leaves the wrapper untouched rather
  // than holding an empty node.
  if (!sprite) return;
  Platform::Node& node = wrapper.GetScene().CreateNode("GuildBanner", &wrapper);
  node.SetLayer(wrapper.Layer());
  node.AddComponent<Platform::UiRect>().Stretch();
  auto& image = node.AddComponent<Platform::Image>();
  image.Picture = sprite;
  image.PreserveAspect = true;
  // The picture is only decoration, so it must not take input meant for the row around it.
  image.BlocksInput = false;
}

}  // namespace Orrindel::Client
