// One WebSocket connection (ws or wss) for the main thread. The socket lives on a background thread; Connect,
// Send and Close return at once, and TakeEvents(), called once a frame, hands over what happened since, in order.
// Name lookups run there too, so nothing here blocks a frame. Certificates of wss servers are checked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orrindel::Platform {

class WebSocketConnection {
 public:
  struct Event {
    enum class Kind { Opened, Text, Closed };
    Kind Type;
    std::string Text;  // the message for Text; the reason for Closed (empty for a normal close)
  };

  WebSocketConnection();
  ~WebSocketConnection();  // closes at once
  WebSocketConnection(const WebSocketConnection&) = delete;
  WebSocketConnection& operator=(const WebSocketConnection&) = delete;

  // Starts connecting to a ws:// or wss:// URL, dropping any earlier connection without an event of its own.
  // A connection that cannot be made ends in Closed with the reason.
  void Connect(const std::string& url);
  void Send(std::string text);  // queued until open; dropped once closed
  void Close();                 // ends in Closed
  std::vector<Event> TakeEvents();

  // For tests: trusted certificates in place of the system's.
  void SetCertificateAuthorityFile(std::string path);

  struct Impl;  // inside websocket_connection.cpp only

 private:
  std::shared_ptr<Impl> impl;
};

// Parts of a ws, wss, http or https URL; false when it is not one.
struct WebUrl {
  bool Secure = false;
  std::string Host;
  std::string Port;
  std::string Target = "/";  // path and query
};
bool ParseWebUrl(const std::string& url, WebUrl& out);

}  // namespace Orrindel::Platform
