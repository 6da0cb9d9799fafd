// What the collection's screens need of the session and the content that own them: the signed-in player, the
// request manager, and sprites by asset name from the content bundles. The session sets these when it starts
// (and tests set their own); until then they answer null, and the screens draw without the missing parts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orrindel::Common {
class Player;
}
namespace Orrindel::Platform {
struct Sprite;
class Template;
}  // namespace Orrindel::Platform

namespace Orrindel::Client {

class ServerRequestManager;

struct CollectionLinks {
  using SpriteLoader = std::function<std::shared_ptr<const Platform::Sprite>(const std::string& assetName)>;

  static inline std::function<std::shared_ptr<Common::Player>()> LocalPlayer;
  static inline std::function<ServerRequestManager*()> Server;
  // A quiet load: null for no name or an asset that is not there.
  static inline SpriteLoader TryLoadSprite;
  // A template from the content bundles by asset name (the chests' opening animations); null when missing.
  static inline std::function<std::shared_ptr<const Platform::Template>(const std::string& assetName)> TryLoadTemplate;

  static std::shared_ptr<Common::Player> Player() { return LocalPlayer ? LocalPlayer() : nullptr; }
  static ServerRequestManager* Requests() { return Server ? Server() : nullptr; }
  static std::shared_ptr<const Platform::Sprite> TrySprite(const std::optional<std::string>& name);
  // The reporting load: logs an error when the asset cannot be had.
  static std::shared_ptr<const Platform::Sprite> Sprite(const std::optional<std::string>& name);
};

}  // namespace Orrindel::Client
