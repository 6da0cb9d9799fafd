// The asset server's one job: the game's packed bundles by platform folder and name, as the application
// handshake's asset address leads to them ("assets/Standalone/things" is the file things.zip of the folder
// Standalone). Bundles are plain files; the client checks each against the content hash of the platform's
// bundle list before it uses it. Names come from the request path, so a name that is not one plain segment is
// not found, never looked up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/net/network_host.h"

namespace Orrindel::Server {

// True for "assets/<platform>/<name>", whatever the method.
bool IsAssetBundlePath(const std::vector<std::string>& segments);
// The bundle's bytes from `folder` (empty: the server has no bundles), 404 when it is not there, 405 for any
// method but GET.
HttpReply ServeAssetBundle(const std::filesystem::path& folder, const std::vector<std::string>& segments,
                           const std::string& method);

}  // namespace Orrindel::Server
