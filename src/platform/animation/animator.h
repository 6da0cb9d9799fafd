// Plays an animator controller on its node: each frame it steps the state machine, moves the properties its
// clips key (on the node or nodes below it) and calls the methods its clip events name on the node's
// components. Code drives it through parameters and by playing states by name. The node owns it.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/animation/animator_machine.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> Controller;

  static constexpr auto Fields() { return std::tuple{Field{"controller", &Animator::Controller}}; }

  void SetController(std::shared_ptr<const AnimatorController> controller);
  // The controller's name, or empty without one.
  std::string ControllerName() const;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  // Jumps to a state at a normalized time and shows its pose now.
  void Play(const std::string& state, float normalizedTime = 0);
  float Speed() const;
  void SetSpeed(float value);

  // The current state: its name, its clip's length at its speed in seconds, and its normalized time (1 at the
  // clip's end, beyond 1 for a one-shot that has ended or a loop that went round).
  std::string StateName() const;
  bool IsInState(const std::string& name) const { return StateName() == name; }
  float StateLength() const;
  float NormalizedTime() const;

  // Back to the default state with every parameter at its default, posed now.
  void Rebind();
  // Steps by `seconds` now (0 poses the current state without moving time), as a frame does.
  void Step(double seconds);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void ApplyCurves();
  void ApplyCurves(const KeyframedClip& clip, float t);

  std::unique_ptr<AnimatorMachine> machine;
};

}  // namespace Orrindel::Platform

namespace Orrindel {

// A template field naming an animator file ("animations/card.animator.json").
template <>
struct JsonConverter<std::shared_ptr<const Platform::AnimatorController>> {
  static void Read(const Json& json, std::shared_ptr<const Platform::AnimatorController>& out, const JsonReadOptions&);
  static Json Write(const std::shared_ptr<const Platform::AnimatorController>& value) {
    return value ? Json(value->Name()) : Json();
  }
};

}  // namespace Orrindel
