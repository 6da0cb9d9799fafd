// The whole game's figures, the real client against the real local server with software rendering. A first
// launch signs a new device in, so that the next one is a returning player's; that second launch is a process
// of its own, timed from before it starts until its player has control in the town. It then goes between the
// town and a battle 50 times. With --figures prints
//   start_to_town_s      launch to control in the town, in seconds
//   peak_rss_mb          the client's highest resident set over the town and the battles, in MiB
//   soak_growth_percent  the resident set after 50 trips over that after 5, as a growth in per cent
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "client/content/content_manager.h"
#include "client/content/texture_loader.h"
#include "client/session/game_controller.h"
#include "game_run.h"

namespace {

using namespace Orrindel;
using namespace Orrindel::Bench;

// ORRINDEL_BENCH_TRIPS shortens the soak while looking into where memory goes.
const int kTrips = std::getenv("ORRINDEL_BENCH_TRIPS") ? std::atoi(std::getenv("ORRINDEL_BENCH_TRIPS")) : 50;
constexpr int kEarlyTrips = 5;
constexpr int kFightFrames = 90;
constexpr int kSettleFrames = 30;  // in the town after a trip, so that what the battle left is freed

// The steps of a returning player's start-up, each reported once with the time since launch it was first seen.
class StartUpSteps {
 public:
  StartUpSteps(GameRun& game, double launchedAt) : launchedAt(launchedAt) {
    auto& scene = game.App().GetScene();
    steps = {{"signed in", [] { return Client::GameController::GetPlayer() != nullptr; }},
             {"content loaded",
              [] {
                auto* content = Client::ContentManager::Instance();
                return content && content->AssetsLoaded();
              }},
             {"preloading textures", [&scene] { return scene.FindFirst<Client::TextureLoader>() != nullptr; }},
             {"the first textures preloaded",
              [&scene, seen = false]() mutable {
                bool loading = scene.FindFirst<Client::TextureLoader>() != nullptr;
                seen = seen || loading;
                return seen && !loading;
              }},
             {"in the town's room",
              [&game] { return game.PlaceReached() == Client::GameController::TownHallDungeonDefId; }}};
  }
  void Check() {
    for (auto& step : steps)
      if (!step.Seen && step.Holds()) {
        step.Seen = true;
        std::fprintf(stderr, "bench: start-up: %s at %.3f s\n", step.Name, MonotonicSeconds() - launchedAt);
      }
  }

 private:
  struct Step {
    const char* Name;
    std::function<bool()> Holds;
    bool Seen = false;
  };
  double launchedAt;
  std::vector<Step> steps;
};

int ReturningLaunch(const std::filesystem::path& dataDir, double launchedAt) {
  std::fprintf(stderr, "bench: start-up: the process runs at %.3f s\n", MonotonicSeconds() - launchedAt);
  GameRun game(dataDir);
  std::fprintf(stderr, "bench: start-up: the window and the server are up at %.3f s\n",
               MonotonicSeconds() - launchedAt);
  StartUpSteps steps(game, launchedAt);
  bool inControl = game.Until(
      [&] {
        steps.Check();
        return game.InControlInTown();
      },
      60);
  if (!inControl) return std::fprintf(stderr, "the returning player never had control in the town\n"), 1;
  std::printf("start_to_town_s %.3f\n", MonotonicSeconds() - launchedAt);
  std::fflush(stdout);
  game.Frames(kSettleFrames);
  game.Report("in the town");
  double early = 0;
  for (int trip = 1; trip <= kTrips; ++trip) {
    std::string failure;
    if (!game.TripToBattle(kFightFrames, failure))
      return std::fprintf(stderr, "trip %d: %s\n", trip, failure.c_str()), 1;
    game.Frames(kSettleFrames);
    game.Report("after trip " + std::to_string(trip));
    if (trip == kEarlyTrips) early = ResidentMb();
  }
  double late = ResidentMb();
  std::printf("peak_rss_mb %.1f\n", PeakResidentMb());
  std::printf("rss_after_%d_trips_mb %.1f\n", kEarlyTrips, early);
  std::printf("rss_after_%d_trips_mb %.1f\n", kTrips, late);
  std::printf("soak_growth_percent %.2f\n", (late / early - 1) * 100);
  for (const auto& title : game.AlertsSeen()) std::fprintf(stderr, "alert on the way: %s\n", title.c_str());
  return 0;
}

int Measure(bool figures) {
  ScratchFolder folder("whole-game");
  auto log = folder.Path() / "runs.log";
  PrepareReturningPlayer(folder.Path(), log);
  double launchedAt = MonotonicSeconds();
  std::string output = RunChild({"returning", folder.Path().string(), std::to_string(launchedAt)}, log);
  double start = FigureIn(output, "start_to_town_s");
  double peak = FigureIn(output, "peak_rss_mb");
  double growth = FigureIn(output, "soak_growth_percent");
  if (figures) {
    std::printf("start_to_town_s %.3f\n", start);
    std::printf("peak_rss_mb %.1f\n", peak);
    std::printf("soak_growth_percent %.2f\n", growth);
  } else {
    PrintReports(log);
    std::printf("%s", output.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], FirstLaunchMode) == 0) return FirstLaunch(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "returning") == 0) return ReturningLaunch(argv[2], std::stod(argv[3]));
    return Measure(argc > 1 && std::strcmp(argv[1], "--figures") == 0);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orrindel-bench-game: %s\n", error.what());
    return 1;
  }
}
