/*
 * Runs the created, enabled, disabled and destroyed hooks, for a whole subtree or for one
 * component. Each subtree walk first copies its nodes and components into vectors, so a hook may
 * change the tree without upsetting the loop. The component's created and enabledHookRan flags
 * record what has run, which keeps OnEnabled and OnDisabled in pairs.
 */
#include "platform/scene/lifecycle.h"

#include <vector>

#include "platform/scene/hook_guard.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

// The nodes of a subtree that are active in the hierarchy once `root` is, parents first.
void CollectActive(Node& node, std::vector<Node*>& out) {
  // The root goes in without a test because Deactivate runs after its active flag has been
  // cleared; only children are tested.
  out.push_back(&node);
  for (Node* child : node.Children())
    if (child->ActiveSelf() && !child->IsDestroyed()) CollectActive(*child, out);
}

void CollectAll(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (Node* child : node.Children()) CollectAll(*child, out);
}

std::vector<Component*> ComponentsOf(const std::vector<Node*>& nodes) {
  std::vector<Component*> out;
  for (Node* n : nodes)
    for (auto& c : n->Components()) out.push_back(c.get());
  return out;
}

}  // namespace

void Lifecycle::Activate(Node& root) {
  std::vector<Node*> nodes;
  CollectActive(root, nodes);
  auto components = ComponentsOf(nodes);
  for (Component* c : components) {
    if (c->created || c->IsDestroyed()) continue;
    // Set before the call, so a hook that activates nodes again cannot run OnCreated twice. It
    // stays set, so a later activation runs only OnEnabled.
    c->created = true;
    GuardHook("OnCreated", c, [c] { c->OnCreated(); });
  }
  for (Component* c : components) {
    // A hook above may have deactivated, disabled or destroyed what follows.
    if (c->IsDestroyed() || !c->enabled || c->enabledHookRan || !c->node->ActiveInHierarchy()) continue;
    c->enabledHookRan = true;
    GuardHook("OnEnabled", c, [c] { c->OnEnabled(); });
  }
}

void Lifecycle::Deactivate(Node& root) {
  std::vector<Node*> nodes;
  CollectActive(root, nodes);
  for (Component* c : ComponentsOf(nodes)) {
    if (c->IsDestroyed()) continue;
    // Comes before the enabledHookRan test, so that routines of a component that is itself
    // disabled stop too.
    c->node->GetScene().Routines().StopAll(c);
    if (!c->enabledHookRan) continue;
    c->enabledHookRan = false;
    GuardHook("OnDisabled", c, [c] { c->OnDisabled(); });
  }
}

void Lifecycle::DestroyTree(Node& root) {
  std::vector<Node*> nodes;
  CollectAll(root, nodes);
  auto components = ComponentsOf(nodes);
  Scene& scene = root.GetScene();
  for (Component* c : components) {
    scene.Routines().StopAll(c);
    if (!c->enabledHookRan || c->IsDestroyed()) continue;
    c->enabledHookRan = false;
    GuardHook("OnDisabled", c, [c] { c->OnDisabled(); });
  }
  // A second pass, so every OnDisabled in the subtree has run before the first OnDestroyed.
  // Handles are cleared one component at a time: a later OnDestroyed finds the earlier components'
  // handles empty.
  for (Component* c : components) {
    if (c->IsDestroyed()) continue;
    if (c->created) GuardHook("OnDestroyed", c, [c] { c->OnDestroyed(); });
    scene.Routines().StopAll(c);  // in case a hook started one
    scene.Unregister(*c);
    c->ClearHandles();
  }
  // Nodes come last, so that OnDestroyed hooks can still follow handles to any node of the
  // subtree.
  for (Node* n : nodes) n->ClearHandles();
}

void Lifecycle::DestroyComponent(Component& c) {
  Scene& scene = c.GetScene();
  scene.Routines().StopAll(&c);
  if (c.enabledHookRan) {
    c.enabledHookRan = false;
    GuardHook("OnDisabled", &c, [&c] { c.OnDisabled(); });
  }
  if (c.created) GuardHook("OnDestroyed", &c, [&c] { c.OnDestroyed(); });
  scene.Routines().StopAll(&c);
  scene.Unregister(c);
  c.ClearHandles();
}

void Lifecycle::Enable(Component& c) {
  // A component not yet created, or on an inactive node, is left alone here; Activate handles it
  // when the node becomes active.
  if (c.IsDestroyed() || !c.created || c.enabledHookRan || !c.node->ActiveInHierarchy()) return;
  c.enabledHookRan = true;
  GuardHook("OnEnabled", &c, [&c] { c.OnEnabled(); });
}

void Lifecycle::Disable(Component& c) {
  // Without a matching OnEnabled there is no OnDisabled, so repeated calls do nothing.
  if (c.IsDestroyed() || !c.enabledHookRan) return;
  c.enabledHookRan = false;
  GuardHook("OnDisabled", &c, [&c] { c.OnDisabled(); });
}

}  // namespace Orrindel::Platform
