// The size of what the frame is drawn into, in pixels, origin at the lower left and y up. The display sets it
// when the window opens or resizes; cameras and canvases read it for their conversions.
#pragma once

#include "platform/scene/math.h"

namespace Orrindel::Platform {

struct Screen {
  static int Width();
  static int Height();
  static Vec2 Size() { return {double(Width()), double(Height())}; }
  static void SetSize(int width, int height);
};

}  // namespace Orrindel::Platform
