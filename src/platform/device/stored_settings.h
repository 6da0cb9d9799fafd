// The device's stored key-value settings: texts, integers and floats under text keys, kept in one file. Changes
// stay in memory until Save, which replaces the file atomically (a new file beside it, flushed to the disk,
// then renamed over the old one), so a process killed while saving leaves the earlier settings whole. The file
// can be read and written by its owner alone: it holds the device's account id.
//
// A key holds one value of one kind; asking for another kind gives the default, as setting a key of one kind
// replaces a value of another. The application owns one store (Current); tests make their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/ordered_map.h"

namespace Orrindel::Platform {

class StoredSettings {
 public:
  // Reads `file` when it exists. A file that cannot be read or parsed is logged and treated as empty, and is
  // only replaced by the next Save.
  explicit StoredSettings(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  std::optional<long long> GetInt(std::string_view key) const;
  std::optional<double> GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  long long GetInt(std::string_view key, long long fallback) const;
  double GetFloat(std::string_view key, double fallback) const;

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, long long value);
  void SetFloat(std::string_view key, double value);
  void DeleteKey(std::string_view key);

  // Writes every value; throws std::filesystem::filesystem_error (the old file untouched) when it cannot.
  void Save() const;
  // Reads the file again, dropping unsaved changes.
  void Reload();

  const std::filesystem::path& File() const { return file; }

  // The application's store, in the settings file of DeviceFolders::Current() unless set.
  static StoredSettings& Current();
  static void SetCurrent(std::filesystem::path file);

 private:
  using Value = std::variant<std::string, long long, double>;
  std::filesystem::path file;
  OrderedMap<std::string, Value> values;
};

}  // namespace Orrindel::Platform
