// Two small components that play an effect through the audio manager: PlayAudioOnCreate each time it is
// enabled (its creation in an active object included), ButtonClickSound when the button on its node is tapped.
// Their clips are set in the template.
#pragma once

#include <memory>
#include <tuple>

#include "platform/assets/picture.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class PlayAudioOnCreate : public Platform::Component {
 public:
  std::shared_ptr<const Platform::SoundClip> audioClip;

  static constexpr auto Fields() { return std::tuple{Field{"audioClip", &PlayAudioOnCreate::audioClip}}; }

 protected:
  void OnEnabled() override;
};

class ButtonClickSound : public Platform::Component {
 public:
  std::shared_ptr<const Platform::SoundClip> ClickSound;

  static constexpr auto Fields() { return std::tuple{Field{"ClickSound", &ButtonClickSound::ClickSound}}; }

  void PlayClick();

 protected:
  void OnCreated() override;
};

}  // namespace Orrindel::Client
