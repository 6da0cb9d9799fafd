// A world collider for point queries and presses: a box or a circle around its node, on its node's layer.
// Its size follows the node's world scale; rotation turns the box.
#pragma once

#include <span>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Platform {

class Scene;

class HitArea : public Component {
 public:
  Vec2 Size{100, 100};  // box size; ignored when Radius is set
  Vec2 Offset;
  double Radius = 0;

  static constexpr auto Fields() {
    using T = HitArea;
    return std::tuple{Field{"size", &T::Size}, Field{"offset", &T::Offset}, Field{"radius", &T::Radius}};
  }

  bool Contains(Vec2 world) const;
};

// Fills `hits` with the live hit areas on the masked layers that contain `world`, nearest (smallest z) first,
// and gives how many it wrote (at most the buffer's size).
size_t QueryPoint(const Scene& scene, Vec2 world, uint32_t layerMask, std::span<HitArea*> hits);

}  // namespace Orrindel::Platform
