// A scroll view: its rectangle is the window and Content (a direct child, usually under a Mask) moves under it
// by drags and the mouse wheel, on the axes that are allowed. Let go, the content keeps its speed and slows
// down (inertia); dragged past an edge it stretches with resistance and springs back (elastic), or stops at
// the edge (clamped). NormalizedPosition is 0..1 on each axis: x 0 at the left, y 1 at the top. The whole window
// takes drags, also where no content lies under the finger: an unseen backdrop behind the content catches them.
#pragma once

#include <array>
#include <tuple>

#include "base/enum.h"
#include "base/event.h"
#include "platform/assets/template_fields.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class UiRect;

enum class ScrollMovement { Elastic, Clamped, Unrestricted };
constexpr auto EnumEntries(ScrollMovement) {
  return std::array{EnumEntry{ScrollMovement::Elastic, "Elastic"}, EnumEntry{ScrollMovement::Clamped, "Clamped"},
                    EnumEntry{ScrollMovement::Unrestricted, "Unrestricted"}};
}

class ScrollView : public Component, public DragTarget, public WheelTarget, public PressTarget {
 public:
  Handle<UiRect> Content;
  bool Horizontal = false, Vertical = true;
  ScrollMovement Movement = ScrollMovement::Elastic;
  double Elasticity = 0.1;  // seconds the spring takes, about
  bool Inertia = true;
  double DecelerationRate = 0.135;  // share of the speed left after a second
  double WheelStep = 40;            // canvas units a notch
  Event<Vec2> Scrolled;

  static constexpr auto Fields() {
    using T = ScrollView;
    return std::tuple{Field{"content", &T::Content},
                      Field{"horizontal", &T::Horizontal},
                      Field{"vertical", &T::Vertical},
                      Field{"movement", &T::Movement},
                      Field{"elasticity", &T::Elasticity},
                      Field{"inertia", &T::Inertia},
                      Field{"decelerationRate", &T::DecelerationRate},
                      Field{"wheelStep", &T::WheelStep}};
  }

  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  Vec2 Velocity() const { return velocity; }
  void StopMovement() { velocity = {}; }

  void OnPress(const Pointer&) override { velocity = {}; }
  void OnDragStart(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  void OnWheel(Vec2 delta, const Pointer& pointer) override;

 protected:
  void OnCreated() override;
  void OnLateFrame() override;

 private:
  // How far the content lies past the window's edges (zero inside), in the window's units.
  Vec2 Overshoot(Vec2 contentOffset);
  void MoveTo(Vec2 contentOffset);
  double CanvasScale();

  bool dragging = false;
  Vec2 velocity;
  Vec2 dragStartOffset, dragStartPointer;
};

}  // namespace Orrindel::Platform
