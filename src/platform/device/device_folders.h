// Where the program keeps its files on this device, following the XDG base-directory conventions: settings in
// $XDG_CONFIG_HOME/orrindel (default ~/.config/orrindel), data such as pending uploads in $XDG_DATA_HOME/orrindel
// (default ~/.local/share/orrindel), and the log in $XDG_STATE_HOME/orrindel (default ~/.local/state/orrindel).
// A relative XDG value is ignored, as the conventions require. Folders are made on first use, readable by the
// owner alone.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Orrindel::Platform {

class DeviceFolders {
 public:
  // Reads the environment through `environment` (tests give their own); the default reads the process's.
  using Environment = std::function<std::optional<std::string>(const char* name)>;
  static DeviceFolders FromEnvironment(const Environment& environment = {});
  // Everything under one folder: for tests and portable runs.
  static DeviceFolders Under(const std::filesystem::path& root);

  const std::filesystem::path& Config() const { return config; }
  const std::filesystem::path& Data() const { return data; }
  const std::filesystem::path& State() const { return state; }

  std::filesystem::path SettingsFile() const { return config / "settings.json"; }
  std::filesystem::path LogFile() const { return state / "orrindel.log"; }

  // Creates the folder and its missing parents, owner-only; throws std::filesystem::filesystem_error.
  static void Ensure(const std::filesystem::path& folder);

  // The process's folders, settable once at start-up (and by tests).
  static const DeviceFolders& Current();
  static void SetCurrent(DeviceFolders folders);

 private:
  std::filesystem::path config, data, state;
};

// Opens the log file in the state folder and writes every later log line there too.
void OpenLogFile(const DeviceFolders& folders);

}  // namespace Orrindel::Platform
