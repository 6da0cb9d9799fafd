// The guilds on the REST side and the guild channel's handshake: every rank rule is the server's, whatever the
// client sends, and a player always has a guild, a Provisional one of their own to start with.
#include <gtest/gtest.h>

#include "common/data/general_tuning.h"
#include "endpoint_fixture.h"
#include "server/net/network_host.h"
#include "server/push/guild_channel.h"
#include "server/world/guild_book.h"

namespace Orrindel::Server {
namespace {

using Testing::EndpointFixture;
using Testing::Reply;

// The helpers take a device name and go through SignIn, so a test can name a device it has not
// used before. Answers are read from a fresh sign-in rather than from an earlier reply, so they
// show what the server holds now.
class GuildEndpointsTest : public EndpointFixture {
 protected:
  uint32_t Id(const std::string& device) { return static_cast<uint32_t>(SignIn(device)["Id"].AsInt64()); }
  // Writes the resource entry straight into the stored player. `quantity` is the new total and not
  // an addition: funding 120 gems and spending 100 leaves 20.
  void Fund(const std::string& device, const char* resource, int quantity) {
    ChangePlayer(device, [&](StoredPlayer& player) {
      // Find answers a pointer into player.State, so the Set below changes the stored record in
      // place and not a copy.
      Json* resources = player.State.Find("Resources");
      resources->Set(resource, Json(Json::Object{{"Id", player.Id * 100 + 50},
                                                 {"definitionId", resource},
                                                 {"Quantity", quantity},
                                                 {"CreatedAt", DateTime().ToIso8601()}}));
    });
  }
  // Founds a guild for `device`, who is given the gold it costs; answers its id.
  int64_t Found(const std::string& device, const std::string& name, const char* privacy) {
    // Signing in first makes the player that Fund then changes.
    SignIn(device);
    // Exactly the gold price of a guild, so a founder made here has no gold left over.
    Fund(device, "gold", 1000);
    // The name and privacy are spliced into the JSON unescaped, so callers must pass text without
    // quotes or backslashes.
    Reply made = Post("guilds/create", device,
                      R"({"name":")" + name + R"(","description":"Hi","privacy":")" + privacy +
                          R"(","bannerDefId":"banner_teal_wave","withGems":false})");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function answers an id. After a failure the next line still runs.
    EXPECT_EQ(made.Status, 200) << made.Body.Dump();
    return made.Data()["Guild"]["Id"].AsInt64();
  }
  // Builds the body that names the target of an action: 7 becomes {"playerId":7}. The caller is
  // named by the device of the request.
  std::string PlayerBody(uint32_t id) { return R"({"playerId":)" + std::to_string(id) + "}"; }
  int StatusOf(const std::string& device) { return SignIn(device)["GuildMembership"]["Status"].AsInt(); }
  int64_t GuildOf(const std::string& device) { return SignIn(device)["GuildMembership"]["Guild"]["Id"].AsInt64(); }
};

