// What the collection's screens need of the session and the content that own them: the signed-in player, the
// request manager, and sprites by asset name from the content bundles. The session sets these when it starts
// (and tests set their own); until then they answer null, and the screens draw without the missing parts.
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"

namespace Orrindel {
class PromiseTimer;
}
namespace Orrindel::Common {
class Character;
class Item;
class Player;
class SkillInstance;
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

  // The session's promise timer, which the overlays' closing waits on; null: they close at once.
  static inline std::function<PromiseTimer*()> Timer;
  // The store's purchase check (the vendors screen sets it): checks gold first when a gold price is set, else
  // gems; runs `then` and answers true when the player can pay (after a confirmation when asked), else sends
  // the player to the right vendor and answers false. Unset: the same check without a dialog, telling the
  // shop through its shortage events.
  using PurchaseCheck = std::function<bool(int goldCost, int gemCost, bool showConfirmation, std::function<void()>)>;
  static inline PurchaseCheck TryPurchaseHook;
  // Opens the shop at its gem packs with a flash message (empty: no flash). Unset: the vendors screen is opened
  // by its template name, and its absence is logged.
  static inline std::function<void(const std::string& message)> ShowGemVendorHook;
  // The levelling overlays' Init on a freshly spawned "ui/items/item_leveling_overlay" or
  // "ui/skills/skill_leveling_overlay"; the levelling screens set them.
  static inline std::function<void(Platform::Node& overlay, const std::shared_ptr<Common::Item>&)> InitItemLeveling;
  static inline std::function<void(Platform::Node& overlay, const std::shared_ptr<Common::SkillInstance>&)>
      InitSkillLeveling;
  // The platform's push-notification permission prompt.
  static inline std::function<void()> PromptForPushPermission;

  static std::shared_ptr<Common::Player> Player() { return LocalPlayer ? LocalPlayer() : nullptr; }
  static ServerRequestManager* Requests() { return Server ? Server() : nullptr; }
  static std::shared_ptr<const Platform::Sprite> TrySprite(const std::optional<std::string>& name);
  static bool TryPurchase(int goldCost, int gemCost, bool showConfirmation, std::function<void()> then);
  static void ShowGemVendor(const std::string& message);
  // Tells the tutorial about a step of the player's, when one runs.
  static void SendTutorialEvent(std::string_view eventName, Object* sender, const std::any& data = {});
  // The reporting load: logs an error when the asset cannot be had.
  static std::shared_ptr<const Platform::Sprite> Sprite(const std::optional<std::string>& name);
};

}  // namespace Orrindel::Client
