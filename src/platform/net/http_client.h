// An HTTP(S) client for the main thread. Send() starts a transfer and returns at once; Poll(), called once a
// frame, moves every transfer on without blocking (name lookups included) and marks the finished ones done.
// Certificates are checked. A transfer that fails below HTTP reports a negative code from the table in
// docs/protocol.md ("Transport failures"), or 0 when no response came at all. The client owns its transfers;
// a transfer handed out stays readable after the client has gone, and then reads as cancelled.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrindel::Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string Method = "GET";
  std::string Url;
  HttpHeaders Headers;  // sent in this order; a "Cookie" header goes out as written
  std::string Body;     // sent for every method but GET and HEAD
  double TimeoutSeconds = 30;
  double ConnectTimeoutSeconds = 10;
};

// Codes below HTTP. They follow the device stack's numbering that the request pipeline tests for.
enum class TransportCode : int64_t {
  NoResponse = 0,
  TimedOut = -1001,
  HostNotFound = -1003,
  CannotConnect = -1004,
  ConnectionLost = -1005,
  LookupFailed = -1006,
  NotConnected = -1009,
  Blocked = -1202,  // the secure connection could not be established or trusted
};

struct HttpResponse {
  std::string Url;
  int64_t Code = 0;  // the HTTP status, or a TransportCode
  bool NetworkError = false;
  std::string ErrorText;  // the client's own description of a failure; the status line for an HTTP error
  std::string Body;
  HttpHeaders Headers;  // in arrival order

  // The first header of that name, ignoring ASCII case.
  std::optional<std::string> Header(std::string_view name) const;
  bool IsHttpSuccess() const { return !NetworkError && Code >= 200 && Code <= 399; }
};

class HttpTransfer {
 public:
  bool IsDone() const { return done; }
  const HttpResponse& Response() const { return response; }

 private:
  friend class HttpClient;
  bool done = false;
  HttpResponse response;
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  std::shared_ptr<HttpTransfer> Send(HttpRequest request);
  // Cancels a transfer that is still running; it then reads as done with code 0 and a network error.
  void Cancel(const std::shared_ptr<HttpTransfer>& transfer);
  void Poll();
  size_t ActiveCount() const;

  // For tests: a directory or bundle of trusted certificates in place of the system's.
  void SetCertificateAuthorityFile(std::string path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Orrindel::Platform
