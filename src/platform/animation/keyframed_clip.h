// A keyframed clip: curves that move named properties of nodes below the animated one ("Icon" scale.x,
// "" alpha), and events that call a method by name on the animated node's components at a time. The file form
// is in docs/content.md ("Animations"). Clips belong to an AnimatorController and never change once read.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/json.h"
#include "platform/animation/curve.h"

namespace Orrindel::Platform {

struct ClipKey {
  float Time = 0;
  float Value = 0;
  CurveKind Curve = CurveKind::Linear;
};

struct ClipCurve {
  std::string Path;           // a node below the animated one, names joined by '/'; empty for the node itself
  std::string Property;       // what the value drives, as the animator component knows it ("position.x", "alpha")
  std::vector<ClipKey> Keys;  // sorted by time, at least one
  float Sample(float time) const;
};

using ClipEventArgument = std::variant<std::monostate, int, std::string>;

struct ClipEvent {
  float Time = 0;
  std::string Method;
  ClipEventArgument Argument;
};

struct KeyframedClip {
  std::string Name;
  float Length = 0;  // seconds; the given length, else the time of the last key or event
  bool Loop = false;
  std::vector<ClipCurve> Curves;
  std::vector<ClipEvent> Events;  // sorted by time

  // Throws JsonError naming the member at fault.
  static KeyframedClip Parse(const Json& clip, std::string name);
};

}  // namespace Orrindel::Platform
