/*
 * Both components turn their clip into a playable one with ClipOf and pass it to PlaySound without
 * delay; a missing manager or an unset clip plays nothing.
 */
#include "client/framework/audio/audio_components.h"

#include "client/framework/audio/audio_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace Orrindel::Client {

void PlayAudioOnCreate::OnEnabled() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::ClipOf(audioClip), 0);
}

void ButtonClickSound::OnCreated() {
  // Looked up once, at creation; when no button is found the component stays silent.
  if (auto* button = GetNode().Find<Platform::Button>())
    button->Tapped.Add(Platform::HandleOf(this), &ButtonClickSound::PlayClick);
}

void ButtonClickSound::PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::ClipOf(ClickSound), 0);
}

}  // namespace Orrindel::Client
