/*
 * Runs requests through the router in process, without a socket, against a fresh SQLite database.
 * The fixture migrates the schema, then builds the router over a small table of endpoints, and
 * Call turns its arguments into an exchange and returns the reply. Some endpoints write a player
 * and then throw, so a test can see whether the write was undone; others echo which route,
 * argument or caller the router found. Settings are changed through the context the router was
 * given. SplitTarget is also tested by itself.
 */
#include "server/api/router.h"

#include <gtest/gtest.h>

#include <fstream>

#include "server/api/api_error.h"
#include "server/storage/schema.h"
#include "support/server_fixture.h"

namespace Orrindel::Server {
namespace {

// The write comes before the throw on purpose: only then is there something to roll back. The same
// holds for the two endpoints below.
Json CreateThenRefuse(ApiRequest& request) {
  request.Players.Create("doomed", Json::MakeObject(), 1);
  throw Conflict("Not Enough Gold", "You need 10 more gold.");
}
Json CreateThenFail(ApiRequest& request) {
  request.Players.Create("doomed", Json::MakeObject(), 1);
  throw std::runtime_error("a fault in the endpoint");
}
Json CreateThenOperational(ApiRequest& request) {
  request.Players.Create("doomed", Json::MakeObject(), 1);
  throw OperationalError("Guild Full", "That guild has no room.");
}
Json Create(ApiRequest& request) {
  return Json(request.Players.Create(request.Require("deviceId").AsString(), Json::MakeObject(), 1).Id);
}
Json Literal(ApiRequest&) { return Json("literal"); }
Json Argument(ApiRequest& request) { return Json(request.Arguments.at(0)); }
// RequirePlayer throws when the key belongs to no account, so this line yields an Id only for a
// known caller.
Json Whoami(ApiRequest& request) { return Json(request.RequirePlayer().Id); }

// The fourth value marks an endpoint for development builds only; the other rows leave it out.
const Endpoint kTestEndpoints[] = {
    {"POST", "players/{0}", &Argument},  // listed first, still matched after the literal route
    {"POST", "players/refuse", &CreateThenRefuse},
    {"POST", "players/fail", &CreateThenFail},
    {"POST", "players/operational", &CreateThenOperational},
    {"POST", "players/create", &Create},
    {"POST", "players/literal", &Literal},
    {"GET", "players/me", &Whoami},
    {"GET", "debug/player/x", &Literal, true},
};

class RouterTest : public ::testing::Test {
 protected:
  RouterTest() : database(Testing::FreshFolder("router") / "db.sqlite") {
    MigrateSchema(database);
    // The router is optional so that it can be built here, after the tables exist.
    router.emplace(context, database, kTestEndpoints);
  }

  HttpReply Call(std::string method, std::string target, std::string body = "{}", std::string apiKey = "") {
    HttpExchange exchange{std::move(method), std::move(target), {}, std::move(body)};
    // An empty key sends no header at all, which lets a test tell a missing key from an unknown
    // one.
    if (!apiKey.empty()) exchange.Headers.emplace_back("apikey", apiKey);
    return router->Handle(exchange);
  }
  // Looks through the same connection the router uses, so even a row that was written but not
  // committed would show up.
  bool PlayerExists(const std::string& device) { return PlayerStore(database).FindByDevice(device).has_value(); }

