/*
 * Makes three requests in a fixed order, because the version reply names the API address that the
 * other two are sent to, and keeps each body as unparsed text for callers to mutate.
 */
#include "fuzz/reply_corpus.h"

#include <stdexcept>
#include <thread>

#include "base/fields.h"
#include "base/json.h"
#include "client/framework/config/application_handshake_response.h"
#include "platform/net/http_client.h"
#include "support/server_fixture.h"

namespace Orrindel::Testing {
namespace {

// Any status other than success throws, so an error body never becomes a corpus entry.
std::string Fetch(Platform::HttpClient& http, Platform::HttpRequest request) {
  auto transfer = http.Send(std::move(request));
  PumpUntil([&] { http.Poll(); }, [&] { return transfer->IsDone(); }, 30);
  const auto& response = transfer->Response();
  if (!response.IsHttpSuccess()) throw std::runtime_error("the local server did not answer " + response.Url);
  return response.Body;
}

ReplyCorpus FetchAll() {
  // Declared before the client, so it is destroyed after it.
  ServerFixture server;
  Platform::HttpClient http;
  ReplyCorpus corpus;
  corpus.Versions = Fetch(http, {.Url = server.Url() + "/utils/versions/fuzz"});
  std::string api = FromJson<Client::ApplicationHandshakeResponse>(Json(Json::Parse(corpus.Versions)["data"])).ApiUrl;
  Platform::HttpHeaders headers{{"Content-Type", "application/json"}, {"apikey", "fuzz-device"}, {"version", "fuzz"}};
  corpus.Handshake =
      Fetch(http, {.Method = "POST",
                   .Url = api + "/handshake",
                   .Headers = headers,
                   .Body = R"({"deviceId":"fuzz-device","platform":"Standalone","timezoneUtcOffset":0})"});
  corpus.Tuning = Fetch(http, {.Url = api + "/tuning", .Headers = headers});
  return corpus;
}

}  // namespace

const ReplyCorpus& LocalServerReplies() {
  // Built on the first call and shared by later ones; if fetching throws, the next call tries
  // again.
  static const ReplyCorpus corpus = FetchAll();
  return corpus;
}

}  // namespace Orrindel::Testing
