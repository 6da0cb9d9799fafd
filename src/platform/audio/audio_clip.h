// A sound ready to play on any number of players at once: decoded into memory, or streamed from its file's
// bytes, which are converted to the device's format a little at a time as it sounds (for music, which is long
// and plays on one or two players). Clips are shared: a player holds its clip for as long as it may play it, so
// a clip outlives a bundle or a cache that dropped it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Orrindel::Platform {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Reads a sound file (WAV, Ogg, FLAC, MP3). Without a sound device only WAV files can be measured, and the
  // clip plays as silence. Throws FormatError naming the file when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  // The same from a file's bytes already in memory; `name` names it in errors.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes);
  // Decode, once for as long as both live: the clip made from the bytes that `source` owns (a loaded sound
  // asset) is handed out again while `source` and the clip are alive.
  static std::shared_ptr<AudioClip> DecodeOnce(const std::shared_ptr<const void>& source, std::string name,
                                               std::string_view bytes);
  // A clip that streams from `bytes`, which `source` owns and the clip keeps; once for as long as both live,
  // as DecodeOnce. A PCM WAV file streams; any other is decoded whole. Throws FormatError as Decode.
  static std::shared_ptr<AudioClip> StreamOnce(const std::shared_ptr<const void>& source, std::string name,
                                               std::string_view bytes);
  // A clip of silence of the given length, for tests and for sounds that could not be had.
  static std::shared_ptr<AudioClip> Silence(std::string name, int64_t frames, int frequency = 44100);

  const std::string& Name() const { return name; }
  int64_t Frames() const { return frames; }  // samples per channel
  int Frequency() const { return frequency; }
  double Length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0; }
  bool Streamed() const { return !samples.empty(); }

 private:
  friend class AudioSystem;
  AudioClip() = default;

  static std::shared_ptr<AudioClip> Once(const std::shared_ptr<const void>& source, std::string name,
                                         std::string_view bytes, bool streamed);

  std::string name;
  int64_t frames = 0;
  int frequency = 44100;
  void* chunk = nullptr;  // the mixer's decoded sound, in the device's format; null when silent or streamed
  int bytesPerFrame = 0;  // of `chunk`, or of `samples`
  // A streamed clip's frames as its file holds them, in the file's format; empty for a decoded clip.
  std::shared_ptr<const void> owner;  // of `samples`
  std::string_view samples;
  uint16_t format = 0;  // SDL's name of the sample format
  int channels = 0;
};

}  // namespace Orrindel::Platform
