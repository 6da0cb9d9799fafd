// orrindel: the game. It opens its window, shows the first scene and runs the load chain against the handshake
// server named on the command line or in the build, or else against a local server it starts beside itself and
// stops when the game ends.
#include <iostream>
#include <string>
#include <vector>

#include "apps/client/client_options.h"
#include "apps/client/local_server.h"
#include "base/log.h"
#include "client/client_components.h"
#include "client/content/content_manager.h"
#include "client/framework/config/configuration_manager.h"
#include "client/session/first_scene.h"
#include "platform/app/application.h"
#include "platform/device/device_folders.h"
#include "platform/device/stored_settings.h"

namespace {

using namespace Orrindel;

// Where the packed content is: ORRINDEL_CONTENT_DIR when set, else the build's own.
std::filesystem::path PackedContent() {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): nothing here changes the environment
  if (const char* folder = std::getenv("ORRINDEL_CONTENT_DIR"); folder && *folder) return folder;
  return ORRINDEL_PACKED_CONTENT_DIR;
}

std::filesystem::path ServerProgram(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path() / "orrindel-server";
}

int RunGame(const Apps::ClientOptions& options, const std::filesystem::path& serverProgram) {
  Platform::DeviceFolders folders =
      options.DataDir ? Platform::DeviceFolders::Under(*options.DataDir) : Platform::DeviceFolders::FromEnvironment();
  Platform::DeviceFolders::SetCurrent(folders);
  Platform::OpenLogFile(folders);
  Platform::StoredSettings::SetCurrent(folders.SettingsFile());

  Apps::LocalServer localServer;
  auto& configuration = Client::ConfigurationManager::Instance();
  if (options.Server) {
    configuration.SetHandshakeServerURL(*options.Server);
  } else if (configuration.HandshakeServerURL().empty()) {
    std::filesystem::path database = folders.Data() / "server";
    if (auto problem = Apps::CheckDataFolder(database))
      throw std::runtime_error("cannot use the server's data folder " + database.string() + ": " + *problem);
    // The local server is also the asset server of the packed bundles.
    localServer.Start(serverProgram, database, PackedContent() / "StreamingAssets" / "AssetBundles");
    Log::Info("Started the local server at {}", localServer.HandshakeUrl());
    configuration.SetHandshakeServerURL(localServer.HandshakeUrl());
  }

  std::filesystem::path packed = PackedContent();
  Platform::ApplicationOptions appOptions;
  appOptions.Window.Width = options.Width;
  appOptions.Window.Height = options.Height;
  appOptions.Resources = {packed / "Resources"};
  appOptions.Bundles = packed / "StreamingAssets" / "AssetBundles" / "Standalone";
  Client::ContentManager::SetStreamingAssetsPath(packed / "StreamingAssets");

  Platform::Application app(appOptions);
  Client::RegisterClientComponents();
  app.GetAssets().SetTheme("default");
  Client::SpawnFirstScene(app.GetAssets(), app.GetScene());
  int code = app.Run();
  localServer.Stop();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Apps::ClientOptions options;
  int exitCode = 0;
  std::string out, err;
  if (Apps::ClientOptions::Parse(args, options, exitCode, out, err) == Apps::ClientOptions::Outcome::Exit) {
    std::cout << out;
    std::cerr << err;
    return exitCode;
  }
  try {
    return RunGame(options, ServerProgram(argv[0]));
  } catch (const std::exception& error) {
    std::cerr << "orrindel: " << error.what() << "\n";
    return 1;
  }
}
