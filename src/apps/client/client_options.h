// The command line of the game: where the handshake server is, where the game keeps its files, and the window's
// size. A bad option gives one line that says what is wrong.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orrindel::Apps {

struct ClientOptions {
  std::optional<std::string> Server;             // a handshake server; none: start the local one
  std::optional<std::filesystem::path> DataDir;  // none: the device's own folders
  int Width = 1280, Height = 720;

  enum class Outcome { Run, Exit };
  // Run, or Exit with `exitCode` after printing help or the version to `out`, or one error line to `err`.
  static Outcome Parse(const std::vector<std::string>& args, ClientOptions& options, int& exitCode, std::string& out,
                       std::string& err);
};

// "1280x720" into its two numbers, each within 320..7680; nothing for other text.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

// Makes the folder when missing and checks that files can be written in it; the reason when they cannot.
std::optional<std::string> CheckDataFolder(const std::filesystem::path& folder);

}  // namespace Orrindel::Apps
