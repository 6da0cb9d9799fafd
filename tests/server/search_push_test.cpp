// The push channel over a real server. The arena's searching: a player who starts queueing is announced to every
// other connected player, and so is the end of the search, whether a rival was found or the search was cancelled.
// The handshakes: a connection hears the guild that the server's records give its player, whatever it claims.
#include <gtest/gtest.h>

#include "base/json.h"
#include "platform/net/http_client.h"
#include "platform/net/socket_io_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Server {
namespace {

using Orrindel::Testing::PumpUntil;

struct Listener {
  // Names `playerId` in the root namespace's handshake and, with `joinGuild`, in the "/guild" one too; both claim
  // `claimedGuild`.
  Listener(const std::string& url, int64_t playerId, int64_t claimedGuild = 0, bool joinGuild = false) : client(url) {
    Json::Array handshake{Json(playerId), Json(claimedGuild)};
    client.On("/", "connect", [this, handshake, joinGuild](const Json::Array&) {
      client.Emit("/", "handshake", handshake, [this, joinGuild](const Json::Array&) { ready = !joinGuild; });
    });
    client.On("/guild", "connect", [this, handshake](const Json::Array&) {
      client.Emit("/guild", "handshake", handshake, [this](const Json::Array&) { ready = true; });
    });
    client.On("/guild", "chat:receive", [this](const Json::Array&) { heard.push_back("chat"); });
    client.On("/", "player-battle:searching:start", [this](const Json::Array& args) {
      heard.push_back("start " + std::to_string(Json::Parse(args.at(0).AsString())["PlayerId"].AsInt64()));
    });
    client.On("/", "player-battle:searching:stop", [this](const Json::Array&) { heard.push_back("stop"); });
    client.Open();
    if (joinGuild) client.ConnectNamespace("/guild");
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

// The root handshake comes after the "/guild" one here: a connection keeps one guild for both namespaces, and a
// claim on either must not move it into a guild that is not its player's.
TEST_F(SearchPushTest, AConnectionHearsItsPlayersGuildWhateverGuildItsHandshakeClaims) {
  int64_t member = SignIn("dev-a");
  int64_t guild =
      Post("handshake", "dev-a", R"({"deviceId":"dev-a"})")["player"]["GuildMembership"]["Guild"]["Id"].AsInt64();
  ASSERT_GT(guild, 0);
  Listener mate(server.Url(), member, 0, true), stranger(server.Url(), SignIn("dev-s"), guild, true);
  ASSERT_TRUE(Pump({&mate, &stranger}, [&] { return mate.ready && stranger.ready; }));
  bool reclaimed = false;
  stranger.client.Emit("/", "handshake", {Json(SignIn("dev-s")), Json(guild)},
                       [&](const Json::Array&) { reclaimed = true; });
  ASSERT_TRUE(Pump({&stranger}, [&] { return reclaimed; }));

  Post("guilds/message", "dev-a", R"({"message":"for the guild"})");
  ASSERT_TRUE(Pump({&mate}, [&] { return !mate.heard.empty(); }));
  EXPECT_EQ(mate.heard, std::vector<std::string>{"chat"}) << "a member hears its guild, claiming none";
  // A reply on the stranger's connection comes after anything pushed to it before.
  bool answered = false;
  stranger.client.Emit("/guild", "handshake", {Json(SignIn("dev-s")), Json(guild)},
                       [&](const Json::Array&) { answered = true; });
  ASSERT_TRUE(Pump({&stranger}, [&] { return answered; }));
  EXPECT_TRUE(stranger.heard.empty()) << "the stranger claimed the guild, and heard it";
}

}  // namespace
}  // namespace Orrindel::Server
