/*
 * Hashes a set of files with libsodium's generic hash, without a key, and writes the result as
 * hexadecimal text. The overload for a ZipSource collects paths and bytes from the archive and
 * hands them to the other.
 */
#include "platform/assets/bundle_hash.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>

#include "platform/assets/asset_source.h"

namespace Orrindel::Platform {

std::string BundleContentHash(std::vector<std::pair<std::string, std::string>> files) {
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  crypto_generichash_state state;
  constexpr size_t kBytes = 16;
  crypto_generichash_init(&state, nullptr, 0, kBytes);
  for (const auto& [path, bytes] : files) {
    // Lengths first, so that no two different sets of files feed the same bytes.
    uint64_t lengths[2] = {path.size(), bytes.size()};
    // Path "a" with bytes "bc" and path "ab" with bytes "c" both join to "abc"; the lengths 1, 2
    // and 2, 1 tell them apart.
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(lengths), sizeof lengths);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(path.data()), path.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  }
  unsigned char hash[kBytes];
  crypto_generichash_final(&state, hash, kBytes);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // High half first: 0xA7 gives "a7".
  for (unsigned char byte : hash) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::string BundleContentHash(const ZipSource& bundle) {
  std::vector<std::pair<std::string, std::string>> files;
  // Read gives the unpacked bytes, so the compression used in the archive does not change the
  // hash; a damaged file throws AssetError.
  for (const std::string& path : bundle.List())
    if (auto bytes = bundle.Read(path)) files.emplace_back(path, std::move(*bytes));
  return BundleContentHash(std::move(files));
}

}  // namespace Orrindel::Platform
