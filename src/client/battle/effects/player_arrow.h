// The arrow at the screen's left or right edge that points at a character outside the view, with its name and
// a bubble for the emotes it sends that are meant to be seen off screen. It follows the character set as its
// Target and removes itself when that character dies.
#pragma once

#include <memory>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Common {
class Character;
class EmoteDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class PlayerArrow : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> container, emoteBubble;
  Platform::Handle<Platform::Image> icon, emoteIcon;
  Platform::Handle<Platform::Label> label;

  static constexpr auto Fields() {
    using T = PlayerArrow;
    return std::tuple{Field{"container", &T::container}, Field{"emoteBubble", &T::emoteBubble}, Field{"icon", &T::icon},
                      Field{"emoteIcon", &T::emoteIcon}, Field{"label", &T::label}};
  }

  const std::shared_ptr<Common::Character>& Target() const { return target; }
  void SetTarget(const std::shared_ptr<Common::Character>& character);
  void SetVisible(bool visible);

  // Points the arrow now; the frame does it too.
  void Place();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void OnTargetEmote(const std::shared_ptr<Common::Character>& character,
                     const std::shared_ptr<Common::EmoteDefinition>& emote);
  void OnTargetDeath(const std::shared_ptr<Common::Character>& character);

  Platform::Handle<Platform::UiRect> rectTransform;
  float emoteTime = 0;  // seconds the emote bubble still shows
  std::shared_ptr<Common::Character> target;
};

}  // namespace Orrindel::Client
