/*
 * Holds a player's state and leaves the channels to the audio system: Start and Halt there take
 * and release them, while the phase and pendingStart here say what to do next. Positions are
 * worked out from the system's clock, not asked of the mixer.
 */
#include "platform/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

namespace Orrindel::Platform {

AudioPlayer::AudioPlayer() : system(&AudioSystem::Instance()) {
  system->EnsureOpen();
  system->Add(this);
}

AudioPlayer::~AudioPlayer() {
  // Halting first clears the channel's pointer to this player.
  system->Halt(*this);
  system->Remove(this);
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == clip) return;
  // Must precede the swap, since a part chunk being played borrows the old clip's samples.
  Stop();
  clip = std::move(value);
  pendingStart = 0;
}

void AudioPlayer::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  system->Refresh(*this);
}

void AudioPlayer::Play() { PlayDelayed(0); }

void AudioPlayer::PlayDelayed(double seconds) {
  if (!clip) return;
  int64_t from = pendingStart;
  system->Halt(*this);
  pendingStart = from;
  if (seconds > 0) {
    phase = Phase::Waiting;
    startAt = system->Now() + seconds;
  } else {
    system->Start(*this);
  }
}

void AudioPlayer::Stop() {
  system->Halt(*this);
  phase = Phase::Stopped;
  pendingStart = 0;
}

bool AudioPlayer::IsPlaying() const { return phase != Phase::Stopped; }

int64_t AudioPlayer::SamplePosition() const {
  if (phase != Phase::Playing || !clip) return pendingStart;
  auto played = static_cast<int64_t>(std::floor((system->Now() - startAt) * clip->Frequency()));
  // Starting at frame 1000 of a 44100-frame clip at 44100 Hz, 1.5 seconds later this is 67150:
  // 23050 when looping, else 44100.
  int64_t at = startFrame + played;
  if (clip->Frames() <= 0) return 0;
  return loop ? at % clip->Frames() : std::min(at, clip->Frames());
}

void AudioPlayer::SetSamplePosition(int64_t frames) {
  pendingStart = std::max<int64_t>(0, frames);
  if (phase == Phase::Playing) {
    system->Halt(*this);
    system->Start(*this);
  }
}

}  // namespace Orrindel::Platform
