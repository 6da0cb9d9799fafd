// What the profile needs of screens that other folders own: the guild banner widget, the read-only card
// details, the guild's page and the arena leaderboard. Their owners set these when those screens exist; until
// then the profile leaves the banner slot empty and its buttons and cards open nothing.
#pragma once

#include <functional>
#include <memory>

namespace Orrindel::Common {
class Guild;
class Item;
class SkillInstance;
}  // namespace Orrindel::Common
namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

struct ProfileLinks {
  // Puts the guild's banner, without a rod, under the wrapper.
  static inline std::function<void(const std::shared_ptr<Common::Guild>&, Platform::Node& wrapper)> SpawnGuildBanner;
  // The item or skill details, read-only, without a quantity bar.
  static inline std::function<void(const std::shared_ptr<Common::Item>&)> ShowItemInfo;
  static inline std::function<void(const std::shared_ptr<Common::SkillInstance>&)> ShowSkillInfo;
  // The guild's page over the current screen.
  static inline std::function<void(const std::shared_ptr<Common::Guild>&)> ShowGuildInfo;
  // The arena leaderboard in place of the current screen.
  static inline std::function<void()> ShowPVPLeaderboard;
};

}  // namespace Orrindel::Client
