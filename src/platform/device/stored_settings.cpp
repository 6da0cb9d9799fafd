/*
 * Keeps settings in an ordered map of typed values and moves them to and from a JSON file with one
 * section per type. The constructor calls Reload, which fills the map; getters and setters touch
 * only the map, and Save writes it out whole through a temporary file. Malformed JSON is logged
 * while loading, whereas a failed Save throws. Current builds the shared store on first use,
 * unless SetCurrent has already put one there.
 */
#include "platform/device/stored_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "base/file_io.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/device/device_folders.h"

namespace Orrindel::Platform {
namespace {

// The file: {"text": {key: "..."}, "int": {key: 1}, "float": {key: 0.5}}, so that a float that happens to be
// whole reads back as a float.
constexpr const char* kText = "text";
// Reload and Save share these section names. After a rename, Reload would skip the old section in
// existing files and the next Save would drop its values.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";

// Reads errno, so it must be called straight after the failing system call, before another call
// can change it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// write may accept fewer bytes than asked: of 10 bytes, 6 taken leaves 4 for the next round. An
// interrupted call is retried with nothing removed.
void WriteAll(int fd, std::string_view text, const std::filesystem::path& path) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write settings", path);
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
}

std::unique_ptr<StoredSettings>& CurrentStore() {
  static std::unique_ptr<StoredSettings> store;
  return store;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file(std::move(file)) { Reload(); }

void StoredSettings::Reload() {
  // Emptied first, so each early return below leaves an empty store and not the previous values.
  values = {};
  std::optional<std::string> text = TryReadFile(file);
  if (!text) return;
  Json root;
  try {
    root = Json::Parse(*text);
    if (!root.IsObject()) throw JsonError("the settings are not a JSON object");
  } catch (const std::exception& error) {
    // The next Save replaces the file, and with it the only copy of the device's account id: keep it aside.
    std::filesystem::path kept = file;
    kept += ".damaged";
    // Given an error_code, the copy reports failure instead of throwing, so loading still ends
    // with a usable empty store.
    std::error_code failed;
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing, failed);
    Log::Error("The stored settings in {} cannot be read and are ignored ({}); {}", file.string(), error.what(),
               failed ? "they could not be kept aside" : "they are kept in " + kept.string());
    return;
  }
  // An entry of the wrong kind is dropped alone; the others are kept.
  auto read = [&](const char* section, auto convert) {
    const Json* members = root.Find(section);
    if (!members || !members->IsObject()) return;
    for (const auto& [key, value] : members->AsObject()) {
      try {
        values.Set(key, convert(value));
      } catch (const std::exception& error) {
        Log::Warning("The stored setting {} in {} cannot be read and is ignored: {}", key, file.string(), error.what());
      }
    }
  };
  // A key present in two sections keeps the value read last, so float wins over int and int over
  // text.
  read(kText, [](const Json& v) { return Value(v.AsString()); });
  read(kInt, [](const Json& v) { return Value(static_cast<long long>(v.AsInt64())); });
  read(kFloat, [](const Json& v) { return Value(v.AsDouble()); });
}

bool StoredSettings::HasKey(std::string_view key) const { return values.Contains(std::string(key)); }

std::optional<std::string> StoredSettings::GetString(std::string_view key) const {
  const Value* v = values.Find(std::string(key));
  if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return std::nullopt;
}
std::optional<long long> StoredSettings::GetInt(std::string_view key) const {
  const Value* v = values.Find(std::string(key));
  // get_if gives null when the value is of another kind: after SetFloat with 1.0, GetInt finds
  // nothing although HasKey is true.
  if (const auto* i = v ? std::get_if<long long>(v) : nullptr) return *i;
  return std::nullopt;
}
std::optional<double> StoredSettings::GetFloat(std::string_view key) const {
  const Value* v = values.Find(std::string(key));
  if (const auto* d = v ? std::get_if<double>(v) : nullptr) return *d;
  return std::nullopt;
}
std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  return GetString(key).value_or(std::string(fallback));
}
long long StoredSettings::GetInt(std::string_view key, long long fallback) const {
  return GetInt(key).value_or(fallback);
}
double StoredSettings::GetFloat(std::string_view key, double fallback) const {
  return GetFloat(key).value_or(fallback);
}

void StoredSettings::SetString(std::string_view key, std::string value) {
  values.Set(std::string(key), std::move(value));
}
void StoredSettings::SetInt(std::string_view key, long long value) { values.Set(std::string(key), value); }
void StoredSettings::SetFloat(std::string_view key, double value) { values.Set(std::string(key), value); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  // The map is rebuilt without the key, which keeps the others in their order.
  OrderedMap<std::string, Value> kept;
  for (const auto& [k, v] : values)
    if (k != key) kept.Set(k, v);
  values = std::move(kept);
}

void StoredSettings::Save() const {
  Json text = Json::MakeObject(), ints = Json::MakeObject(), floats = Json::MakeObject();
  for (const auto& [key, value] : values) {
    if (const auto* s = std::get_if<std::string>(&value)) text.Set(key, *s);
    if (const auto* i = std::get_if<long long>(&value)) ints.Set(key, *i);
    if (const auto* d = std::get_if<double>(&value)) floats.Set(key, *d);
  }
  Json root = Json::MakeObject();
  root.Set(kText, std::move(text));
  root.Set(kInt, std::move(ints));
  root.Set(kFloat, std::move(floats));
  std::string body = root.Dump(true);

  if (file.has_parent_path()) DeviceFolders::Ensure(file.parent_path());
  std::filesystem::path temporary = file;
  // += extends the name itself, giving settings.json.new in the same folder; rename needs both
  // names on one filesystem.
  temporary += ".new";
  // Owner-only from its creation, so the id is never readable by others even for a moment.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) Fail("cannot create settings", temporary);
  try {
    // open applies its mode only to a file it creates, so a .new file left by an interrupted save
    // would keep its old permissions without this.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) Fail("cannot restrict settings", temporary);
    WriteAll(fd, body, temporary);
    // Flushed before the rename, or a power loss could leave the final name on a file whose
    // contents never reached the disk.
    if (::fsync(fd) != 0) Fail("cannot flush settings", temporary);
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  ::close(fd);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    // unlink may overwrite errno, which Fail reads.
    int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    Fail("cannot replace settings", file);
  }
  // The rename is only durable once the folder's entry is on the disk.
  if (int dir = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

StoredSettings& StoredSettings::Current() {
  auto& store = CurrentStore();
  if (!store) store = std::make_unique<StoredSettings>(DeviceFolders::Current().SettingsFile());
  return *store;
}

void StoredSettings::SetCurrent(std::filesystem::path file) {
  // The former store is destroyed here, so references obtained from Current go stale and its
  // unsaved changes are lost.
  CurrentStore() = std::make_unique<StoredSettings>(std::move(file));
}

}  // namespace Orrindel::Platform
