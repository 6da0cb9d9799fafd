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
class Character;
class Player;
}  // namespace Orrindel::Common
namespace Orrindel::Platform {
struct Sprite;
class Node;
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

  // Shows the player's hero, facing right at size 1, in the preview node and hands over the character it
  // built, so that the screen can dress it. The framework's character preview does this.
  using HeroReady = std::function<void(std::shared_ptr<Common::Character>)>;
  static inline std::function<void(Platform::Node& preview, const std::shared_ptr<Common::Player>&, HeroReady)>
      ShowHeroPreview;
  // Shows an ally of the tuning (a townsperson) in the preview node, facing right at size 1.
  static inline std::function<void(Platform::Node& preview, const std::string& allyId)> ShowAllyPreview;
  // The signed-in game-services user's name, or none when nobody real is signed in.
  static inline std::function<std::optional<std::string>()> GameServicesUserName;

  static std::shared_ptr<Common::Player> Player() { return LocalPlayer ? LocalPlayer() : nullptr; }
  static ServerRequestManager* Requests() { return Server ? Server() : nullptr; }
  static std::shared_ptr<const Platform::Sprite> TrySprite(const std::optional<std::string>& name);
  // The reporting load: logs an error when the asset cannot be had.
  static std::shared_ptr<const Platform::Sprite> Sprite(const std::optional<std::string>& name);
};

}  // namespace Orrindel::Client
