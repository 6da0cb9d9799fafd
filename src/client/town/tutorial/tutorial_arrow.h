// The pointer of a tutorial step, and the markers it points at. A TutorialArrowTarget names a UI object with a
// reference id; the arrow follows the first active marker with its step's id, kept on screen, and hides while
// there is none. The tutorial controller spawns the arrow and destroys it when its step ends.
#pragma once

#include <array>
#include <string>
#include <tuple>

#include "base/enum.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Client {

enum class TutorialArrowOrientation { Auto = 0, SouthEast = 1, SouthWest = 2, NorthEast = 3, NorthWest = 4 };
constexpr auto EnumEntries(TutorialArrowOrientation) {
  using O = TutorialArrowOrientation;
  return std::array{EnumEntry{O::Auto, "Auto"}, EnumEntry{O::SouthEast, "SouthEast"},
                    EnumEntry{O::SouthWest, "SouthWest"}, EnumEntry{O::NorthEast, "NorthEast"},
                    EnumEntry{O::NorthWest, "NorthWest"}};
}

class TutorialArrowTarget : public Platform::Component {
 public:
  std::string ReferenceId;
  TutorialArrowOrientation Orientation = TutorialArrowOrientation::Auto;

  static constexpr auto Fields() {
    using T = TutorialArrowTarget;
    return std::tuple{Field{"ReferenceId", &T::ReferenceId}, Field{"Orientation", &T::Orientation}};
  }
};

class TutorialArrow : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> arrow;  // the pointing picture, a child of this full-screen node

  static constexpr auto Fields() { return std::tuple{Field{"arrow", &TutorialArrow::arrow}}; }

  // Finds the first active marker with the id under the UI manager's root and takes its orientation.
  void Init(const std::string& referenceId);
  bool HasTarget() const { return static_cast<bool>(target); }
  TutorialArrowOrientation Orientation() const { return orientation; }
  // The arrow's horizontal and vertical mirroring, each +1 or -1.
  static Platform::Vec2 ScaleFor(TutorialArrowOrientation orientation);
  // The mirroring of Auto at a screen point: pointing in from the screen's middle.
  static Platform::Vec2 AutoScaleAt(Platform::Vec2 screen, Platform::Vec2 screenSize);

 protected:
  void OnLateFrame() override;

 private:
  void ApplyScale(Platform::Vec2 scale);

  TutorialArrowOrientation orientation = TutorialArrowOrientation::Auto;
  Platform::Handle<Platform::Node> target;
};

}  // namespace Orrindel::Client
