/*
 * Polls the room client each frame and prints its figures as one text of several lines. OnFrame
 * fetches the client, FiguresOf copies its statistics into a plain struct, and FormatFigures words
 * that struct without touching the client, so it also works on figures filled in by hand. The
 * client pointer is never stored: it is fetched for each use and may be null.
 */
#include "client/framework/widgets/network_status_overlay.h"

#include <fmt/format.h>

#include "client/framework/config/configuration_manager.h"
#include "client/framework/widgets/widget_seams.h"
#include "client/net/vovoru_vovizav.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

NetworkStatusFigures FiguresOf(const VovoruVovizav& room) {
  Platform::PeerStatistics statistics = room.Statistics();
  NetworkStatusFigures figures;
  figures.PingMs = statistics.RoundTripTimeMs;
  figures.ResentReliableCommands = statistics.ResentReliableCommands;
  figures.PacketLossByCrc = statistics.PacketLossByCrc;
  figures.CrcEnabled = room.CrcEnabled();
  return figures;
}

}  // namespace

std::string NetworkStatusOverlay::FormatFigures(const NetworkStatusFigures& f) {
  std::string text;
  text += fmt::format("Ping: {}ms\n", f.PingMs);
  text += fmt::format("LongestDeltaBetweenSending: {}ms\n", f.LongestDeltaBetweenSendingMs);
  text += fmt::format("LongestDeltaBetweenDispatching: {}ms\n", f.LongestDeltaBetweenDispatchingMs);
  // The handler's code comes before its time: code 12 with 30 ms reads "12=30ms". The code is a
  // uint8_t, which fmt prints as a number and not as a character.
  text += fmt::format("LongestEventCallback: {}={}ms\n", f.LongestEventCallbackCode, f.LongestEventCallbackMs);
  text += fmt::format("LongestOpResponseCallback: {}={}ms\n", f.LongestOpResponseCallbackCode,
                      f.LongestOpResponseCallbackMs);
  text += fmt::format("ResentReliableCommands: {}\n", f.ResentReliableCommands);
  // With CRC off, a count of 0 would read as no loss, so words take its place.
  text += "PacketLossByCrc: " + (f.CrcEnabled ? std::to_string(f.PacketLossByCrc) : std::string("CRC Disabled")) + "\n";
  return text;
}

void NetworkStatusOverlay::OnCreated() {
  if (!enableCrcToggle) return;
  VovoruVovizav* room = WidgetSeams::GetRoomClient();
  // Without a room client the toggle starts as off.
  enableCrcToggle->SetOnQuietly(room && room->CrcEnabled());
}

void NetworkStatusOverlay::OnFirstFrame() {
  if (!ConfigurationManager::Instance().IsDevelopmentBuild()) GetNode().Destroy();
}

void NetworkStatusOverlay::OnFrame() {
  VovoruVovizav* room = WidgetSeams::GetRoomClient();
  if (!room || !label) return;  // the last text stays
  label->SetText(FormatFigures(FiguresOf(*room)));
}

}  // namespace Orrindel::Client
