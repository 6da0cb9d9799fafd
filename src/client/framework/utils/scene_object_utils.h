// Spawning templates from the built-in resources, and small helpers on scene objects. A template name is a
// path below the resources' templates ("ui/alerts/alert"). Names that come from the server's tuning are used
// as they are, so a name that would lead outside the templates ("../", an absolute path, a backslash) counts
// as a missing template.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "platform/assets/template.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

struct SceneObjectUtils {
  // True when `name` stays inside the folder it is looked up in.
  static bool IsSafeResourceName(std::string_view name);

  // A copy of `source` under `parent` (keeping the template's local placement), else at the root. With a
  // layer name that layer is set on the copy and its active descendants; without one, a parent of another
  // layer gives its own.
  static Platform::Node& SpawnPrefab(const Platform::Template& source, Platform::Node* parent = nullptr,
                                     std::string_view layerName = {});
  // By name: null, without an error, when the resources do not hold it.
  static Platform::Node* SpawnPrefab(std::string_view name, Platform::Node* parent = nullptr,
                                     std::string_view layerName = {});
  // By name, giving the copy's component T; throws AssetError for a missing template and
  // NullReferenceError when the copy has no T.
  template <class T>
  static T& SpawnPrefab(std::string_view name, Platform::Node* parent = nullptr, std::string_view layerName = {});
  template <class T>
  static T& SpawnPrefabAs(const Platform::Template& source, Platform::Node* parent = nullptr,
                          std::string_view layerName = {});

  // Loads the built-in resource at `path` (a template, picture or sound) over the next frames, on the content
  // manager's object, and then calls `callback` with it: null when it is missing or the path would lead
  // outside the resources. T is Platform::Template, Platform::Sprite or Platform::SoundClip.
  template <class T>
  static void LoadResourceAsync(std::string path, std::function<void(std::shared_ptr<const T>)> callback);
  // Loads the template by name over the next frames, spawns it as SpawnPrefab does and calls `callback` with
  // the copy's T. A missing template, or a parent destroyed meanwhile, spawns nothing and never calls back.
  template <class T>
  static void SpawnPrefabAsync(std::string name, Platform::Node* parent, std::string layerName,
                               std::function<void(T&)> callback);

  // The layer of `node` and of every active node below it.
  static void SetLayer(Platform::Node& node, int layer);
  // Detaches and destroys every child; the memory goes at the end of the frame.
  static void DestroyChildren(Platform::Node& node);

 private:
  static void SpawnLater(std::string name, Platform::Node* parent, std::string layerName,
                         std::function<void(Platform::Node&)> spawned);
  static Platform::Node& SpawnRequired(std::string_view name, Platform::Node* parent, std::string_view layerName);
  template <class T>
  static T& ComponentOf(Platform::Node& node, std::string_view name) {
    if (T* found = node.Find<T>()) return *found;
    throw NullReferenceError("The template " + std::string(name) + " has no " + node.Name() +
                             " component of the kind asked for.");
  }
};

template <class T>
T& SceneObjectUtils::SpawnPrefab(std::string_view name, Platform::Node* parent, std::string_view layerName) {
  return ComponentOf<T>(SpawnRequired(name, parent, layerName), name);
}

template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): sinks; the analyser misses the moves in a template.
void SceneObjectUtils::SpawnPrefabAsync(std::string name, Platform::Node* parent, std::string layerName,
                                        std::function<void(T&)> callback) {
  SpawnLater(std::move(name), parent, std::move(layerName), [callback = std::move(callback)](Platform::Node& copy) {
    T& component = ComponentOf<T>(copy, copy.Name());
    if (callback) callback(component);
  });
}

template <class T>
T& SceneObjectUtils::SpawnPrefabAs(const Platform::Template& source, Platform::Node* parent,
                                   std::string_view layerName) {
  return ComponentOf<T>(SpawnPrefab(source, parent, layerName), source.Path());
}

}  // namespace Orrindel::Client
