// The shop of the sample world as the server keeps it: the vendors every player sees, and each player's deals.
// A player's deals live in the record under "VendorDeals": the in-app deals the player qualifies for, each
// offered once for its time limit, and the daily deals, five a day, drawn anew at midnight UTC from a draw
// that depends only on the player and the day, so that asking twice gives the same deals.
#pragma once

#include <string_view>

#include "base/date_time.h"
#include "base/json.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

// The vendors of the shop in their display order, each with the products it sells.
Json StoreVendors(const GameData& game, DateTime now);
// Whether a vendor of the shop sells the product.
bool IsSoldByAVendor(const GameData& game, std::string_view productId);

class DealBook {
 public:
  static constexpr int kDailyDealsPerDay = 5;

  DealBook(const GameData& game, PlayerRecord& player, Json& state, DateTime now)
      : game(game), player(player), state(state), now(now) {}

  // The player's deals after bringing them up to date, as the client reads them.
  Json Deals();
  // The deal with that id in the player's list (brought up to date first), or null.
  Json* Find(std::string_view dealId);
  // How many daily deals come before this one in the list: a deal may be bought while that stays below the
  // player level's limit.
  int DailyIndex(std::string_view dealId);

 private:
  Json& List();
  void Refresh();
  void AddDailyDeals(DateTime day);
  void AddInAppDeals();

  const GameData& game;
  PlayerRecord& player;
  Json& state;
  DateTime now;
};

}  // namespace Orrindel::Server
