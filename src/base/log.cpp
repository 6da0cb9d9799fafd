#include "base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Orrindel::Log {
namespace {

struct State {
  // Held while a line is written and its watchers are called, so that a watcher that is removed is never called
  // again once its Watch is gone. Recursive because a watcher may itself write a line.
  std::recursive_mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::vector<std::pair<int, std::function<void(Level, std::string_view)>>> watchers;
  int nextWatchId = 1;
  std::atomic<bool> verbose = false;

  State() {
    logger = std::make_shared<spdlog::logger>("orrindel", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::warn);
  }
};

State& GetState() {
  static State state;
  return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Verbose: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view line) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.logger->log(ToSpdlog(level), line);
  // A snapshot, as an event calls its listeners: a watcher may add or remove watchers.
  auto watchers = state.watchers;
  for (auto& [id, watcher] : watchers) watcher(level, line);
}

void SetVerboseEnabled(bool enabled) { GetState().verbose = enabled; }
bool VerboseEnabled() { return GetState().verbose; }

void OpenFile(const std::filesystem::path& file) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
  sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
  state.logger->sinks().push_back(std::move(sink));
}

Watch::Watch(std::function<void(Level, std::string_view)> watcher) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  id = state.nextWatchId++;
  state.watchers.emplace_back(id, std::move(watcher));
}

Watch::~Watch() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.watchers, [this](const auto& entry) { return entry.first == id; });
}

}  // namespace Orrindel::Log
