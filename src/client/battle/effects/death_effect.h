// The grey-out of the screen when the local side loses: added to the main camera's node, it fades the camera's
// picture to grey over two seconds and keeps it grey until the next place. Removing or disabling it brings the
// colours back at once.
#pragma once

#include "platform/scene/component.h"

namespace Orrindel::Client {

class DeathEffect : public Platform::Component {
 public:
  static constexpr float FullTime = 2;  // seconds to full grey

  float EffectAmount() const { return t * 0.5f; }

 protected:
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  void Apply() const;
  float t = 0;  // seconds since the effect first ran
};

}  // namespace Orrindel::Client
