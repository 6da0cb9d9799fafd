/*
 * Keeps the scene's objects and drives its frame. Destruction is split: Destroy runs the lifecycle
 * at once, while the memory stays until FreeDestroyed at the end of Step, so loops and hooks still
 * holding a pointer can ask IsDestroyed. The component list follows the same idea, with slots set
 * to null during the frame and closed up at its end.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/hook_guard.h"
#include "platform/scene/lifecycle.h"

namespace Orrindel::Platform {

Scene::Scene() = default;

Scene::~Scene() {
  // Shutdown runs the same hooks as any destruction, so components can let go of what they hold.
  auto all = roots;
  for (Node* root : all) Destroy(*root);
  FreeDestroyed();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
  nodes.push_back(std::make_unique<Node>(*this, std::move(name)));
  Node& node = *nodes.back();
  node.parent = parent;
  if (parent)
    parent->children.push_back(&node);
  else
    roots.push_back(&node);
  return node;
}

// For "Canvas/Menu/Play" the root "Canvas" is asked for "Menu/Play". Where roots share a name, the
// first one alone is searched.
Node* Scene::FindNode(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Node* root : roots)
    if (root->Name() == first) return slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

void Scene::Register(Component& component) {
  component.registryIndex = components.size();
  components.push_back(&component);
}

void Scene::Unregister(Component& component) {
  if (component.registryIndex < components.size() && components[component.registryIndex] == &component)
    components[component.registryIndex] = nullptr;
}

void Scene::AddRoot(Node& node) { roots.push_back(&node); }
void Scene::RemoveRoot(Node& node) { std::erase(roots, &node); }

void Scene::Destroy(Node& node) {
  if (node.IsDestroyed()) return;
  node.DetachFromParent();
  Lifecycle::DestroyTree(node);
}

void Scene::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  Lifecycle::DestroyComponent(component);
  auto& owned = component.node->components;
  auto it = std::find_if(owned.begin(), owned.end(), [&](auto& c) { return c.get() == &component; });
  if (it != owned.end()) {
    // Ownership moves here because the component may be destroying itself from its own hook and
    // must outlive that call.
    removedComponents.push_back(std::move(*it));
    owned.erase(it);
  }
}

void Scene::DestroyLater(Handle<Node> node, double scaledSeconds) {
  delayed.push_back({std::move(node), clock.Time() + scaledSeconds});
}

void Scene::Clear() {
  // A copy, since destroying a root can change the list. A root already destroyed by another's
  // hook is still in memory, and Destroy ignores it.
  auto all = roots;
  for (Node* root : all)
    if (!root->Persistent()) Destroy(*root);
}

template <class Fn>
void Scene::ForEachLive(std::string_view hook, Fn&& fn, bool startedOnly) {
  // Components added during the pass start on the next frame, after their OnFirstFrame.
  size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    // Read afresh by index on each turn: a hook may add components, which can reallocate the list,
    // or destroy ones further on.
    Component* c = components[i];
    if (!c || (startedOnly && !c->firstFrameDone) || !c->IsLive()) continue;
    GuardHook(hook, c, [&] { fn(*c); });
  }
}

void Scene::RunFirstFrames() {
  // Components that become live during this pass get their first frame in it too.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!c || c->firstFrameDone || !c->IsLive()) continue;
    // Set before the hook, so that it runs at most once even when it fails.
    c->firstFrameDone = true;
    GuardHook("OnFirstFrame", c, [c] { c->OnFirstFrame(); });
  }
}

void Scene::Step(double realSeconds) {
  clock.Advance(realSeconds);
  RunFirstFrames();
  ForEachLive("OnFrame", [](Component& c) { c.OnFrame(); });
  routines.Step();
  ForEachLive("OnLateFrame", [](Component& c) { c.OnLateFrame(); });
  if (!delayed.empty()) {
    // The list is taken out first, so a DestroyLater call made by a destruction hook adds to the
    // new list and not to the one being walked.
    auto due = std::move(delayed);
    delayed.clear();
    for (auto& entry : due) {
      if (entry.Due > clock.Time()) {
        // Not due yet: back it goes for a later frame. A due entry whose node is already gone is
        // dropped.
        delayed.push_back(std::move(entry));
      } else if (Node* node = entry.Target.Get()) {
        Destroy(*node);
      }
    }
  }
  for (auto& observer : frameObservers) GuardHook("frame observer", nullptr, observer);
  FreeDestroyed();
}

void Scene::FreeDestroyed() {
  removedComponents.clear();
  std::erase_if(nodes, [](const std::unique_ptr<Node>& n) { return n->IsDestroyed(); });
  std::erase(components, nullptr);
  // Closing the gaps moves components: in [A, null, C], C goes from 2 to 1. With the old index,
  // Unregister would miss its slot.
  for (size_t i = 0; i < components.size(); ++i) components[i]->registryIndex = i;
}

// A repeated call runs no hooks. Components still waiting for their first frame are told too, and
// Step does not look at paused.
void Scene::Pause() {
  if (paused) return;
  paused = true;
  ForEachLive(
      "OnPaused", [](Component& c) { c.OnPaused(); }, false);
}

void Scene::Resume() {
  if (!paused) return;
  paused = false;
  ForEachLive(
      "OnResumed", [](Component& c) { c.OnResumed(); }, false);
}

void Scene::Quit() {
  ForEachLive(
      "OnQuit", [](Component& c) { c.OnQuit(); }, false);
}

}  // namespace Orrindel::Platform
