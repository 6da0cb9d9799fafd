// The arena's searching pushes over a real server: a player who starts queueing is announced to every other
// connected player, and so is the end of the search, whether a rival was found or the search was cancelled.
#include <gtest/gtest.h>

#include "base/json.h"
#include "platform/net/http_client.h"
#include "platform/net/socket_io_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Server {
namespace {

using Orrindel::Testing::PumpUntil;

struct Listener {
  Listener(const std::string& url, int64_t playerId) : client(url) {
    client.On("/", "connect", [this, playerId](const Json::Array&) {
      client.Emit("/", "handshake", {Json(playerId), Json(0)}, [this](const Json::Array&) { ready = true; });
    });
    client.On("/", "player-battle:searching:start", [this](const Json::Array& args) {
      heard.push_back("start " + std::to_string(Json::Parse(args.at(0).AsString())["PlayerId"].AsInt64()));
    });
    client.On("/", "player-battle:searching:stop", [this](const Json::Array&) { heard.push_back("stop"); });
    client.Open();
  }
  Platform::SocketIoClient client;
  bool ready = false;
  std::vector<std::string> heard;
};

class SearchPushTest : public ::testing::Test {
 protected:
  Json Post(const std::string& path, const std::string& device, const std::string& body = "{}") {
    auto transfer = http.Send({"POST", server.Url() + "/" + path, {{"apikey", device}}, body});
    EXPECT_TRUE(PumpUntil([&] { http.Poll(); }, [&] { return transfer->IsDone(); }, 10));
    EXPECT_EQ(transfer->Response().Code, 200) << path << ": " << transfer->Response().Body;
    return Json::Parse(transfer->Response().Body)["data"];
  }
  int64_t SignIn(const std::string& device) {
    return Post("handshake", device, R"({"deviceId":")" + device + R"("})")["player"]["Id"].AsInt64();
  }
  bool Pump(std::vector<Listener*> listeners, const std::function<bool()>& done) {
    return PumpUntil(
        [&] {
          for (Listener* listener : listeners) listener->client.Poll();
        },
        done, 10);
  }

  Orrindel::Testing::ServerFixture server;
  Platform::HttpClient http;
};

TEST_F(SearchPushTest, OthersHearASearchStartAndEndButTheSearcherDoesNot) {
  int64_t searcher = SignIn("dev-a");
  Listener other(server.Url(), SignIn("dev-b")), self(server.Url(), searcher);
  ASSERT_TRUE(Pump({&other, &self}, [&] { return other.ready && self.ready; }));

  EXPECT_TRUE(Post("players/pvp/queue_opponent", "dev-a")["Wait"].AsBool());
  EXPECT_TRUE(Post("players/pvp/queue_opponent", "dev-a")["Wait"].AsBool()) << "a second poll announces nothing";
  Post("players/pvp/cancel_queue_opponent", "dev-a");
  Post("players/pvp/cancel_queue_opponent", "dev-a");
  ASSERT_TRUE(Pump({&other, &self}, [&] { return other.heard.size() >= 2; }));

  EXPECT_EQ(Post("players/pvp/queue_opponent", "dev-a")["Wait"].AsBool(), true);
  server.Context().Clock.Advance(TimeSpan::FromSeconds(3));
  EXPECT_FALSE(Post("players/pvp/queue_opponent", "dev-a")["Wait"].AsBool());
  ASSERT_TRUE(Pump({&other, &self}, [&] { return other.heard.size() >= 4; }));
  std::string start = "start " + std::to_string(searcher);
  EXPECT_EQ(other.heard, (std::vector<std::string>{start, "stop", start, "stop"}))
      << "one stop per search: a repeated cancel is silent";
  EXPECT_TRUE(self.heard.empty());
}

}  // namespace
}  // namespace Orrindel::Server
