// The spark that floats up from a kill with the reward's amount: "<gold sprite> 25" in the gold colour. It
// slides 50 to 150 canvas units to one side during its first third of a second and then keeps over the kill
// point while the camera moves. Spawned under the place's character overlay layer; its own animation calls
// OnCollectComplete at its end, which removes it.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class LootResult;
}

namespace Orrindel::Client {

class LootDropSpark : public Platform::Component {
 public:
  static constexpr float ImpactTime = 1.0f / 3;  // seconds of the sideways slide

  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> label;
  Platform::Color experienceColor{0.71f, 0.39f, 0.93f, 1}, goldColor{1, 0.82f, 0.25f, 1}, gemColor{1, 0.35f, 0.65f, 1},
      resourceColor{1, 1, 1, 1};

  static constexpr auto Fields() {
    using T = LootDropSpark;
    return std::tuple{Field{"icon", &T::icon},
                      Field{"label", &T::label},
                      Field{"experienceColor", &T::experienceColor},
                      Field{"goldColor", &T::goldColor},
                      Field{"gemColor", &T::gemColor},
                      Field{"resourceColor", &T::resourceColor}};
  }

  // The reward's amount, with its inline sprite and colour, over the world point `position`.
  void Init(const Common::LootResult& loot, Platform::Vec2 position);
  void Init(const std::string& text, Platform::Vec2 position, Platform::Color colour);
  // Called by the spark's animation at its end.
  void OnCollectComplete();

  float Offset() const { return offset; }
  // Puts the spark over its world point now; the frame does it too.
  void Place();

 protected:
  void OnFrame() override;

 private:
  static constexpr double Unset = -std::numeric_limits<double>::infinity();
  Platform::Vec2 worldPosition{Unset, Unset};
  float offset = 0;    // canvas units to the side
  float lifetime = 0;  // seconds since creation
};

}  // namespace Orrindel::Client
