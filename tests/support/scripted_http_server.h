// Loopback test servers. `LoopbackListener` is a socket on a free loopback port that takes connections into its
// backlog and never answers, for time-outs. `ScriptedHttpServer` answers HTTP from a script, one reply a
// request, and records what it was sent; a reply may be held back until the test releases it, to make a request
// take as long as it needs.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Orrindel::Testing {

// Plays the far end of a connection so that client code can be tested over real sockets. The HTTP
// server runs one thread that accepts a connection, reads a request, records it, takes the next
// scripted reply and closes. Tests add replies and read requests from their own thread, with one
// mutex guarding the shared queue, records and flags. A held reply stops that thread until Release
// or the destructor wakes it.
struct ScriptedReply {
  int Status = 200;
  std::string Body;
  std::vector<std::pair<std::string, std::string>> Headers;
  // Each held reply uses up one Release.
  bool Held = false;
  // Sent as they stand in place of a whole reply, before the connection closes: a reply cut short or garbled.
  std::optional<std::string> Raw;
};

struct RecordedRequest {
  std::string Method;
  std::string Target;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;

  // Names match without regard to case, and the first of several equal headers wins.
  std::string Header(const std::string& name) const {
    for (const auto& [key, value] : Headers)
      if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return "<none>";
  }
  bool HasHeader(const std::string& name) const { return Header(name) != "<none>"; }
};

class LoopbackListener {
 public:
  explicit LoopbackListener(int backlog = 4) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one, which getsockname reads back
    // below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // From here the system completes connections by itself, so a client can connect though nobody
    // accepts.
    listen(fd, backlog);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~LoopbackListener() { close(fd); }
  // The descriptor has one owner; a copy would close it twice.
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Fd() const { return fd; }
  uint16_t Port() const { return port; }
  // Wakes a thread blocked in accept, which then fails.
  void Shutdown() { shutdown(fd, SHUT_RDWR); }

 private:
  int fd;
  uint16_t port;
};

class ScriptedHttpServer {
 public:
  ScriptedHttpServer() : listener(16) {
    // Started in the body, not the initializer list, because Serve uses members declared after
    // `thread`.
    thread = std::thread([this] { Serve(); });
  }
  ~ScriptedHttpServer() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      // A held reply waits on `released` alone, so `stopping` by itself would not wake it.
      released = true;
    }
    changed.notify_all();
    // Must come before the join, or a thread blocked in accept would never end.
    listener.Shutdown();
    thread.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(listener.Port()); }
  void Script(ScriptedReply reply) {
    std::lock_guard lock(mutex);
    replies.push_back(std::move(reply));
  }
  // A Release before the held reply is reached is remembered, but two in a row count as one.
  void Release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    changed.notify_all();
  }
  std::vector<RecordedRequest> Requests() {
    std::lock_guard lock(mutex);
    return requests;
  }

 private:
  // Takes one connection at a time, so a held reply keeps later clients waiting.
  void Serve() {
    for (;;) {
      int fd = accept(listener.Fd(), nullptr, nullptr);
      if (fd < 0) return;
      Answer(fd);
      close(fd);
    }
  }

  void Answer(int fd) {
    std::string data;
    char buffer[4096];
    size_t headerEnd;
    // The head may arrive in pieces, and the last one may already hold part of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      data.append(buffer, static_cast<size_t>(n));
    }
    RecordedRequest request;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    request.Method = first.substr(0, first.find(' '));
    // Takes what lies between the first and last space: "GET /a HTTP/1.1" has them at 3 and 6,
    // giving the two characters "/a".
    request.Target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    size_t contentLength = 0;
    // `at` stands on the line break before each header, hence the steps of 2.
    for (size_t at = lineEnd; at != std::string::npos && at < head.size();) {
      size_t next = head.find("\r\n", at + 2);
      std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        request.Headers.emplace_back(line.substr(0, colon), value);
        if (strcasecmp(line.substr(0, colon).c_str(), "Content-Length") == 0) contentLength = std::stoul(value);
      }
      at = next;
    }
    request.Body = data.substr(headerEnd + 4);
    while (request.Body.size() < contentLength) {
      ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.Body.append(buffer, static_cast<size_t>(n));
    }
    ScriptedReply reply{500, R"({"message":"nothing scripted"})", {}, false};
    {
      std::unique_lock lock(mutex);
      // Recorded before any wait, so a test can see the request while its reply is held.
      requests.push_back(request);
      if (!replies.empty()) {
        reply = replies.front();
        replies.pop_front();
      }
      if (reply.Held) {
        // Waiting gives up the mutex, so Script, Requests and Release still work meanwhile.
        changed.wait(lock, [&] { return released; });
        released = false;
      }
      if (stopping) return;
    }
    if (reply.Raw) {
      send(fd, reply.Raw->data(), reply.Raw->size(), MSG_NOSIGNAL);
      return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.Status) + " Scripted\r\nConnection: close\r\n";
    for (const auto& [key, value] : reply.Headers) out += key + ": " + value + "\r\n";
    out += "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n\r\n" + reply.Body;
    // Without MSG_NOSIGNAL, a client that has already hung up could end the test process with
    // SIGPIPE.
    send(fd, out.data(), out.size(), MSG_NOSIGNAL);
  }

  LoopbackListener listener;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<ScriptedReply> replies;
  std::vector<RecordedRequest> requests;
  bool released = false;
  bool stopping = false;
};

}  // namespace Orrindel::Testing
