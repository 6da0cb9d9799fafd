/*
 * Keeps the API address from a handshake and steps the request manager, sleeping between frames so
 * that network work gets real time.
 */
#include "request_recorder.h"

#include <chrono>
#include <thread>

#include "client/net/handshake_records.h"

namespace Orrindel::Testing {

void RequestRecorder::SetHandshakeData(const Client::ApplicationHandshakeResponse& reply) {
  LastHandshakeApiUrl = reply.ApiUrl;
}

bool PumpRequests(Client::ServerRequestManager& manager, const std::function<bool()>& done, double frameSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Tested before the deadline, so a condition met by the last frame still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    manager.Update(frameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Orrindel::Testing
