// Parts of a screen that hold their updates while the screen plays something else (a quest slot while a reward
// is collected). PauseAll and UnPauseAll reach every pausable component under a node, the node's own included.
#pragma once

namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void Pause() = 0;
  virtual void UnPause() = 0;
};

struct Pausables {
  // Active components only, in hierarchy order.
  static void PauseAll(const Platform::Node& root);
  static void UnPauseAll(const Platform::Node& root);
};

}  // namespace Orrindel::Client
