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
#include "base/enum.h"
#include "base/fields.h"
#include "common/data/item_definition.h"
#include "common/player/player_resource.h"

namespace Orrindel::Common {

// Who wrote a letter: the game itself, or another player (then `SourceId` names them).
enum class MessageSource : int { Game = 0, Player = 1 };
constexpr auto EnumEntries(MessageSource) {
  return std::array{EnumEntry{MessageSource::Game, "Game"}, EnumEntry{MessageSource::Player, "Player"}};
}

class PlayerMessage {
 public:
  // What a letter carries to claim. The screens show only the resources.
  struct MessageRewards {
    std::optional<std::vector<std::shared_ptr<ItemDefinition>>> ItemDefinitions;
    std::optional<std::vector<ResourceAmount>> Resources;
    static constexpr auto Fields() {
      return std::tuple{Field{"ItemDefinitions", &MessageRewards::ItemDefinitions},
                        Field{"Resources", &MessageRewards::Resources}};
    }
  };

  std::optional<std::string> Id;
  MessageSource Source = MessageSource::Game;
  uint32_t SourceId = 0;
  std::string Title;
  std::string Body;
  std::optional<MessageRewards> Rewards;  // absent for a letter with nothing to claim
  DateTime CreatedAt;
  DateTime SeenAt;  // zero until the player has seen the letter
  DateTime ClaimedAt;

  bool HasRewards() const { return Rewards.has_value(); }
  bool IsNew() const { return !SeenAt.IsSet(); }
  // A letter without rewards counts as claimed.
  bool ClaimedRewards() const { return !HasRewards() || ClaimedAt.IsSet(); }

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
