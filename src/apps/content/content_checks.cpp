#include "apps/content/content_checks.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "base/file_io.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/scene/scene.h"

namespace Orrindel::ContentTool {
namespace {

// Templates: spawning one resolves its includes, components, fields, node references, actions, pictures,
// sounds and rigs, through the same sources as in the game, and throws naming the file and the path.
void CheckTemplates(CheckContext& context) {
  Platform::Scene scene;
  auto spawn = [&](const std::string& file, auto load) {
    try {
      Platform::Node& node = load();
      node.Destroy();
    } catch (const std::exception& error) {
      std::string text = error.what();
      context.Errors.push_back(text.find(file) == std::string::npos ? file + ": " + text : text);
    }
    scene.Step(0);
  };
  for (const auto& file : context.Files) {
    const std::string& path = file.first;  // Not a structured binding: not every compiler lets a lambda capture one.
    if (!StartsWith(path, "templates/") || !EndsWith(path, ".json")) continue;
    auto place = context.Layout.Place(path);
    if (!place) continue;
    std::string inner = path.substr(10, path.size() - 15);
    if (place->empty()) {
      spawn(path, [&]() -> Platform::Node& { return context.Assets.Spawn(scene, inner); });
      continue;
    }
    auto bundle = context.Bundles.find(*place);
    if (bundle == context.Bundles.end()) continue;
    spawn(path, [&]() -> Platform::Node& {
      auto loaded = bundle->second->LoadTemplate(path.substr(0, path.size() - 5));
      if (!loaded) throw std::runtime_error(path + ": not found in bundle " + *place);
      return context.Assets.Spawn(scene, *loaded);
    });
  }
}

// Ids of a sheet file: the members of its top-level object, or the "Id" of each row of a list.
std::set<std::string> SheetIds(const Json& sheet) {
  std::set<std::string> ids;
  if (sheet.IsObject()) {
    for (const auto& [id, row] : sheet.AsObject()) ids.insert(id);
  } else if (sheet.IsArray()) {
    for (const Json& row : sheet.AsArray())
      if (const Json* id = row.IsObject() ? row.Find("Id") : nullptr; id && id->IsString()) ids.insert(id->AsString());
  }
  return ids;
}

void WalkReferences(const Json& value, const std::string& path, const ReferenceRule& rule,
                    const std::function<void(const std::string& path, const std::string& name)>& report) {
  if (value.IsArray()) {
    for (size_t i = 0; i < value.Size(); ++i) WalkReferences(value[i], path + "/" + std::to_string(i), rule, report);
    return;
  }
  if (!value.IsObject()) return;
  for (const auto& [key, member] : value.AsObject()) {
    std::string at = fmt::format("{}/{}", path, key);
    if (key == rule.Key) {
      if (member.IsString()) report(at, member.AsString());
      if (member.IsArray())
        for (size_t i = 0; i < member.Size(); ++i)
          if (member[i].IsString()) report(at + "/" + std::to_string(i), member[i].AsString());
    }
    WalkReferences(member, at, rule, report);
  }
}

// Sheet to sheet and sheet to asset: the rules of the pack layout's "references".
void CheckReferences(CheckContext& context) {
  std::map<std::string, Json> parsed;
  auto read = [&](const std::string& path) -> const Json* {
    auto known = parsed.find(path);
    if (known != parsed.end()) return &known->second;
    auto file = context.Files.find(path);
    if (file == context.Files.end()) return nullptr;
    try {
      return &parsed.emplace(path, Json::Parse(file->second)).first->second;
    } catch (const std::exception& error) {
      context.Errors.push_back(path + ": " + error.what());
      return &parsed.emplace(path, Json()).first->second;
    }
  };
  // The built-in resources by their names, which the client's lookups by name accept as well as bundle assets.
  std::set<std::string> resources;
  for (const auto& [path, bytes] : context.Files)
    if (auto place = context.Layout.Place(path); place && place->empty())
      resources.insert(StemBeforeFirstDot(std::filesystem::path(path)));
  for (const ReferenceRule& rule : context.Layout.References) {
    std::set<std::string> rows;
    if (rule.To == "sheet") {
      const Json* sheet = read(rule.Sheet);
      if (!sheet) {
        context.Errors.push_back(fmt::format("content/packing.json: references: no sheet file \"{}\"", rule.Sheet));
        continue;
      }
      rows = SheetIds(*sheet);
    }
    for (const auto& file : context.Files) {
      const std::string& path = file.first;  // Not a structured binding: not every compiler lets a lambda capture one.
      if (!GlobMatches(rule.Files, path) || !EndsWith(path, ".json")) continue;
      const Json* document = read(path);
      if (!document) continue;
      WalkReferences(*document, "", rule, [&](const std::string& at, const std::string& name) {
        if (name.empty()) return;
        if (rule.To == "asset" && !context.Manifest.contains(name) && !resources.contains(name))
          context.Errors.push_back(
              fmt::format("{}: {}: no asset \"{}\" in any bundle or the built-in resources", path, at, name));
        if (rule.To == "sheet" && !rows.contains(name))
          context.Errors.push_back(fmt::format("{}: {}: no row \"{}\" in {}", path, at, name, rule.Sheet));
      });
    }
  }
}

}  // namespace

const std::vector<ContentCheck>& ContentChecks() {
  static const std::vector<ContentCheck> checks = {
      {"templates", CheckTemplates},
      {"references", CheckReferences},
  };
  return checks;
}

std::vector<std::string> RunContentChecks(const PackLayout& layout, const std::map<std::string, std::string>& files,
                                          const std::map<std::string, std::string>& manifest, Platform::Assets& assets,
                                          const std::map<std::string, std::shared_ptr<Platform::Bundle>>& bundles) {
  std::vector<std::string> errors;
  CheckContext context{layout, files, manifest, assets, bundles, errors};
  for (const ContentCheck& check : ContentChecks()) check.Run(context);
  return errors;
}

}  // namespace Orrindel::ContentTool
