// The server's REST side in-process: a router over a fresh database seeded from the sample world, called with
// requests as the network host hands them over. Tests read and change stored state directly to set a scene.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "server/api/endpoint_table.h"
#include "server/api/router.h"
#include "server/storage/schema.h"
#include "server/world/game_data.h"
#include "server/world/world_seed.h"
#include "support/server_fixture.h"

namespace Orrindel::Server::Testing {

struct Reply {
  int Status = 0;
  Json Body;
  const Json& Data() const { return Body["data"]; }
};

class EndpointFixture : public ::testing::Test {
 protected:
  EndpointFixture() : database(Orrindel::Testing::FreshFolder("endpoints") / "db.sqlite") {
    MigrateSchema(database);
    context.Random.seed(11);
    context.Game = GameData::Load(ORRINDEL_CONTENT_DIR);
    SeedWorld(database, *context.Game, context.Clock.UtcNow(), context.Random);
    router.emplace(context, database, EndpointTable());
  }

  Reply Call(const std::string& method, const std::string& path, const std::string& device, std::string body = "{}") {
    HttpExchange exchange{method, "/" + path, {}, method == "GET" ? std::string() : std::move(body)};
    if (!device.empty()) exchange.Headers.emplace_back("apikey", device);
    HttpReply reply = router->Handle(exchange);
    return Reply{reply.Status, reply.Body.empty() ? Json() : Json::Parse(reply.Body)};
  }
  Reply Post(const std::string& path, const std::string& device, std::string body = "{}") {
    return Call("POST", path, device, std::move(body));
  }
  Reply Get(const std::string& path, const std::string& device) { return Call("GET", path, device); }

  // Signs `device` in and answers the player's record.
  Json SignIn(const std::string& device) {
    Reply reply = Post("handshake", "", R"({"deviceId":")" + device + R"(","platform":"Standalone"})");
    EXPECT_EQ(reply.Status, 200) << reply.Body.Dump();
    return reply.Data()["player"];
  }

  // Changes the stored record of `device` in a transaction of its own.
  template <class Change>
  void ChangePlayer(const std::string& device, Change&& change) {
    Transaction transaction(database);
    PlayerStore players(database);
    auto player = players.FindByDevice(device);
    ASSERT_TRUE(player);
    change(*player);
    players.Save(*player);
    transaction.Commit();
  }

  ServerContext context;
  Database database;
  std::optional<Router> router;
};

}  // namespace Orrindel::Server::Testing
