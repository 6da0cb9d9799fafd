// A banner that a guild can choose, element of "Guild Banners". Its id is sent when a guild is created or its
// banner changes.
#pragma once

#include <string>
#include <tuple>

#include "base/fields.h"

namespace Orrindel::Common {

class GuildBannerDefinition {
 public:
  std::string Id;
  std::string Icon;

  static constexpr auto Fields() {
    using T = GuildBannerDefinition;
    return std::tuple{Field{"Id", &T::Id}, Field{"Icon", &T::Icon}};
  }
};

}  // namespace Orrindel::Common
