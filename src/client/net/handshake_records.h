// The replies of the game handshake (the signed-in player and what the session needs first) and of the quest
// endpoints. The application handshake's reply belongs to the configuration.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "client/framework/config/application_handshake_response.h"
#include "common/data/vendor.h"
#include "common/player/player.h"

namespace Orrindel::Client {

// The player's quests. Each quest stays in its JSON form for the quest tracker to read.
struct QuestData {
  std::optional<std::vector<Json>> Quests;
  std::optional<std::vector<Json>> Completed;
  DateTime NextUpdate;

  static constexpr auto Fields() {
    using T = QuestData;
    return std::tuple{Field{"Quests", &T::Quests}, Field{"Completed", &T::Completed},
                      Field{"NextUpdate", &T::NextUpdate}};
  }
};

struct HandshakeResponse {
  std::shared_ptr<Common::Player> Player;
  bool NewPlayer = false;
  std::optional<Json> Settings;  // the server's settings record, stored by the settings manager
  std::optional<Client::QuestData> QuestData;
  std::optional<std::vector<Json>> VendorDeals;  // read by the systems cache; absent and empty differ
  std::optional<std::vector<std::shared_ptr<Common::Vendor>>> Vendors;

  static constexpr auto Fields() {
    using T = HandshakeResponse;
    return std::tuple{Field{"Player", &T::Player},           Field{"NewPlayer", &T::NewPlayer},
                      Field{"Settings", &T::Settings},       Field{"QuestData", &T::QuestData},
                      Field{"VendorDeals", &T::VendorDeals}, Field{"Vendors", &T::Vendors}};
  }
};

}  // namespace Orrindel::Client
