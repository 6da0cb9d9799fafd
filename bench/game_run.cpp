/*
 * Runs the real client inside a benchmark process and gives the benchmarks their child processes,
 * figures and memory readings. The constructor sets the device folders, then starts the local
 * server, the application and at last the first scene. From then on this code advances the game
 * only through Frame, which Frames and Until repeat, while the questions about where the player
 * stands read the client's process-wide objects between frames. A returning player is made by
 * running this program again as a child that names its hero and exits, leaving its state in the
 * data folder for the next launch.
 */
#include "game_run.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "client/battle/world_services.h"
#include "client/client_components.h"
#include "client/content/content_manager.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/ui_manager.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "client/session/bootstrap.h"
#include "client/session/first_scene.h"
#include "client/session/game_controller.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "platform/device/device_folders.h"
#include "platform/device/stored_settings.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Bench {

using Client::GameController;

namespace {

constexpr double kLongestFrameSeconds = 0.25;  // a stall counts as one long frame, as the program's loop sees it

}  // namespace

GameRun::GameRun(const std::filesystem::path& dataDir, int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Platform::DeviceFolders folders = Platform::DeviceFolders::Under(dataDir);
  Platform::DeviceFolders::SetCurrent(folders);
  Platform::OpenLogFile(folders);
  Platform::StoredSettings::SetCurrent(folders.SettingsFile());
  server.Start(ORRINDEL_SERVER_PROGRAM, folders.Data() / "server");
  Client::ConfigurationManager::Instance().SetHandshakeServerURL(server.HandshakeUrl());

  std::filesystem::path packed = ORRINDEL_PACKED_DIR;
  Platform::ApplicationOptions options;
  options.Window.Width = width;
  options.Window.Height = height;
  options.Window.Hidden = true;
  options.Resources = {packed / "Resources"};
  options.Bundles = packed / "StreamingAssets" / "AssetBundles" / "Standalone";
  Client::ContentManager::SetStreamingAssetsPath(packed / "StreamingAssets");
  app = std::make_unique<Platform::Application>(options);
  Client::RegisterClientComponents();
  app->GetAssets().SetTheme("default");
  Client::SpawnFirstScene(app->GetAssets(), app->GetScene());
  // Taken last, so that the seconds spent on start-up do not count as time passed in the first
  // frame.
  lastFrame = MonotonicSeconds();
}

GameRun::~GameRun() {
  app.reset();
  server.Stop();
}

void GameRun::Frame() {
  double start = MonotonicSeconds();
  // The step runs from the start of the last frame to the start of this one, so it includes the
  // sleep. After a stall of 2 s the game advances by 0.25 s and the rest is dropped.
  app->Frame(std::min(start - lastFrame, kLongestFrameSeconds));
  lastFrame = start;
  // At a target rate of 60 the budget is 16.7 ms: a frame that took 5 ms sleeps 11.7 ms, and one
  // that took 20 ms does not sleep but lengthens the next step.
  double budget = 1.0 / app->GetScene().GetClock().TargetFrameRate();
  double spent = MonotonicSeconds() - start;
  if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
}

void GameRun::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool GameRun::Until(const std::function<bool()>& condition, double seconds) {
  double deadline = MonotonicSeconds() + seconds;
  // The condition is tested before the deadline and before any frame, so one that already holds
  // costs no frame, and one met by the very last frame still counts.
  while (!condition()) {
    if (MonotonicSeconds() > deadline) return false;
    Frame();
    AnswerAlerts();
  }
  return true;
}

// Answers at most one alert a call, so alerts that follow each other go one by one, a frame apart.
// The title is read before the dismissal.
void GameRun::AnswerAlerts() {
  Client::UIManager* ui = Client::UIManager::Instance();
  Client::BaseAlert* alert = ui ? ui->CurrentAlert() : nullptr;
  if (!alert) return;
  Platform::Node* title = alert->GetNode().FindChild("Panel/Ribbon/Title");
  auto* label = title ? title->Find<Platform::Label>() : nullptr;
  alertsSeen.push_back(label ? label->Text : "?");
  ui->DismissAlert();
}

std::string GameRun::PlaceReached() const {
  GameController* controller = GameController::Instance();
  auto room = controller ? controller->GetDungeon() : nullptr;
  auto local = Client::WorldServices::Current().LocalCharacter;
  // The controller's room and the character's can differ; only when both are the same has the
  // character arrived.
  if (!room || !local || local->GetDungeon() != room) return "";
  return room->Instance.DefinitionId;
}

bool GameRun::InControlInTown() const {
  Client::Bootstrap* bootstrap = Client::Bootstrap::Instance();
  Client::UIManager* ui = Client::UIManager::Instance();
  return PlaceReached() == GameController::TownHallDungeonDefId && bootstrap && !bootstrap->SplashShown() && ui &&
         !ui->CurrentAlert();
}

