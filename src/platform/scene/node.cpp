/*
 * Keeps the scene tree consistent: parent links, child lists and the scene's root list change
 * together. A placement change only stamps its node; a world matrix is recomputed when next read,
 * if the highest stamp up the parent chain no longer matches the cached one. Operations that can
 * change activity compare the state in the hierarchy before and after, and call Lifecycle only
 * when it flips.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/component_types.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

// One counter serves all nodes, so a new stamp is higher than every earlier one and shows in the
// maximum of any chain it belongs to. It starts at 1 because a worldVersion of 0 means not yet
// computed.
uint64_t nextPlacementVersion = 1;

}  // namespace

Node::Node(Scene& scene, std::string name) : scene(&scene), name(std::move(name)), ownVersion(nextPlacementVersion++) {}

Node::~Node() = default;

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent)
    if (!n->activeSelf) return false;
  return !IsDestroyed();
}

void Node::SetActive(bool value) {
  if (activeSelf == value || IsDestroyed()) return;
  // Under an inactive parent both readings are false: the flag is stored and no hook runs until
  // the parent becomes active.
  bool was = ActiveInHierarchy();
  activeSelf = value;
  bool now = ActiveInHierarchy();
  if (!was && now) Lifecycle::Activate(*this);
  if (was && !now) Lifecycle::Deactivate(*this);
}

void Node::SetPersistent(bool value) {
  if (value && parent) SetParent(nullptr, true);  // only roots outlive a scene change
  persistent = value;
}

void Node::SetLayerRecursively(int value) {
  layer = value;
  for (Node* child : children) child->SetLayerRecursively(value);
}

void Node::DetachFromParent() {
  if (parent) {
    std::erase(parent->children, this);
    parent = nullptr;
  } else {
    scene->RemoveRoot(*this);
  }
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
  if (newParent == parent || IsDestroyed()) return;
  if (newParent && (newParent == this || newParent->IsDescendantOf(this)))
    throw InvalidOperationError("A node cannot become a child of itself or of its own descendant: " + Path());
  // Must be read before detaching, while the old parent still counts.
  Mat4 world = WorldMatrix();
  bool was = ActiveInHierarchy();
  DetachFromParent();
  parent = newParent;
  if (parent)
    parent->children.push_back(this);
  else
    scene->AddRoot(*this);
  if (parent) persistent = false;
  if (keepWorldPlacement) {
    // Undoes the new parent's placement: under a parent moved to x = 10, a node at world x = 14
    // gets local x = 4.
    Mat4 local = parent ? parent->WorldMatrix().Inverse() * world : world;
    local.Decompose(localPosition, localEuler, localScale);
  }
  // Needed even when the local values stay. If this node's stamp is 9 and the old and new parents
  // have 3 and 5, the maximum is 9 both times and the cached matrix would pass as current.
  Touch();
  bool now = ActiveInHierarchy();
  // Hooks run last, when links and placement are complete and a hook may safely read or change
  // them.
  if (!was && now) Lifecycle::Activate(*this);
  if (was && !now) Lifecycle::Deactivate(*this);
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = parent; n; n = n->parent)
    if (n == ancestor) return true;
  return false;
}

size_t Node::SiblingIndex() const {
  const auto& siblings = parent ? parent->children : scene->Roots();
  return size_t(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
  auto& siblings = parent ? parent->children : scene->roots;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  // The index counts the list without this node, so moving A to 1 in A, B, C gives B, A, C.
  // Clamping lets SIZE_MAX mean last.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + std::ptrdiff_t(index), this);
}

Node* Node::FindChild(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so extra slashes do no harm, and an empty path returns the node
    // itself.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Stepping above a root gives null, which ends the loop and is the result.
      current = current->parent;
      continue;
    }
    const Node* next = nullptr;
    for (Node* child : current->children)
      if (child->name == part) {
        next = child;
        break;
      }
    current = next;
  }
  return const_cast<Node*>(current);
}

void Node::Touch() { ownVersion = nextPlacementVersion++; }

uint64_t Node::PlacementVersion() const {
  uint64_t version = 0;
  for (const Node* n = this; n; n = n->parent) version = std::max(version, n->ownVersion);
  return version;
}

const Mat4& Node::WorldMatrix() const {
  uint64_t version = PlacementVersion();
  if (version != worldVersion) {
    // The recursion brings stale ancestors up to date first. Callers get a reference to the cache,
    // whose contents change when it is next recomputed.
    world = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldVersion = version;
  }
  return world;
}

void Node::SetLocalPosition(Vec3 value) {
  localPosition = value;
  Touch();
}

void Node::SetLocalEuler(Vec3 degrees) {
  localEuler = degrees;
  Touch();
}

void Node::SetLocalScale(Vec3 value) {
  localScale = value;
  Touch();
}

void Node::SetPosition(Vec3 worldPosition) {
  // The local position lives in the parent's space, so this node's own rotation and scale play no
  // part.
  SetLocalPosition(parent ? parent->WorldToLocal(worldPosition) : worldPosition);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.node = this;
  components.push_back(std::move(component));
  scene->Register(c);
  // On an inactive node, created stays false and Lifecycle::Activate runs the hooks later.
  if (ActiveInHierarchy()) {
    c.created = true;
    GuardHook("OnCreated", &c, [&c] { c.OnCreated(); });
    Lifecycle::Enable(c);
  }
}

bool Node::Invoke(std::string_view method, const ActionArgument& argument) const {
  bool found = false;
  // A snapshot: the call may add or destroy components.
  std::vector<Handle<Component>> targets;
  for (auto& c : components) targets.push_back(HandleOf(c.get()));
  for (auto& target : targets) {
    Component* c = target.Get();
    // An earlier call in this loop may have destroyed this component; its handle then reads as
    // null.
    if (!c) continue;
    const ComponentType* type = ComponentTypes::Of(*c);
    const ComponentMethod* m = type ? type->FindMethod(method) : nullptr;
    if (!m) continue;
    // Set before the call, so a method that throws still counts as found.
    found = true;
    GuardHook(method, c, [&] { m->Call(*c, argument); });
  }
  return found;
}

void Node::Destroy(double delaySeconds) {
  // The wait holds a handle, so the node may be destroyed by other means in the meantime. A zero
  // or negative delay destroys at once.
  if (delaySeconds > 0)
    scene->DestroyLater(HandleOf(this), delaySeconds);
  else
    scene->Destroy(*this);
}

}  // namespace Orrindel::Platform
