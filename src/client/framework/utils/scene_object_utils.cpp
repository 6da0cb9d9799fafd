/*
 * Spawns templates into the running application's scene and changes layers or children of existing
 * nodes. Lookups by name check the name, load the template and hand it to the overload that takes
 * a template, which spawns the copy and then settles its layer. SpawnRequired turns the null of a
 * failed lookup into an AssetError.
 */
#include "client/framework/utils/scene_object_utils.h"

#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/scene/layers.h"

namespace Orrindel::Client {
namespace {

Platform::Application& App() {
  auto* app = Platform::Application::Current();
  if (!app) throw InvalidOperationError("Templates were spawned with no application running.");
  return *app;
}

void ApplyLayer(Platform::Node& copy, Platform::Node* parent, std::string_view layerName) {
  if (!layerName.empty()) {
    SceneObjectUtils::SetLayer(copy, Platform::Layers::Named(layerName));
  } else if (parent && parent->Layer() != copy.Layer()) {
    SceneObjectUtils::SetLayer(copy, parent->Layer());
  }
}

}  // namespace

bool SceneObjectUtils::IsSafeResourceName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "ui/" the last round starts
  // at 3 and finds an empty part. Whole parts are compared, so "ui/../x" is refused while "ui/..x"
  // passes.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

Platform::Node& SceneObjectUtils::SpawnPrefab(const Platform::Template& source, Platform::Node* parent,
                                              std::string_view layerName) {
  auto& app = App();
  Platform::Node& copy = app.GetAssets().Spawn(app.GetScene(), source, parent);
  ApplyLayer(copy, parent, layerName);
  return copy;
}

Platform::Node* SceneObjectUtils::SpawnPrefab(std::string_view name, Platform::Node* parent,
                                              std::string_view layerName) {
  // A refused name looks just like a missing template to the caller, and is turned away before
  // App() can throw.
  if (!IsSafeResourceName(name)) return nullptr;
  auto source = App().GetAssets().TryLoadTemplate(name);
  if (!source) return nullptr;
  return &SpawnPrefab(*source, parent, layerName);
}

Platform::Node& SceneObjectUtils::SpawnRequired(std::string_view name, Platform::Node* parent,
                                                std::string_view layerName) {
  if (Platform::Node* copy = SpawnPrefab(name, parent, layerName)) return *copy;
  throw Platform::AssetError("No template " + std::string(name) + " in the built-in resources.");
}

void SceneObjectUtils::SetLayer(Platform::Node& node, int layer) {
  node.SetLayer(layer);
  for (Platform::Node* child : node.Children())
    if (child->ActiveSelf()) SetLayer(*child, layer);
}

void SceneObjectUtils::DestroyChildren(Platform::Node& node) {
  auto handle = Platform::HandleOf(&node);
  // Detaching is what lowers the child count and ends the loop. The handle is tested each round in
  // case the node itself goes away while its children are being destroyed.
  while (handle && node.ChildCount() > 0) {
    Platform::Node* child = node.Child(0);
    child->SetParent(nullptr, false);
    child->Destroy();
  }
}

}  // namespace Orrindel::Client
