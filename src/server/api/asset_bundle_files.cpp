/*
 * Turns a split request path into a zip file's bytes or a JSON error reply. IsAssetBundlePath has
 * to accept the segments first, because ServeAssetBundle reads the second and third without
 * checking how many there are.
 */
#include "server/api/asset_bundle_files.h"

#include <fstream>
#include <sstream>

#include "base/json.h"

namespace Orrindel::Server {
namespace {

HttpReply Message(int status, const char* message) {
  return HttpReply{status, "application/json", Json(Json::Object{{"message", message}}).Dump(), {}};
}

// A file name of one folder: no separators, no "." or "..", nothing hidden.
bool IsPlainSegment(const std::string& segment) {
  if (segment.empty() || segment.front() == '.') return false;
  return segment.find_first_of("/\\") == std::string::npos && segment.find('\0') == std::string::npos;
}

}  // namespace

bool IsAssetBundlePath(const std::vector<std::string>& segments) {
  return segments.size() == 3 && segments[0] == "assets";
}

HttpReply ServeAssetBundle(const std::filesystem::path& folder, const std::vector<std::string>& segments,
                           const std::string& method) {
  if (method != "GET") return Message(405, "Method not allowed");
  const std::string& platform = segments[1];
  const std::string& name = segments[2];
  if (folder.empty() || !IsPlainSegment(platform) || !IsPlainSegment(name)) return Message(404, "Not found");
  std::filesystem::path file = folder / platform / (name + ".zip");
  // With an error code passed in, a file system failure counts as not found instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return Message(404, "Not found");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that could not be opened leaves the stream failed without reaching its end, which gives
  // a 500 and not an empty bundle.
  if (!in && !in.eof()) return Message(500, "Internal server error");
  return HttpReply{200, "application/zip", bytes.str(), {}};
}

}  // namespace Orrindel::Server
