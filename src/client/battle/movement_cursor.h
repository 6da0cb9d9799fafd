// The small animated marker that shows where a walk command points. The touch input spawns it from the bundle
// template "fx_cursor_arrows" and owns it until the input is reset.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace Orrindel::Client {

class MovementCursor : public Platform::Component {
 public:
  // Plays the authored animation once at `position`; a play while it runs starts it again.
  void PlayAnimation(Platform::Vec3 position);
  void Destroy();
  const std::string& AnimationName() const { return animationName; }

 protected:
  void OnFirstFrame() override;

 private:
  void TakeAnimation();

  std::string animationName;
  bool started = false;
};

}  // namespace Orrindel::Client
