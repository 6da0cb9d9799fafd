/*
 * Serves asset bytes by relative path from a folder on disk or from a zip archive held in memory.
 * Both kinds put a path through IsSafeAssetPath before looking it up, and a refused path counts as
 * absent rather than as an error. The folder is looked at afresh on each call, while the archive
 * is opened and its file names listed once, in the constructor.
 */
#include "platform/assets/asset_source.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

#include "base/file_io.h"
#include "platform/assets/asset_error.h"

namespace Orrindel::Platform {

AssetSource::AssetSource() {
  static uint64_t nextId = 1;
  id = nextId++;
}

bool IsSafeAssetPath(std::string_view path) {
  // A zero byte would end the name early once it is passed on through c_str().
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // An empty part also covers doubled and trailing slashes: "art/" leaves start at 4, equal to
    // the size, so the loop runs once more and meets an empty part.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> FolderSource::Read(std::string_view path) const {
  if (!IsSafeAssetPath(path)) return std::nullopt;
  return TryReadFile(root / std::filesystem::path(std::string(path)));
}

bool FolderSource::Exists(std::string_view path) const {
  std::error_code error;
  return IsSafeAssetPath(path) && std::filesystem::is_regular_file(root / std::string(path), error);
}

std::vector<std::string> FolderSource::List() const {
  std::vector<std::string> out;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file()) out.push_back(std::filesystem::relative(it->path(), root).generic_string());
  // Directory iteration has no set order; sorting gives the same list on every run.
  std::sort(out.begin(), out.end());
  return out;
}

struct ZipSource::Archive {
  zip_t* zip = nullptr;
  ~Archive() {
    if (zip) zip_discard(zip);
  }
};

ZipSource::ZipSource(std::string name, std::string data)
    : name(std::move(name)), bytes(std::move(data)), archive(std::make_unique<Archive>()) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with this object: libzip reads from `bytes` while the archive is open,
  // so `bytes` is declared before `archive` and outlives it.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source) archive->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive->zip) {
    std::string reason = zip_error_strerror(&error);
    // A successful open takes over the source; after a failed one it is still ours to free.
    if (source) zip_source_free(source);
    zip_error_fini(&error);
    throw AssetError("The bundle \"" + this->name + "\" is not a readable archive: " + reason);
  }
  zip_error_fini(&error);
  zip_int64_t count = zip_get_num_entries(archive->zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(archive->zip, zip_uint64_t(i), 0);
    if (entry && *entry && entry[std::strlen(entry) - 1] != '/') entries.emplace_back(entry);
  }
}

ZipSource::~ZipSource() = default;

bool ZipSource::Exists(std::string_view path) const {
  return IsSafeAssetPath(path) && zip_name_locate(archive->zip, std::string(path).c_str(), 0) >= 0;
}

std::optional<std::string> ZipSource::Read(std::string_view path) const {
  if (!IsSafeAssetPath(path)) return std::nullopt;
  zip_int64_t index = zip_name_locate(archive->zip, std::string(path).c_str(), 0);
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  if (zip_stat_index(archive->zip, zip_uint64_t(index), 0, &stat) != 0) return std::nullopt;
  zip_file_t* file = zip_fopen_index(archive->zip, zip_uint64_t(index), 0);
  if (!file) throw AssetError("The bundle \"" + name + "\" cannot open " + std::string(path));
  std::string out(stat.size, '\0');
  zip_int64_t read = zip_fread(file, out.data(), stat.size);
  zip_fclose(file);
  // A short count matters as much as an error, as `out` would end in zero bytes.
  if (read < 0 || zip_uint64_t(read) != stat.size)
    throw AssetError("The bundle \"" + name + "\" holds a damaged file " + std::string(path));
  return out;
}

}  // namespace Orrindel::Platform