void GameRun::Report(const std::string& when) {
  // The heap in use beside the resident set tells our allocations and the driver's from mapped libraries.
  struct mallinfo2 heap = mallinfo2();
  // uordblks counts the bytes in use within malloc's arenas and hblkhd those in blocks mapped on
  // their own, so large buffers are included. PrintReports finds this line by its "bench: "
  // prefix.
  std::fprintf(stderr, "bench: %s: resident %.1f MiB (peak %.1f), heap in use %.1f MiB, %zu atlas pages\n",
               when.c_str(), ResidentMb(), PeakResidentMb(), double(heap.uordblks + heap.hblkhd) / (1 << 20),
               app->GetRenderer().Atlas().PageCount());
}

bool GameRun::TripToBattle(int fightFrames, std::string& failure) {
  GameController::Instance()->StartGame("meadow_path", Common::CharacterFaction::Attacker);
  if (!Until([this] { return PlaceReached() == "meadow_path"; })) return failure = "the battle was not joined", false;
  // Frames does not answer alerts, so one raised during the fight stays up until the wait for the
  // town below, where Until answers it.
  Frames(fightFrames);
  Report("in the battle");
  GameController::Instance()->LoadTownHall();
  if (!Until([this] { return InControlInTown(); })) return failure = "the town was not reached again", false;
  return true;
}

void PrepareReturningPlayer(const std::filesystem::path& dataDir, const std::filesystem::path& logFile) {
  RunChild({FirstLaunchMode, dataDir.string()}, logFile);
}

int FirstLaunch(const std::filesystem::path& dataDir) {
  GameRun game(dataDir);
  bool signedIn = game.Until(
      [] {
        auto* bootstrap = Client::Bootstrap::Instance();
        return bootstrap && bootstrap->NewPlayer() && GameController::GetPlayer();
      },
      60);
  if (!signedIn) return std::fprintf(stderr, "the first launch did not sign in\n"), 1;
  // A player never named is new on every launch and starts with the story: the hero is named, as the story's
  // end does, so that the next launch is a returning player's.
  auto named = std::make_shared<bool>(false);
  // The callback shares ownership of the flag: should the wait below time out, a reply that comes
  // later still writes to live memory.
  GameController::Server().UpdatePlayerName("Bencher", [named](const Client::PlayerNameResponse&) { *named = true; });
  if (!game.Until([named] { return *named; }, 60)) return std::fprintf(stderr, "the hero was not named\n"), 1;
  game.Frames(60);
  return 0;
}

namespace {

double StatusMb(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) != 0) continue;
    // Skips the key and its colon; strtod passes over the blanks and stops at the unit. "VmRSS:
    // 204800 kB" reads as 204800 and gives 200 MiB.
    double kib = std::strtod(line.c_str() + key.size() + 1, nullptr);
    return kib / 1024;
  }
  return 0;
}

std::string LastLines(const std::filesystem::path& file, size_t count) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string text;
  for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

}  // namespace

double ResidentMb() { return StatusMb("VmRSS"); }
double PeakResidentMb() { return StatusMb("VmHWM"); }

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string RunChild(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + self);
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (log >= 0) dup2(log, STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv{self.data()};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(self.c_str(), argv.data());
    // _exit rather than exit, so that the child's copy of the parent's buffered output is not
    // written a second time and no exit handlers run. The 127 makes the parent throw.
    _exit(127);
  }
  // The parent must close its own write end, or the read below would never see the end of the
  // output.
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size_t(n));
  close(pipeEnds[0]);
  int status = 0;
  // Waits only after the pipe is drained: a child with more output than the pipe holds would block
  // in its write while the parent blocked here.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the run \"" + args.front() + "\" failed; its output:\n" + output +
                             "\nthe end of its log:\n" + LastLines(logFile, 30));
  return output;
}

void PrintReports(const std::filesystem::path& logFile) {
  std::ifstream in(logFile);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("bench: ", 0) == 0) std::printf("%s\n", line.c_str());
}

double FigureIn(std::string_view output, std::string_view name) {
  // The blank is part of the key, so that "frame_cpu" does not match a line "frame_cpu_ms 4.2".
  // The first matching line wins.
  std::string key = std::string(name) + " ";
  for (size_t at = 0; at < output.size();) {
    size_t end = output.find('\n', at);
    std::string_view line = output.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (line.substr(0, key.size()) == key) return std::strtod(std::string(line.substr(key.size())).c_str(), nullptr);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  throw std::runtime_error("no figure " + std::string(name) + " in: " + std::string(output));
}

ScratchFolder::ScratchFolder(std::string_view name)
    : path(std::filesystem::path(ORRINDEL_BENCH_SCRATCH) / (std::string(name) + "-" + std::to_string(getpid()))) {
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
  // Kept on request, for reading the logs of the game and its server.
  if (std::getenv("ORRINDEL_BENCH_KEEP")) {
    std::fprintf(stderr, "kept %s\n", path.c_str());
    return;
  }
  std::error_code ignored;
  // The overload with an error code reports a failure instead of throwing it, since an exception
  // leaving a destructor would end the program.
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Orrindel::Bench
