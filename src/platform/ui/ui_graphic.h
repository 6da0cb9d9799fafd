// The base of what a canvas draws: a colour, whether it takes input (a press on it counts as a press on its
// node), and cross-fades of a tint that multiplies the colour, over scaled or real seconds.
#pragma once

#include "platform/graphics/drawable.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Platform {

class UiGraphic : public Drawable {
 public:
  Color Colour;
  bool BlocksInput = true;

  bool InCanvas() const override { return true; }
  Bounds GetBounds() const override;
  UiRect* GetRect() const { return GetNode().Find<UiRect>(); }

  void CrossFadeColour(Color target, double seconds, bool realTime = false);
  void CrossFadeAlpha(float alpha, double seconds, bool realTime = false);
  // The colour drawn: Colour times the fading tint.
  Color DrawColour() const { return Colour * tint; }
  const Color& Tint() const { return tint; }

 protected:
  void OnFrame() override;

 private:
  Color tint, fadeFrom, fadeTo;
  double fadeTime = 0, fadeLength = 0;
  bool fadeReal = false;
};

}  // namespace Orrindel::Platform
