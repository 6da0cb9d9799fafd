// The screen-space overlay of one character: its name plate, its health bar (by style: the player's, an ally's
// or an enemy's), a speech bubble for emote icons, the selection arrow and the floating ticker. It follows the
// character's "head" point every frame. Created by the character's view under the place's CharacterUILayer and
// destroyed with the view, which drives it from the character's events.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class CharacterHealthbar;
class CharacterInfoTicker;

class CharacterOverlayUI : public Platform::Component {
 public:
  enum class VisualStyle { None = 0, Player = 1, Ally = 2, Enemy = 3 };
  struct MessageData {
    std::shared_ptr<const Platform::Sprite> Icon;
    float Cooldown = 0;  // seconds left
  };
  static constexpr const char* StaticHealthbarAnchorTag = "StaticHealthbarAnchor";

  Platform::Handle<Platform::Label> characterName;
  Platform::Handle<Platform::Animator> characterNameAnimator;  // bool "visible"
  Platform::Handle<Platform::Animator> speechBubble;           // state "speech_bubble"
  Platform::Handle<Platform::Image> speechIcon;
  Platform::Handle<Platform::Node> healthbarContainer;
  bool useStaticHealthbar = false;
  std::shared_ptr<const Platform::Template> playerHealthbarPrefab, allyHealthbarPrefab, enemyHealthbarPrefab;
  Platform::Color playerNameColor{1, 1, 1, 1}, allyNameColor{1, 1, 1, 1}, enemyNameColor{1, 1, 1, 1};
  Platform::Handle<Platform::Node> selectedArrowGO;

  static constexpr auto Fields() {
    using T = CharacterOverlayUI;
    return std::tuple{Field{"characterName", &T::characterName},
                      Field{"characterNameAnimator", &T::characterNameAnimator},
                      Field{"speechBubble", &T::speechBubble},
                      Field{"speechIcon", &T::speechIcon},
                      Field{"healthbarContainer", &T::healthbarContainer},
                      Field{"useStaticHealthbar", &T::useStaticHealthbar},
                      Field{"playerHealthbarPrefab", &T::playerHealthbarPrefab},
                      Field{"allyHealthbarPrefab", &T::allyHealthbarPrefab},
                      Field{"enemyHealthbarPrefab", &T::enemyHealthbarPrefab},
                      Field{"playerNameColor", &T::playerNameColor},
                      Field{"allyNameColor", &T::allyNameColor},
                      Field{"enemyNameColor", &T::enemyNameColor},
                      Field{"selectedArrowGO", &T::selectedArrowGO}};
  }

  // Follows `anchor` from now on, placed at once.
  void Init(Platform::Handle<Platform::Node> anchor, bool showHealthbar);

  VisualStyle Style() const { return style; }
  void SetStyle(VisualStyle value);
  // Markup: a player's name comes as UIUtils::FormattedName makes it, literal apart from the bot tags.
  void SetCharacterName(const std::string& name);
  void SetHealthPercentage(double value);
  // Queues the icon "icons/<iconName>" for `seconds`; an icon that does not exist is ignored.
  void ShowMessage(const std::string& iconName, float seconds);
  void ShowHealthbar();
  void HideHealthbar();
  void ShowName();
  // Shows the name for `seconds`, then hides it again.
  void PulseName(float seconds);
  void ToggleSelectedArrow(bool show);

  CharacterHealthbar* Healthbar() const;
  CharacterInfoTicker* Ticker() const;

  // Where the character's picture stands in the world, given by its view; none while it has no picture. The
  // layer keeps other characters' bars from burying the local hero's picture by it.
  std::function<std::optional<Platform::Bounds>()> PictureBounds;
  // The picture's rectangle on screen, in pixels; none without a picture or a main camera.
  std::optional<Platform::Rect> PictureOnScreen() const;
  const std::optional<MessageData>& CurrentMessage() const { return currentMessage; }
  size_t QueuedMessages() const { return messageDatas.size(); }

  // Puts the overlay over its anchor now; the frame does it too.
  void Place();

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void StepSpeechBubble(float dt);
  void SetNameVisible(bool visible);
  void RebuildContainerLayout();
  Platform::Routine HideNameAfter(float seconds);

  VisualStyle style = VisualStyle::None;
  std::deque<MessageData> messageDatas;
  std::optional<MessageData> currentMessage;
  Platform::Handle<Platform::Node> anchorTarget;
  Platform::Handle<CharacterHealthbar> healthbar;
  bool useHealthbar = false;
  bool healthbarVisible = true;
};

constexpr auto EnumEntries(CharacterOverlayUI::VisualStyle) {
  using S = CharacterOverlayUI::VisualStyle;
  return std::array{EnumEntry{S::None, "None"}, EnumEntry{S::Player, "Player"}, EnumEntry{S::Ally, "Ally"},
                    EnumEntry{S::Enemy, "Enemy"}};
}

}  // namespace Orrindel::Client
