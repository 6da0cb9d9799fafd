/*
 * Turns names and other outside text into label markup through shared helpers, and words the
 * privacy button.
 */
#include "client/guild/guild_text.h"

#include "client/framework/utils/text_utils.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

std::string GuildText::FormattedGuildName(const Common::Guild& guild) { return UIUtils::GetFormattedGuildName(guild); }

std::string GuildText::FormattedPlayerName(const Common::Player* player) {
  // The null test lives here because the helper takes a reference.
  return player ? UIUtils::GetFormattedPlayerName(*player) : std::string();
}

std::string GuildText::Literal(std::string_view text) { return Platform::Markup::Escape(text); }

std::string GuildText::PrivacyButtonText(Common::GuildPrivacy privacy) {
  // Any value other than InviteOnly reads as public.
  return privacy == Common::GuildPrivacy::InviteOnly ? "INVITE ONLY" : "PUBLIC";
}

}  // namespace Orrindel::Client
