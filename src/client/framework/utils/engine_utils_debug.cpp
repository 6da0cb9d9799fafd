/*
 * Searches the built-in templates for those that carry a given component, by spawning a copy of
 * each and asking a callback about it. The paths are gathered first into a sorted set, the copies
 * then pile up under one inactive node, and that node is destroyed at the end. The resulting list
 * is both logged and returned.
 */
#include <algorithm>
#include <set>

#include "base/log.h"
#include "client/framework/utils/engine_utils.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/scene/scene.h"

namespace Orrindel::Client {
namespace {

constexpr std::string_view kTemplateFolder = "templates/";
constexpr std::string_view kTemplateExtension = ".json";

// The template paths below `folder` in every resource folder, each once, in path order.
std::set<std::string> TemplatesBelow(const Platform::Assets& assets, std::string_view folder) {
  // The slash added below keeps "ui" from also matching a sibling folder such as
  // "templates/ui_old/".
  std::string prefix = std::string(kTemplateFolder) + std::string(folder);
  if (!folder.empty() && folder.back() != '/') prefix += '/';
  std::set<std::string> paths;
  for (const auto& source : assets.Resources())
    for (const std::string& file : source->List())
      if (file.starts_with(prefix) && file.ends_with(kTemplateExtension))
        paths.insert(
            file.substr(kTemplateFolder.size(), file.size() - kTemplateFolder.size() - kTemplateExtension.size()));
  return paths;
}

}  // namespace

std::string EngineUtils::ShowTemplatesWith(const std::string& typeName, std::string_view resourcePath,
                                           const std::function<const Platform::Node*(const Platform::Node&)>& carrier) {
  std::string message = "PREFABS WITH COMPONENT " + typeName + ": \n";
  auto* app = Platform::Application::Current();
  // With no application, the heading alone is returned and nothing is logged.
  if (!app) return message;
  Platform::Assets& assets = app->GetAssets();
  Platform::Node& holder = app->GetScene().CreateNode("(template search)");
  // Must come before the first Spawn, or hooks of the copies could run.
  holder.SetActive(false);
  for (const std::string& path : TemplatesBelow(assets, resourcePath)) {
    try {
      auto source = assets.TryLoadTemplate(path);
      if (!source) continue;
      Platform::Node& copy = assets.Spawn(app->GetScene(), *source, &holder);
      if (const Platform::Node* found = carrier(copy)) message += path + " (child: " + found->Name() + ")\n";
    } catch (const Platform::AssetError& error) {
      Log::Warning("Skipped the template {}: {}", path, error.what());
    }
  }
  holder.Destroy();
  Log::Info("{}", message);
  return message;
}

}  // namespace Orrindel::Client
