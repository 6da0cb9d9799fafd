/*
 * Makes clips in three forms: decoded by the mixer into the device's format, streamed straight
 * from a WAV file's bytes, or silent with only a length. Load and the Once pair end in Decode
 * unless ReadWav can describe the bytes for streaming. Decode opens the audio system first,
 * because whether there is a device decides which loader runs. Once shares clips through a cache
 * of weak pointers.
 */
#include "platform/audio/audio_clip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <optional>
#include <utility>

#include "base/error.h"
#include "base/file_io.h"
#include "platform/audio/audio_system.h"

namespace Orrindel::Platform {
namespace {

// Samples is a view into the bytes given to ReadWav and is valid only as long as they are.
struct WavData {
  uint16_t Format = 0;
  int Channels = 0, Frequency = 0, BytesPerFrame = 0;
  std::string_view Samples;
};

// Least significant byte first: 44 AC 00 00 in hex reads as 44100. The cast to unsigned char keeps
// bytes of 0x80 and above from being sign-extended. The caller makes sure that at + size lies
// within bytes.
uint32_t Little(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// The format and the frames of an uncompressed WAV file, read where they lie; nothing for any other file. A data
// chunk cut short by the file's end holds what is there.
std::optional<WavData> ReadWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<WavData> wav;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(at, 4);
    size_t size = Little(bytes, at + 4, 4);
    size_t body = at + 8;
    // The chunk's header may claim more than the file holds, so reads go by what is there, while
    // the step to the next chunk goes by the claimed size.
    size_t available = std::min(size, bytes.size() - body);
    if (id == "fmt " && available >= 16) {
      uint32_t tag = Little(bytes, body, 2);
      if (tag == 0xFFFE && available >= 26) tag = Little(bytes, body + 24, 2);  // the extensible form's sub-format
      int channels = int(Little(bytes, body + 2, 2));
      int frequency = int(Little(bytes, body + 4, 4));
      int bits = int(Little(bytes, body + 14, 2));
      // Stays 0 for a combination not listed, such as 24-bit PCM; the file is then refused here
      // and Once decodes it whole.
      uint16_t format = 0;
      if (tag == 1 && bits == 8) format = AUDIO_U8;
      if (tag == 1 && bits == 16) format = AUDIO_S16LSB;
      if (tag == 1 && bits == 32) format = AUDIO_S32LSB;
      if (tag == 3 && bits == 32) format = AUDIO_F32LSB;
      if (!format || channels < 1 || channels > 8 || frequency <= 0) return std::nullopt;
      wav = WavData{format, channels, frequency, bits / 8 * channels, {}};
      haveFormat = true;
    } else if (id == "data") {
      // Without the format the frame size is unknown, so data that comes first cannot be cut into
      // frames.
      if (!haveFormat) return std::nullopt;
      // Rounds down to whole frames: with 4-byte frames, 1003 bytes give 250 frames, or 1000
      // bytes.
      wav->Samples = bytes.substr(body, available / size_t(wav->BytesPerFrame) * size_t(wav->BytesPerFrame));
      // A clip counts as streamed when its samples are not empty, so an empty chunk cannot make
      // one.
      return wav->Samples.empty() ? std::nullopt : wav;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace

AudioClip::~AudioClip() {
  if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  // Errors while decoding name the full path; afterwards the clip goes by the bare file name
  // without its extension.
  auto clip = Decode(file.string(), ReadFile(file, "sound"));
  clip->name = file.stem().string();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
  AudioSystem& system = AudioSystem::Instance();
  system.EnsureOpen();
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  // Reads the bytes in place. The 1 passed to either loader below makes it close this source, also
  // when loading fails.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) throw FormatError("Cannot read the sound " + clip->name + ": " + SDL_GetError());
  if (!system.Silent()) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) throw FormatError("Cannot read the sound " + clip->name + ": " + Mix_GetError());
    clip->chunk = chunk;
    clip->frequency = system.frequency;
    clip->bytesPerFrame = system.bytesPerFrame;
    // The chunk is already in the device's format, so the device's frame size applies: 176400
    // bytes at 4 a frame are 44100 frames.
    clip->frames = system.bytesPerFrame > 0 ? chunk->alen / system.bytesPerFrame : 0;
    return clip;
  }
  // No device to decode for: measure the file, and play it as silence of that length.
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length))
    throw FormatError("Cannot read the sound " + clip->name + ": " + SDL_GetError());
  // Here the samples are still in the file's own format, so the frame size comes from spec.
  int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  clip->frequency = spec.freq;
  clip->frames = frameBytes > 0 ? length / static_cast<Uint32>(frameBytes) : 0;
  SDL_FreeWAV(buffer);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeOnce(const std::shared_ptr<const void>& source, std::string name,
                                                 std::string_view bytes) {
  return Once(source, std::move(name), bytes, false);
}

std::shared_ptr<AudioClip> AudioClip::StreamOnce(const std::shared_ptr<const void>& source, std::string name,
                                                 std::string_view bytes) {
  return Once(source, std::move(name), bytes, true);
}

std::shared_ptr<AudioClip> AudioClip::Once(const std::shared_ptr<const void>& source, std::string name,
                                           std::string_view bytes, bool streamed) {
  // Weak on both sides, so the cache keeps neither the source nor the clip alive.
  struct Cached {
    std::weak_ptr<const void> Source;
    std::weak_ptr<AudioClip> Clip;
  };
  static std::map<std::pair<const void*, bool>, Cached> cache;
  // Must come before the lookup: the key is a bare address, which a new source may take over once
  // the old one is gone.
  std::erase_if(cache, [](const auto& entry) { return entry.second.Source.expired() || entry.second.Clip.expired(); });
  // The flag is part of the key, so the same source can have a decoded and a streamed clip side by
  // side.
  std::pair key{source.get(), streamed};
  if (auto found = cache.find(key); found != cache.end())
    if (auto clip = found->second.Clip.lock()) return clip;
  std::shared_ptr<AudioClip> clip;
  if (auto wav = streamed ? ReadWav(bytes) : std::nullopt) {
    clip.reset(new AudioClip());
    clip->name = std::move(name);
    clip->frames = int64_t(wav->Samples.size() / size_t(wav->BytesPerFrame));
    clip->frequency = wav->Frequency;
    clip->bytesPerFrame = wav->BytesPerFrame;
    // Keeps the bytes under samples alive, which holds only if bytes belongs to source.
    clip->owner = source;
    clip->samples = wav->Samples;
    clip->format = wav->Format;
    clip->channels = wav->Channels;
  } else {
    clip = Decode(std::move(name), bytes);
  }
  cache[key] = Cached{source, clip};
  return clip;
}

// With neither chunk nor samples the clip never takes a channel; it ends by the clock, so 22050
// frames at 44100 Hz last half a second.
std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, int64_t frames, int frequency) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->frames = frames;
  clip->frequency = frequency;
  return clip;
}

}  // namespace Orrindel::Platform
