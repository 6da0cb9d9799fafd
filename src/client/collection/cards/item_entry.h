// A resource's icon with an amount, optionally framed and optionally as "held/needed": the reward rows of a
// message, and the costs of a card's next level. Its screen owns it.
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class ResourceAmount;
}

namespace Orrindel::Client {

class ItemEntry : public Platform::Component {
 public:
  enum class Options : uint16_t { None = 0, ShowFrame = 1, ShowRatio = 2 };

  Platform::Handle<Platform::Node> frameGO;
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() {
    using T = ItemEntry;
    return std::tuple{Field{"frameGO", &T::frameGO}, Field{"icon", &T::icon}, Field{"label", &T::label}};
  }

  void Init(const Common::ResourceAmount& resource, Options options);
};

constexpr ItemEntry::Options operator|(ItemEntry::Options a, ItemEntry::Options b) {
  return static_cast<ItemEntry::Options>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr bool HasOption(ItemEntry::Options set, ItemEntry::Options option) {
  return (static_cast<uint16_t>(set) & static_cast<uint16_t>(option)) != 0;
}

}  // namespace Orrindel::Client
