// One running instance of an AnimatorController: the current state and its time, the parameter values, and the
// stepping that fires transitions and reports clip events. The Animator component owns one and applies its
// curves to the scene; this part knows nothing of the scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace Orrindel::Platform {

class AnimatorMachine {
 public:
  explicit AnimatorMachine(std::shared_ptr<const AnimatorController> controller);

  const AnimatorController& Controller() const { return *controller; }

  // Parameters. A name the controller lacks, or one of another kind, is logged and ignored.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  // Jumps to a state at a normalized time; an unknown state is logged and ignored.
  void Play(const std::string& state, float normalizedTime = 0);
  // Back to the default state at its start, every parameter at its default.
  void Reset();

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  const std::string& StateName() const;
  // The current clip's length in seconds at the state's speed; 0 for a state that plays nothing.
  float StateLength() const;
  // Time in the state over its clip's length: 1 at the first end, 2 after a second loop. A state that plays
  // nothing counts as played through.
  float NormalizedTime() const;
  const KeyframedClip* CurrentClip() const;
  // The current clip's own time: wrapped when it loops, held at its end when it does not.
  float ClipTime() const;

  // Advances by `seconds` of game time: time moves at the animator's and the state's speed, then the first
  // transition whose conditions hold fires (consuming its triggers). Returns the clip events that playing
  // crossed, in order, for the caller to deliver once the machine is settled (a handler may destroy its owner).
  std::vector<ClipEvent> Update(float seconds);
  // The clip that the last Update played to its end and then left, if it did: its last keys are still to be
  // applied, since the frame that stepped past its end already samples the next state.
  const KeyframedClip* FinishedClip() const { return finished; }

 private:
  const AnimatorParameter* Parameter(const std::string& name, ParameterKind kind) const;
  bool Holds(const AnimatorTransition& transition) const;
  void Enter(int state, float time);

  std::shared_ptr<const AnimatorController> controller;
  std::vector<float> values;  // one per parameter; triggers 1 while set
  int state = 0;
  float time = 0;  // seconds in the state, at its speed
  float speed = 1;
  const KeyframedClip* finished = nullptr;
};

}  // namespace Orrindel::Platform
