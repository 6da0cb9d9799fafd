// The program's log: info, warning and error lines with format strings, and verbose lines that only a
// development build writes. Lines go to standard error and, once opened, to a log file. Tests can watch lines
// as they are written, for instance to fail on an error nobody expected.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace Orrindel::Log {

enum class Level { Verbose, Info, Warning, Error };

void Write(Level level, std::string_view line);

// Verbose lines are dropped unless enabled; a development build enables them at start-up.
void SetVerboseEnabled(bool enabled);
bool VerboseEnabled();

// Also writes every line to `file`, created or appended to.
void OpenFile(const std::filesystem::path& file);

// Called with every line that is written, on the writing thread. Returns a handle that removes the watcher
// when it is destroyed.
class Watch {
 public:
  explicit Watch(std::function<void(Level, std::string_view)> watcher);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  int id;
};

template <class... Args>
void Verbose(fmt::format_string<Args...> format, Args&&... args) {
  if (VerboseEnabled()) Write(Level::Verbose, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Orrindel::Log
