// Mutated replies of the REST server, read as the client reads them: each either reads or fails with one of
// the program's errors, and a reply that the request pipeline receives always ends its request with input
// resumed and either the callback or an alert, never both and never neither.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "base/fields.h"
#include "base/json.h"
#include "client/framework/config/application_handshake_response.h"
#include "client/net/handshake_records.h"
#include "client/net/request_recorder.h"
#include "client/net/server_request_manager.h"
#include "common/data/tuning.h"
#include "fuzz/mutator.h"
#include "fuzz/reply_corpus.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Testing {
namespace {

// Reads `text` as the pipeline's worker does; false when it fails as bad data should.
template <class Read>
bool ReadsOrFailsCleanly(const std::string& text, Read read, std::string& why) {
  try {
    Json body = Json::Parse(text);
    // What was read writes back as text that reads as the same value.
    if (Json::Parse(body.Dump()) != body) {
      why = "the reply did not read back as itself after writing";
      return false;
    }
    if (const Json* data = body.IsObject() ? body.Find("data") : nullptr; data && !data->IsNull()) read(*data);
  } catch (const std::exception&) {
  } catch (...) {
    why = "an exception that is not one of the program's";
    return false;
  }
  return true;
}

TEST(ReplyFuzzTest, MutatedHandshakeAndTuningRepliesReadOrFailWithAnError) {
  const ReplyCorpus& corpus = LocalServerReplies();
  struct Target {
    const char* Name;
    const std::string* Text;
    std::function<void(const Json&)> Read;
  } targets[] = {
      {"versions", &corpus.Versions, [](const Json& d) { FromJson<Client::ApplicationHandshakeResponse>(d); }},
      {"handshake", &corpus.Handshake, [](const Json& d) { FromJson<Client::HandshakeResponse>(d); }},
      {"tuning", &corpus.Tuning, [](const Json& d) { Common::Tuning::FromJson(d); }},
  };
  int rounds = FuzzRounds(300);
  for (const auto& target : targets) {
    ASSERT_NO_THROW(target.Read(Json::Parse(*target.Text)["data"])) << target.Name;
    for (int round = 0; round < rounds; ++round) {
      uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
      std::string text = Mutator(seed).Mutate(*target.Text);
      std::string why;
      ASSERT_TRUE(ReadsOrFailsCleanly(text, target.Read, why)) << target.Name << " seed " << seed << ": " << why;
    }
  }
}

TEST(ReplyFuzzTest, EveryMutatedReplyEndsItsRequestWithTheCallbackOrOneAlertAndInputBack) {
  const ReplyCorpus& corpus = LocalServerReplies();
  ScriptedHttpServer server;
  auto services = std::make_shared<RequestRecorder>();
  services->Url = server.Url();
  Client::ServerRequestManager manager(services);
  // Codes that end at once; the transient ones are retried and tested on their own.
  constexpr int kCodes[] = {200, 200, 200, 409, 500, 400};
  int rounds = FuzzRounds(60);
  for (int round = 0; round < rounds; ++round) {
    uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
    Mutator mutator(seed);
    int code = kCodes[mutator.Below(static_cast<int>(std::size(kCodes)))];
    server.Script({code, mutator.Mutate(corpus.Handshake)});
    services->Alerts.clear();
    int disables = services->InputDisables, enables = services->InputEnables;
    int calls = 0;
    manager.Handshake([&](const Client::HandshakeResponse&) { ++calls; });
    ASSERT_TRUE(PumpRequests(manager, [&] { return manager.ActiveRequestCount() == 0; }))
        << "the request never ended; seed " << seed;
    EXPECT_EQ(services->InputDisables - disables, 1) << "seed " << seed;
    EXPECT_EQ(services->InputEnables - enables, 1) << "input stays off; seed " << seed;
    EXPECT_EQ(calls + static_cast<int>(services->Alerts.size()), 1)
        << "code " << code << ", seed " << seed << ": " << calls << " calls and " << services->Alerts.size()
        << " alerts";
    if (code != 200) {
      EXPECT_EQ(calls, 0) << "a failure called back; seed " << seed;
    }
  }
}

}  // namespace
}  // namespace Orrindel::Testing
