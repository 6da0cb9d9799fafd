#include "platform/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>

#include "base/log.h"
#include "platform/audio/audio_player.h"

namespace Orrindel::Platform {
namespace {

constexpr int kInitialChannels = 32;  // 16 effects, 2 music tracks and room to spare
constexpr int kSilenceFrames = 4096;
constexpr int64_t kFeedFrames = 2048;  // of a streamed clip converted at a time

// A streamed clip sounding on a channel. The channel plays silence on repeat and the mixer hands each piece of
// it to Pull, on the sound thread, which writes the clip there instead: what the converter holds, fed a block of
// the clip's frames whenever it runs short. Made and freed on the main thread while the channel is halted.
struct ClipStream {
  std::shared_ptr<AudioClip> Clip;  // keeps the samples
  std::string_view Samples;
  size_t BytesPerFrame = 1;
  int64_t Frames = 0;
  SDL_AudioStream* Converter = nullptr;
  int64_t Next = 0;  // the clip's next frame to feed
  bool Loop = false;
  bool Drained = false;  // the clip's end has gone into the converter
  uint8_t Silence = 0;
  std::atomic<bool> Ended = false;  // and all of it has sounded

  ~ClipStream() {
    if (Converter) SDL_FreeAudioStream(Converter);
  }

  // False once there is nothing more to feed.
  bool Feed() {
    if (Drained) return false;
    if (Next >= Frames) {
      if (!Loop) {
        SDL_AudioStreamFlush(Converter);
        return Drained = true;
      }
      Next = 0;
    }
    int64_t frames = std::min(kFeedFrames, Frames - Next);
    const char* from = Samples.data() + static_cast<size_t>(Next) * BytesPerFrame;
    if (SDL_AudioStreamPut(Converter, from, static_cast<int>(static_cast<size_t>(frames) * BytesPerFrame)) != 0) {
      Drained = true;
      return false;
    }
    Next += frames;
    return true;
  }

  static void SDLCALL Pull(int, void* out, int length, void* data) {
    auto& self = *static_cast<ClipStream*>(data);
    auto* bytes = static_cast<uint8_t*>(out);
    int filled = 0;
    while (filled < length) {
      int got = SDL_AudioStreamGet(self.Converter, bytes + filled, length - filled);
      if (got < 0) break;
      filled += got;
      if (filled < length && got == 0 && !self.Feed()) break;
    }
    if (filled < length) {
      std::memset(bytes + filled, self.Silence, static_cast<size_t>(length - filled));
      if (self.Drained) self.Ended = true;
    }
  }
};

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
  Mix_QuerySpec(&frequency, &format, &channelCount);
  bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channelCount;
  silence.assign(static_cast<size_t>(kSilenceFrames * bytesPerFrame), format == AUDIO_U8 ? 0x80 : 0);
  silenceChunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
  Mix_AllocateChannels(kInitialChannels);
  channels.assign(kInitialChannels, nullptr);
  open = true;
  Log::Info("Sound on {} at {} Hz", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", frequency);
  return true;
}

void AudioSystem::Close() {
  if (!open) return;
  for (AudioPlayer* player : players) Halt(*player);
  if (silenceChunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(silenceChunk));  // its samples are `silence`
  silenceChunk = nullptr;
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
  if (open && player.clip->Streamed()) {
    StartStream(player);
    return;
  }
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

void AudioSystem::StartStream(AudioPlayer& player) {
  const AudioClip& clip = *player.clip;
  auto stream = std::make_unique<ClipStream>();
  stream->Clip = player.clip;
  stream->Samples = clip.samples;
  stream->BytesPerFrame = static_cast<size_t>(clip.bytesPerFrame);
  stream->Frames = clip.Frames();
  stream->Next = player.startFrame;
  stream->Loop = player.loop;
  stream->Silence = silence.empty() ? 0 : silence[0];
  stream->Converter =
      SDL_NewAudioStream(clip.format, static_cast<Uint8>(clip.channels), clip.frequency,
                         static_cast<SDL_AudioFormat>(format), static_cast<Uint8>(channelCount), frequency);
  if (!stream->Converter) {
    Log::Warning("Cannot play {}: {}", clip.Name(), SDL_GetError());
    return;
  }
  int channel = FreeChannel();
  if (Mix_RegisterEffect(channel, ClipStream::Pull, nullptr, stream.get()) == 0) {
    Log::Warning("Cannot play {}: {}", clip.Name(), Mix_GetError());
    return;
  }
  channels[static_cast<size_t>(channel)] = &player;
  player.channel = channel;
  player.stream = stream.release();
  Refresh(player);
  if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(silenceChunk), -1) < 0) {
    Log::Warning("Cannot play {}: {}", clip.Name(), Mix_GetError());
    Halt(player);
  }
}

void AudioSystem::Halt(AudioPlayer& player) {
  if (player.channel >= 0) {
    if (open) {
      Mix_HaltChannel(player.channel);
      // Taken away under the mixer's lock, so the sound thread is done with the stream.
      if (player.stream) Mix_UnregisterAllEffects(player.channel);
    }
    channels[static_cast<size_t>(player.channel)] = nullptr;
    player.channel = -1;
  }
  delete static_cast<ClipStream*>(player.stream);
  player.stream = nullptr;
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
          bool streamEnded = player->stream && static_cast<ClipStream*>(player->stream)->Ended;
          if (!Mix_Playing(player->channel) || streamEnded) {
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
