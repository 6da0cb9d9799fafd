// A sprite in the world: drawn at its node, centred on the sprite's pivot, at the sprite's size in world units
// (or Size when set), tinted, mirrored by a flip or by a negative scale on the node.
#pragma once

#include <memory>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite_mesh.h"

namespace Orrindel::Platform {

class SpriteView : public Drawable {
 public:
  std::shared_ptr<const Sprite> Picture;
  Color Colour;
  bool FlipX = false, FlipY = false;
  Vec2 Size;  // zero: the sprite's own size
  bool Sliced = false;

  static constexpr auto Fields() {
    using T = SpriteView;
    return std::tuple{Field{"sprite", &T::Picture},      Field{"colour", &T::Colour},      Field{"flipX", &T::FlipX},
                      Field{"flipY", &T::FlipY},         Field{"size", &T::Size},          Field{"sliced", &T::Sliced},
                      Field{"sortOrder", &T::SortOrder}, Field{"depthBias", &T::DepthBias}};
  }

  // The rectangle drawn, in the node's local space.
  Rect LocalRect() const;
  void Draw(DrawList& list) override;
  Bounds GetBounds() const override;
};

}  // namespace Orrindel::Platform
