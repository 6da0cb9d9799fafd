// The guild screens' display texts. Names, descriptions and chat come from other players: they are shown
// literally, inside the program's own markup, never read as markup themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orrindel::Common {
enum class GuildPrivacy : int32_t;
class Guild;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct GuildText {
  // A guild's name as markup that shows it literally; a bot guild's between the bot tags.
  static std::string FormattedGuildName(const Common::Guild& guild);
  // A player's name as markup that shows it literally; a bot's between the bot tags. Empty for no player.
  static std::string FormattedPlayerName(const Common::Player* player);
  // Any other outside text as markup that shows it literally.
  static std::string Literal(std::string_view text);
  // What a privacy button reads for the privacy it shows: invite-only, or open to all.
  static std::string PrivacyButtonText(Common::GuildPrivacy privacy);
};

}  // namespace Orrindel::Client
