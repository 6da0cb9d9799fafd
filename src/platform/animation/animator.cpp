/*
 * Plays an animator controller on a node. The machine holds the state, the parameters and the clip
 * time; this component feeds it the frame time, writes the current clip's curves into the node and
 * its children, and passes clip events to the node's components. Replacing the controller replaces
 * the machine, and without one the calls do nothing or return defaults. Controllers named in JSON
 * are loaded through the spawn context and shared by path.
 */
#include "platform/animation/animator.h"

#include <fmt/format.h>

#include <unordered_map>

#include "base/log.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/assets/spawn_context.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/clock.h"
#include "platform/scene/component_types.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_group.h"

namespace Orrindel::Platform {
namespace {

// Sets one keyed property of a node. Colours and alpha go to whatever the node draws with.
void SetProperty(Node& node, const std::string& property, float value) {
  auto colour = [&node](auto&& change) {
    for (auto* graphic : node.FindAll<UiGraphic>()) change(graphic->Colour);
    for (auto* sprite : node.FindAll<SpriteView>()) change(sprite->Colour);
  };
  if (property == "position.x" || property == "position.y" || property == "position.z") {
    // Each axis has its own curve, so the vector is read, changed in one component and written
    // back; the other two keep their values.
    Vec3 p = node.LocalPosition();
    (property.back() == 'x' ? p.X : property.back() == 'y' ? p.Y : p.Z) = value;
    node.SetLocalPosition(p);
  } else if (property == "scale.x" || property == "scale.y" || property == "scale.z") {
    Vec3 s = node.LocalScale();
    (property.back() == 'x' ? s.X : property.back() == 'y' ? s.Y : s.Z) = value;
    node.SetLocalScale(s);
  } else if (property == "rotation") {
    Vec3 e = node.LocalEuler();
    node.SetLocalEuler({e.X, e.Y, value});
  } else if (property == "active") {
    // The sampled value is a number, so 0.5 is the threshold: 0.49 switches the node off, 0.5
    // switches it on.
    node.SetActive(value >= 0.5f);
  } else if (property == "alpha") {
    // A group takes the alpha in place of the node's graphics and sprites, whose own colours stay
    // as they are. The key color.a has no such detour and always sets the colours.
    if (auto* group = node.Find<UiGroup>()) {
      group->Alpha = value;
      return;
    }
    colour([value](Color& c) { c.A = value; });
  } else if (property == "color.r") {
    colour([value](Color& c) { c.R = value; });
  } else if (property == "color.g") {
    colour([value](Color& c) { c.G = value; });
  } else if (property == "color.b") {
    colour([value](Color& c) { c.B = value; });
  } else if (property == "color.a") {
    colour([value](Color& c) { c.A = value; });
  } else if (property == "fill") {
    for (auto* image : node.FindAll<Image>()) image->FillAmount = value;
  } else {
    Log::Warning("{}: an animation keys an unknown property {}", node.Path(), property);
  }
}

}  // namespace

void Animator::OnCreated() { SetController(Controller); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  Controller = std::move(controller);
  // A new machine starts afresh even for the same controller, so parameters set earlier are lost.
  // Applying the curves at once puts the node in its first pose without waiting for a frame.
  machine = Controller ? std::make_unique<AnimatorMachine>(Controller) : nullptr;
  if (machine) ApplyCurves();
}

std::string Animator::ControllerName() const { return Controller ? Controller->Name() : std::string(); }

void Animator::SetTrigger(const std::string& name) {
  // Without a machine the value is dropped, not kept for a controller set later; the same holds
  // for the other setters.
  if (machine) machine->SetTrigger(name);
}
void Animator::ResetTrigger(const std::string& name) {
  if (machine) machine->ResetTrigger(name);
}
void Animator::SetBool(const std::string& name, bool value) {
  if (machine) machine->SetBool(name, value);
}
void Animator::SetInteger(const std::string& name, int value) {
  if (machine) machine->SetInteger(name, value);
}
void Animator::SetFloat(const std::string& name, float value) {
  if (machine) machine->SetFloat(name, value);
}
bool Animator::GetBool(const std::string& name) const { return machine && machine->GetBool(name); }
int Animator::GetInteger(const std::string& name) const { return machine ? machine->GetInteger(name) : 0; }
float Animator::GetFloat(const std::string& name) const { return machine ? machine->GetFloat(name) : 0; }

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!machine) return;
  machine->Play(state, normalizedTime);
  ApplyCurves();
}

