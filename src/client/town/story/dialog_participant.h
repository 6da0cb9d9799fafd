// One character standing on a dialog's stage: the player's hero, a special bot's hero or a character from the
// tuning, drawn live by a character preview, facing the way the line asks and playing the line's animation.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "client/framework/previews/ui_character_preview.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Common {
class CharacterDefinition;
class Player;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class DialogParticipant : public Platform::Component {
 public:
  Platform::Handle<UICharacterPreview> preview;

  static constexpr auto Fields() {
    using T = DialogParticipant;
    return std::tuple{Field{"preview", &T::preview}};
  }

  void Init(const Common::Player& player, bool faceLeft, float size);
  void Init(const std::shared_ptr<Common::CharacterDefinition>& definition, bool faceLeft, float size);
  // The emote-only tracking style: faces the given way and loops the animation in place of standing still.
  void SetTrackingStyle(bool faceLeft, const std::string& animation);
  bool IsReady() const { return ready; }
  const std::string& Animation() const { return animation; }
  bool FacesLeft() const { return faceLeft; }

 private:
  void Shown();

  bool ready = false;
  bool faceLeft = false;
  std::string animation;
};

}  // namespace Orrindel::Client
