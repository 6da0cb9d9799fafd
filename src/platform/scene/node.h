// A node of the scene: a name, a place (position with z as depth, Euler angles in degrees, a scale that may be
// negative to mirror), a parent and ordered children, active and layer flags, a tag and its components. The scene
// owns every node; a node owns its components. Hold a Handle<Node> to keep a reference past the current call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/hook_guard.h"
#include "platform/scene/layers.h"
#include "platform/scene/math.h"
#include "platform/scene/scene_object.h"

namespace Orrindel::Platform {

class Scene;
struct ActionArgument;

class Node final : public SceneObject {
 public:
  Node(Scene& scene, std::string name);
  ~Node() override;

  Scene& GetScene() const { return *scene; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // Names from the root down, joined by '/', for messages.
  std::string Path() const;

  // ---- hierarchy
  Node* Parent() const { return parent; }
  const std::vector<Node*>& Children() const { return children; }
  size_t ChildCount() const { return children.size(); }
  Node* Child(size_t index) const { return index < children.size() ? children[index] : nullptr; }
  // Moves under `parent` (null: a root), last among its siblings. Keeping the world placement recomputes the
  // local one so the node stays where it is on screen; otherwise the local values are kept.
  void SetParent(Node* parent, bool keepWorldPlacement = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetFirstSibling() { SetSiblingIndex(0); }
  void SetLastSibling() { SetSiblingIndex(SIZE_MAX); }
  // A descendant by names joined by '/' ("Panel/Title"); ".." steps up; null when there is none.
  Node* FindChild(std::string_view path) const;
  bool IsDescendantOf(const Node* ancestor) const;

  // ---- placement
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Vec3 LocalEuler() const { return localEuler; }
  void SetLocalEuler(Vec3 degrees);
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);
  Vec3 Position() const { return WorldMatrix().TranslationPart(); }
  void SetPosition(Vec3 world);
  const Mat4& WorldMatrix() const;
  Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localEuler, localScale); }
  Vec3 LocalToWorld(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
  Vec3 WorldToLocal(Vec3 world) const { return WorldMatrix().Inverse().TransformPoint(world); }
  // Grows on every change of this node's or an ancestor's placement, so caches can tell they are stale.
  uint64_t PlacementVersion() const;

  // ---- flags
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool value);
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  void SetLayerRecursively(int value);
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  // A persistent root survives Scene::Clear (a new place being loaded).
  bool Persistent() const { return persistent; }
  void SetPersistent(bool value);

  // ---- components
  // Adds a component. On an active node its OnCreated and OnEnabled run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The first component that is a T (a class, a base class or an interface): on this node, upward from it, or
  // downward from it in depth-first order. Downward and in-scene searches skip inactive nodes unless asked.
  template <class T>
  T* Find() const {
    for (auto& c : components)
      if (auto* found = dynamic_cast<T*>(c.get()); found && !c->IsDestroyed()) return found;
    return nullptr;
  }
  template <class T>
  T* FindUp() const {
    for (const Node* n = this; n; n = n->parent)
      if (T* found = n->Find<T>()) return found;
    return nullptr;
  }
  template <class T>
  T* FindDown(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* found = Find<T>()) return found;
    for (Node* child : children)
      if (T* found = child->FindDown<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (auto& c : components)
      if (auto* found = dynamic_cast<T*>(c.get()); found && !c->IsDestroyed()) out.push_back(found);
    return out;
  }
  template <class T>
  std::vector<T*> FindAllDown(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectDown(out, includeInactive);
    return out;
  }
  template <class T>
  std::vector<T*> FindAllUp() const {
    std::vector<T*> out;
    for (const Node* n = this; n; n = n->parent)
      for (T* found : n->FindAll<T>()) out.push_back(found);
    return out;
  }

  // Calls `fn` on every live component that is a T, on this node and then each ancestor: an interface call
  // sent up the parent chain. What `fn` throws is logged and the sending goes on.
  template <class T, class Fn>
  void SendUp(Fn&& fn) const;

  // Calls the method registered under `method` on every component of this node whose type registered one,
  // as an animation event does. False when none has it.
  bool Invoke(std::string_view method, const ActionArgument& argument) const;

  // Destroys this node and its subtree: hooks run now, handles read empty now, memory goes at the end of the
  // frame. With a delay in scaled seconds, all of that happens then.
  void Destroy(double delaySeconds = 0);

 private:
  friend class Scene;
  friend class Component;
  friend class Lifecycle;

  template <class T>
  void CollectDown(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* found : FindAll<T>()) out.push_back(found);
    for (Node* child : children) child->CollectDown(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void Touch();  // placement changed
  void DetachFromParent();

  Scene* scene;
  std::string name;
  std::string tag;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Vec3 localEuler;
  Vec3 localScale{1, 1, 1};
  int layer = Layers::kDefault;
  bool activeSelf = true;
  bool persistent = false;
  mutable Mat4 world;
  mutable uint64_t worldVersion = 0;  // the PlacementVersion that `world` was computed for
  uint64_t ownVersion = 1;
};

template <class T, class Fn>
void Node::SendUp(Fn&& fn) const {
  std::vector<Handle<Component>> targets;
  for (const Node* n = this; n; n = n->parent)
    for (auto& c : n->components)
      if (dynamic_cast<T*>(c.get()) && c->IsLive()) targets.push_back(HandleOf(c.get()));
  for (auto& target : targets)
    if (Component* c = target.Get()) GuardHook("SendUp", c, [&] { fn(*dynamic_cast<T*>(c)); });
}

}  // namespace Orrindel::Platform