TEST_F(GuildEndpointsTest, ANewPlayerStartsInAProvisionalGuildThatSearchNeverShows) {
  // Held in a variable because `membership` refers into it and is still read after the second
  // sign-in below.
  Json player = SignIn("dev-a");
  const Json& membership = player["GuildMembership"];
  EXPECT_EQ(membership["Guild"]["Privacy"].AsInt(), GuildBook::kProvisional);
  EXPECT_EQ(membership["Status"].AsInt(), GuildBook::kLeader);
  EXPECT_EQ(membership["Guild"]["Name"].AsString(), "Wanderers") << "shown by the band's name, not its key";
  EXPECT_EQ(SignIn("dev-a")["GuildMembership"]["Guild"]["Id"], membership["Guild"]["Id"]) << "made once";

  // An empty search string matches each findable guild, so a count of four also shows that the
  // caller's own Provisional guild is left out.
  Reply all = Post("guilds/search", "dev-a", R"({"searchString":""})");
  ASSERT_EQ(all.Status, 200);
  ASSERT_EQ(all.Data()["Guilds"].Size(), 4u) << "the seeded guilds only";
  for (const Json& guild : all.Data()["Guilds"].AsArray()) {
    // Compares by order, not by equality: the findable privacy values must stay numbered below
    // kProvisional.
    EXPECT_LT(guild["Privacy"].AsInt(), GuildBook::kProvisional);
    EXPECT_GT(guild["MemberCount"].AsInt(), 0);
    EXPECT_EQ(guild["leader"].Find("DeviceId"), nullptr) << "a leader's record keeps its api key back";
  }
  // Mixed case checks that the search ignores case. The one match is InviteOnly, so needing an
  // invitation does not hide a guild from the search.
  Reply azure = Post("guilds/search", "dev-a", R"({"searchString":"aZuRe"})");
  ASSERT_EQ(azure.Data()["Guilds"].Size(), 1u);
  EXPECT_EQ(azure.Data()["Guilds"][0]["Privacy"].AsInt(), GuildBook::kInviteOnly);
  // In an SQL LIKE pattern a bare % would match every name and answer four guilds instead of none.
  EXPECT_EQ(Post("guilds/search", "dev-a", R"({"searchString":"%"})").Data()["Guilds"].Size(), 0u)
      << "a wildcard is searched for literally";
  EXPECT_EQ(Get("guilds", "dev-a").Data()["Guilds"].Size(), 4u) << "all guilds are the findable ones";
  Reply board = Get("guilds/leaderboard", "dev-a");
  ASSERT_EQ(board.Data()["Guilds"].Size(), 4u);
  EXPECT_GE(board.Data()["Guilds"][0]["trophies"].AsInt(), board.Data()["Guilds"][1]["trophies"].AsInt());
}

TEST_F(GuildEndpointsTest, FoundingChecksTheNameAndThePriceAndMakesTheFounderLeader) {
  SignIn("dev-a");
  // `extra` is a fragment of the JSON object without commas at its ends, so a case can swap the
  // privacy value. The description carries markup to check further down that it is stored
  // unchanged.
  auto create = [&](const std::string& name, const std::string& extra = R"("privacy":"Public")") {
    return Post("guilds/create", "dev-a",
                R"({"name":")" + name + R"(","description":"<b>bold</b>",)" + extra +
                    R"(,"bannerDefId":"banner_teal_wave","withGems":false})");
  };
  EXPECT_EQ(create("Owls").Status, 409) << "no gold yet";
  // Pays for one guild and leaves 500. The refused attempts below must charge nothing, or the
  // founding after them would fail or leave a different sum.
  Fund("dev-a", "gold", 1500);
  struct Case {
    std::string name, extra;
    int status;
  };
  // The gold is there now, so each refusal is about the request itself. A blank name, a
  // 30-character name and a taken name in other letter case are well-formed but refused with 409.
  // Provisional is a privacy that a client may not ask for, and answers 400.
  for (const Case& c :
       {Case{"  ", R"("privacy":"Public")", 409}, Case{"#Wanderers 1", R"("privacy":"Public")", 409},
        Case{"azure circle", R"("privacy":"Public")", 409}, Case{"Owls", R"("privacy":"Provisional")", 400},
        Case{std::string(30, 'x'), R"("privacy":"Public")", 409}})
    EXPECT_EQ(create(c.name, c.extra).Status, c.status) << c.name << " " << c.extra;

  // The spaces around the name are trimmed while the one inside stays, so the stored name is
  // "Night Owls".
  Reply made = create("  Night Owls ");
  ASSERT_EQ(made.Status, 200) << made.Body.Dump();
  EXPECT_EQ(made.Data()["Guild"]["Name"].AsString(), "Night Owls");
  EXPECT_EQ(made.Data()["Guild"]["Description"].AsString(), "<b>bold</b>") << "stored as written";
  EXPECT_EQ(made.Data()["Status"].AsInt(), GuildBook::kLeader);
  // 1500 less the price of 1000: only the successful attempt was charged.
  EXPECT_EQ(made.Data()["PlayerResources"]["gold"]["Quantity"].AsInt(), 500);
  EXPECT_EQ(SignIn("dev-a")["GuildMembership"]["Guild"]["Name"].AsString(), "Night Owls");

  // The founder still leads Night Owls here. Founding again is allowed to a leader and moves them
  // to the new guild, so the only thing missing is the gems.
  Reply gems = Post("guilds/create", "dev-a",
                    R"({"name":"Larks","description":"","privacy":"InviteOnly","bannerDefId":"banner_teal_wave",)"
                    R"("withGems":true})");
  EXPECT_EQ(gems.Status, 409) << "the welcome letter's gems are unclaimed";
  Fund("dev-a", "gem", 120);
  gems = Post("guilds/create", "dev-a",
              R"({"name":"Larks","description":"","privacy":"InviteOnly","bannerDefId":"banner_teal_wave",)"
              R"("withGems":true})");
  ASSERT_EQ(gems.Status, 200) << gems.Body.Dump();
  // 120 less the price of 100 gems. The gold on the next line stays at 500, because withGems picks
  // one currency and leaves the other alone.
  EXPECT_EQ(gems.Data()["PlayerResources"]["gem"]["Quantity"].AsInt(), 20);
  EXPECT_EQ(gems.Data()["PlayerResources"]["gold"]["Quantity"].AsInt(), 500);
  // The guild the founder left had nobody else: it closes and is never found again.
  EXPECT_EQ(Post("guilds/search", "dev-a", R"({"searchString":"night"})").Data()["Guilds"].Size(), 0u);
}

