// The real game in the benchmark's process, as a player runs it: the packed content, the first scene with its
// start-up, and the local server as a child process with its database in the game's data folder. Frames are
// paced to the game's target rate on the real clock, as the program's own loop paces them. One game a process,
// since the tuning and the random source are process-wide: a benchmark that needs a second launch runs itself
// again (RunChild).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "apps/client/local_server.h"
#include "platform/app/application.h"

namespace Orrindel::Bench {

class GameRun {
 public:
  // Opens a hidden 1280x720 window (SDL's offscreen driver unless another is set), starts the local server
  // with its database under `dataDir` and spawns the first scene, whose load chain begins on the next frame.
  explicit GameRun(const std::filesystem::path& dataDir, int width = 1280, int height = 720);
  ~GameRun();

  Platform::Application& App() { return *app; }

  // One frame of the real time since the last, then a sleep for what is left of the frame's budget.
  void Frame();
  // Frames until `condition` holds; false once `seconds` of real time passed without it. Alerts are answered
  // on the way, and their titles kept.
  bool Until(const std::function<bool()>& condition, double seconds = 60);
  void Frames(int count);

  // The place the local character stands in, once it is there; else "".
  std::string PlaceReached() const;
  // The local character stands in the town, the splash is gone and no alert waits: the player has control.
  bool InControlInTown() const;
  // Into the first battle and, once its hero stands there and has fought `fightFrames` frames, back to the
  // town; false with the step that did not happen in `failure`.
  bool TripToBattle(int fightFrames, std::string& failure);

  const std::vector<std::string>& AlertsSeen() const { return alertsSeen; }
  // A line on standard error with the resident set, the heap in use and the atlas's pages, for seeing where
  // memory goes.
  void Report(const std::string& when);

 private:
  void AnswerAlerts();

  Apps::LocalServer server;
  std::unique_ptr<Platform::Application> app;
  double lastFrame = 0;
  std::vector<std::string> alertsSeen;
};

// A new device's first launch, run as a process of its own (RunChild with FirstLaunchMode and the folder): the
// handshake makes its account and its hero is named; the story it would show is left unread. The next launch in
// `dataDir` is then a returning player's.
constexpr const char* FirstLaunchMode = "first-launch";
void PrepareReturningPlayer(const std::filesystem::path& dataDir, const std::filesystem::path& logFile);
// The child's side of it; gives the process's exit code.
int FirstLaunch(const std::filesystem::path& dataDir);

// The process's resident set now (VmRSS) and at its highest (VmHWM), in MiB; 0 when unreadable.
double ResidentMb();
double PeakResidentMb();

// Seconds on the monotonic clock, which is the same for every process of the machine.
double MonotonicSeconds();

// Runs this program again with `args`, and gives its standard output; its standard error goes to `logFile`.
// Throws with the reason when it cannot be started or does not end well.
std::string RunChild(const std::vector<std::string>& args, const std::filesystem::path& logFile);

// Copies the Report lines of a child's log to standard output.
void PrintReports(const std::filesystem::path& logFile);

// The value of the line "name value" in `output`; throws when there is none.
double FigureIn(std::string_view output, std::string_view name);

// A new empty folder under the build's own folder, removed when the returned guard goes unless the environment
// sets ORRINDEL_BENCH_KEEP.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name);
  ~ScratchFolder();
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace Orrindel::Bench
