// UI pictures. An Image draws a sprite in its rectangle: stretched, sliced by the sprite's borders, or filled
// part way (a bar from one side, or a clock sweep), optionally keeping the sprite's aspect. Without a sprite it
// is a flat rectangle of its colour. A RawImage draws a whole texture, such as a render texture, through a
// rectangle of its coordinates.
#pragma once

#include <array>
#include <memory>
#include <tuple>

#include "base/enum.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/ui/ui_graphic.h"

namespace Orrindel::Platform {

enum class ImageMode { Simple, Sliced, Filled };
constexpr auto EnumEntries(ImageMode) {
  return std::array{EnumEntry{ImageMode::Simple, "Simple"}, EnumEntry{ImageMode::Sliced, "Sliced"},
                    EnumEntry{ImageMode::Filled, "Filled"}};
}
constexpr auto EnumEntries(FillMethod) {
  return std::array{EnumEntry{FillMethod::Horizontal, "Horizontal"}, EnumEntry{FillMethod::Vertical, "Vertical"},
                    EnumEntry{FillMethod::Radial, "Radial"}};
}
constexpr auto EnumEntries(FillOrigin) {
  return std::array{EnumEntry{FillOrigin::Start, "Start"}, EnumEntry{FillOrigin::End, "End"}};
}

class Image : public UiGraphic {
 public:
  std::shared_ptr<const Sprite> Picture;
  ImageMode Mode = ImageMode::Simple;
  FillMethod Fill = FillMethod::Horizontal;
  FillOrigin Origin = FillOrigin::Start;
  double FillAmount = 1;
  bool PreserveAspect = false;
  // With PreserveAspect, covers the whole rectangle and reaches past its sides instead of fitting inside it: a
  // picture that fills the screen at every shape, cut by the screen's edges.
  bool CoverRect = false;
  double BorderScale = 1;  // scales a sliced sprite's borders
  bool FlipX = false;

  static constexpr auto Fields() {
    using T = Image;
    return std::tuple{Field{"sprite", &T::Picture},
                      Field{"colour", &T::Colour},
                      Field{"mode", &T::Mode},
                      Field{"fill", &T::Fill},
                      Field{"fillOrigin", &T::Origin},
                      Field{"fillAmount", &T::FillAmount},
                      Field{"preserveAspect", &T::PreserveAspect},
                      Field{"coverRect", &T::CoverRect},
                      Field{"borderScale", &T::BorderScale},
                      Field{"blocksInput", &T::BlocksInput},
                      Field{"flipX", &T::FlipX}};
  }

  void Draw(DrawList& list) override;
  // The rectangle the picture fills: the whole rectangle, or the largest of the sprite's aspect inside it (the
  // smallest around it, when covering).
  Rect DrawnRect() const;
};

class RawImage : public UiGraphic {
 public:
  std::shared_ptr<Texture> Source;
  Rect UvRect{0, 0, 1, 1};  // y up

  static constexpr auto Fields() {
    using T = RawImage;
    return std::tuple{Field{"colour", &T::Colour}, Field{"uvRect", &T::UvRect}, Field{"blocksInput", &T::BlocksInput}};
  }
  void Draw(DrawList& list) override;
};

}  // namespace Orrindel::Platform
