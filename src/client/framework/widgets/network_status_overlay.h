// A development read-out of the realtime connection over the screen: ping, the longest gaps between sends and
// dispatches, the slowest handlers, resends and CRC losses, rebuilt every frame from the room client's peer.
// It removes itself at once outside development builds. Opened from the options screen's developer panel and
// from the battle menu.
#pragma once

#include <string>
#include <tuple>

#include "client/framework/ui/ui_overlay.h"
#include "platform/assets/template_fields.h"
#include "platform/ui/text/label.h"
#include "platform/ui/toggle.h"

namespace Orrindel::Client {

// The peer's counters, as the read-out shows them.
struct NetworkStatusFigures {
  uint32_t PingMs = 0;
  uint32_t LongestDeltaBetweenSendingMs = 0;
  uint32_t LongestDeltaBetweenDispatchingMs = 0;
  uint8_t LongestEventCallbackCode = 0;
  uint32_t LongestEventCallbackMs = 0;
  uint8_t LongestOpResponseCallbackCode = 0;
  uint32_t LongestOpResponseCallbackMs = 0;
  uint32_t ResentReliableCommands = 0;
  uint32_t PacketLossByCrc = 0;
  bool CrcEnabled = false;
};

class NetworkStatusOverlay : public UIOverlay {
 public:
  Platform::Handle<Platform::Label> label;
  Platform::Handle<Platform::Toggle> enableCrcToggle;

  static constexpr auto Fields() {
    using T = NetworkStatusOverlay;
    return std::tuple{Field{"label", &T::label}, Field{"enableCrcToggle", &T::enableCrcToggle}};
  }

  static std::string FormatFigures(const NetworkStatusFigures& figures);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Orrindel::Client
