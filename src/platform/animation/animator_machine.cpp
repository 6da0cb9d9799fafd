/*
 * Keeps a current state, the seconds spent in it and one float per parameter, in the same order as
 * the controller's parameters. Setters only store values; Update is where they take effect, when
 * it moves time, collects the events passed and then tests the transitions. The names, lengths and
 * clip times reported are worked out from the state and time on each call. The constructor runs
 * Reset, so there is a current state before other methods index with it.
 */
#include "platform/animation/animator_machine.h"

#include <cmath>
#include <cstdint>

#include "base/log.h"

namespace Orrindel::Platform {

AnimatorMachine::AnimatorMachine(std::shared_ptr<const AnimatorController> value) : controller(std::move(value)) {
  Reset();
}

// Returns null, after logging, when the name is missing or its kind differs; setters then skip the
// write and getters give false or 0. Callers look up the index only after this succeeds, which
// keeps -1 from being used as an index.
const AnimatorParameter* AnimatorMachine::Parameter(const std::string& name, ParameterKind kind) const {
  int index = controller->FindParameter(name);
  if (index < 0 || controller->Parameters()[static_cast<size_t>(index)].Kind != kind) {
    Log::Warning("The animator {} has no such parameter: {}", controller->Name(), name);
    return nullptr;
  }
  return &controller->Parameters()[static_cast<size_t>(index)];
}

void AnimatorMachine::SetTrigger(const std::string& name) {
  if (Parameter(name, ParameterKind::Trigger)) values[static_cast<size_t>(controller->FindParameter(name))] = 1;
}
void AnimatorMachine::ResetTrigger(const std::string& name) {
  if (Parameter(name, ParameterKind::Trigger)) values[static_cast<size_t>(controller->FindParameter(name))] = 0;
}
void AnimatorMachine::SetBool(const std::string& name, bool value) {
  if (Parameter(name, ParameterKind::Bool)) values[static_cast<size_t>(controller->FindParameter(name))] = value;
}
// Held as a float, which is exact for whole numbers up to 16,777,216 either side of zero.
void AnimatorMachine::SetInteger(const std::string& name, int value) {
  if (Parameter(name, ParameterKind::Int))
    values[static_cast<size_t>(controller->FindParameter(name))] = static_cast<float>(value);
}
void AnimatorMachine::SetFloat(const std::string& name, float value) {
  if (Parameter(name, ParameterKind::Float)) values[static_cast<size_t>(controller->FindParameter(name))] = value;
}
bool AnimatorMachine::GetBool(const std::string& name) const {
  return Parameter(name, ParameterKind::Bool) && values[static_cast<size_t>(controller->FindParameter(name))] != 0;
}
int AnimatorMachine::GetInteger(const std::string& name) const {
  return Parameter(name, ParameterKind::Int)
             ? static_cast<int>(values[static_cast<size_t>(controller->FindParameter(name))])
             : 0;
}
float AnimatorMachine::GetFloat(const std::string& name) const {
  return Parameter(name, ParameterKind::Float) ? values[static_cast<size_t>(controller->FindParameter(name))] : 0;
}

// The playing speed set by SetSpeed is left as it is. Triggers are passed over in the loop and
// keep the 0 from assign.
void AnimatorMachine::Reset() {
  values.assign(controller->Parameters().size(), 0);
  for (size_t i = 0; i < values.size(); ++i)
    if (controller->Parameters()[i].Kind != ParameterKind::Trigger) values[i] = controller->Parameters()[i].Default;
  Enter(controller->FindState(controller->DefaultState()), 0);
}

void AnimatorMachine::Enter(int index, float at) {
  state = index;
  time = at;
}

void AnimatorMachine::Play(const std::string& name, float normalizedTime) {
  int index = controller->FindState(name);
  if (index < 0) {
    Log::Warning("The animator {} has no state {}", controller->Name(), name);
    return;
  }
  const KeyframedClip* clip = nullptr;
  if (int c = controller->States()[static_cast<size_t>(index)].Clip; c >= 0)
    clip = &controller->Clips()[static_cast<size_t>(c)];
  // Time is kept in seconds, so 0.5 on a 2-second clip enters at 1. No events are reported for the
  // part jumped over.
  Enter(index, clip ? normalizedTime * clip->Length : 0);
}

const std::string& AnimatorMachine::StateName() const { return controller->States()[static_cast<size_t>(state)].Name; }

const KeyframedClip* AnimatorMachine::CurrentClip() const {
  int clip = controller->States()[static_cast<size_t>(state)].Clip;
  return clip < 0 ? nullptr : &controller->Clips()[static_cast<size_t>(clip)];
}

float AnimatorMachine::StateLength() const {
  const KeyframedClip* clip = CurrentClip();
  if (!clip) return 0;
  // The sign is dropped so that the length is not negative: a 2-second clip lasts 1 second at
  // speed 2 or -2. Speed 0 gives the plain clip length instead of dividing by zero, and the
  // animator's own speed is not counted.
  float stateSpeed = std::abs(controller->States()[static_cast<size_t>(state)].Speed);
  return stateSpeed > 0 ? clip->Length / stateSpeed : clip->Length;
}

float AnimatorMachine::NormalizedTime() const {
  const KeyframedClip* clip = CurrentClip();
  // Reporting 1 avoids dividing by zero and lets exit times up to 1 pass at once.
  if (!clip || clip->Length <= 0) return 1;
  return time / clip->Length;
}

float AnimatorMachine::ClipTime() const {
  const KeyframedClip* clip = CurrentClip();
  if (!clip || clip->Length <= 0) return 0;
  // On a 2-second loop, time 5 gives 1 and time 4 gives 0, the start rather than the end.
  if (clip->Loop) return std::fmod(time, clip->Length);
  return std::min(time, clip->Length);
}

bool AnimatorMachine::Holds(const AnimatorTransition& t) const {
  using Test = AnimatorCondition::Test;
  // Without ToSelf, a from-any transition is refused while its target is current, or it would
  // restart that state on each Update for as long as its conditions held. One that names From may
  // lead back to the same state.
  if (t.From) {
    if (*t.From != StateName()) return false;
  } else if (!t.ToSelf && t.To == StateName()) {
    return false;
  }
  if (t.ExitTime && NormalizedTime() < *t.ExitTime) return false;
  for (const AnimatorCondition& c : t.Conditions) {
    float value = values[static_cast<size_t>(controller->FindParameter(c.Parameter))];
    bool ok = false;
    switch (c.Check) {
      case Test::Set:
      case Test::IsTrue: ok = value != 0; break;
      case Test::IsFalse: ok = value == 0; break;
      case Test::Equals: ok = value == c.Threshold; break;
      case Test::NotEquals: ok = value != c.Threshold; break;
      case Test::Above: ok = value > c.Threshold; break;
      case Test::Below: ok = value < c.Threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Time moves before transitions are tested, so an exit time reached in this step can fire in the
// same call. Events come from the state that was current at the start.
std::vector<ClipEvent> AnimatorMachine::Update(float seconds) {
  std::vector<ClipEvent> crossed;
  finished = nullptr;
  auto onEvent = [&crossed](const ClipEvent& e) { crossed.push_back(e); };
  const KeyframedClip* clip = CurrentClip();
  float step = seconds * speed * controller->States()[static_cast<size_t>(state)].Speed;
  float before = time;
  // A negative step counts as 0, so time does not run backwards here.
  float after = before + std::max(0.0f, step);
  time = after;
  if (clip && after > before) {
    float length = clip->Length;
    for (const ClipEvent& e : clip->Events) {
      if (!clip->Loop || length <= 0) {
        // An event at the very end counts when playing reaches the end, even exactly.
        bool atEnd = e.Time >= length;
        // The start counts and the end does not, so an event on a step's boundary is reported
        // once: with steps 0 to 0.5 and 0.5 to 1, one at 0.5 belongs to the second.
        if (atEnd ? before < length && after >= length : e.Time >= before && e.Time < after) onEvent(e);
      }
    }
    if (clip->Loop && length > 0) {
      // Counted in whole loops: adding the length to a float start stops moving it once the time is large.
      const auto firstLoop = static_cast<int64_t>(std::floor(before / length)) - 1;
      // With length 2 and a step from 3 to 5, loops 0, 1 and 2 are tried: an event at 0.5 falls at
      // 0.5, 2.5 and 4.5, and only 4.5 is reported. Starting a loop early also finds an event
      // timed past the length, such as 3, which loop 0 places inside loop 1.
      for (int64_t loop = firstLoop; static_cast<float>(loop) * length < after; ++loop)
        for (const ClipEvent& e : clip->Events) {
          float at = static_cast<float>(loop) * length + e.Time;
          bool atEnd = e.Time >= length;
          if (atEnd ? at > before && at <= after : at >= before && at < after) onEvent(e);
        }
    }
  }
  for (const AnimatorTransition& transition : controller->Transitions()) {
    if (!Holds(transition)) continue;
    // Only the firing transition's triggers are cleared; others stay set for a later Update.
    for (const AnimatorCondition& c : transition.Conditions)
      if (c.Check == AnimatorCondition::Test::Set)
        values[static_cast<size_t>(controller->FindParameter(c.Parameter))] = 0;
    // Must be worked out before Enter, which changes the state and time that NormalizedTime reads.
    finished = clip && !clip->Loop && NormalizedTime() >= 1 ? clip : nullptr;
    // The new state starts at 0, without the time left over from this step, and the break limits
    // each Update to one transition.
    Enter(controller->FindState(transition.To), 0);
    break;
  }
  return crossed;
}

}  // namespace Orrindel::Platform
