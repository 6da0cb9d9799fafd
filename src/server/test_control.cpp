/*
 * Turns one line of text into a change to the shared ServerContext and a one-line answer. The
 * first word picks the command, and its arguments are parsed before anything is stored, so a bad
 * argument answers with an error and leaves the state as it was.
 */
#include "server/test_control.h"

#include <sstream>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace Orrindel::Server {

namespace {

// Splits on any run of whitespace and has no quoting, so an argument such as a date cannot contain
// a space.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string Error(std::string_view why) { return "error " + std::string(why); }

}  // namespace

ControlResult ApplyControlCommand(ServerContext& server, std::string_view line) {
  auto words = Words(line);
  if (words.empty()) return {true, Error("empty command")};
  const std::string& verb = words[0];
  if (verb == "maintenance" && words.size() >= 2) {
    // maintenance off|preparing|on [START STOP]: dates in ISO 8601
    MaintenanceWindow window;
    // "on" sets both flags, "preparing" only the first and "off" neither, which is why a word that
    // is not "off" and leaves IsPreparing false must be unknown.
    window.IsPreparing = words[1] == "preparing" || words[1] == "on";
    window.UnderMaint = words[1] == "on";
    if (words[1] != "off" && !window.IsPreparing) return {true, Error("maintenance off|preparing|on")};
    if (words.size() >= 4) {
      auto start = DateTime::ParseIso8601(words[2]);
      auto stop = DateTime::ParseIso8601(words[3]);
      if (!start || !stop) return {true, Error("bad date")};
      window.StartDate = start->ToUniversalTime();
      window.StopDate = stop->ToUniversalTime();
    }
    // Replaces the whole window, so dates from an earlier command do not carry over.
    server.Maintenance = window;
    return {true, "ok"};
  }
  if (verb == "retire" && words.size() == 2) {
    server.RetiredVersions.insert(words[1]);
    return {true, "ok"};
  }
  if (verb == "unretire" && words.size() == 2) {
    server.RetiredVersions.erase(words[1]);
    return {true, "ok"};
  }
  if (verb == "clock" && words.size() == 2) {
    auto now = DateTime::ParseIso8601(words[1]);
    if (!now) return {true, Error("bad date")};
    server.Clock.Set(now->ToUniversalTime());
    return {true, "ok"};
  }
  if (verb == "advance" && words.size() == 2) {
    double seconds = 0;
    if (!TryParseDouble(words[1], seconds)) return {true, Error("bad number")};
    server.Clock.Advance(TimeSpan::FromSeconds(seconds));
    return {true, "ok"};
  }
  if (verb == "seed" && words.size() == 2) {
    long long seed = 0;
    if (!TryParseInt(words[1], seed)) return {true, Error("bad number")};
    server.Seed = static_cast<uint64_t>(seed);
    // Reseeding restarts the generator, so the same seed gives the same sequence of draws again. A
    // negative seed wraps: -1 becomes the largest 64-bit value.
    server.Random.seed(server.Seed);
    return {true, "ok"};
  }
  if (verb == "now") return {true, server.Clock.UtcNow().ToIso8601()};
  // Reached by unknown verbs and also by known ones with the wrong number of words, such as
  // "advance" alone.
  return {false, {}};
}

}  // namespace Orrindel::Server
