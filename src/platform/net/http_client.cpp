/*
 * Runs HTTP transfers on one curl multi handle, driven by the caller's polling. Sending builds an
 * easy handle and files its state under that handle; polling advances the transfers and passes
 * finished ones to a common ending step, which cancelling uses as well. Curl's callbacks fill the
 * response through an object shared with the caller, so headers and body can be partly there
 * before the transfer is marked done.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>
#include <unordered_map>

#include "base/text.h"

namespace Orrindel::Platform {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : Headers)
    if (EqualsIgnoreAsciiCase(key, name)) return value;
  return std::nullopt;
}

namespace {

// What one transfer needs until curl lets go of its handle. It lives on the heap because curl
// keeps raw pointers to the error buffer, the request body and this object itself, so its address
// must not change.
struct Active {
  std::shared_ptr<HttpTransfer> transfer;
  HttpRequest request;
  curl_slist* headers = nullptr;
  std::string statusLine;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Certificate and handshake failures share one code, apart from plain connection failures;
// anything unlisted, a cancellation included, becomes NoResponse, which is 0.
TransportCode MapFailure(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return TransportCode::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST: return TransportCode::HostNotFound;
    case CURLE_COULDNT_RESOLVE_PROXY: return TransportCode::LookupFailed;
    case CURLE_COULDNT_CONNECT: return TransportCode::CannotConnect;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return TransportCode::ConnectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM: return TransportCode::Blocked;
    case CURLE_GOT_NOTHING:
    default: return TransportCode::NoResponse;
  }
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Active>> active;
  std::string caFile;

  void Finish(CURL* easy, CURLcode result) {
    // Extracting takes the entry out of the map but keeps its buffers alive until this function
    // returns, past the cleanup of the handle that points to them.
    auto node = active.extract(easy);
    Active& a = *node.mapped();
    HttpResponse& response = a.transfer->response;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.Code = status;
      // A 404 is still a completed transfer: NetworkError stays false and the text is the status
      // line, such as "HTTP/1.1 404 Not Found". A 302 gets no error text and is not followed.
      if (status < 200 || status > 399) response.ErrorText = TrimAscii(a.statusLine);
    } else {
      response.NetworkError = true;
      response.Code = static_cast<int64_t>(MapFailure(result));
      response.ErrorText = a.errorBuffer[0] ? a.errorBuffer : curl_easy_strerror(result);
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(a.headers);
    a.transfer->done = true;
  }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Code keeps its initial 0 here, and any body that had arrived stays readable through the
  // caller's shared pointer.
  for (auto& [easy, a] : impl->active) {
    curl_multi_remove_handle(impl->multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(a->headers);
    a->transfer->response.NetworkError = true;
    a->transfer->response.ErrorText = "cancelled";
    a->transfer->done = true;
  }
  curl_multi_cleanup(impl->multi);
}

// Applies to later sends; transfers already started keep the setting they were given.
void HttpClient::SetCertificateAuthorityFile(std::string path) { impl->caFile = std::move(path); }

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->response.Url = request.Url;
  auto a = std::make_unique<Active>();
  a->transfer = transfer;
  // The request reaches its final place before curl gets pointers into it, since POSTFIELDS does
  // not copy the body.
  a->request = std::move(request);
  const HttpRequest& r = a->request;

  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, r.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, a->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!impl->caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, impl->caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.TimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.ConnectTimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (r.Method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (r.Method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    // CUSTOMREQUEST changes only the verb, so a PUT goes through the POST path with its body.
    if (r.Method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.Method.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.Body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Body.size()));
  }
  // curl adds "Expect: 100-continue" to large posts, which costs a round trip for nothing.
  a->headers = curl_slist_append(a->headers, "Expect:");
  for (const auto& [name, value] : r.Headers) {
    // "name;" is curl's way to send an empty header.
    std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
    a->headers = curl_slist_append(a->headers, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, a->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response.Body);
  curl_easy_setopt(
      easy, CURLOPT_HEADERFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* self = static_cast<Active*>(user);
        std::string_view line(data, size * count);
        if (StartsWith(line, "HTTP/")) {
          // A new response (after an interim 1xx) starts a new header list.
          self->statusLine = std::string(line);
          self->transfer->response.Headers.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
          // Only the first colon splits, so "X-Time: 10:30" gives "X-Time" and "10:30"; the blank
          // line that ends the headers has no colon and is skipped.
          self->transfer->response.Headers.emplace_back(TrimAscii(line.substr(0, colon)),
                                                        TrimAscii(line.substr(colon + 1)));
        }
        return size * count;
      });
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, a.get());
  curl_multi_add_handle(impl->multi, easy);
  impl->active.emplace(easy, std::move(a));
  return transfer;
}

void HttpClient::Cancel(const std::shared_ptr<HttpTransfer>& transfer) {
  for (auto& [easy, a] : impl->active)
    if (a->transfer == transfer) {
      // Finish removes the entry being iterated, so the loop must end here. A transfer already
      // done is no longer in the map and stays as it was.
      impl->Finish(easy, CURLE_ABORTED_BY_CALLBACK);
      transfer->response.Code = 0;
      transfer->response.ErrorText = "cancelled";
      return;
    }
}

void HttpClient::Poll() {
  if (impl->active.empty()) return;
  int running = 0;
  curl_multi_perform(impl->multi, &running);
  int queued = 0;
  // A message is not valid after its handle is removed, so Finish takes the handle and the result
  // by value.
  while (CURLMsg* message = curl_multi_info_read(impl->multi, &queued))
    if (message->msg == CURLMSG_DONE) impl->Finish(message->easy_handle, message->data.result);
}

size_t HttpClient::ActiveCount() const { return impl->active.size(); }

}  // namespace Orrindel::Platform
