// How the battle camera follows a character, a row of the tuning's "Camera Parameters" (the sheet key is its
// id; a dungeon definition names the row it uses).
#pragma once

#include <optional>
#include <tuple>

#include "base/fields.h"
#include "common/foundation/range.h"
#include "common/simulation/vector.h"

namespace Orrindel::Common {

class CameraParameters {
 public:
  double Zoom = 0;
  // The offset between whose ends the camera moves with the followed character's depth in the dungeon.
  std::optional<Range<double>> HorizonOffset;
  Vector Deadzone;                     // how far the character may move across and in depth before the camera follows
  std::optional<Range<double>> Speed;  // lowest and highest follow speed
  double EaseMultiplier = 0;
  // Screens wider than this aspect (width over height) show the height that it shows, and so more width, rather
  // than the same width and less height: what stands tall in the place stays whole. Absent: the width is kept on
  // every screen.
  std::optional<double> WidestAspect;

  static constexpr auto Fields() {
    using T = CameraParameters;
    return std::tuple{Field{"Zoom", &T::Zoom},
                      Field{"HorizonOffset", &T::HorizonOffset},
                      Field{"Deadzone", &T::Deadzone},
                      Field{"Speed", &T::Speed},
                      Field{"EaseMultiplier", &T::EaseMultiplier},
                      Field{"WidestAspect", &T::WidestAspect}};
  }
};

}  // namespace Orrindel::Common
