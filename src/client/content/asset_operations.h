// The wait objects of the asynchronous loads and spawns from bundles. A routine polls KeepWaiting once a frame
// and goes on once it reads false; the content manager's own routines drive the spawns, so a spawn finishes
// even when whoever asked for it has gone. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/promise.h"
#include "platform/assets/bundle.h"
#include "platform/assets/picture.h"
#include "platform/assets/template.h"
#include "platform/scene/handle.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

// A text asset of a bundle.
struct TextAsset {
  std::string Text;
};

// How an asset of each kind is read from a bundle: null when the bundle has no such asset; AssetError when it
// is there but broken.
template <class T>
struct BundleAsset;
template <>
struct BundleAsset<Platform::Template> {
  static std::shared_ptr<const Platform::Template> Load(const Platform::Bundle& b, std::string_view name) {
    return b.LoadTemplate(name);
  }
};
template <>
struct BundleAsset<Platform::Sprite> {
  static std::shared_ptr<const Platform::Sprite> Load(const Platform::Bundle& b, std::string_view name) {
    return b.LoadSprite(name);
  }
};
template <>
struct BundleAsset<Platform::SoundClip> {
  static std::shared_ptr<const Platform::SoundClip> Load(const Platform::Bundle& b, std::string_view name) {
    return b.LoadSound(name);
  }
};
template <>
struct BundleAsset<TextAsset> {
  static std::shared_ptr<const TextAsset> Load(const Platform::Bundle& b, std::string_view name) {
    auto text = b.LoadText(name);
    return text ? std::make_shared<const TextAsset>(TextAsset{std::move(*text)}) : nullptr;
  }
};

// Starts reading one asset over a later frame when made.
template <class T>
class LoadAssetAsyncOperation {
 public:
  LoadAssetAsyncOperation(std::string assetName, std::shared_ptr<Platform::Bundle> bundle,
                          Promise<std::shared_ptr<const T>> request)
      : AssetName(std::move(assetName)), Bundle(std::move(bundle)), request(std::move(request)) {
    auto outcome = this->outcome;
    this->request.Then([outcome](const std::shared_ptr<const T>& asset) { outcome->Asset = asset; })
        .Catch([outcome](std::exception_ptr) { outcome->Failed = true; });
  }

  std::string AssetName;
  std::shared_ptr<Platform::Bundle> Bundle;

  bool KeepWaiting() const { return request.IsPending(); }
  // The loaded asset; null until done, and when nothing was loaded.
  std::shared_ptr<const T> Asset() const { return outcome->Asset; }
  std::string ToString() const {
    return "Bundle: " + (Bundle ? Bundle->Name() : std::string()) + "Asset: " + AssetName;
  }

 private:
  struct Outcome {
    std::shared_ptr<const T> Asset;
    bool Failed = false;
  };
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
  Promise<std::shared_ptr<const T>> request;
};

// Instantiates a template once its load is done, under a parent and on a layer.
class SpawnPrefabAsyncOperation {
 public:
  SpawnPrefabAsyncOperation(std::shared_ptr<LoadAssetAsyncOperation<Platform::Template>> load, Platform::Node* parent,
                            std::optional<std::string> layerName, std::string assetName, std::string bundleName);
  virtual ~SpawnPrefabAsyncOperation() = default;

  // False once the spawn is complete: on the poll on which the load is done, the copy is made.
  virtual bool KeepWaiting();
  // The spawned object; empty until complete, and when the spawn failed.
  Platform::Handle<Platform::Node> Prefab;

 protected:
  bool finished = false;
  std::string assetName;
  std::string bundleName;
  const std::string& BundleName() const { return bundleName; }

 private:
  std::shared_ptr<LoadAssetAsyncOperation<Platform::Template>> load;
  Platform::Handle<Platform::Node> parent;
  std::optional<std::string> layerName;
};

// The same, giving the spawned object's T component.
template <class T>
class SpawnPrefabAsyncOperationOf : public SpawnPrefabAsyncOperation {
 public:
  using SpawnPrefabAsyncOperation::SpawnPrefabAsyncOperation;
  bool KeepWaiting() override;
  Platform::Handle<T> Component;

 private:
  bool componentTaken = false;
};

// The component's full type name, for the log of a template that lacks it.
std::string ComponentTypeNameFor(const std::type_info& type);
void LogMissingComponent(const std::string& bundleName, const std::string& assetName, const std::string& typeName);

template <class T>
bool SpawnPrefabAsyncOperationOf<T>::KeepWaiting() {
  if (SpawnPrefabAsyncOperation::KeepWaiting()) return true;
  if (!componentTaken) {
    componentTaken = true;
    if (Platform::Node* node = Prefab.Get()) {
      if (T* found = node->Find<T>())
        Component = Platform::HandleOf(found);
      else
        LogMissingComponent(BundleName(), assetName, ComponentTypeNameFor(typeid(T)));
    }
  }
  return false;
}

}  // namespace Orrindel::Client
