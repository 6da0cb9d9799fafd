/*
 * Reads the pack layout and decides where each content file goes. Read checks the shape of every
 * member and throws at the first mistake, naming the file and the member, so Place and the content
 * checks can use the patterns and rules without testing them again. Place tries the exclusions
 * first, then the resources, then the bundles.
 */
#include "apps/content/pack_layout.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <stdexcept>

#include "base/file_io.h"
#include "base/json.h"

namespace Orrindel::ContentTool {
namespace {

// `file` and `key` serve only the error messages. An empty list is accepted and matches nothing.
std::vector<std::string> ReadPatterns(const Json& list, const std::string& file, const std::string& key) {
  if (!list.IsArray()) throw std::runtime_error(file + ": " + key + ": expected a list of patterns");
  std::vector<std::string> patterns;
  for (size_t i = 0; i < list.Size(); ++i) {
    if (!list[i].IsString()) throw std::runtime_error(fmt::format("{}: {}[{}]: expected a text", file, key, i));
    patterns.push_back(list[i].AsString());
  }
  return patterns;
}

bool AnyMatches(const std::vector<std::string>& patterns, const std::string& path) {
  for (const auto& pattern : patterns)
    if (GlobMatches(pattern, path)) return true;
  return false;
}

}  // namespace

bool GlobMatches(const std::string& pattern, const std::string& path) {
  return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

PackLayout PackLayout::Read(const std::filesystem::path& file) {
  std::optional<std::string> text = TryReadFile(file);
  if (!text) throw std::runtime_error("No pack layout " + file.string());
  const std::string name = file.string();
  Json json;
  try {
    json = Json::Parse(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error(name + ": " + error.what());
  }
  if (!json.IsObject()) throw std::runtime_error(name + ": expected an object");
  PackLayout layout;
  for (const auto& [key, value] : json.AsObject()) {
    if (key == "exclude") {
      layout.Exclude = ReadPatterns(value, name, key);
    } else if (key == "resources") {
      layout.Resources = ReadPatterns(value, name, key);
    } else if (key == "bundles") {
      if (!value.IsObject()) throw std::runtime_error(name + ": bundles: expected an object");
      for (const auto& [bundle, patterns] : value.AsObject()) {
        // The name becomes the file name of a zip, so a '/' would point into a sub-folder. Pack
        // adds "asset_manifest" itself, and Place returns the empty name for the built-in
        // resources.
        if (bundle.empty() || bundle == "asset_manifest" || bundle.find('/') != std::string::npos)
          throw std::runtime_error(fmt::format("{}: bundles/{}: not a name a bundle may have", name, bundle));
        layout.Bundles[bundle] = ReadPatterns(patterns, name, "bundles/" + bundle);
      }
    } else if (key == "references") {
      if (!value.IsArray()) throw std::runtime_error(name + ": references: expected a list");
      for (size_t i = 0; i < value.Size(); ++i) {
        const std::string at = "references[" + std::to_string(i) + "]";
        const Json& rule = value[i];
        // Only an optional member that is absent gives an empty text; one of the wrong type throws
        // even when optional. A rule that is not an object fails at its first required member,
        // "files".
        auto memberText = [&](const char* member, bool required) -> std::string {
          const Json* found = rule.IsObject() ? rule.Find(member) : nullptr;
          if (found && found->IsString()) return found->AsString();
          if (required || found) throw std::runtime_error(fmt::format("{}: {}.{}: expected a text", name, at, member));
          return {};
        };
        ReferenceRule parsed{memberText("files", true), memberText("key", true), memberText("to", true),
                             memberText("sheet", false)};
        if (parsed.To != "asset" && parsed.To != "sheet")
          throw std::runtime_error(fmt::format("{}: {}.to: \"asset\" or \"sheet\", not \"{}\"", name, at, parsed.To));
        // "sheet" can be optional above because only this kind of rule needs it: the checks look
        // up the named rows in that file.
        if (parsed.To == "sheet" && parsed.Sheet.empty())
          throw std::runtime_error(fmt::format("{}: {}.sheet: a sheet reference names its sheet file", name, at));
        layout.References.push_back(std::move(parsed));
      }
    } else {
      // An unknown key is an error, so a misspelt "resource" stops the pack instead of leaving its
      // files out unnoticed.
      throw std::runtime_error(fmt::format("{}: {}: not a member of a pack layout", name, key));
    }
  }
  return layout;
}

// There are three outcomes: nothing when the file is not packed, an empty text for the built-in
// resources, otherwise the bundle's name. Callers must test for nothing before they look at the
// text.
std::optional<std::string> PackLayout::Place(const std::string& path) const {
  if (AnyMatches(Exclude, path)) return std::nullopt;
  if (AnyMatches(Resources, path)) return std::string();
  // The first bundle with a matching pattern wins, so a file lands in at most one bundle even
  // where patterns overlap.
  for (const auto& [bundle, patterns] : Bundles)
    if (AnyMatches(patterns, path)) return bundle;
  return std::nullopt;
}

}  // namespace Orrindel::ContentTool
