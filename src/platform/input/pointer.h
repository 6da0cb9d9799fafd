// A pointer (a finger, or the mouse acting as one) and the interfaces through which scene objects take it. The
// event system finds, from the object under a press, the nearest component up the parent chain that takes
// each kind of event. A release and the drag that follows a press go to the object that was pressed.
#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

class Node;

struct Pointer {
  int Id = 0;     // 0 for the mouse, then one per finger in order of touching
  Vec2 Position;  // screen pixels, from the lower left
  Vec2 PressPosition;
  Vec2 Delta;  // movement since the last frame
  bool Down = false;
  bool Dragging = false;
  Handle<Node> Pressed;  // the object hit when the press began; empty over nothing
  bool OverUi = false;   // the press began on a UI control
};

class PressTarget {
 public:
  virtual ~PressTarget() = default;
  virtual void OnPress(const Pointer&) {}
  virtual void OnRelease(const Pointer&) {}
};

class TapTarget {
 public:
  virtual ~TapTarget() = default;
  // A press and release on the same object without a drag in between.
  virtual void OnTap(const Pointer& pointer) = 0;
};

class DragTarget {
 public:
  virtual ~DragTarget() = default;
  virtual void OnDragStart(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
};

class WheelTarget {
 public:
  virtual ~WheelTarget() = default;
  virtual void OnWheel(Vec2 delta, const Pointer& pointer) = 0;
};

}  // namespace Orrindel::Platform
