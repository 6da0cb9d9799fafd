// A row that shows one of the player's resources: its icon and "owned/most", the most a player may hold. The
// HUD's templates may place it; nothing opens it by itself. It keeps the resource it was given.
#pragma once

#include <memory>
#include <tuple>

#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class PlayerResource;
}

namespace Orrindel::Client {

class PlayerResourceEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> countLabel;

  static constexpr auto Fields() {
    using T = PlayerResourceEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"countLabel", &T::countLabel}};
  }

  // Throws when the resource's definition is not in the tuning.
  void Init(std::shared_ptr<Common::PlayerResource> resource);
  const std::shared_ptr<Common::PlayerResource>& Resource() const { return playerResource; }

 private:
  std::shared_ptr<Common::PlayerResource> playerResource;
};

}  // namespace Orrindel::Client
