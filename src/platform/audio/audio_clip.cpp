#include "platform/audio/audio_clip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>

#include "base/error.h"
#include "base/file_io.h"
#include "platform/audio/audio_system.h"

namespace Orrindel::Platform {

AudioClip::~AudioClip() {
  if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  auto clip = Decode(file.string(), ReadFile(file, "sound"));
  clip->name = file.stem().string();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
  AudioSystem& system = AudioSystem::Instance();
  system.EnsureOpen();
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) throw FormatError("Cannot read the sound " + clip->name + ": " + SDL_GetError());
  if (!system.Silent()) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) throw FormatError("Cannot read the sound " + clip->name + ": " + Mix_GetError());
    clip->chunk = chunk;
    clip->frequency = system.frequency;
    clip->bytesPerFrame = system.bytesPerFrame;
    clip->frames = system.bytesPerFrame > 0 ? chunk->alen / system.bytesPerFrame : 0;
    return clip;
  }
  // No device to decode for: measure the file, and play it as silence of that length.
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length))
    throw FormatError("Cannot read the sound " + clip->name + ": " + SDL_GetError());
  int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  clip->frequency = spec.freq;
  clip->frames = frameBytes > 0 ? length / static_cast<Uint32>(frameBytes) : 0;
  SDL_FreeWAV(buffer);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeOnce(const std::shared_ptr<const void>& source, std::string name,
                                                 std::string_view bytes) {
  struct Cached {
    std::weak_ptr<const void> Source;
    std::weak_ptr<AudioClip> Clip;
  };
  static std::map<const void*, Cached> cache;
  std::erase_if(cache, [](const auto& entry) { return entry.second.Source.expired() || entry.second.Clip.expired(); });
  if (auto found = cache.find(source.get()); found != cache.end())
    if (auto clip = found->second.Clip.lock()) return clip;
  auto clip = Decode(std::move(name), bytes);
  cache[source.get()] = Cached{source, clip};
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, int64_t frames, int frequency) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->frames = frames;
  clip->frequency = frequency;
  return clip;
}

}  // namespace Orrindel::Platform
