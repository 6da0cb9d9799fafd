/*
 * Moves clips along two tracks and turns their progress into event calls and a pose. Set, Queue,
 * the two clears and Update change the tracks first and only queue the handler calls in pending;
 * Drain then runs those in the order they were raised. Apply stands apart and raises nothing: it
 * poses from each track's current entry. An entry is shared by its track, the queued calls and the
 * caller, so it outlives its place on the track.
 */
#include "platform/animation/rig_tracks.h"

#include <cmath>
#include <cstdint>

#include "base/error.h"
#include "base/log.h"

namespace Orrindel::Platform {
namespace {

// Writes only the channels the clip has keys for, so a clip on track 1 leaves the rest as track 0
// posed it. Bone keys are relative to the setup pose: rotation and translation are added to it,
// scale multiplies it.
void Sample(const RigClip& clip, float t, RigPose& pose) {
  const RigData& data = pose.Data();
  for (const RigBoneTimelines& timelines : clip.Bones) {
    auto& bone = pose.Bones()[static_cast<size_t>(timelines.Bone)];
    const RigBone& setup = data.Bones()[static_cast<size_t>(timelines.Bone)];
    if (!timelines.Rotate.empty())
      bone.Rotation = setup.Rotation + SampleKeys(timelines.Rotate, t, [](const auto& a, const auto& b, float f) {
                        return a.Value + (b.Value - a.Value) * f;
                      });
    auto pair = [t](const auto& keys) {
      return SampleKeys(keys, t, [](const auto& a, const auto& b, float f) {
        return std::pair{a.Value.first + (b.Value.first - a.Value.first) * f,
                         a.Value.second + (b.Value.second - a.Value.second) * f};
      });
    };
    if (!timelines.Translate.empty()) {
      auto [x, y] = pair(timelines.Translate);
      bone.X = setup.X + x;
      bone.Y = setup.Y + y;
    }
    if (!timelines.Scale.empty()) {
      auto [x, y] = pair(timelines.Scale);
      bone.ScaleX = setup.ScaleX * x;
      bone.ScaleY = setup.ScaleY * y;
    }
  }
  for (const RigSlotTimelines& timelines : clip.Slots) {
    auto& slot = pose.Slots()[static_cast<size_t>(timelines.Slot)];
    if (!timelines.Color.empty())
      slot.Color = SampleKeys(timelines.Color, t, [](const auto& a, const auto& b, float f) {
        return TextColor{a.Value.R + (b.Value.R - a.Value.R) * f, a.Value.G + (b.Value.G - a.Value.G) * f,
                         a.Value.B + (b.Value.B - a.Value.B) * f, a.Value.A + (b.Value.A - a.Value.A) * f};
      });
    if (!timelines.Attachment.empty()) {
      // Attachments do not blend: the last key at or before the time holds.
      const auto* key = &timelines.Attachment.front();
      // Keys must be in ascending time, as the last match wins. Before the first key that key
      // holds already: with keys at 0.5 and 1, time 0.2 gives the one at 0.5.
      for (const auto& k : timelines.Attachment)
        if (k.Time <= t) key = &k;
      slot.Attachment = key->Value;
    }
  }
}

}  // namespace

float RigTrackEntry::ClipTime() const {
  float duration = clip->Duration;
  // fmod by a zero length would give NaN. For a length of 2 with 5 seconds played, a looping clip
  // is at 1 and any other is held at 2.
  if (duration <= 0) return 0;
  if (!loop) return std::min(time, duration);
  return std::fmod(time, duration);
}

const RigClip& RigTracks::ClipNamed(int track, const std::string& clip) const {
  if (track < 0 || track >= kTrackCount)
    throw InvalidOperationError("A rig has tracks 0 and 1, not " + std::to_string(track));
  const RigClip* found = data->FindClip(clip);
  if (!found) throw InvalidOperationError("Animation not found: " + clip + " (rig " + data->Name() + ")");
  return *found;
}

void RigTracks::Raise(std::function<void()> call) { pending.push_back(std::move(call)); }

void RigTracks::Drain() {
  if (draining) return;
  draining = true;
  while (!pending.empty()) {
    // Taken off the queue before it runs, so a call that throws is not run again. Calls that
    // handlers add meanwhile go to the back, and a nested Drain returns at once, leaving them to
    // this loop.
    auto call = std::move(pending.front());
    pending.pop_front();
    try {
      call();
    } catch (const std::exception& error) {
      Log::Error("A rig animation handler failed: {}", error.what());
    }
  }
  draining = false;
}

// Only queues Started, so whatever ended the previous entry must be raised before this is called,
// and the caller must see that Drain follows.
void RigTracks::Begin(int track, const Entry& entry) {
  tracks[static_cast<size_t>(track)].Current = entry;
  Raise([this, entry] {
    entry->Started(*entry);
    Started(*entry);
  });
}

// Raises the current entry first, then the waiting ones in queue order, though those never
// started.
void RigTracks::InterruptAll(Track& track) {
  std::deque<Entry> stopped = std::move(track.Waiting);
  // A moved-from deque has no guaranteed content, so it is emptied explicitly.
  track.Waiting.clear();
  if (track.Current) stopped.push_front(std::move(track.Current));
  track.Current.reset();
  for (Entry& entry : stopped)
    Raise([this, entry] {
      entry->Interrupted(*entry);
      Interrupted(*entry);
    });
}

RigTracks::Entry RigTracks::Set(int track, const std::string& clip, bool loop) {
  // Looked up before anything changes: an unknown clip or track throws and leaves what plays
  // alone.
  const RigClip& found = ClipNamed(track, clip);
  auto entry = std::make_shared<RigTrackEntry>(found, track, loop);
  InterruptAll(tracks[static_cast<size_t>(track)]);
  Begin(track, entry);
  Drain();
  return entry;
}

RigTracks::Entry RigTracks::Queue(int track, const std::string& clip, bool loop, float delay) {
  const RigClip& found = ClipNamed(track, clip);
  auto entry = std::make_shared<RigTrackEntry>(found, track, loop);
  entry->delay = std::max(0.0f, delay);
  Track& t = tracks[static_cast<size_t>(track)];
  if (!t.Current) {
    Begin(track, entry);
    Drain();
  } else {
    t.Waiting.push_back(entry);
  }
  return entry;
}

void RigTracks::Clear(int track) {
  if (track < 0 || track >= kTrackCount) return;
  InterruptAll(tracks[static_cast<size_t>(track)]);
  Drain();
}

void RigTracks::ClearAll() {
  // Both tracks are emptied before any handler hears of it.
  for (int track = 0; track < kTrackCount; ++track) InterruptAll(tracks[static_cast<size_t>(track)]);
  Drain();
}

RigTracks::Entry RigTracks::Current(int track) const {
  if (track < 0 || track >= kTrackCount) return nullptr;
  return tracks[static_cast<size_t>(track)].Current;
}

// Raises the step's clip events, then its completions, then the start of the next entry. Draining
// is left to Update, so both tracks have moved before a handler runs.
void RigTracks::Advance(int track, float seconds) {
  Track& t = tracks[static_cast<size_t>(track)];
  Entry entry = t.Current;
  if (!entry) return;
  float step = seconds * entry->timeScale;
  // The delay runs in the entry's scaled time, and what is left of the step goes to the clip: with
  // a delay of 0.5, a step of 0.2 leaves 0.3, and a step of 0.8 plays 0.3.
  if (entry->delay > 0) {
    if (step < entry->delay) {
      entry->delay -= step;
      return;
    }
    step -= entry->delay;
    entry->delay = 0;
  }
  float before = entry->time;
  float after = before + step;
  entry->time = after;
  float duration = entry->Duration();

  // The clip's events in [before, after) of its own time, loop by loop; the last moment of a clip that does
  // not loop counts too, so an event at its very end is not lost.
  const auto& events = entry->clip->Events;
  auto fire = [this, &entry](const RigEventKey& e) {
    Raise([this, entry, &e] {
      entry->Fired(*entry, e);
      Fired(*entry, e);
    });
  };
  // A clip that does not loop keeps counting time after its end; the completions test stops an
  // event at the very end from firing again when a step landed exactly there.
  if (!events.empty() && step > 0 && (entry->loop || entry->completions == 0)) {
    if (duration <= 0) {
      for (const auto& e : events) fire(e);
    } else if (!entry->loop) {
      for (const auto& e : events)
        if (e.Time >= before && (e.Time < after || (e.Time >= duration && after >= duration))) fire(e);
    } else {
      // An event at the very end of a loop belongs to the step that reaches it, not to the next one.
      // Counted in whole loops: adding the length to a float start stops moving it once the time is large.
      const auto firstLoop = static_cast<int64_t>(std::floor(before / duration)) - 1;
      // For a length of 2, a step from 1.5 to 2 fires an event at 2, and the next step fires one
      // at 0. Starting a loop early is harmless, as the test against before drops what lies
      // behind.
      for (int64_t loop = firstLoop; static_cast<float>(loop) * duration < after; ++loop)
        for (const auto& e : events) {
          float at = static_cast<float>(loop) * duration + e.Time;
          bool atEnd = e.Time >= duration;
          if (atEnd ? at > before && at <= after : at >= before && at < after) fire(e);
        }
    }
  }

  int completions = 0;
  if (entry->loop) {
    if (duration <= 0)
      completions = step > 0 ? 1 : 0;
    else
      completions = static_cast<int>(std::floor(after / duration) - std::floor(before / duration));
  } else if (entry->completions == 0 && after >= duration) {
    completions = 1;
  }
  for (int i = 0; i < completions; ++i) {
    ++entry->completions;
    Raise([this, entry] {
      entry->Completed(*entry);
      Completed(*entry);
    });
  }
  // A looping clip also gives way at its next loop end. The new entry starts at 0 and gets nothing
  // of this step; with none waiting, the finished entry stays current and holds its last pose.
  if (completions > 0 && !t.Waiting.empty()) {
    Entry next = t.Waiting.front();
    t.Waiting.pop_front();
    Begin(track, next);
  }
}

void RigTracks::Update(float seconds) {
  for (int track = 0; track < kTrackCount; ++track) Advance(track, seconds * timeScale);
  Drain();
}

void RigTracks::Apply(RigPose& pose) const {
  // Clears what the clips set last time, so a channel that no current clip keys does not keep an
  // old value. An entry still in its delay is sampled at 0.
  pose.ResetForClips();
  for (const Track& track : tracks)
    if (track.Current) Sample(track.Current->Clip(), track.Current->ClipTime(), pose);
  pose.UpdateWorld();
}

}  // namespace Orrindel::Platform
