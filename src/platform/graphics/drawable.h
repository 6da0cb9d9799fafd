// The base of every component that draws: sprites, particles, UI images, text. The renderer collects the live
// drawables on the layers a camera sees and calls Draw with the camera's DrawList. World drawables are sorted
// by depth (their node's world z; larger is farther) and then by SortOrder; UI drawables draw in hierarchy
// order under their canvas, which calls them itself.
#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Platform {

class Drawable : public Component {
 public:
  // Adds this drawable's quads to `list`; the item is already begun.
  virtual void Draw(DrawList& list) = 0;
  // World-space bounds of what it draws.
  virtual Bounds GetBounds() const = 0;
  // Breaks ties between drawables at the same depth; larger draws later, in front.
  int SortOrder = 0;
  // Added to the world z when sorting: a bias of a millionth is enough to order two sprites.
  double DepthBias = 0;
  // True for drawables that a canvas draws rather than a camera.
  virtual bool InCanvas() const { return false; }
};

}  // namespace Orrindel::Platform
