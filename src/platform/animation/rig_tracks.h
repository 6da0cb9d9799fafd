// The clips a rig plays, on two tracks: track 0 for the body, track 1 for an overlay applied on top of it. On a
// track a clip is set (replacing the current one at once), queued (to follow the current one when it completes)
// or the track is cleared. Each playing clip is an entry with its own time scale and events: completion at every
// end of its clip (every loop), interruption when it is replaced or cleared, and the clip's own events. Handlers
// may set, queue and clear again while they run: events raised meanwhile wait until the running handler returns,
// so they always arrive in order and never on a half-changed track. Owned by the rig's view.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "platform/animation/rig_pose.h"

namespace Orrindel::Platform {

class RigTracks;

class RigTrackEntry {
 public:
  RigTrackEntry(const RigClip& clip, int track, bool loop) : clip(&clip), track(track), loop(loop) {}

  const std::string& Name() const { return clip->Name; }
  const RigClip& Clip() const { return *clip; }
  int Track() const { return track; }
  bool Loop() const { return loop; }
  float Duration() const { return clip->Duration; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value; }
  // Seconds played, counting every loop; the clip's own time is this wrapped (looping) or held at its end.
  float Time() const { return time; }
  float ClipTime() const;
  bool HasCompleted() const { return completions > 0; }

  Event<RigTrackEntry&> Started;
  Event<RigTrackEntry&> Completed;
  Event<RigTrackEntry&> Interrupted;
  Event<RigTrackEntry&, const RigEventKey&> Fired;

 private:
  friend class RigTracks;
  const RigClip* clip;
  int track;
  bool loop;
  float timeScale = 1;
  float time = 0;
  float delay = 0;
  int completions = 0;
};

class RigTracks {
 public:
  static constexpr int kTrackCount = 2;
  using Entry = std::shared_ptr<RigTrackEntry>;

  explicit RigTracks(std::shared_ptr<const RigData> data) : data(std::move(data)) {}

  // Plays the clip now on `track`, interrupting what played there. Throws InvalidOperationError when the rig
  // has no such clip or track.
  Entry Set(int track, const std::string& clip, bool loop);
  // Plays the clip after the track's last entry completes (after `delay` seconds more), or now on an empty track.
  Entry Queue(int track, const std::string& clip, bool loop, float delay = 0);
  // Stops the track; its entries are interrupted. The pose returns to what the other track and setup give.
  void Clear(int track);
  void ClearAll();
  Entry Current(int track) const;

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value; }

  // Advances the tracks by `seconds` of game time, raising the events of what was played.
  void Update(float seconds);
  // Poses `pose` from its setup as the tracks' clips give it now, track 1 over track 0.
  void Apply(RigPose& pose) const;

  // Every entry's events, after the entry's own handlers.
  Event<RigTrackEntry&> Started;
  Event<RigTrackEntry&> Completed;
  Event<RigTrackEntry&> Interrupted;
  Event<RigTrackEntry&, const RigEventKey&> Fired;

 private:
  struct Track {
    Entry Current;
    std::deque<Entry> Waiting;
  };

  const RigClip& ClipNamed(int track, const std::string& clip) const;
  void Begin(int track, const Entry& entry);
  void InterruptAll(Track& track);
  void Advance(int track, float seconds);
  void Raise(std::function<void()> call);
  void Drain();

  std::shared_ptr<const RigData> data;
  std::array<Track, kTrackCount> tracks;
  float timeScale = 1;
  std::deque<std::function<void()>> pending;
  bool draining = false;
};

}  // namespace Orrindel::Platform
