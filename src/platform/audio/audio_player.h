// Plays one clip at a time: at a volume, looping or once, now or after a delay, from a sample position, into a
// mixer group. Whoever plays sound owns its players (the audio manager keeps a pool); the audio system moves
// them along once a frame. Without a sound device a player keeps its time all the same and is silent.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_group.h"

namespace Orrindel::Platform {

class AudioSystem;

class AudioPlayer {
 public:
  AudioPlayer();
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  // Changing the clip stops the player.
  void SetClip(std::shared_ptr<AudioClip> value);
  float Volume() const { return volume; }
  void SetVolume(float value);  // 0 to 1
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  // The group this player sends to; null for none. The group must outlive the player's playing.
  void SetGroup(const MixerGroup* value) { group = value; }
  const MixerGroup* Group() const { return group; }

  // Starts the clip from the sample position (and clears that position); restarts when already playing.
  void Play();
  // Starts after `seconds`; the player counts as playing meanwhile.
  void PlayDelayed(double seconds);
  void Stop();
  // Playing, or waiting to start.
  bool IsPlaying() const;

  // Where in the clip the player is, in samples per channel; set while playing it jumps there, else the next
  // Play starts there.
  int64_t SamplePosition() const;
  void SetSamplePosition(int64_t frames);

 private:
  friend class AudioSystem;
  enum class Phase { Stopped, Waiting, Playing };

  std::shared_ptr<AudioClip> clip;
  const MixerGroup* group = nullptr;
  float volume = 1;
  bool loop = false;
  Phase phase = Phase::Stopped;
  double startAt = 0;      // system time the sound starts, or started, at
  int64_t startFrame = 0;  // where in the clip it started
  int64_t pendingStart = 0;
  int channel = -1;
  void* partChunk = nullptr;  // the rest of the clip from a start inside it
  void* stream = nullptr;     // what feeds the channel a streamed clip plays on
  bool loopAfterPart = false;
  AudioSystem* system;
};

}  // namespace Orrindel::Platform
