// The developer's metrics read-out: the frame rate averaged over half a second and the time of the last REST
// call, drawn in the screen's upper-left corner, each in a colour for good, fair or poor. It runs wherever it
// is placed in a scene, for as long as its object lives.
#pragma once

#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class HUDMetrics : public Platform::Component {
 public:
  float updateInterval = 0.5f;  // seconds between frame-rate figures
  static constexpr auto Fields() { return std::tuple{Field{"updateInterval", &HUDMetrics::updateInterval}}; }

  static std::string FrameRateText(float fps);
  static std::string RequestTimeText(int milliseconds);
  // Empty when there is no ping (0 or less).
  static std::string PingText(int milliseconds);
  // The three lines as drawn, ping last when there is one.
  std::string Text() const;

  float FramesPerSecond() const { return fps; }
  int LastResponseTime() const { return lastResponseTime; }

 protected:
  void OnCreated() override { timeleft = updateInterval; }
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  float timeleft = 0;
  float accum = 0;  // time scale over frame time, summed over the interval's frames
  int frames = 0;
  float fps = 0;
  int lastResponseTime = 0;  // ms
  int ping = 0;              // ms; nothing in the client measures one
};

}  // namespace Orrindel::Client
