// A slider: a value between Min and Max, shown by a fill and a handle that it places along its rectangle.
// Pressing or dragging sets the value from the pointer. Setting it from code fires its change too, as a
// player's drag does (SetValueQuietly does not); the value is clamped, and rounded for whole numbers.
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

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr auto EnumEntries(SliderDirection) {
  return std::array{
      EnumEntry{SliderDirection::LeftToRight, "LeftToRight"}, EnumEntry{SliderDirection::RightToLeft, "RightToLeft"},
      EnumEntry{SliderDirection::BottomToTop, "BottomToTop"}, EnumEntry{SliderDirection::TopToBottom, "TopToBottom"}};
}

class Slider : public Component, public PressTarget, public DragTarget {
 public:
  double Min = 0, Max = 1;
  bool WholeNumbers = false;
  SliderDirection Direction = SliderDirection::LeftToRight;
  Handle<UiRect> Fill, Knob;  // the fill stretches from the start; the knob sits at the value
  bool Interactable = true;
  ActionList OnChangedActions;
  Event<double> Changed;

  static constexpr auto Fields() {
    using T = Slider;
    return std::tuple{Field{"min", &T::Min},
                      Field{"max", &T::Max},
                      Field{"wholeNumbers", &T::WholeNumbers},
                      Field{"direction", &T::Direction},
                      Field{"fill", &T::Fill},
                      Field{"knob", &T::Knob},
                      Field{"interactable", &T::Interactable},
                      Field{"onChanged", &T::OnChangedActions},
                      Property{"value", &T::Value, &T::SetValueQuietly}};
  }

  double Value() const { return value; }
  void SetValue(double value);
  void SetValueQuietly(double value);
  // 0 at Min, 1 at Max.
  double Normalized() const;
  void SetNormalized(double t) { SetValue(Min + (Max - Min) * t); }

  void OnPress(const Pointer& pointer) override { FollowPointer(pointer); }
  void OnDrag(const Pointer& pointer) override { FollowPointer(pointer); }

 protected:
  void OnCreated() override { Show(); }

 private:
  double Clean(double v) const;
  void Show();
  void FollowPointer(const Pointer& pointer);
  double value = 0;
};

}  // namespace Orrindel::Platform
