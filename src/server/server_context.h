// What every part of the server shares: its settings, the clock and random source that tests can set, the
// service status that tests can provoke (maintenance, retired builds, the tuning version), and the addresses
// that the handshake hands out. Owned by Server; handlers get a reference.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "base/date_time.h"

namespace Orrindel::Server {

struct ServerSettings {
  std::string ListenAddress = "127.0.0.1";
  uint16_t Port = 0;  // 0: a free port
  std::filesystem::path DataDir = ".";
  std::filesystem::path ContentDir;       // the sample world; empty: the build's own content folder
  std::filesystem::path AssetBundlesDir;  // the game's packed bundles by platform folder; empty: none served
  bool DevelopmentBuild = false;
  std::optional<uint64_t> Seed;        // absent: a random seed
  std::optional<DateTime> ClockStart;  // absent: the system clock
  bool TestControl = false;            // read test commands from standard input
  bool StopWithParent = true;          // stop when the process that started the server ends
};

struct MaintenanceWindow {
  bool IsPreparing = false;
  bool UnderMaint = false;
  DateTime StartDate;
  DateTime StopDate;
};

// The server's own clock: the system's, or one that starts where a test says and then runs with real time.
// Read from any thread (the shared code's DateTime::UtcNow() reads it).
class GameClock {
 public:
  DateTime UtcNow() const;
  void Set(DateTime now);
  void Advance(TimeSpan span);

 private:
  std::atomic<int64_t> offsetTicks{0};  // added to the system clock
};

struct GameData;
class GuildChannel;
class SocketChannel;

struct ServerContext {
  ServerSettings Settings;
  std::shared_ptr<const GameData> Game;  // the tuning and its rules, once loaded
  GameClock Clock;
  std::mt19937_64 Random;
  uint64_t Seed = 0;

  MaintenanceWindow Maintenance;
  std::set<std::string> RetiredVersions;
  int64_t TuningVersion = 1;

  // Bound ports, known once listening.
  uint16_t HttpPort = 0;
  uint16_t MasterPort = 0;
  uint16_t GamePort = 0;

  GuildChannel* Guilds = nullptr;  // the guilds' pushes, once the channel listens
  SocketChannel* Push = nullptr;   // the push channel itself, for the root namespace's events

  std::string UrlHost() const;  // the listening address as a URL writes it
  std::string HandshakeUrl() const;
};

}  // namespace Orrindel::Server
