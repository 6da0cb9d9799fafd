#include "platform/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/audio/audio_player.h"

namespace Orrindel::Platform {
namespace {

constexpr int kInitialChannels = 32;  // 16 effects, 2 music tracks and room to spare

}  // namespace

AudioSystem& AudioSystem::Instance() {
  // Never destroyed: players in objects that are torn down at exit may still let go of their channels.
  static AudioSystem* system = new AudioSystem();
  return *system;
}

bool AudioSystem::Open(const char* driver) {
  if (open) return true;
  tried = true;
  // An explicit driver wins over the environment's choice.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("No sound device ({}); sound is silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Info("No sound device ({}); sound is silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  int channelCount = 0;
  Mix_QuerySpec(&frequency, &format, &channelCount);
  bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channelCount;
  Mix_AllocateChannels(kInitialChannels);
  channels.assign(kInitialChannels, nullptr);
  open = true;
  Log::Info("Sound on {} at {} Hz", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", frequency);
  return true;
}

void AudioSystem::Close() {
  if (!open) return;
  for (AudioPlayer* player : players) Halt(*player);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open = false;
}

MixerGroup& AudioSystem::Group(const std::string& name) {
  auto& group = groups[name];
  if (!group) group = std::make_unique<MixerGroup>(name);
  return *group;
}

void AudioSystem::EnsureOpen() {
  if (!open && !tried) Open();
}

void AudioSystem::Remove(AudioPlayer* player) { std::erase(players, player); }

int AudioSystem::FreeChannel() {
  for (size_t i = 0; i < channels.size(); ++i)
    if (!channels[i] && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  int grown = static_cast<int>(channels.size()) * 2;
  Mix_AllocateChannels(grown);
  int first = static_cast<int>(channels.size());
  channels.resize(static_cast<size_t>(grown), nullptr);
  return first;
}

void AudioSystem::Start(AudioPlayer& player) {
  player.phase = AudioPlayer::Phase::Playing;
  player.startAt = now;
  player.startFrame = std::clamp<int64_t>(player.pendingStart, 0, std::max<int64_t>(0, player.clip->Frames() - 1));
  player.pendingStart = 0;
  if (!open || !player.clip->chunk) return;
  auto* whole = static_cast<Mix_Chunk*>(player.clip->chunk);
  Mix_Chunk* chunk = whole;
  player.loopAfterPart = false;
  if (player.startFrame > 0) {
    // A start inside the clip plays the rest of it once, then (when looping) the whole clip on repeat.
    auto offset = static_cast<Uint32>(player.startFrame * player.clip->bytesPerFrame);
    if (offset < whole->alen) {
      chunk = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
      player.partChunk = chunk;
      player.loopAfterPart = player.loop;
    }
  }
  int channel = FreeChannel();
  channels[static_cast<size_t>(channel)] = &player;
  player.channel = channel;
  Refresh(player);
  if (Mix_PlayChannel(channel, chunk, player.loop && !player.loopAfterPart ? -1 : 0) < 0) {
    Log::Warning("Cannot play {}: {}", player.clip->Name(), Mix_GetError());
    channels[static_cast<size_t>(channel)] = nullptr;
    player.channel = -1;
  }
}

void AudioSystem::Halt(AudioPlayer& player) {
  if (player.channel >= 0) {
    if (open) Mix_HaltChannel(player.channel);
    channels[static_cast<size_t>(player.channel)] = nullptr;
    player.channel = -1;
  }
  if (player.partChunk) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(player.partChunk));  // frees the header only: it borrows the clip's samples
    player.partChunk = nullptr;
  }
}

void AudioSystem::Refresh(AudioPlayer& player) {
  if (!open || player.channel < 0) return;
  float gain = player.volume * (player.group ? player.group->Gain() : 1.0f);
  Mix_Volume(player.channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool AudioSystem::Ended(const AudioPlayer& player) const {
  if (player.loop) return false;
  double played = (now - player.startAt) * player.clip->Frequency();
  return static_cast<double>(player.startFrame) + played >= static_cast<double>(player.clip->Frames());
}

void AudioSystem::Update(double realSeconds) {
  now += std::max(0.0, realSeconds);  // the device opens with the first player, not before
  for (AudioPlayer* player : std::vector<AudioPlayer*>(players)) {
    switch (player->phase) {
      case AudioPlayer::Phase::Waiting:
        if (now >= player->startAt) Start(*player);
        break;
      case AudioPlayer::Phase::Playing:
        if (open && player->channel >= 0) {
          Refresh(*player);
          if (!Mix_Playing(player->channel)) {
            bool again = player->loopAfterPart;
            Halt(*player);
            if (again) {
              player->pendingStart = 0;
              Start(*player);
              player->startAt = now;
            } else {
              player->phase = AudioPlayer::Phase::Stopped;
            }
          }
        } else if (Ended(*player)) {
          Halt(*player);
          player->phase = AudioPlayer::Phase::Stopped;
        }
        break;
      case AudioPlayer::Phase::Stopped: break;
    }
  }
}

}  // namespace Orrindel::Platform
