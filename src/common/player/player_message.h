// One letter of the player's inbox as the server sends it. The inbox screens and requests live in the client; the
// player model only keeps the list, counts the unseen letters and stamps a letter as seen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "common/player/player_resource.h"

namespace Orrindel::Common {

class PlayerMessage {
 public:
  std::optional<std::string> Id;
  std::string Source;
  uint32_t SourceId = 0;
  std::string Title;
  std::string Body;
  std::optional<std::vector<ResourceAmount>> Rewards;
  DateTime CreatedAt;
  DateTime SeenAt;  // zero until the player has seen the letter
  DateTime ClaimedAt;

  bool IsNew() const { return !SeenAt.IsSet(); }

  static constexpr auto Fields() {
    using T = PlayerMessage;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Source", &T::Source},
                      Field{"SourceId", &T::SourceId},
                      Field{"Title", &T::Title},
                      Field{"Body", &T::Body},
                      Field{"Rewards", &T::Rewards},
                      Field{"CreatedAt", &T::CreatedAt},
                      Field{"SeenAt", &T::SeenAt},
                      Field{"ClaimedAt", &T::ClaimedAt}};
  }
};

}  // namespace Orrindel::Common
