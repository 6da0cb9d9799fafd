// Small shared pieces of the arena's rows: a guild's display name, and its banner in a row's wrapper.
#pragma once

#include <memory>
#include <string>

namespace Orrindel::Common {
class Guild;
}
namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

struct ArenaTexts {
  // The guild's name as markup that reads literally; a bot guild's between the bot tags.
  static std::string FormattedGuildName(const Common::Guild& guild);
  // The guild's banner widget in the wrapper, through the guild screens when they are there; until then the
  // banner's own picture, filling the wrapper.
  static void ShowGuildBanner(Platform::Node& wrapper, const std::shared_ptr<Common::Guild>& guild, bool withRod);
};

}  // namespace Orrindel::Client
