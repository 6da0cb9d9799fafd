// The scene's clocks: scaled game time, real time, and UTC. The scene advances it once at the start of every
// frame; a frame's scaled step is capped so that a stall (a long load, a breakpoint) does not jump the game.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/date_time.h"

namespace Orrindel::Platform {

class Clock {
 public:
  static constexpr double kMaxScaledStep = 0.25;  // seconds

  double DeltaTime() const { return delta; }          // scaled seconds of this frame
  double RealDeltaTime() const { return realDelta; }  // unscaled seconds of this frame
  double Time() const { return time; }                // scaled seconds since start
  double RealTime() const { return realTime; }        // unscaled seconds since start
  DateTime UtcNow() const { return DateTime::UtcNow(); }
  uint64_t FrameCount() const { return frame; }

  double TimeScale() const { return scale; }
  void SetTimeScale(double value) { scale = std::max(0.0, value); }

  // Frames a second the application paces itself to: 30 or 60.
  int TargetFrameRate() const { return targetFrameRate; }
  void SetTargetFrameRate(int fps) { targetFrameRate = fps <= 30 ? 30 : 60; }

  void Advance(double realSeconds) {
    realDelta = std::max(0.0, realSeconds);
    delta = std::min(realDelta, kMaxScaledStep) * scale;
    realTime += realDelta;
    time += delta;
    ++frame;
  }

 private:
  double delta = 0, realDelta = 0, time = 0, realTime = 0, scale = 1;
  uint64_t frame = 0;
  int targetFrameRate = 60;
};

}  // namespace Orrindel::Platform