TEST_F(GuildEndpointsTest, JoiningAndAskingFollowTheGuildsPrivacyAndRoom) {
  // One guild of each kind with its own founder, so the same caller can be tried against both
  // rules.
  int64_t open = Found("dev-a", "Open Door", "Public");
  int64_t closed = Found("dev-b", "Closed Door", "InviteOnly");
  SignIn("dev-c");
  std::string openPath = "guilds/" + std::to_string(open);
  std::string closedPath = "guilds/" + std::to_string(closed);
  // The two ways in exclude each other: an InviteOnly guild refuses a direct join, and a Public
  // one refuses a request, since it can simply be joined.
  EXPECT_EQ(Post(closedPath + "/join", "dev-c").Status, 409);
  EXPECT_EQ(Post(openPath + "/request_membership", "dev-c", R"({"note":""})").Status, 409);
  Reply joined = Post(openPath + "/join", "dev-c");
  ASSERT_EQ(joined.Status, 200) << joined.Body.Dump();
  EXPECT_EQ(joined.Data()["Status"].AsInt(), GuildBook::kMember);
  // The founder and dev-c. The count in the reply already includes the player who just joined.
  EXPECT_EQ(joined.Data()["Guild"]["MemberCount"].AsInt(), 2);
  EXPECT_EQ(Post(openPath + "/join", "dev-c").Status, 409) << "already a member";

  Reply members = Get(openPath + "/members", "dev-c");
  ASSERT_EQ(members.Data().Size(), 2u);
  EXPECT_EQ(members.Data()[0]["GuildMembership"]["Status"].AsInt(), GuildBook::kLeader) << "leader first";
  EXPECT_EQ(members.Data()[1]["GuildMembership"]["Guild"]["Id"].AsInt64(), open);

  // A member of one guild may ask another, so dev-c keeps the place in Open Door while the request
  // waits.
  EXPECT_EQ(Post(closedPath + "/request_membership", "dev-c", R"({"note":""})").Status, 200);
  EXPECT_EQ(GuildOf("dev-c"), open) << "asking changes nothing until approved";
  EXPECT_EQ(Get("guilds/membership_requests", "dev-c").Status, 409) << "a member sees no requests";
  Reply requests = Get("guilds/membership_requests", "dev-b");
  ASSERT_EQ(requests.Data()["Requests"].Size(), 1u);
  // dev-c was never given a name, so the expected one is read from the server instead of being
  // written here.
  EXPECT_EQ(requests.Data()["Requests"][0]["Player"]["Name"], SignIn("dev-c")["Name"]);

  // This fixture's own copy of the tuning: the invite-only guild is now full with its founder.
  context.Game->Rules->General()->GuildMaxMembers = 1;
  // The limit is checked when the request is approved, not only when it is made: the request was
  // accepted while there was room, and now one member of at most one leaves none. The limit is
  // lowered only here because Open Door already had to hold two. The refusal also leaves dev-c
  // where they were.
  EXPECT_EQ(Post("guilds/membership/approve", "dev-b", PlayerBody(Id("dev-c"))).Status, 409) << "full";
  EXPECT_EQ(GuildOf("dev-c"), open);
}

