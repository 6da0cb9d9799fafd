// orrindel-server: the local game server. Prints its handshake URL on standard output once it serves.
#include <CLI/CLI.hpp>

#include <iostream>

#include "base/log.h"
#include "server/server.h"

// Exits with 0 once Run returns, 1 when the server throws, and 2 for a clock text that does not
// parse. Help requests and bad options leave through CLI11_PARSE with that library's own code.
int main(int argc, char** argv) {
  using namespace Orrindel;
  Server::ServerSettings settings;
  CLI::App app{"The local Orrindel server. It trusts whoever reaches it: keep it on one machine or a trusted network."};
  app.add_option("--port", settings.Port, "HTTP port; the room servers take the next two UDP ports (0: free ports)");
  app.add_option("--listen", settings.ListenAddress, "Numeric IPv4 address to listen on")->capture_default_str();
  app.add_option("--data-dir", settings.DataDir, "Folder of the server's database")->capture_default_str();
  app.add_option("--content-dir", settings.ContentDir, "Folder of the sample world (default: the build's own)");
  app.add_option("--asset-bundles-dir", settings.AssetBundlesDir,
                 "Folder of the game's packed bundles to serve under assets/ (default: none)");
  // Optional, so that an explicit seed of 0 differs from no seed at all.
  std::optional<uint64_t> seed;
  std::string clock;
  // An empty group hides the option from the help text, though it still works.
  app.add_option("--seed", seed, "Seed of the random source (tests)")->group("");
  app.add_option("--clock", clock, "Start the clock at this ISO 8601 time (tests)")->group("");
  app.add_flag("--test-control", settings.TestControl, "Read test commands from standard input (tests)")->group("");
  bool keep = false;
  app.add_flag("--keep-running", keep, "Keep serving after the process that started it ends");
  // The variables bound above are filled here, so whatever is derived from them has to come after.
  CLI11_PARSE(app, argc, argv);
  settings.Seed = seed;
  settings.StopWithParent = !keep;
#ifdef ORRINDEL_DEVELOPMENT_BUILD
  settings.DevelopmentBuild = true;
#endif
  if (!clock.empty()) {
    auto start = DateTime::ParseIso8601(clock);
    if (!start) {
      std::cerr << "orrindel-server: --clock needs an ISO 8601 time, not \"" << clock << "\"\n";
      return 2;
    }
    // A time without a zone counts as this machine's local time: at UTC+2, 12:00 starts the clock
    // at 10:00 UTC.
    settings.ClockStart = start->ToUniversalTime();
  }
  try {
    Server::Server server(settings);
    server.Start();
    // std::endl flushes, so a process reading through a pipe gets the URL before Run takes over.
    std::cout << server.HandshakeUrl() << std::endl;
    server.Run();
    Log::Info("Server stopped");
  } catch (const std::exception& error) {
    std::cerr << "orrindel-server: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
