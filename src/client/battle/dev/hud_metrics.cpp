#include "client/battle/dev/hud_metrics.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/service_links.h"
#include "platform/graphics/screen.h"
#include "platform/scene/clock.h"
#include "platform/ui/text/screen_text.h"

namespace Orrindel::Client {

namespace {

// Request and ping times: under 100 ms is good, from 150 ms poor.
const char* LatencyColour(int milliseconds) {
  if (milliseconds >= 150) return "red";
  return milliseconds < 100 ? "lime" : "yellow";
}

}  // namespace

std::string HUDMetrics::FrameRateText(float value) {
  const char* colour = value < 10 ? "red" : value < 30 ? "yellow" : "lime";
  return fmt::format("<color={0}>{1} FPS</color>", colour, FloatToText(value));
}

std::string HUDMetrics::RequestTimeText(int milliseconds) {
  return fmt::format("<color={0}>{1}ms Last REST Call</color>", LatencyColour(milliseconds), milliseconds);
}

std::string HUDMetrics::PingText(int milliseconds) {
  if (milliseconds <= 0) return "";
  return fmt::format("<color={0}>{1}ms Ping</color>", LatencyColour(milliseconds), milliseconds);
}

std::string HUDMetrics::Text() const {
  std::string text = FrameRateText(fps) + "\n" + RequestTimeText(lastResponseTime);
  if (std::string pingText = PingText(ping); !pingText.empty()) text += "\n" + pingText;
  return text;
}

void HUDMetrics::OnFrame() {
  const Platform::Clock& clock = GetClock();
  auto dt = static_cast<float>(clock.DeltaTime());
  timeleft -= dt;
  // A paused clock has no frame time, and no frame rate to add.
  if (dt > 0) accum += static_cast<float>(clock.TimeScale()) / dt;
  ++frames;
  if (timeleft <= 0) {
    fps = accum / static_cast<float>(frames);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
  }
  ServerRequestManager* server = ServiceLinks::Requests();
  lastResponseTime = server ? server->LastResponseTime() : 0;
  ping = 0;
}

void HUDMetrics::OnLateFrame() {
  // The read-out's one GUI pass a frame: a line height of 2% of the screen, across its whole width.
  const int height = Platform::Screen::Height() * 2 / 100;
  Platform::ScreenText::Request request;
  request.Area = {0, 0, static_cast<double>(Platform::Screen::Width()), static_cast<double>(height)};
  request.Markup = Text();
  request.FontSize = static_cast<float>(height);
  Platform::ScreenText::Show(GetScene(), std::move(request));
}

}  // namespace Orrindel::Client
