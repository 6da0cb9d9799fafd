// One character standing on a dialog's stage: the player's hero, a special bot's hero or a character from the
// tuning, facing either way and playing a named animation. Until the live character previews are on the shared
// shelf it shows the character's portrait picture, mirrored to face the way the line asks.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace Orrindel::Common {
class CharacterDefinition;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class DialogParticipant : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> picture;
  std::string playerPicture = "story/hero_portrait";     // the hero's picture while no preview exists
  std::string personPicture = "story/trainer_portrait";  // other characters on the hero's rig

  static constexpr auto Fields() {
    using T = DialogParticipant;
    return std::tuple{Field{"picture", &T::picture}, Field{"playerPicture", &T::playerPicture},
                      Field{"personPicture", &T::personPicture}};
  }

  void Init(const std::shared_ptr<Common::Player>& player, bool faceLeft, float size);
  void Init(const std::shared_ptr<Common::CharacterDefinition>& definition, bool faceLeft, float size);
  // The emote-only tracking style: faces the given way and plays the animation.
  void SetTrackingStyle(bool faceLeft, const std::string& animation);
  bool IsReady() const { return ready; }
  const std::string& Animation() const { return animation; }
  bool FacesLeft() const { return faceLeft; }

 private:
  void ShowPicture(const std::string& name, float size);

  bool ready = false;
  bool faceLeft = false;
  std::string animation;
};

}  // namespace Orrindel::Client
