// A component: behaviour attached to a node. Its node owns it; others hold a Handle. A component overrides the
// hooks it needs. Order of a component's life:
//   OnCreated   once, when its node is first active in the hierarchy (inside the spawn or AddComponent call);
//   OnEnabled   each time it becomes enabled on an active node (also inside the spawn);
//   OnFirstFrame once, at the start of the first frame after that, so after the spawner's own set-up;
//   OnFrame, then its routines, then OnLateFrame, every frame while enabled and active;
//   OnDisabled  when disabled, deactivated or destroyed while enabled;
//   OnDestroyed once, when destroyed after having been created.
// OnPaused and OnResumed follow the application being minimised or suspended; OnQuit comes before shutdown.
// Whatever a hook throws is logged by the frame loop, which goes on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Orrindel::Platform {

class Node;
class Scene;
class Clock;

class Component : public SceneObject {
 public:
  Component() = default;

  Node& GetNode() const { return *node; }
  Scene& GetScene() const;
  const Clock& GetClock() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on a node active in the hierarchy, and created: what frame hooks and input need.
  bool IsLive() const;

  // Runs the routine's first step now; later steps run after OnFrame. Routines stop when the node is
  // deactivated or the component destroyed, not when the component is disabled. Starting one on an inactive
  // node is refused with an error in the log, and gives 0.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // The registered type name (for templates and messages), else the C++ name.
  std::string TypeName() const;

  // Destroys this component now (its hooks run now; the memory goes at the end of the frame).
  void Destroy();

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnPaused() {}
  virtual void OnResumed() {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Scene;
  friend class Lifecycle;

  Node* node = nullptr;
  bool enabled = true;
  bool created = false;
  bool enabledHookRan = false;  // OnEnabled ran and OnDisabled has not since
  bool firstFrameDone = false;
  size_t registryIndex = 0;  // place in the scene's list of components
};

}  // namespace Orrindel::Platform
