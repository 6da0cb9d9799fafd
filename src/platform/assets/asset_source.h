// Where asset files come from: the built-in resources folder, or a bundle (a zip archive). Paths are relative,
// '/'-separated and may not leave their source ("..", absolute paths and back-slashes are refused), since they
// come from content files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrindel::Platform {

class AssetSource {
 public:
  AssetSource();
  virtual ~AssetSource() = default;
  // Unique for the life of the program: caches key on it, as two versions of a bundle share a name.
  uint64_t Id() const { return id; }
  // The bytes of a file, or nothing when it is absent.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  virtual bool Exists(std::string_view path) const = 0;
  // Every file, for name lookups.
  virtual std::vector<std::string> List() const = 0;
  // For messages: the folder or the bundle's name.
  virtual std::string Describe() const = 0;

 private:
  uint64_t id;
};

// True for a relative path that stays inside its source.
bool IsSafeAssetPath(std::string_view path);

class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path root) : root(std::move(root)) {}
  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::vector<std::string> List() const override;
  std::string Describe() const override { return root.string(); }

 private:
  std::filesystem::path root;
};

// A zip archive read whole into memory, so that the file may change or go while the bundle is in use.
class ZipSource final : public AssetSource {
 public:
  // Throws AssetError naming `name` when the bytes are not a readable archive.
  ZipSource(std::string name, std::string bytes);
  ~ZipSource() override;
  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::vector<std::string> List() const override { return entries; }
  std::string Describe() const override { return "bundle " + name; }

 private:
  std::string name;
  std::string bytes;
  struct Archive;
  std::unique_ptr<Archive> archive;
  std::vector<std::string> entries;
};

}  // namespace Orrindel::Platform
