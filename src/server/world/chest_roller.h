// Opens the store's and the rewards' boxes on the server: a chest table rolls cards by its summary's rules for
// the player's arena plus a handful of gold, a chest gives its gold and gems. What is rolled is granted to the
// player's record at once and answered as the client's loot list, which is never empty for a box that holds
// anything.
#pragma once

#include <random>
#include <string_view>

#include "base/json.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Common {
class ChestDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Server {

class ChestRoller {
 public:
  ChestRoller(const GameData& game, PlayerRecord& player, std::mt19937_64& random)
      : game(game), player(player), random(random) {}

  // Appends the loot of one chest table to `loot`: a handful of gold, then the cards by rarity, rarest first.
  void RollTable(std::string_view tableId, Json& loot);
  void OpenChest(const Common::ChestDefinition& chest, Json& loot);
  // `quantity` copies of one card, an item if the id names one, else a skill.
  void GrantCard(std::string_view definitionId, int quantity, Json& loot);
  // `count` random cards of a rarity that the player's arena has unlocked, each distinct card once in `loot`.
  void GrantRandomCards(std::string_view rarityId, int count, Json& loot);

 private:
  int Between(int low, int high);

  const GameData& game;
  PlayerRecord& player;
  std::mt19937_64& random;
};

}  // namespace Orrindel::Server