  // Members are destroyed in reverse order, so the router goes before the database and context it
  // works on.
  ServerContext context;
  Database database;
  std::optional<Router> router;
};

TEST_F(RouterTest, ARefusedOrFailedRequestChangesNothing) {
  struct Case {
    const char* path;
    int status;
    const char* bodyMember;
  };
  // All three paths create the same device. A row left by one of them would also make the next
  // create break the unique constraint.
  for (Case c : {Case{"/players/refuse", 409, "title"}, Case{"/players/fail", 500, "message"},
                 Case{"/players/operational", 500, "operational"}}) {
    HttpReply reply = Call("POST", c.path);
    EXPECT_EQ(reply.Status, c.status) << c.path;
    EXPECT_NE(Json::Parse(reply.Body).Find(c.bodyMember), nullptr) << c.path << ": " << reply.Body;
    EXPECT_FALSE(PlayerExists("doomed")) << c.path;
    // A transaction left open would draw the next request's writes into it.
    EXPECT_FALSE(database.InTransaction()) << c.path;
  }
  HttpReply refused = Call("POST", "/players/refuse");
  EXPECT_EQ(Json::Parse(refused.Body)["message"].AsString(), "You need 10 more gold.");
}

TEST_F(RouterTest, AConfirmedRequestIsCommittedAndAnsweredInTheEnvelope) {
  HttpReply reply = Call("POST", "/players/create", R"({"deviceId":"kept"})");
  ASSERT_EQ(reply.Status, 200) << reply.Body;
  EXPECT_TRUE(Json::Parse(reply.Body)["data"].IsInteger());
  EXPECT_TRUE(PlayerExists("kept"));
  // A duplicate device breaks a constraint: a failure, not a second account.
  EXPECT_EQ(Call("POST", "/players/create", R"({"deviceId":"kept"})").Status, 500);
}

TEST_F(RouterTest, LiteralRoutesWinAndArgumentsAreOneDecodedSegment) {
  EXPECT_EQ(Json::Parse(Call("POST", "/players/literal").Body)["data"].AsString(), "literal");
  EXPECT_EQ(Json::Parse(Call("POST", "/players/42").Body)["data"].AsString(), "42");
  // The path is split before it is decoded. %2F becomes a slash and %3F a question mark inside the
  // one segment, giving "a/..?b", and neither starts a new segment or a query.
  EXPECT_EQ(Json::Parse(Call("POST", "/players/a%2F..%3Fb").Body)["data"].AsString(), "a/..?b");
  // The placeholder takes exactly one segment, so two match no route.
  EXPECT_EQ(Call("POST", "/players/42/more").Status, 404);
  EXPECT_EQ(Call("POST", "/players/%zz").Status, 400);
}

TEST_F(RouterTest, TheCallerIsTheAccountOfItsApiKey) {
  Call("POST", "/players/create", R"({"deviceId":"owner"})");
  HttpReply known = Call("GET", "/players/me", "", "owner");
  EXPECT_EQ(known.Status, 200);
  // An unknown or missing key is an ordinary refusal, never 403 or 404.
  EXPECT_EQ(Call("GET", "/players/me", "", "stranger").Status, 409);
  EXPECT_EQ(Call("GET", "/players/me").Status, 409);
}

TEST_F(RouterTest, DevelopmentEndpointsExistOnlyInADevelopmentBuild) {
  EXPECT_EQ(Call("GET", "/debug/player/x").Status, 404);
  context.Settings.DevelopmentBuild = true;
  // A second router is built after the flag is set, from the same table that gave 404 above.
  Router development(context, database, kTestEndpoints);
  EXPECT_EQ(development.Handle({"GET", "/debug/player/x", {}, ""}).Status, 200);
}

TEST(SplitTargetTest, SplitsDecodesAndRefusesBrokenEscapes) {
  std::vector<std::string> segments;
  std::vector<std::pair<std::string, std::string>> query;
  // Empty segments from the double and the trailing slash are dropped. In the query a plus stands
  // for a space, and a name without an equals sign gets an empty value.
  ASSERT_TRUE(SplitTarget("//utils/versions/a%20b/?x=1&y=a+b&flag", segments, query));
  EXPECT_EQ(segments, (std::vector<std::string>{"utils", "versions", "a b"}));
  EXPECT_EQ(query, (std::vector<std::pair<std::string, std::string>>{{"x", "1"}, {"y", "a b"}, {"flag", ""}}));
  // The first escape breaks off after one digit, and the second has a letter that is no hex digit.
  EXPECT_FALSE(SplitTarget("/a%2", segments, query));
  EXPECT_FALSE(SplitTarget("/a%g0", segments, query));
}

}  // namespace
}  // namespace Orrindel::Server

namespace Orrindel::Server {
namespace {

TEST_F(RouterTest, PackedBundlesAreServedAsFilesAndNamesLeadNowhereElse) {
  std::filesystem::path bundles = Testing::FreshFolder("router_bundles");
  std::filesystem::create_directories(bundles / "Standalone");
  // The length is given because the content holds a zero byte, at which a plain C string would
  // end. The temporary stream closes at the end of the statement, so the file is complete before
  // it is requested.
  std::ofstream(bundles / "Standalone" / "things.zip", std::ios::binary) << std::string("PK\x03\x04zip\0bytes", 13);
  // This file really exists one level up, so a name that climbed out of the platform folder would
  // find it instead of failing by chance.
  std::ofstream(bundles / "secret.zip") << "outside the platform folder";
  // The router already exists here, so the folder has to be looked up at each request.
  context.Settings.AssetBundlesDir = bundles;

  HttpReply file = Call("GET", "/assets/Standalone/things");
  EXPECT_EQ(file.Status, 200);
  EXPECT_EQ(file.ContentType, "application/zip");
  EXPECT_EQ(file.Body, std::string("PK\x03\x04zip\0bytes", 13));

  for (const char* target : {"/assets/Standalone/missing", "/assets/Standalone/..%2Fsecret", "/assets/../secret",
                             "/assets/..%2FStandalone/things", "/assets/Standalone/.things"})
    EXPECT_EQ(Call("GET", target).Status, 404) << target;
  // The path is known but the method is not allowed, hence 405 and not 404.
  EXPECT_EQ(Call("POST", "/assets/Standalone/things").Status, 405);

  context.Settings.AssetBundlesDir.clear();
  EXPECT_EQ(Call("GET", "/assets/Standalone/things").Status, 404) << "a server without bundles serves none";
  std::filesystem::remove_all(bundles);
}

}  // namespace
}  // namespace Orrindel::Server
