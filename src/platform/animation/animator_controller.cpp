/*
 * Turns an animator's JSON into a controller that is constant once returned. Parse reads
 * parameters, clips, states, the default state and transitions in that order, because states refer
 * to clips, and transitions to states and parameters, that must already be stored. A reference
 * that does not resolve throws JsonError during reading, so the running machine can look up a
 * transition's target and parameters and use the index without checking it. Load does the same for
 * a file and rewrites a JsonError to name that file.
 */
#include "platform/animation/animator_controller.h"

#include "base/error.h"
#include "base/file_io.h"

namespace Orrindel::Platform {
namespace {

// Reads one entry of a transition's `when`. The first of trigger, bool, int and float that is
// present decides the test, and the controller must already hold its parameters, since the name is
// looked up there. For example, {"int": "combo", "above": 2} gives Parameter combo, Check Above
// and Threshold 2.
AnimatorCondition ReadCondition(const Json& json, const AnimatorController& controller) {
  using Test = AnimatorCondition::Test;
  AnimatorCondition condition;
  // An absent key returns false so that the next one can be tried; a key that is present but names
  // an unknown parameter, or one of another kind, throws instead of falling through.
  auto parameter = [&](std::string_view key, ParameterKind kind) {
    const Json* name = json.Find(key);
    if (!name) return false;
    WithPath(key, [&] {
      condition.Parameter = name->AsString();
      int index = controller.FindParameter(condition.Parameter);
      if (index < 0) throw JsonError("\"" + condition.Parameter + "\" is not a parameter");
      if (controller.Parameters()[static_cast<size_t>(index)].Kind != kind)
        throw JsonError("\"" + condition.Parameter + "\" is a parameter of another kind");
    });
    return true;
  };
  // Int and float thresholds are both kept as floats, as the machine keeps its values.
  auto number = [&](std::string_view key, Test test) {
    const Json* value = json.Find(key);
    if (!value) return false;
    WithPath(key, [&] { condition.Threshold = static_cast<float>(value->AsDouble()); });
    condition.Check = test;
    return true;
  };
  if (parameter("trigger", ParameterKind::Trigger)) {
    condition.Check = Test::Set;
  } else if (parameter("bool", ParameterKind::Bool)) {
    // Without `is` the condition tests for true.
    bool is = true;
    if (const Json* value = json.Find("is")) WithPath("is", [&] { is = value->AsBool(); });
    condition.Check = is ? Test::IsTrue : Test::IsFalse;
  } else if (parameter("int", ParameterKind::Int) || parameter("float", ParameterKind::Float)) {
    // The chain stops at the first comparison found, so if both equals and above are given only
    // equals counts.
    if (!number("equals", Test::Equals) && !number("notEquals", Test::NotEquals) && !number("above", Test::Above) &&
        !number("below", Test::Below))
      throw JsonError("a number condition needs equals, notEquals, above or below");
  } else {
    throw JsonError("a condition names a trigger, bool, int or float");
  }
  return condition;
}

}  // namespace

// The result is a position in `states`, which the machine keeps as its current state; -1 means
// that no name matches exactly.
int AnimatorController::FindState(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].Name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].Name == parameter) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& document, std::string controllerName) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorController& c = *controller;
  if (!document.IsObject()) throw JsonError("an animator is " + document.Describe() + ", not an object");
  c.name = std::move(controllerName);
  if (const Json* name = document.Find("name")) WithPath("name", [&] { c.name = name->AsString(); });

  if (const Json* parameters = document.Find("parameters"))
    WithPath("parameters", [&] {
      // Members are named, not bound: not every compiler lets a lambda capture a structured binding.
      for (const Json::Member& member : parameters->AsObject())
        WithPath(member.first, [&] {
          const std::string& key = member.first;
          const Json& kind = member.second;
          // Only the kind is read from the document, so Default stays 0.
          AnimatorParameter p{key};
          const std::string& text = kind.AsString();
          if (text == "trigger")
            p.Kind = ParameterKind::Trigger;
          else if (text == "bool")
            p.Kind = ParameterKind::Bool;
          else if (text == "int")
            p.Kind = ParameterKind::Int;
          else if (text == "float")
            p.Kind = ParameterKind::Float;
          else
            throw JsonError("\"" + text + "\" is not trigger, bool, int or float");
          c.parameters.push_back(std::move(p));
        });
    });

  if (const Json* clips = document.Find("clips"))
    WithPath("clips", [&] {
      for (const Json::Member& member : clips->AsObject())
        WithPath(member.first, [&] { c.clips.push_back(KeyframedClip::Parse(member.second, member.first)); });
    });

  WithPath("states", [&] {
    for (const Json::Member& member : document["states"].AsObject())
      WithPath(member.first, [&] {
        const std::string& key = member.first;
        const Json& state = member.second;
        AnimatorStateInfo info{key};
        if (const Json* clip = state.Find("clip"))
          WithPath("clip", [&] {
            const std::string& clipName = clip->AsString();
            for (size_t i = 0; i < c.clips.size(); ++i)
              if (c.clips[i].Name == clipName) info.Clip = static_cast<int>(i);
            if (info.Clip < 0) throw JsonError("\"" + clipName + "\" is not a clip");
          });
        if (const Json* speed = state.Find("speed"))
          WithPath("speed", [&] { info.Speed = static_cast<float>(speed->AsDouble()); });
        c.states.push_back(std::move(info));
      });
    // Must be checked before front() is called below, which is undefined on an empty vector.
    if (c.states.empty()) throw JsonError("an animator needs a state");
  });
  // The first state read is the default unless `default` names another.
  c.defaultState = c.states.front().Name;
  if (const Json* initial = document.Find("default"))
    WithPath("default", [&] {
      c.defaultState = initial->AsString();
      if (c.FindState(c.defaultState) < 0) throw JsonError("\"" + c.defaultState + "\" is not a state");
    });

  if (const Json* transitions = document.Find("transitions"))
    WithPath("transitions", [&] {
      for (size_t i = 0; i < transitions->AsArray().size(); ++i)
        WithPath(IndexSegment(i), [&] {
          const Json& t = (*transitions)[i];
          AnimatorTransition transition;
          auto state = [&](std::string_view key) {
            std::string name;
            WithPath(key, [&] {
              name = t[key].AsString();
              if (c.FindState(name) < 0) throw JsonError("\"" + name + "\" is not a state");
            });
            return name;
          };
          // A missing `from` and the word any both leave From empty, which the machine takes as
          // any state. A state that is itself named any therefore cannot be singled out here.
          if (const Json* from = t.Find("from"); from && !(from->IsString() && from->AsString() == "any"))
            transition.From = state("from");
          transition.To = state("to");
          if (const Json* when = t.Find("when"))
            WithPath("when", [&] {
              for (size_t k = 0; k < when->AsArray().size(); ++k)
                WithPath(IndexSegment(k), [&] { transition.Conditions.push_back(ReadCondition((*when)[k], c)); });
            });
          // A share of the clip, not seconds: 0.75 on a 4-second clip is reached at 3 seconds of
          // clip time.
          if (const Json* exit = t.Find("exitTime"))
            WithPath("exitTime", [&] { transition.ExitTime = static_cast<float>(exit->AsDouble()); });
          if (const Json* self = t.Find("toSelf")) WithPath("toSelf", [&] { transition.ToSelf = self->AsBool(); });
          // With neither, Holds would have nothing to wait for and the transition could fire on
          // the first Update in its state.
          if (transition.Conditions.empty() && !transition.ExitTime)
            throw JsonError("a transition needs a condition or an exit time");
          // Order is priority: Update fires the first transition that holds.
          c.transitions.push_back(std::move(transition));
        });
    });
  return controller;
}

// The file is read outside the try, so errors from reading pass through unchanged and only a
// JsonError becomes a FormatError. The name taken from the path gives way to a `name` in the
// document.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
  std::string text = ReadFile(file, "animator");
  try {
    return Parse(Json::Parse(text), StemBeforeFirstDot(file));
  } catch (const JsonError& error) {
    throw FormatError("The animator " + file.string() + " is not valid: " + error.what());
  }
}

}  // namespace Orrindel::Platform
