/*
 * Builds the server's parts in a fixed order and lets the host's loop drive them. Start() opens
 * the database and the sample world, connects the HTTP handler, push channel and room servers, and
 * registers the callback that ticks them. Run() enters the loop, while Stop() and Post() hand it
 * work. Test commands arrive on a separate reader thread, which posts them to the loop so that
 * Command() touches the shared state there.
 */
#include "server/server.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "base/log.h"
#include "base/numbers.h"
#include "common/foundation/random_utils.h"
#include "server/api/endpoint_table.h"
#include "server/api/router.h"
#include "server/net/network_host.h"
#include "server/push/guild_channel.h"
#include "server/push/push_handshakes.h"
#include "server/push/socket_channel.h"
#include "server/rooms/dungeon_authority.h"
#include "server/rooms/room_servers.h"
#include "server/storage/player_store.h"
#include "server/storage/schema.h"
#include "server/test_control.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"
#include "server/world/world_seed.h"

namespace Orrindel::Server {

namespace {

// How often the server looks after its rooms and its parent; rooms want at least the client's 25 ms rhythm.
constexpr std::chrono::milliseconds kServiceInterval{10};
constexpr std::chrono::milliseconds kParentCheckInterval{500};
constexpr size_t kMaxRoomConnections = 512;

// Lets the standard-input reader post commands only while the server exists.
struct CommandGate {
  // Guards both pointers, which are null until Start() enables test control and null again once
  // the destructor has begun.
  std::mutex mutex;
  NetworkHost* host = nullptr;
  Server* server = nullptr;
};

}  // namespace

// Members are destroyed in reverse order of declaration, so the order matters: the room servers go
// before the registry, settings and listeners they were given, the guild channel before the push
// channel, and the database and context last. The channel also needs host constructed first.
struct Server::Impl {
  ServerContext context;
  std::unique_ptr<Database> database;
  std::unique_ptr<Router> router;
  NetworkHost host;
  SocketChannel channel{host};
  std::unique_ptr<GuildChannel> guilds;
  Platform::RealtimeListener masterListener, gameListener;
  std::unique_ptr<RoomRegistry> rooms;
  RoomServerSettings roomSettings;
  std::unique_ptr<MasterServer> master;
  std::unique_ptr<GameServer> game;
  std::shared_ptr<CommandGate> gate = std::make_shared<CommandGate>();
  pid_t parent = 0;
};

Server::Server(ServerSettings settings) : impl(std::make_unique<Impl>()) {
  impl->context.Settings = std::move(settings);
  // random_device yields an unsigned int; multiplying it as a 64-bit value fills the upper half
  // too, wrapping on overflow. A given seed is taken unchanged, even 0.
  impl->context.Seed = impl->context.Settings.Seed.value_or(std::random_device{}() * 0x9E3779B97F4A7C15ull);
  impl->context.Random.seed(impl->context.Seed);
  if (impl->context.Settings.ClockStart) impl->context.Clock.Set(*impl->context.Settings.ClockStart);
}

// Closes the gate first, so that a command line read from now on is dropped instead of posted to a
// host that is going away. The clock source is reset because it captured this object.
Server::~Server() {
  {
    std::lock_guard lock(impl->gate->mutex);
    impl->gate->host = nullptr;
    impl->gate->server = nullptr;
  }
  Orrindel::Clock::SetSource({});
}

ServerContext& Server::Context() { return impl->context; }
std::string Server::HandshakeUrl() const { return impl->context.HandshakeUrl(); }

// The order matters: the schema and tuning must be ready before SeedWorld uses them, and the
// router, guild channel and handshakes before the HTTP port opens. The rooms come before the
// periodic callback, which dereferences impl->game.
void Server::Start() {
  ServerContext& context = impl->context;
  const auto& settings = context.Settings;
  std::error_code error;
  std::filesystem::create_directories(settings.DataDir, error);
  if (error || !std::filesystem::is_directory(settings.DataDir))
    throw StorageError(fmt::format("Cannot use the data folder {}: {}", settings.DataDir.string(),
                                   error ? error.message() : "not a folder"));
  impl->database = std::make_unique<Database>(settings.DataDir / "orrindel-server.db");
  MigrateSchema(*impl->database);
  std::filesystem::path content =
      settings.ContentDir.empty() ? std::filesystem::path(ORRINDEL_CONTENT_DIR) : settings.ContentDir;
  try {
    context.Game = GameData::Load(content);
  } catch (const std::exception& failure) {
    throw StorageError(fmt::format("Cannot read the sample world in {}: {}", content.string(), failure.what()));
  }
  // The rooms' simulation reads the current tuning; this server's one document stays installed.
  Common::Tuning::SetCurrentTuning(context.Game->Rules);
  SeedWorld(*impl->database, *context.Game, context.Clock.UtcNow(), context.Random);

  // The shared code reads DateTime::UtcNow(); make it read the server's clock, which tests may set.
  Orrindel::Clock::SetSource([this] { return impl->context.Clock.UtcNow(); });

  impl->router = std::make_unique<Router>(context, *impl->database, EndpointTable());
  impl->host.SetHttpHandler([this](const HttpExchange& exchange) { return impl->router->Handle(exchange); });
  impl->guilds = std::make_unique<GuildChannel>(impl->channel, *impl->database, context);
  context.Guilds = impl->guilds.get();
  context.Push = &impl->channel;
  RegisterPushHandshakes(impl->channel, {[this](PushClient& client) { impl->guilds->PlaceInGuild(client); },
                                         [this](PushClient& client) { return impl->guilds->Handshake(client); }});
  context.HttpPort = impl->host.Listen(settings.ListenAddress, settings.Port);
  StartRooms();
  // The mutable lambda keeps the time of its last pass, so the game gets the time really elapsed:
  // a pass 35 ms after the previous one ticks with 0.035, not with the nominal 10 ms.
  impl->host.Every(kServiceInterval, [this, last = std::chrono::steady_clock::now()]() mutable {
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    impl->channel.Tick();
    impl->masterListener.Service();
    impl->gameListener.Service();
    impl->game->Tick(seconds);
  });

  impl->host.OnStopSignal([this](int signal) {
    Log::Info("Stopping on signal {}", signal);
    Stop();
  });
  if (settings.StopWithParent) {
    // The parent's id is recorded before the death signal is requested. If the parent ends between
    // the two calls no signal comes, but the process then gets a new parent and the poll sees
    // getppid() differ.
    impl->parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    impl->host.Every(kParentCheckInterval, [this] {
      if (getppid() != impl->parent) {
        Log::Info("The process that started the server has ended; stopping");
        Stop();
      }
    });
  }
  if (settings.TestControl) {
    {
      std::lock_guard lock(impl->gate->mutex);
      impl->gate->host = &impl->host;
      impl->gate->server = this;
    }
    // Detached because getline blocks, and a join could wait for input that never comes. The
    // thread shares ownership of the gate, so it still has a mutex to lock after the server is
    // gone, and it ends at end of input or at the first line read once the gate has closed.
    std::thread([gate = impl->gate] {
      for (std::string line; std::getline(std::cin, line);) {
        std::lock_guard lock(gate->mutex);
        if (!gate->host) return;
        gate->host->Post([gate, line] {
          std::string answer;
          {
            std::lock_guard inner(gate->mutex);
            if (!gate->server) return;
          }
          answer = gate->server->Command(line);
          std::cout << answer << std::endl;
        });
      }
    }).detach();
  }
  // The shared simulation draws from its own source; one seed makes the whole server repeatable.
  Common::RandomUtils::Seed(context.Seed);
  Log::Info("Random seed {}", context.Seed);
}

void Server::StartRooms() {
  ServerContext& context = impl->context;
  const auto& settings = context.Settings;
  // The room protocol runs on IPv4; a wildcard address is announced as loopback.
  std::string udpAddress = settings.ListenAddress;
  // Port 0 lets the system choose each port. Otherwise the master reuses the HTTP port's number,
  // which does not clash because one is UDP and the other TCP, and the game server takes the next:
  // 8000 gives 8000 and 8001.
  uint16_t masterPort = settings.Port == 0 ? 0 : static_cast<uint16_t>(settings.Port);
  uint16_t gamePort = settings.Port == 0 ? 0 : static_cast<uint16_t>(settings.Port + 1);
  context.MasterPort = impl->masterListener.Listen(udpAddress, masterPort, kMaxRoomConnections);
  context.GamePort = impl->gameListener.Listen(udpAddress, gamePort, kMaxRoomConnections);
  impl->rooms = std::make_unique<RoomRegistry>(context.Random);
  // Must follow Listen, since with port 0 the real GamePort is known only then.
  impl->roomSettings.GameServerAddress = context.UrlHost() + ":" + std::to_string(context.GamePort);
  impl->roomSettings.VerifyDevice = [this](int64_t playerId, std::string_view deviceId) {
    return PlayerStore(*impl->database).Owns(playerId, deviceId);
  };
  impl->roomSettings.KnowsDungeon = [this](const std::string& id) {
    const auto& sheet = impl->context.Game->Rules->DungeonDefinitions;
    return sheet && sheet->Find(id) != nullptr;
  };
  impl->roomSettings.Authorities = [this](Room& room, RoomOutbox outbox) -> std::unique_ptr<RoomAuthority> {
    return std::make_unique<DungeonAuthority>(room, std::move(outbox), impl->context, *impl->database);
  };
  // Town rooms are left out, so the guild channel hears only of moves in and out of other rooms.
  impl->roomSettings.ActorMoved = [this](const Room& room, int64_t playerId, bool entered) {
    if (impl->guilds && room.Lobby != LobbyKind::SocialSpace)
      impl->guilds->ActorMoved(room.Name, room.DefinitionId, playerId, entered);
  };
  impl->master = std::make_unique<MasterServer>(impl->roomSettings, *impl->rooms, impl->masterListener);
  impl->game = std::make_unique<GameServer>(impl->roomSettings, *impl->rooms, impl->gameListener);
}

void Server::Run() { impl->host.Run(); }

void Server::Stop() {
  impl->host.Post([this] { impl->host.Stop(); });
}

void Server::Post(std::function<void()> work) { impl->host.Post(std::move(work)); }

// ApplyControlCommand gets the line first; the verbs below are those it did not handle. The ones
// that change a player load, alter and save within one transaction, and their early returns come
// before Commit().
std::string Server::Command(std::string_view line) {
  ControlResult result = ApplyControlCommand(impl->context, line);
  if (result.Handled) {
    // A new seed must also reach the shared simulation's source, as at the end of Start(), or its
    // draws would not repeat.
    if (line.starts_with("seed ") && result.Answer == "ok") Common::RandomUtils::Seed(impl->context.Seed);
    return result.Answer;
  }
  std::istringstream words{std::string(line)};
  std::string verb, argument;
  words >> verb >> argument;
  if (verb == "grant") {
    // grant PLAYER RESOURCE AMOUNT: adds to a player's balance, for tests that shop.
    std::string resource;
    long long playerId = 0, amount = 0;
    words >> resource >> amount;
    if (!TryParseInt(argument, playerId) || resource.empty() || amount == 0)
      return "error grant PLAYER RESOURCE AMOUNT";
    Transaction transaction(*impl->database);
    PlayerStore players(*impl->database);
    auto player = players.FindById(playerId);
    if (!player) return "error no such player";
    // PlayerRecord edits player->State, so the change reaches the database only through Save() and
    // Commit().
    Json balance = PlayerRecord(player->State, *impl->context.Game, impl->context.Clock.UtcNow())
                       .AdjustResource(resource, static_cast<int>(amount));
    players.Save(*player);
    transaction.Commit();
    return "ok " + balance["Quantity"].Dump();
  }
  if (verb == "set-level") {
    // set-level PLAYER LEVEL: for tests that need what a level unlocks.
    long long playerId = 0, level = 0;
    words >> level;
    if (!TryParseInt(argument, playerId) || level < 1) return "error set-level PLAYER LEVEL";
    Transaction transaction(*impl->database);
    PlayerStore players(*impl->database);
    auto player = players.FindById(playerId);
    if (!player) return "error no such player";
    player->State.Set("Level", static_cast<int>(level));
    players.Save(*player);
    transaction.Commit();
    return "ok";
  }
  if (verb == "set-trophies") {
    // set-trophies PLAYER TROPHIES: for tests whose battles must move the ranking either way; the arena follows.
    long long playerId = 0, trophies = 0;
    words >> trophies;
    if (!TryParseInt(argument, playerId) || trophies < 0) return "error set-trophies PLAYER TROPHIES";
    Transaction transaction(*impl->database);
    PlayerStore players(*impl->database);
    auto player = players.FindById(playerId);
    if (!player) return "error no such player";
    PlayerRecord(player->State, *impl->context.Game, impl->context.Clock.UtcNow())
        .SetTrophies(static_cast<int>(trophies));
    players.Save(*player);
    transaction.Commit();
    return "ok";
  }
  if (verb == "push-drop") {
    impl->channel.DropAll();
    return "ok";
  }
  if (verb == "room-drop") {
    // The game server forgets its room peers as its transport does when they time out: they are told nothing.
    impl->gameListener.ForgetAll();
    return "ok";
  }
  if (verb == "tuning-push" && !argument.empty()) {
    // tuning-push FILE: sends the tuning document in FILE to every connection as the next version.
    std::ifstream file(argument, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
      // Parsed only to reject bad JSON before the version moves; the result is dropped and clients
      // get the text as read.
      Json::Parse(text);
    } catch (const JsonError& error) {
      return std::string("error ") + error.what();
    }
    // Raised before the emit, so the message and the answer carry the new number: the first push
    // from version 1 sends 2.
    ++impl->context.TuningVersion;
    impl->channel.EmitToAll("/", "tuning:updated", {Json(impl->context.TuningVersion), Json(text)});
    return "ok " + std::to_string(impl->context.TuningVersion);
  }
  return "error unknown command";
}

}  // namespace Orrindel::Server
