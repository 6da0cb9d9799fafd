// All sound of the client: one music track at a time, cross-faded into the next, and short effects on a fixed
// pool of sixteen players. Sounds and music are named by id and loaded on demand from the built-in resources
// ("sounds/<id>", "music/<id>" below the sound folder). Music and effects go to two mixer groups whose
// "musicVolume" and "soundVolume" follow the device's volume settings. One per scene, reached through Instance;
// the scene owns it and it owns its players.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/assets/picture.h"
#include "platform/assets/template_fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_player.h"
#include "platform/audio/mixer_group.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

class AudioManager : public Platform::Component {
 public:
  static constexpr size_t PoolSize = 16;
  static constexpr const char* MusicResourcePrefix = "music/";
  static constexpr const char* SoundsResourcePrefix = "sounds/";
  static constexpr const char* MusicVolumeParameter = "musicVolume";
  static constexpr const char* SoundVolumeParameter = "soundVolume";

  // The mixer groups by name; the program has "music" and "effects".
  std::string musicMixer = "music";
  std::string effectMixer = "effects";

  static constexpr auto Fields() {
    using T = AudioManager;
    return std::tuple{Field{"musicMixer", &T::musicMixer}, Field{"effectMixer", &T::effectMixer}};
  }

  static AudioManager* Instance() { return instance.Get(); }

  // Loads the track over the next frames and switches to it; a missing track does nothing.
  void PlayMusic(std::string_view musicId, float fadeTime, bool syncTrackPosition);
  void PlayMusic(const std::shared_ptr<Platform::AudioClip>& clip, float fadeTime, bool syncTrackPosition);
  // Loads the sound over the next frames and plays it on a free player; no id, a missing sound or a full pool
  // play nothing.
  void PlaySound(std::string_view soundId, float delay = 0);
  void PlaySound(const std::shared_ptr<Platform::AudioClip>& clip, float delay = 0);

  // Volumes from 0 to 1, set on the mixers in decibels.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  // -80 + 80 x clamp(log10(v) + 1, 0, 1): 1 is 0 dB, 0.1 and below (0 too) is silence at -80 dB.
  static float VolumeToDecibels(float volume);

  // The playable clip of a sound resource, decoded once while the resource lives.
  static std::shared_ptr<Platform::AudioClip> ClipOf(const std::shared_ptr<const Platform::SoundClip>& sound);
  // The same for a music track, which streams from the resource's bytes rather than being decoded whole.
  static std::shared_ptr<Platform::AudioClip> MusicClipOf(const std::shared_ptr<const Platform::SoundClip>& sound);

  // For the options screen and tests.
  const Platform::AudioPlayer& CurrentMusicSource() const { return *currentMusicSource; }
  const Platform::AudioPlayer& FadingMusicSource() const { return *fadingMusicSource; }
  const Platform::AudioPlayer& EffectPlayer(size_t index) const { return *sourcePool.at(index); }
  Platform::MixerGroup& MusicMixer() const;
  Platform::MixerGroup& EffectMixer() const;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  static Platform::Handle<AudioManager> instance;

  void StopFading();

  std::unique_ptr<Platform::AudioPlayer> currentMusicSource = std::make_unique<Platform::AudioPlayer>();
  std::unique_ptr<Platform::AudioPlayer> fadingMusicSource = std::make_unique<Platform::AudioPlayer>();
  float musicFadeRate = 1;  // volume per second
  std::array<std::unique_ptr<Platform::AudioPlayer>, PoolSize> sourcePool;
};

}  // namespace Orrindel::Client
