/*
 * Turns the command line into a ClientOptions, or into an exit code with the text to print. Parse
 * has CLI11 split the arguments, then checks the server, the size and the data folder in that
 * order, so the folder is touched only once the rest has passed. Options are filled in as each
 * check succeeds, so they are complete only when the outcome is Run.
 */
#include "apps/client/client_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <fstream>
#include <regex>

#include "client/framework/config/configuration_manager.h"
#include "platform/device/device_folders.h"

namespace Orrindel::Apps {

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  // At most five digits a side, so std::stoi cannot overflow; regex_match needs the whole text to
  // fit, which refuses signs, spaces and "1280x".
  static const std::regex form("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch match;
  if (!std::regex_match(text, match, form)) return std::nullopt;
  int width = std::stoi(match[1]), height = std::stoi(match[2]);
  // "99999x720" has the right form and is turned away here.
  auto fits = [](int pixels) { return pixels >= 320 && pixels <= 7680; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return std::pair{width, height};
}

std::optional<std::string> CheckDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A missing folder passes this test and is left to Ensure.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    return "it is not a folder";
  try {
    Platform::DeviceFolders::Ensure(folder);
  } catch (const std::filesystem::filesystem_error& e) {
    return e.code().message();
  }
  auto probe = folder / ".orrindel-write-check";
  {
    // The flush pushes the two bytes out of the stream's buffer, so a failing write shows here;
    // the block closes the file before it is removed.
    std::ofstream out(probe);
    if (!out || !(out << "ok") || !out.flush()) return "files cannot be written in it";
  }
  std::filesystem::remove(probe, error);
  return std::nullopt;
}

ClientOptions::Outcome ClientOptions::Parse(const std::vector<std::string>& args, ClientOptions& options, int& exitCode,
                                            std::string& out, std::string& err) {
  CLI::App app{"Orrindel, an online action role-playing game. Without --server it starts a local server."};
  app.name("orrindel");
  std::string server, size;
  std::filesystem::path dataDir;
  app.add_option("--server", server, "Handshake server URL (http or https) to play on");
  app.add_option("--data-dir", dataDir, "Folder for the game's settings, log and the local server's database");
  app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->default_str("1280x720");
  app.set_version_flag("--version", Client::ConfigurationManager::Instance().VersionString());
  // CLI11 takes a vector of arguments from its back, so "--size 800x600" has to be handed over as
  // "800x600", "--size".
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // The help and version requests derive from ParseError, so their handlers must stay ahead of
    // the general one.
    out = app.help();
    exitCode = 0;
    return Outcome::Exit;
  } catch (const CLI::CallForVersion&) {
    out = "orrindel " + Client::ConfigurationManager::Instance().VersionString() + "\n";
    exitCode = 0;
    return Outcome::Exit;
  } catch (const CLI::ParseError& e) {
    err = std::string("orrindel: ") + e.what() + " (see --help)\n";
    exitCode = 2;
    return Outcome::Exit;
  }
  if (!server.empty()) {
    if (server.rfind("http://", 0) != 0 && server.rfind("https://", 0) != 0) {
      err = "orrindel: --server needs an http:// or https:// URL, not \"" + server + "\"\n";
      exitCode = 2;
      return Outcome::Exit;
    }
    options.Server = server;
  }
  if (!size.empty()) {
    auto parsed = ParseWindowSize(size);
    if (!parsed) {
      err = "orrindel: --size needs WIDTHxHEIGHT with each between 320 and 7680, not \"" + size + "\"\n";
      exitCode = 2;
      return Outcome::Exit;
    }
    options.Width = parsed->first;
    options.Height = parsed->second;
  }
  if (!dataDir.empty()) {
    if (auto problem = CheckDataFolder(dataDir)) {
      err = "orrindel: cannot use the data folder " + dataDir.string() + ": " + *problem + "\n";
      // Code 1 is for a folder that cannot be used, 2 for a malformed command line.
      exitCode = 1;
      return Outcome::Exit;
    }
    // Made absolute now, so that a later change of working directory does not move it.
    options.DataDir = std::filesystem::absolute(dataDir);
  }
  return Outcome::Run;
}

}  // namespace Orrindel::Apps