float Animator::Speed() const { return machine ? machine->Speed() : 1; }
void Animator::SetSpeed(float value) {
  if (machine) machine->SetSpeed(value);
}
std::string Animator::StateName() const { return machine ? machine->StateName() : std::string(); }
float Animator::StateLength() const { return machine ? machine->StateLength() : 0; }
float Animator::NormalizedTime() const { return machine ? machine->NormalizedTime() : 0; }

void Animator::Rebind() {
  if (!machine) return;
  machine->Reset();
  // Only the current clip's curves are written, so a property keyed only by other clips keeps its
  // last value.
  ApplyCurves();
}

void Animator::ApplyCurves() {
  // Callers make sure that there is a machine. A state without a clip leaves the nodes untouched.
  if (const KeyframedClip* clip = machine->CurrentClip()) ApplyCurves(*clip, machine->ClipTime());
}

void Animator::ApplyCurves(const KeyframedClip& clip, float t) {
  for (const ClipCurve& curve : clip.Curves) {
    // An empty path means the animator's own node. A path that finds no child is skipped silently,
    // and the lookup is repeated at each application.
    Node* target = curve.Path.empty() ? &GetNode() : GetNode().FindChild(curve.Path);
    if (target) SetProperty(*target, curve.Property, curve.Sample(t));
  }
}

void Animator::Step(double seconds) {
  if (!machine) return;
  // The events are held in a local list and sent only after the curves are applied. Their methods
  // therefore see this frame's pose, and may play another state or replace the controller without
  // disturbing the loop.
  std::vector<ClipEvent> events = machine->Update(static_cast<float>(seconds));
  // A clip that ran out and was left on this frame ends on its last keys first; else it would stay where the
  // frame before stood (a fading banner faintly on the screen).
  if (const KeyframedClip* finished = machine->FinishedClip()) ApplyCurves(*finished, finished->Length);
  // Comes after the finished clip's last keys, so the current clip wins wherever both key the same
  // property.
  ApplyCurves();
  // An event's method may destroy this animator or its node: each call checks that both still stand.
  auto self = HandleOf(this);
  for (const ClipEvent& event : events) {
    if (!self || !IsLive()) return;
    ActionArgument argument;
    // The argument passes on an int or a string; for anything else Value keeps its default.
    if (const int* value = std::get_if<int>(&event.Argument)) argument.Value = *value;
    if (const std::string* text = std::get_if<std::string>(&event.Argument)) argument.Value = *text;
    if (!GetNode().Invoke(event.Method, argument))
      Log::Warning("{}: no component takes the animation event {}", GetNode().Path(), event.Method);
  }
}

void Animator::OnFrame() { Step(GetClock().DeltaTime()); }

}  // namespace Orrindel::Platform

namespace Orrindel {

void JsonConverter<std::shared_ptr<const Platform::AnimatorController>>::Read(
    const Json& json, std::shared_ptr<const Platform::AnimatorController>& out, const JsonReadOptions&) {
  using namespace Platform;
  if (json.IsNull()) {
    out.reset();
    return;
  }
  auto* context = SpawnContext::Current();
  if (!context) throw JsonError("an animator can only be named while a template is spawned");
  const std::string& path = json.AsString();
  // Weak pointers let living animators share one parsed controller without keeping it in memory.
  // Once the last owner lets go, lock() returns null and the next read parses the text again.
  static std::unordered_map<std::string, std::weak_ptr<const AnimatorController>> cache;
  if ((out = cache[path].lock())) return;
  auto text = context->Store.ReadText(path);
  if (!text) throw JsonError(fmt::format("no animator \"{}\"", path));
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // The name is the last path segment up to its first dot: "ui/banner.anim.json" becomes
  // "banner.anim.json", then "banner".
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  try {
    out = AnimatorController::Parse(Json::Parse(*text), name);
  } catch (const JsonError& error) {
    // Puts the path in front, since the parser's own message does not get it.
    throw JsonError(fmt::format("{}: {}", path, error.what()));
  }
  // Stored only after a successful parse, so a failed read leaves an empty entry and the next one
  // tries again.
  cache[path] = out;
}

}  // namespace Orrindel
