// The whole game's figures, the real client against the real local server with software rendering. A first
// launch signs a new device in, so that the next one is a returning player's; that second launch is a process
// of its own, timed from before it starts until its player has control in the town. It then goes between the
// town and a battle 50 times. With --figures prints
//   start_to_town_s      launch to control in the town, in seconds
//   peak_rss_mb          the client's highest resident set over the town and the battles, in MiB
//   soak_growth_percent  the resident set after 50 trips over that after 5, as a growth in per cent
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "game_run.h"

namespace {

using namespace Orrindel;
using namespace Orrindel::Bench;

constexpr int kTrips = 50;
constexpr int kEarlyTrips = 5;
constexpr int kFightFrames = 90;
constexpr int kSettleFrames = 30;  // in the town after a trip, so that what the battle left is freed

int ReturningLaunch(const std::filesystem::path& dataDir, double launchedAt) {
  GameRun game(dataDir);
  if (!game.Until([&] { return game.InControlInTown(); }, 60))
    return std::fprintf(stderr, "the returning player never had control in the town\n"), 1;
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