TEST_F(GuildEndpointsTest, RanksDecideWhoMayPromoteDemoteAndKick) {
  // InviteOnly, so that both newcomers have to pass through a request and an approval.
  int64_t guild = Found("dev-lead", "Keepers", "InviteOnly");
  // Reading the ids signs the three devices in, so the players exist before they ask to join.
  uint32_t lead = Id("dev-lead"), officer = Id("dev-officer"), member = Id("dev-member");
  std::string path = "guilds/" + std::to_string(guild) + "/request_membership";
  for (const char* device : {"dev-officer", "dev-member"}) {
    ASSERT_EQ(Post(path, device, R"({"note":""})").Status, 200);
    Reply approved = Post("guilds/membership/approve", "dev-lead", PlayerBody(Id(device)));
    ASSERT_EQ(approved.Status, 200) << approved.Body.Dump();
    EXPECT_EQ(approved.Data()["GuildMembership"]["Status"].AsInt(), GuildBook::kMember);
  }
  // Approving uses the request up, so a second approval finds nothing to answer.
  EXPECT_EQ(Post("guilds/membership/approve", "dev-lead", PlayerBody(member)).Status, 409) << "answered once";

  // The reply carries both sides, the promoted player and the caller's own membership, because a
  // promotion can change the caller's rank as well. Raising a member to officer does not.
  Reply promoted = Post("guilds/members/promote", "dev-lead", PlayerBody(officer));
  ASSERT_EQ(promoted.Status, 200);
  EXPECT_EQ(promoted.Data()["Player"]["GuildMembership"]["Status"].AsInt(), GuildBook::kOfficer);
  EXPECT_EQ(promoted.Data()["UpdaterMembership"]["Status"].AsInt(), GuildBook::kLeader);

  struct Refusal {
    const char* device;
    const char* action;
    uint32_t target;
  };
  // The ranks are now one leader, one officer and one member, and a refusal must not change them,
  // since the steps below build on them. A member may neither promote nor kick, an officer may not
  // act on the leader or demote themselves, and a leader may not kick an officer directly or
  // demote a plain member, who has no lower rank.
  for (const Refusal& r : {Refusal{"dev-member", "promote", member}, Refusal{"dev-member", "kick", officer},
                           Refusal{"dev-officer", "demote", officer}, Refusal{"dev-officer", "kick", lead},
                           Refusal{"dev-lead", "kick", officer}, Refusal{"dev-lead", "demote", member},
                           Refusal{"dev-officer", "promote", lead}})
    EXPECT_EQ(Post(std::string("guilds/members/") + r.action, r.device, PlayerBody(r.target)).Status, 409)
        << r.device << " " << r.action << " " << r.target;
  // Reading the id signs the stranger in, so the target is a real player and the refusal is about
  // the guild, not about an unknown id.
  EXPECT_EQ(Post("guilds/members/promote", "dev-lead", PlayerBody(Id("dev-stranger"))).Status, 409)
      << "nobody outside the guild";

  // An officer may make another officer; handing on the leadership makes the leader an officer.
  ASSERT_EQ(Post("guilds/members/promote", "dev-officer", PlayerBody(member)).Status, 200);
  // Back to plain member, which leaves dev-officer as the only officer before the leadership
  // changes hands.
  ASSERT_EQ(Post("guilds/members/demote", "dev-lead", PlayerBody(member)).Status, 200);
  // The same request that made a member an officer makes an officer the leader. The old leader
  // steps down in the same call, so the guild does not end up with two.
  Reply handed = Post("guilds/members/promote", "dev-lead", PlayerBody(officer));
  ASSERT_EQ(handed.Status, 200);
  EXPECT_EQ(handed.Data()["UpdaterMembership"]["Status"].AsInt(), GuildBook::kOfficer);
  EXPECT_EQ(StatusOf("dev-officer"), GuildBook::kLeader);
  // The rights go with the rank at once: dev-lead is an officer now and may no longer edit the
  // guild.
  EXPECT_EQ(Post("guilds/description/update", "dev-lead", R"({"description":"mine"})").Status, 409);

  // A kick reaches plain members only, as the refused kick of an officer showed, so the former
  // leader is demoted first.
  ASSERT_EQ(Post("guilds/members/demote", "dev-officer", PlayerBody(lead)).Status, 200);
  Reply kicked = Post("guilds/members/kick", "dev-officer", PlayerBody(lead));
  ASSERT_EQ(kicked.Status, 200);
  Json former = SignIn("dev-lead")["GuildMembership"];
  EXPECT_EQ(former["Guild"]["Privacy"].AsInt(), GuildBook::kProvisional)
      << "a removed player gets a guild of their own";
  // Three members less the one removed.
  EXPECT_EQ(Get("guilds/" + std::to_string(guild) + "/members", "dev-member").Data().Size(), 2u);

  EXPECT_EQ(Post("players/ping", "dev-member", PlayerBody(officer)).Status, 200) << "a mate may be pinged";
  // Refused in turn: pinging oneself, pinging a former guild after being removed, and pinging into
  // a guild one was never in.
  for (auto [device, target] :
       {std::pair{"dev-member", member}, std::pair{"dev-lead", member}, std::pair{"dev-stranger", officer}})
    EXPECT_EQ(Post("players/ping", device, PlayerBody(target)).Status, 409) << device << " pings " << target;
}

