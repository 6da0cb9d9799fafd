// Dresses the sides of a screen wider than the band the main camera draws into (see CameraFixedWidth): two
// posts of the HUD cover what lies left and right of the camera's viewport, so that a wide screen shows a frame
// around the battle rather than bare black, and the HUD's own rectangle is kept to the band, so that its
// controls stand beside the battle and never over a post. The posts show only while the band is narrower than
// the screen. On the battle HUD, beneath its controls; the HUD owns it.
#pragma once

#include "base/fields.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

class ViewBandFrame : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> left, right;
  // The HUD's rectangle that holds its controls; its anchors follow the band, its insets are left as they are.
  Platform::Handle<Platform::Node> band;

  static constexpr auto Fields() {
    using T = ViewBandFrame;
    return std::tuple{Field{"left", &T::left}, Field{"right", &T::right}, Field{"band", &T::band}};
  }

  // Fits the posts and the HUD's rectangle to the main camera's viewport now; done after every frame step. The
  // posts start hidden.
  void Fit();

 protected:
  void OnLateFrame() override { Fit(); }
};

}  // namespace Orrindel::Client
