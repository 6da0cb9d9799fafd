// The scene: every node and component of the running program, their lifecycle and the frame loop. The
// application owns one scene; tests may make their own. One frame (Step) runs, in order:
//   pending OnFirstFrame hooks; OnFrame; routines; OnLateFrame; delayed destructions that fall due; and frees
//   the memory of everything destroyed. Drawing happens after Step, from the same scene.
// Nothing here is thread-safe: the scene belongs to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/routine_runner.h"

namespace Orrindel::Platform {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new active node, last child of `parent` or the last root.
  Node& CreateNode(std::string name, Node* parent = nullptr);
  const std::vector<Node*>& Roots() const { return roots; }
  // A node by path from a root ("Canvas/Menu/Play"); null when none.
  Node* FindNode(std::string_view path) const;

  // Components that are a T, in order of creation; inactive ones only when asked.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components)
      if (c && !c->IsDestroyed() && (includeInactive || c->GetNode().ActiveInHierarchy()))
        if (auto* found = dynamic_cast<T*>(c)) out.push_back(found);
    return out;
  }
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (Component* c : components)
      if (c && !c->IsDestroyed() && (includeInactive || c->GetNode().ActiveInHierarchy()))
        if (auto* found = dynamic_cast<T*>(c)) return found;
    return nullptr;
  }

  void Destroy(Node& node);
  void Destroy(Component& component);
  void DestroyLater(Handle<Node> node, double scaledSeconds);
  // Destroys every root that is not persistent, as loading a new place does.
  void Clear();

  // One frame of `realSeconds`.
  void Step(double realSeconds);
  void Pause();   // the application was minimised or suspended
  void Resume();  // it is back
  void Quit();    // it is about to end
  bool Paused() const { return paused; }

  Clock& GetClock() { return clock; }
  const Clock& GetClock() const { return clock; }
  RoutineRunner& Routines() { return routines; }

  // Called after every Step, before drawing: UI layout and other derived state hooks in here.
  void AddFrameObserver(std::function<void()> observer) { frameObservers.push_back(std::move(observer)); }

 private:
  friend class Node;
  friend class Component;
  friend class Lifecycle;

  void Register(Component& component);
  void Unregister(Component& component);
  void AddRoot(Node& node);
  void RemoveRoot(Node& node);
  void RunFirstFrames();
  template <class Fn>
  void ForEachLive(std::string_view hook, Fn&& fn, bool startedOnly = true);
  void FreeDestroyed();

  Clock clock;
  RoutineRunner routines{clock};
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<Node*> roots;
  std::vector<Component*> components;  // creation order; null where destroyed, compacted after each frame
  std::vector<std::unique_ptr<Component>> removedComponents;
  struct DelayedDestroy {
    Handle<Node> Target;
    double Due;
  };
  std::vector<DelayedDestroy> delayed;
  std::vector<std::function<void()>> frameObservers;
  bool paused = false;
};

}  // namespace Orrindel::Platform