TEST_F(GuildEndpointsTest, OnlyTheLeaderChangesTheGuildAndOnlyToKnownValues) {
  int64_t guild = Found("dev-lead", "Lanterns Two", "Public");
  SignIn("dev-member");
  // dev-member really belongs to the guild, so the two refusals that follow come from the rank and
  // not from being an outsider.
  ASSERT_EQ(Post("guilds/" + std::to_string(guild) + "/join", "dev-member").Status, 200);
  EXPECT_EQ(Post("guilds/description/update", "dev-member", R"({"description":"x"})").Status, 409);
  EXPECT_EQ(Post("guilds/privacy/update", "dev-member", R"({"privacy":"InviteOnly"})").Status, 409);
  // The leader has the right to change these, so 400 here is about the value: a privacy that
  // cannot be chosen and a banner that does not exist.
  EXPECT_EQ(Post("guilds/privacy/update", "dev-lead", R"({"privacy":"Deleted"})").Status, 400);
  EXPECT_EQ(Post("guilds/banner/update", "dev-lead", R"({"banner":"banner_nowhere"})").Status, 400);
  EXPECT_EQ(Post("guilds/description/update", "dev-fresh", R"({"description":"x"})").Status, 409);

  EXPECT_EQ(Post("guilds/description/update", "dev-lead", R"({"description":"Lights on"})").Status, 200);
  EXPECT_EQ(Post("guilds/privacy/update", "dev-lead", R"({"privacy":"InviteOnly"})").Status, 200);
  EXPECT_EQ(Post("guilds/banner/update", "dev-lead", R"({"banner":"banner_gold_crown"})").Status, 200);
  // Read through the other member, which shows that the changes sit on the guild itself and not
  // just in the leader's own record.
  Json record = SignIn("dev-member")["GuildMembership"]["Guild"];
  EXPECT_EQ(record["Description"].AsString(), "Lights on");
  EXPECT_EQ(record["Privacy"].AsInt(), GuildBook::kInviteOnly);
  EXPECT_EQ(record["banner"].AsString(), "banner_gold_crown");
}

