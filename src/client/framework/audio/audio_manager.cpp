/*
 * Plays music on two players that trade roles, and effects on a pool of players made in OnCreated.
 * A sound or track named by id is loaded first, and its clip then goes to the overload that takes
 * a clip, where playback starts. For music that overload swaps the players and sets the starting
 * volumes, and OnFrame moves both volumes until the old track is let go. The user's volumes act on
 * the mixer groups, apart from the fade volumes on the players.
 */
#include "client/framework/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/app/application.h"
#include "platform/audio/audio_system.h"

namespace Orrindel::Client {

Platform::Handle<AudioManager> AudioManager::instance;

namespace {

// Keeps PlayMusic from dividing by a zero fade time.
bool NearlyZero(float seconds) { return std::fabs(seconds) < 1e-6f; }

}  // namespace

void AudioManager::OnCreated() {
  // The first manager stays the registered one. A second logs the error but still gets its groups
  // and pool, since the setup below runs either way.
  if (!instance) {
    instance = Platform::HandleOf(this);
  } else if (instance.Get() != this) {
    Log::Error("Can not have two objects with AudioManager script");
  }
  currentMusicSource->SetGroup(&MusicMixer());
  fadingMusicSource->SetGroup(&MusicMixer());
  // The pool entries are null until this loop has run, and PlaySound dereferences them.
  for (auto& player : sourcePool) {
    player = std::make_unique<Platform::AudioPlayer>();
    player->SetGroup(&EffectMixer());
  }
}

void AudioManager::OnFirstFrame() {
  // Read once here. DeviceUtils only stores a changed volume, so whoever changes it later must
  // also call these setters for it to be heard.
  SetMusicVolume(DeviceUtils::MusicVolume());
  SetSoundVolume(DeviceUtils::SoundVolume());
}

void AudioManager::OnDestroyed() {
  // A second manager must not clear the registration of the first.
  if (instance.Get() == this) instance = {};
  currentMusicSource->Stop();
  fadingMusicSource->Stop();
  for (auto& player : sourcePool) player->Stop();
}

Platform::MixerGroup& AudioManager::MusicMixer() const { return Platform::AudioSystem::Instance().Group(musicMixer); }
Platform::MixerGroup& AudioManager::EffectMixer() const { return Platform::AudioSystem::Instance().Group(effectMixer); }

std::shared_ptr<Platform::AudioClip> AudioManager::ClipOf(const std::shared_ptr<const Platform::SoundClip>& sound) {
  if (!sound) return nullptr;
  return Platform::AudioClip::DecodeOnce(sound, sound->Name, sound->Bytes);
}

std::shared_ptr<Platform::AudioClip> AudioManager::MusicClipOf(
    const std::shared_ptr<const Platform::SoundClip>& sound) {
  if (!sound) return nullptr;
  return Platform::AudioClip::StreamOnce(sound, sound->Name, sound->Bytes);
}

void AudioManager::PlayMusic(std::string_view musicId, float fadeTime, bool syncTrackPosition) {
  // An id from the tuning that would lead out of the music folder counts as a missing track.
  if (!SceneObjectUtils::IsSafeResourceName(musicId)) return;
  SceneObjectUtils::LoadResourceAsync<Platform::SoundClip>(
      MusicResourcePrefix + std::string(musicId), [self = Platform::HandleOf(this), fadeTime, syncTrackPosition](
                                                      const std::shared_ptr<const Platform::SoundClip>& sound) {
        // The manager may be destroyed while the track loads, hence the handle, tested again here.
        // With two requests under way, the load that finishes last decides the track.
        if (auto clip = MusicClipOf(sound); clip && self) self->PlayMusic(clip, fadeTime, syncTrackPosition);
      });
}

void AudioManager::PlayMusic(const std::shared_ptr<Platform::AudioClip>& clip, float fadeTime, bool syncTrackPosition) {
  if (!clip) return;
  if (currentMusicSource->IsPlaying()) {
    // Asking for the track already playing leaves its position and volume alone, whatever the fade
    // time.
    if (currentMusicSource->Clip() == clip) return;
    // The playing track moves to the fading player and fades from its present volume. If a fade
    // was still running, the older track's player becomes current and its clip is replaced below.
    std::swap(currentMusicSource, fadingMusicSource);
  }
  currentMusicSource->SetClip(clip);
  currentMusicSource->SetLoop(true);
  // After the swap the outgoing track is on the fading player, so its position must be read there,
  // and before StopFading drops the clip.
  if (syncTrackPosition) currentMusicSource->SetSamplePosition(fadingMusicSource->SamplePosition());
  if (NearlyZero(fadeTime)) {
    currentMusicSource->SetVolume(1);
    StopFading();
  } else {
    currentMusicSource->SetVolume(0);
    // A fade time of 2 gives 0.5 per second: a frame of 0.02 s moves each volume by 0.01, and a
    // full fade takes 100 such frames.
    musicFadeRate = 1 / fadeTime;
  }
  currentMusicSource->Play();
}

void AudioManager::StopFading() {
  // The track faded out lets go of its clip, which holds the whole file, rather than keep it until the next
  // change of track.
  fadingMusicSource->SetClip(nullptr);
  fadingMusicSource->SetVolume(0);
}

void AudioManager::OnFrame() {
  float step = musicFadeRate * static_cast<float>(GetClock().DeltaTime());
  if (fadingMusicSource->IsPlaying()) {
    float volume = fadingMusicSource->Volume() - step;
    if (volume <= 0) {
      StopFading();
    } else {
      fadingMusicSource->SetVolume(volume);
    }
  }
  // Only a track still fading in is raised; min stops the last step from passing full volume.
  if (currentMusicSource->IsPlaying() && currentMusicSource->Volume() < 1)
    currentMusicSource->SetVolume(std::min(1.0f, currentMusicSource->Volume() + step));
}

void AudioManager::PlaySound(std::string_view soundId, float delay) {
  if (soundId.empty() || !SceneObjectUtils::IsSafeResourceName(soundId)) return;
  SceneObjectUtils::LoadResourceAsync<Platform::SoundClip>(
      SoundsResourcePrefix + std::string(soundId),
      [self = Platform::HandleOf(this), delay](const std::shared_ptr<const Platform::SoundClip>& sound) {
        if (auto clip = ClipOf(sound); clip && self) self->PlaySound(clip, delay);
      });
}

void AudioManager::PlaySound(const std::shared_ptr<Platform::AudioClip>& clip, float delay) {
  if (!clip) return;
  auto free = std::find_if(sourcePool.begin(), sourcePool.end(), [](const auto& p) { return !p->IsPlaying(); });
  if (free == sourcePool.end()) return;  // a full pool drops the sound
  Platform::AudioPlayer& player = **free;
  player.SetClip(clip);
  if (NearlyZero(delay))
    player.Play();
  else
    player.PlayDelayed(delay);
}

float AudioManager::VolumeToDecibels(float volume) {
  // Written as a negation because every comparison with NaN is false: `volume <= 0` would let NaN
  // through.
  if (!(volume > 0)) return Platform::MixerGroup::kSilence;  // log10 of 0 (or NaN) has no level
  // For 0.5, log10 is about -0.301, so the level is 0.699 and the result about -24 dB. A volume
  // above 1 is held at 0 dB.
  float level = std::clamp(std::log10(volume) + 1.0f, 0.0f, 1.0f);
  return -80.0f + 80.0f * level;
}

void AudioManager::SetMusicVolume(float volume) {
  MusicMixer().SetParameter(MusicVolumeParameter, VolumeToDecibels(volume));
}
void AudioManager::SetSoundVolume(float volume) {
  EffectMixer().SetParameter(SoundVolumeParameter, VolumeToDecibels(volume));
}

}  // namespace Orrindel::Client
