/*
 * Builds the config, data and state paths from environment variables or from one given root, and
 * creates nothing until Ensure is called. One process-wide set sits behind a mutex: Current fills
 * it from the environment on first use unless SetCurrent came earlier. OpenLogFile makes the state
 * folder before the log is opened in it.
 */
#include "platform/device/device_folders.h"

#include <cstdlib>
#include <mutex>

#include "base/log.h"

namespace Orrindel::Platform {
namespace {

constexpr const char* kAppFolder = "orrindel";

// An unset, empty or relative value gives nullopt, so the caller's default applies: "cfg" is
// dropped, "/cfg" is kept.
std::optional<std::filesystem::path> Absolute(const DeviceFolders::Environment& env, const char* name) {
  auto value = env(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::mutex currentLock;
std::optional<DeviceFolders> current;

}  // namespace

DeviceFolders DeviceFolders::FromEnvironment(const Environment& environment) {
  Environment env = environment ? environment : [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): nothing here changes the environment
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  std::filesystem::path home = Absolute(env, "HOME").value_or(std::filesystem::temp_directory_path());
  DeviceFolders folders;
  // The app folder is appended to whichever base wins: XDG_CONFIG_HOME=/cfg gives /cfg/orrindel,
  // and with only HOME=/home/user set the result is /home/user/.config/orrindel.
  folders.config = Absolute(env, "XDG_CONFIG_HOME").value_or(home / ".config") / kAppFolder;
  folders.data = Absolute(env, "XDG_DATA_HOME").value_or(home / ".local" / "share") / kAppFolder;
  folders.state = Absolute(env, "XDG_STATE_HOME").value_or(home / ".local" / "state") / kAppFolder;
  return folders;
}

DeviceFolders DeviceFolders::Under(const std::filesystem::path& root) {
  DeviceFolders folders;
  folders.config = root / "config";
  folders.data = root / "data";
  folders.state = root / "state";
  return folders;
}

void DeviceFolders::Ensure(const std::filesystem::path& folder) {
  // A folder that already exists keeps its permissions; only a newly made one is restricted below.
  if (std::filesystem::is_directory(folder)) return;
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
}

const DeviceFolders& DeviceFolders::Current() {
  std::lock_guard lock(currentLock);
  if (!current) current = FromEnvironment();
  return *current;
}

void DeviceFolders::SetCurrent(DeviceFolders folders) {
  std::lock_guard lock(currentLock);
  current = std::move(folders);
}

void OpenLogFile(const DeviceFolders& folders) {
  DeviceFolders::Ensure(folders.State());
  Log::OpenFile(folders.LogFile());
}

}  // namespace Orrindel::Platform
