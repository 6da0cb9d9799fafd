// The walks that run lifecycle hooks over a subtree when it becomes active, inactive or destroyed. Within one
// walk every OnCreated runs before any OnEnabled, so a component may rely on its siblings and children having
// been created when it is enabled.
#pragma once

namespace Orrindel::Platform {

class Node;
class Component;

class Lifecycle {
 public:
  static void Activate(Node& root);
  static void Deactivate(Node& root);
  static void DestroyTree(Node& root);
  static void DestroyComponent(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
};

}  // namespace Orrindel::Platform
