// The states of a keyframed animation and how it moves between them: named states that each play a clip at a
// speed, parameters (triggers, bools, ints, floats) and transitions that fire on conditions over them or when a
// state has played to a point. Read from JSON (docs/content.md, "Animations"); shared by every animator that
// uses it and never changed once read.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/keyframed_clip.h"

namespace Orrindel::Platform {

enum class ParameterKind { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string Name;
  ParameterKind Kind = ParameterKind::Bool;
  float Default = 0;  // false, 0 or 0.0; triggers start unset
};

struct AnimatorCondition {
  enum class Test { Set, IsTrue, IsFalse, Equals, NotEquals, Above, Below };
  std::string Parameter;
  Test Check = Test::Set;
  float Threshold = 0;
};

struct AnimatorTransition {
  std::optional<std::string> From;  // absent: from any state
  std::string To;
  std::vector<AnimatorCondition> Conditions;  // all must hold
  std::optional<float> ExitTime;              // normalized time the state must have reached
  bool ToSelf = false;                        // a from-any transition may restart its own target
};

struct AnimatorStateInfo {
  std::string Name;
  int Clip = -1;  // index into Clips; -1 for a state that plays nothing
  float Speed = 1;
};

class AnimatorController {
 public:
  // Throws JsonError naming the member at fault: an unknown state, clip or parameter is an error.
  static std::shared_ptr<const AnimatorController> Parse(const Json& document, std::string name);
  static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);

  const std::string& Name() const { return name; }
  const std::vector<KeyframedClip>& Clips() const { return clips; }
  const std::vector<AnimatorStateInfo>& States() const { return states; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
  const std::string& DefaultState() const { return defaultState; }
  int FindState(const std::string& state) const;
  int FindParameter(const std::string& parameter) const;

 private:
  std::string name;
  std::vector<KeyframedClip> clips;
  std::vector<AnimatorStateInfo> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
};

}  // namespace Orrindel::Platform
