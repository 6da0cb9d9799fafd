// Shades the ground outside the current wave's battle area: two edges at the area's sides and two fills that
// cover the camera's range beyond them, following the area when the wave changes. Does nothing until bound to
// a dungeon.
#pragma once

#include <memory>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/graphics/sprite_view.h"
#include "platform/scene/component.h"

namespace Orrindel::Common {
class Dungeon;
}

namespace Orrindel::Client {

class BattleAreaMask : public Platform::Component {
 public:
  static constexpr double Depth = 99;

  Platform::Handle<Platform::SpriteView> leftFill, leftEdge, rightFill, rightEdge;

  static constexpr auto Fields() {
    using T = BattleAreaMask;
    return std::tuple{Field{"leftFill", &T::leftFill}, Field{"leftEdge", &T::leftEdge},
                      Field{"rightFill", &T::rightFill}, Field{"rightEdge", &T::rightEdge}};
  }

  void Init(const std::shared_ptr<Common::Dungeon>& d) { dungeon = d; }
  // Fits the edges and fills to the battle area now; the frame does it too.
  void Fit();

 protected:
  void OnFrame() override { Fit(); }

 private:
  std::weak_ptr<Common::Dungeon> dungeon;
};

}  // namespace Orrindel::Client
