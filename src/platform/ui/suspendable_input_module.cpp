/*
 * Turns a frame's pointers into hook calls on scene objects. A press stores the object it hit in
 * the input's Pointer; later drags and the release go to that stored object, wherever the pointer
 * has moved. Presses run before releases, so a press and release within one frame can still tap.
 * While disabled, a frame only lets go of stored presses.
 */
#include "platform/ui/suspendable_input_module.h"

#include "platform/scene/hook_guard.h"
#include "platform/scene/node.h"
#include "platform/ui/event_system.h"

namespace Orrindel::Platform {
namespace {

// The search climbs from `node` through its parents and passes over components that are not live,
// so an event on a child reaches a live handler above it. A null `node` gives null.
template <class T>
T* FindLiveUp(Node* node) {
  for (Node* n = node; n; n = n->Parent())
    for (T* found : n->FindAll<T>())
      if (auto* component = dynamic_cast<Component*>(found); component && component->IsLive()) return found;
  return nullptr;
}

template <class T, class Fn>
void Send(Node* node, std::string_view what, Fn&& fn) {
  if (T* target = FindLiveUp<T>(node)) GuardHook(what, dynamic_cast<Component*>(target), [&] { fn(*target); });
}

// The release of a press that ends without a tap: its object, and its drag handler when it was dragging.
void SendRelease(Node* pressed, const Pointer& copy) {
  Send<PressTarget>(pressed, "OnRelease", [&](PressTarget& t) { t.OnRelease(copy); });
  if (copy.Dragging) Send<DragTarget>(pressed, "OnDragEnd", [&](DragTarget& t) { t.OnDragEnd(copy); });
}

}  // namespace

void SuspendableInputModule::Process() {
  if (!enabled) {
    LetGo();
    return;
  }
  ProcessPresses();
  ProcessDrags();
  ProcessReleases();
  ProcessWheel();
}

void SuspendableInputModule::ProcessPresses() {
  for (int id : input.PressedThisFrame()) {
    Pointer* p = input.FindPointer(id);
    if (!p) continue;
    // Cleared first, so that a press that hits nothing keeps no object from an earlier one.
    p->Pressed = {};
    p->OverUi = false;
    auto hit = events.HitTest(p->Position);
    if (!hit) continue;
    p->Pressed = HandleOf(hit->Target);
    p->OverUi = hit->Ui;
    Pointer copy = *p;
    Send<PressTarget>(hit->Target, "OnPress", [&](PressTarget& t) { t.OnPress(copy); });
  }
}

void SuspendableInputModule::ProcessDrags() {
  for (Pointer& p : input.Pointers()) {
    Node* pressed = p.Pressed.Get();
    if (!p.Down || !pressed) continue;
    // At a threshold of 12, a move of (9, 8), about 12.04 long, starts a drag; exactly 12 does
    // not.
    if (!p.Dragging && (p.Position - p.PressPosition).Length() > DragThreshold) {
      p.Dragging = true;
      Pointer copy = p;
      Send<DragTarget>(pressed, "OnDragStart", [&](DragTarget& t) { t.OnDragStart(copy); });
    } else if (p.Dragging && (p.Delta.X != 0 || p.Delta.Y != 0)) {
      Pointer copy = p;
      Send<DragTarget>(pressed, "OnDrag", [&](DragTarget& t) { t.OnDrag(copy); });
    }
  }
}

void SuspendableInputModule::ProcessReleases() {
  for (int id : input.ReleasedThisFrame()) {
    Pointer* p = input.FindPointer(id);
    if (!p) continue;
    Pointer copy = *p;
    Node* pressed = p->Pressed.Get();
    p->Pressed = {};
    if (!pressed) continue;
    if (copy.Dragging) {
      SendRelease(pressed, copy);
      continue;
    }
    Send<PressTarget>(pressed, "OnRelease", [&](PressTarget& t) { t.OnRelease(copy); });
    auto hit = events.HitTest(copy.Position);
    TapTarget* target = FindLiveUp<TapTarget>(pressed);
    // Both ends must lead up to the same target: pressing a button's label and letting go on its
    // icon taps, sliding off the button does not.
    if (hit && target && FindLiveUp<TapTarget>(hit->Target) == target)
      GuardHook("OnTap", dynamic_cast<Component*>(target), [&] { target->OnTap(copy); });
  }
}

void SuspendableInputModule::ProcessWheel() {
  if (input.Wheel().X == 0 && input.Wheel().Y == 0) return;
  if (const Pointer* mouse = input.Primary())
    if (auto hit = events.HitTest(mouse->Position))
      Send<WheelTarget>(hit->Target, "OnWheel", [&](WheelTarget& t) { t.OnWheel(input.Wheel(), *mouse); });
}

void SuspendableInputModule::LetGo() {
  for (Pointer& p : input.Pointers()) {
    Node* pressed = p.Pressed.Get();
    if (!pressed) continue;
    Pointer copy = p;
    // With the press forgotten, later disabled frames send no second release, and switching on
    // again mid-press resumes neither drag nor tap.
    p.Pressed = {};
    p.Dragging = false;
    SendRelease(pressed, copy);
  }
}

}  // namespace Orrindel::Platform
