/*
 * Packs path and byte pairs into a zip held wholly in memory, and hands the hashing of such pairs
 * to the platform library. Packing sorts the files, adds each one to a libzip archive over a
 * growable memory source, closes the archive, then reads the finished bytes back from that source.
 * Until the close, the archive only refers to the callers' bytes.
 */
#include "apps/content/zip_writer.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/assets/bundle_hash.h"

namespace Orrindel::ContentTool {
namespace {

// DOS dates pack years since 1980 above bit 9, the month above bit 5 and the day below, so this is
// 33.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, the first date zip can store

void SortByPath(std::vector<std::pair<std::string, std::string>>& files) {
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

std::string WriteZip(const std::string& bundle, std::vector<std::pair<std::string, std::string>> files) {
  SortByPath(files);
  // libzip writes nothing for an archive without entries; an empty bundle is the end record alone.
  if (files.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memory) throw std::runtime_error("Cannot pack bundle " + bundle + ": " + zip_error_strerror(&error));
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(memory);
    throw std::runtime_error("Cannot pack bundle " + bundle + ": " + zip_error_strerror(&error));
  }
  // The archive owns one reference to the source and gives it up on close or discard. This second
  // one must be freed on every path out.
  zip_source_keep(memory);  // read back after the archive is closed
  // Does not return. The reason is copied first, because the error text belongs to the archive
  // that zip_discard destroys.
  auto fail = [&](const std::string& what) {
    std::string reason = what + ": " + zip_strerror(archive);
    zip_discard(archive);
    zip_source_free(memory);
    throw std::runtime_error("Cannot pack bundle " + bundle + ": " + reason);
  };
  for (const auto& [path, bytes] : files) {
    // libzip neither copies nor frees these bytes; it reads them in zip_close, so `files` must
    // stay unchanged until then.
    zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!entry) fail(path);
    zip_int64_t index = zip_file_add(archive, path.c_str(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // The archive takes over the entry only when the add succeeds; after a failure it is still
      // ours to free.
      zip_source_free(entry);
      fail(path);
    }
    zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kDosDate, 0);
  }
  if (zip_close(archive) != 0) fail("closing");
  std::string result;
  zip_stat_t stat;
  if (zip_source_stat(memory, &stat) == 0 && zip_source_open(memory) == 0) {
    result.resize(static_cast<size_t>(stat.size));
    zip_int64_t read = zip_source_read(memory, result.data(), stat.size);
    zip_source_close(memory);
    // A short read is turned into an empty string, which the check below reports like a failed
    // stat or open.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) result.clear();
  }
  zip_source_free(memory);
  if (result.empty()) throw std::runtime_error("Cannot pack bundle " + bundle + ": the archive could not be read back");
  return result;
}

std::string ContentHash(std::vector<std::pair<std::string, std::string>> files) {
  return Platform::BundleContentHash(std::move(files));
}

}  // namespace Orrindel::ContentTool