TEST_F(GuildEndpointsTest, ChatIsKeptForTheGuildAndTheHandshakeAnswersFromTheServersOwnRecord) {
  int64_t guild = Found("dev-a", "Chatters", "Public");
  SignIn("dev-b");
  ASSERT_EQ(Post("guilds/" + std::to_string(guild) + "/join", "dev-b").Status, 200);
  EXPECT_EQ(Post("guilds/message", "dev-a", R"({"message":"<size=90>hi</size> \u00e9t\u00e9"})").Status, 200);
  // A blank line is answered with 200 but not stored, while the overlong line after it is refused
  // with 409 instead of being cut.
  EXPECT_EQ(Post("guilds/message", "dev-b", R"({"message":"   "})").Status, 200);
  EXPECT_EQ(Post("guilds/message", "dev-b", R"({"message":")" + std::string(250, 'a') + R"("})").Status, 409);

  NetworkHost host;
  SocketChannel channel(host);
  // Each object is built on the one before it, so the order of declaration matters: the guild
  // channel must be destroyed before the socket channel, and that before the host.
  GuildChannel guilds(channel, database, context);
  PushClient client;
  client.PlayerId = Id("dev-b");
  client.GuildId = 1;  // claims another guild
  // Handshake takes the client by reference and overwrites its GuildId with the guild from the
  // player's record. It is called directly here, not through a connection.
  Json::Array answer = guilds.Handshake(client);
  EXPECT_EQ(client.GuildId, guild) << "the claimed guild is ignored";
  // The position gives the meaning: element 0 holds the kept chat lines and element 1 the mates'
  // open dungeons. Element 1 is present even when empty.
  ASSERT_EQ(answer.size(), 2u);
  ASSERT_EQ(answer[0].Size(), 1u) << "the blank line was not kept";
  // The entry is JSON text inside a string, so it has to be parsed a second time.
  Json message = Json::Parse(answer[0][0]["entry"].AsString());
  EXPECT_EQ(message["Message"].AsString(), "<size=90>hi</size> \xC3\xA9t\xC3\xA9") << "the text is kept as sent";
  EXPECT_EQ(message["Player"]["Id"].AsInt64(), Id("dev-a"));
  EXPECT_EQ(message["Player"].Find("DeviceId"), nullptr);
  EXPECT_EQ(answer[1].Size(), 0u);
}

TEST_F(GuildEndpointsTest, AMatesDungeonThatCallsForHelpIsListedForTheGuildUntilTheMateLeavesIt) {
  int64_t guild = Found("dev-a", "Helpers", "Public");
  SignIn("dev-b");
  ASSERT_EQ(Post("guilds/" + std::to_string(guild) + "/join", "dev-b").Status, 200);
  SignIn("dev-stranger");
  NetworkHost host;
  SocketChannel channel(host);
  GuildChannel guilds(channel, database, context);
  // Handshakes anew on each call and keeps only the list of open dungeons. The client carries no
  // guild, so the list depends on the guild in the player's record.
  auto openFor = [&](const std::string& device) {
    PushClient client;
    client.PlayerId = Id(device);
    return guilds.Handshake(client)[1];
  };
  // The arguments are the room's instance id, its dungeon definition, the player, and true for
  // entering or false for leaving. The instance id is the definition, a backtick and the room's
  // own number.
  guilds.ActorMoved("goblin_camp`1", "goblin_camp", Id("dev-a"), true);
  EXPECT_EQ(openFor("dev-b").Size(), 0u) << "a dungeon that does not call for help is not listed";
  guilds.ActorMoved("meadow_path`7", "meadow_path", Id("dev-a"), true);
  Json open = openFor("dev-b");
  ASSERT_EQ(open.Size(), 1u);
  Json entry = Json::Parse(open[0].AsString());
  EXPECT_EQ(entry["DungeonInstanceId"].AsString(), "meadow_path`7");
  EXPECT_EQ(entry["Player"]["Id"].AsInt64(), Id("dev-a"));
  EXPECT_EQ(openFor("dev-a").Size(), 0u) << "never the player's own";
  EXPECT_EQ(openFor("dev-stranger").Size(), 0u) << "only the mates";
  // The same player and definition but another instance id: the listing is removed by instance, so
  // a late leave from an earlier room does not take down the current call.
  guilds.ActorMoved("other`2", "meadow_path", Id("dev-a"), false);
  EXPECT_EQ(openFor("dev-b").Size(), 1u) << "leaving another room keeps it";
  guilds.ActorMoved("meadow_path`7", "meadow_path", Id("dev-a"), false);
  EXPECT_EQ(openFor("dev-b").Size(), 0u);
}

}  // namespace
}  // namespace Orrindel::Server
