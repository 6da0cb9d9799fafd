// The base of nodes and components: what can be destroyed and reached through a Handle.
#pragma once

#include <memory>

#include "platform/scene/handle.h"

namespace Orrindel::Platform {

class SceneObject : public Object {
 public:
  SceneObject() : anchor(std::make_shared<HandleAnchor>(HandleAnchor{this})) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override { anchor->Target = nullptr; }

  // True from the moment its destruction began; its handles read empty from then on.
  bool IsDestroyed() const { return anchor->Target == nullptr; }

 protected:
  template <class T>
  friend Handle<T> HandleOf(T* object);
  void ClearHandles() { anchor->Target = nullptr; }
  const std::shared_ptr<HandleAnchor>& GetAnchor() const { return anchor; }

 private:
  std::shared_ptr<HandleAnchor> anchor;
};

// A handle to `object`: HandleOf(this) inside a component, for callbacks that may outlive it.
template <class T>
Handle<T> HandleOf(T* object) {
  if (!object) return {};
  const SceneObject* base = object;
  return Handle<T>(base->GetAnchor(), object);
}

}  // namespace Orrindel::Platform
