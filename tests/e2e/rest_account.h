// An account on the local server reached over its REST interface, as a device signs its requests: for setting
// the scene before the game starts (a returning player's progress) and for another player's moves while the
// game runs (asking to join a guild, writing in its chat).
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "platform/net/http_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Client::Testing {

class RestAccount {
 public:
  RestAccount(std::string serverUrl, std::string deviceId) : url(std::move(serverUrl)), device(std::move(deviceId)) {}

  // Signs the device in (making the account on its first call) and names the player; gives the handshake's data.
  Json SignIn(const std::string& name) {
    Json signedIn = Post("handshake", Json(Json::Object{{"deviceId", Json(device)}}));
    Id = signedIn["player"]["Id"].AsInt64();
    Post("players/name/update", Json(Json::Object{{"name", Json(name)}}));
    return signedIn;
  }
  // The tutorial's steps and tips all behind the player, so that the town lets every button work.
  void SkipTutorial() {
    Post("players/update_tutorial_state",
         Json(Json::Object{{"state", Json(Json::Array{Json("tutorial_step_welcome"), Json("tutorial_step_gear"),
                                                      Json("tutorial_step_cards"), Json("tutorial_step_arena"),
                                                      Json("tutorial_step_adventure")})}}));
    Post("players/update_tutorial_tips_state",
         Json(Json::Object{
             {"state", Json(Json::Array{Json("tutorial_tip_join_guild"), Json("tutorial_tip_push_notifications"),
                                        Json("tip_enter_academy"), Json("tutorial_tip_arena")})}}));
  }

  // A player who is past the tutorial, signed in and named, at `level` and with `gold` more gold, as the other
  // players and the returning heroes of the journeys are set up.
  static RestAccount Hero(Orrindel::Testing::ServerFixture& server, const std::string& deviceId,
                          const std::string& name, int level = 1, int gold = 0) {
    RestAccount account(server.Url(), deviceId);
    account.SignIn(name);
    account.SkipTutorial();
    if (level > 1) {
      EXPECT_EQ(server.Command(fmt::format("set-level {} {}", account.Id, level)), "ok") << name;
    }
    if (gold > 0) {
      EXPECT_EQ(server.Command(fmt::format("grant {} gold {}", account.Id, gold)).rfind("ok", 0), 0u) << name;
    }
    return account;
  }

  // A request signed with the device's id; the reply's data. A failure fails the test.
  Json Post(const std::string& path, const Json& body) { return Send("POST", path, body.Dump()); }
  Json Get(const std::string& path) { return Send("GET", path, ""); }

  // A request that the server may refuse: its HTTP status.
  int PostStatus(const std::string& path, const Json& body) {
    Platform::HttpClient client;
    auto transfer = client.Send(
        {"POST", url + "/" + path, {{"Content-Type", "application/json"}, {"apikey", device}}, body.Dump()});
    EXPECT_TRUE(Orrindel::Testing::PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }, 10));
    return transfer->Response().Code;
  }

  const std::string& Device() const { return device; }
  int64_t Id = 0;

 private:
  Json Send(const char* method, const std::string& path, const std::string& body) {
    Platform::HttpClient client;
    auto transfer =
        client.Send({method, url + "/" + path, {{"Content-Type", "application/json"}, {"apikey", device}}, body});
    EXPECT_TRUE(Orrindel::Testing::PumpUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }, 10));
    EXPECT_EQ(transfer->Response().Code, 200) << path << ": " << transfer->Response().Body;
    Json reply = Json::Parse(transfer->Response().Body);
    const Json* data = reply.Find("data");
    return data ? *data : Json();
  }

  std::string url, device;
};

}  // namespace Orrindel::Client::Testing
