// The client's peer of the room protocol over reliable UDP: it connects to one server at a time, exchanges keys,
// sends operations and receives their responses and the server's events. Nothing happens behind the caller's
// back: Service(), called on the main thread, sends what is queued and delivers what arrived to the listener,
// in order. Name lookups run on a helper thread, so no call blocks a frame. Once keys are exchanged, every
// message in both directions travels encrypted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/realtime_wire.h"

namespace Orrindel::Platform {

enum class PeerStatus {
  Connect,
  Disconnect,                  // after Disconnect(), or the server closed normally
  ExceptionOnConnect,          // the server could not be reached
  SecurityExceptionOnConnect,  // the key exchange failed
  Exception,
  ExceptionOnReceive,  // a message from the server could not be read
  TimeoutDisconnect,
  DisconnectByServer,
  DisconnectByServerUserLimit,
  DisconnectByServerLogic,
  EncryptionEstablished,
};

// Why a server ended a connection, sent with its disconnect.
enum class DisconnectReason : uint32_t { None = 0, ByServer = 1, UserLimit = 2, ServerLogic = 3 };

struct PeerListener {
  std::function<void(const OperationResponse&)> OnOperationResponse;
  std::function<void(const EventData&)> OnEvent;
  std::function<void(PeerStatus)> OnStatusChanged;
};

struct PeerStatistics {
  uint32_t RoundTripTimeMs = 0;
  uint32_t RoundTripTimeVarianceMs = 0;
  uint64_t BytesIn = 0, BytesOut = 0;
  uint64_t PacketsIn = 0, PacketsOut = 0;
  uint32_t ResentReliableCommands = 0;
  uint32_t PacketLossByCrc = 0;  // the transport drops such packets unseen; counted as 0
};

class RealtimePeer {
 public:
  RealtimePeer();
  ~RealtimePeer();
  RealtimePeer(const RealtimePeer&) = delete;
  RealtimePeer& operator=(const RealtimePeer&) = delete;

  void SetListener(PeerListener listener);

  // Starts connecting to "host:port"; false when the address cannot be one. The outcome comes as a status.
  bool Connect(const std::string& address);
  // Starts a polite disconnect, reported as Disconnect.
  void Disconnect();
  // Drops the connection at once, with no status.
  void DisconnectNow();
  bool IsConnected() const;

  // Sends this side's key; EncryptionEstablished follows once the server has answered.
  bool EstablishEncryption();
  bool IsEncrypted() const;

  // Queues an operation; false when not connected or the message is too large.
  bool SendOperation(uint8_t code, const ParameterTable& parameters, bool reliable = true);
  void Service();

  // How many times a reliable command is sent before the connection counts as timed out. Applies from the next
  // connection.
  void SetSentCountAllowance(int count);
  void SetCrcEnabled(bool enabled);  // must match the server's setting
  bool CrcEnabled() const;
  void SetTrafficStatsEnabled(bool enabled);
  PeerStatistics Statistics() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Orrindel::Platform
