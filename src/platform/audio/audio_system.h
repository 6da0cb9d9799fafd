// The sound device and the mixing channels that players borrow while they sound. One per process: the first
// use opens the device, and when there is none (no sound card, no server, a display-less run) the system is
// silent: clips still load and players still keep their time, so nothing that plays sound fails. The frame loop
// calls Update once a frame with the real time that passed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer_group.h"

namespace Orrindel::Platform {

class AudioPlayer;

class AudioSystem {
 public:
  static AudioSystem& Instance();

  // Opens the device with the given driver (null: SDL's choice) if it is not open yet; false when there is no
  // device, which leaves the system silent. Called on first use with no driver.
  bool Open(const char* driver = nullptr);
  void Close();
  bool Silent() const { return !open; }

  // The mixer group of that name, made on first use and kept for the life of the program; the program has
  // "music" and "effects".
  MixerGroup& Group(const std::string& name);

  // Seconds of real time since the system began, as Update has counted them.
  double Now() const { return now; }
  void Update(double realSeconds);

 private:
  friend class AudioPlayer;
  friend class AudioClip;
  AudioSystem() = default;

  void EnsureOpen();
  void Add(AudioPlayer* player) { players.push_back(player); }
  void Remove(AudioPlayer* player);
  void Start(AudioPlayer& player);
  void StartStream(AudioPlayer& player);
  void Halt(AudioPlayer& player);
  void Refresh(AudioPlayer& player);  // volume after a change of the player's or its group's
  int FreeChannel();
  bool Ended(const AudioPlayer& player) const;

  bool open = false;
  bool tried = false;
  int frequency = 44100;
  int bytesPerFrame = 4;
  uint16_t format = 0;  // the device's, in SDL's names
  int channelCount = 2;
  std::vector<uint8_t> silence;  // a few frames of it, that the channel of a streamed clip plays on repeat
  void* silenceChunk = nullptr;
  double now = 0;
  std::vector<AudioPlayer*> players;
  std::vector<AudioPlayer*> channels;  // the player on each mixing channel, or null
  std::map<std::string, std::unique_ptr<MixerGroup>> groups;
};

}  // namespace Orrindel::Platform
