// The real game against the real local server, each a process of its own, without a display: the game starts
// its server, signs in, loads the tuning and the content, opens the push channel and joins the town, and stops
// its server when it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() /
                ("orrindel-" + name + "-" + std::to_string(getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(folder);
  return folder;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Game {
  pid_t pid = -1;
  std::filesystem::path folder;

  Game(const std::vector<std::string>& args, std::filesystem::path where) : folder(std::move(where)) {
    pid = fork();
    if (pid == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      freopen((folder / "stdout.txt").c_str(), "w", stdout);
      freopen((folder / "stderr.txt").c_str(), "w", stderr);
      std::vector<std::string> all{ORRINDEL_GAME_PROGRAM};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      argv.reserve(all.size() + 1);
      for (auto& arg : all) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Game() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  std::string Log() const { return ReadAll(folder / "state" / "orrindel.log") + ReadAll(folder / "stderr.txt"); }
  // Waits for the process to end; its exit code, or -1 when it did not end in time.
  int Wait(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  bool WaitForLog(const std::vector<std::string>& lines, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      std::string log = Log();
      bool all = true;
      for (const auto& line : lines) all = all && log.find(line) != std::string::npos;
      if (all) return true;
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
};

// The device id that a settings file keeps; "" when it has none.
std::string DeviceIdIn(const std::string& settings) {
  size_t key = settings.find("\"deviceId\"");
  size_t open = key == std::string::npos ? key : settings.find('"', settings.find(':', key));
  size_t close = open == std::string::npos ? open : settings.find('"', open + 1);
  return close == std::string::npos ? "" : settings.substr(open + 1, close - open - 1);
}

// The local server's process, found by the database folder on its command line.
bool ServerRunsFor(const std::filesystem::path& dataDir) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string cmdline = ReadAll(entry.path() / "cmdline");
    if (cmdline.find("orrindel-server") != std::string::npos && cmdline.find(dataDir.string()) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

// A new player's first launch stops at the intro story, which waits for taps; the next launch on the same data
// folder signs in with the device id it kept and, the hero not being made yet, begins again with the story.
TEST(OrrindelProcessTest, TheGameStartsItsServerSignsInAgainAfterARestartAndStopsTheServerAtTheEnd) {
  auto folder = FreshFolder("game");
  std::string settings;
  {
    Game game({"--data-dir", folder.string(), "--size", "1280x720"}, folder);
    bool reached = game.WaitForLog({"Started the local server at http://127.0.0.1:", "The push channel is connected",
                                    "A new player: the intro story begins"},
                                   90);
    ASSERT_TRUE(reached) << game.Log();
    EXPECT_EQ(game.Log().find("Joined "), std::string::npos) << "a new player joins no place before the story";
    EXPECT_TRUE(ServerRunsFor(folder / "data" / "server"));
    EXPECT_TRUE(std::filesystem::exists(folder / "config" / "settings.json")) << "the device id was stored";
    settings = DeviceIdIn(ReadAll(folder / "config" / "settings.json"));
    EXPECT_FALSE(settings.empty()) << "no device id in the settings";
    kill(game.pid, SIGTERM);
    EXPECT_EQ(game.Wait(20), 0) << game.Log();
    EXPECT_FALSE(ServerRunsFor(folder / "data" / "server")) << "the game stops its server when it ends";
  }
  // The next launch writes the same lines again: nothing of this one may answer for it.
  std::filesystem::remove(folder / "state" / "orrindel.log");
  std::filesystem::remove(folder / "stderr.txt");
  Game game({"--data-dir", folder.string(), "--size", "1280x720"}, folder);
  bool reached = game.WaitForLog({"Started the local server at http://127.0.0.1:", "The push channel is connected",
                                  "A new player: the intro story begins"},
                                 90);
  ASSERT_TRUE(reached) << game.Log();
  EXPECT_EQ(DeviceIdIn(ReadAll(folder / "config" / "settings.json")), settings) << "the device became another";
  EXPECT_EQ(game.Log().find("Joined "), std::string::npos) << "a hero that was never made entered a place";
  EXPECT_EQ(game.Log().find("Unable to load game"), std::string::npos) << game.Log();
  kill(game.pid, SIGTERM);
  EXPECT_EQ(game.Wait(20), 0) << game.Log();
  EXPECT_FALSE(ServerRunsFor(folder / "data" / "server"));
  std::filesystem::remove_all(folder);
}

TEST(OrrindelProcessTest, AnUnusableDataFolderIsOneLineAndAFailingExit) {
  auto folder = FreshFolder("game-bad");
  std::ofstream(folder / "file") << "x";
  Game game({"--data-dir", (folder / "file").string()}, folder);
  EXPECT_EQ(game.Wait(20), 1);
  std::string err = ReadAll(folder / "stderr.txt");
  EXPECT_EQ(err.rfind("orrindel: cannot use the data folder ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  std::filesystem::remove_all(folder);
}
