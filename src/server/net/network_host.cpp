// The only file of the server that sees the networking library; it compiles slowly, so keep it alone.
#include "server/net/network_host.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <deque>
#include <optional>
#include <unordered_map>

#include "base/log.h"
#include "base/text.h"

namespace Orrindel::Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

std::string HttpExchange::Header(std::string_view name) const {
  for (const auto& [key, value] : Headers)
    if (EqualsIgnoreAsciiCase(key, name)) return value;
  return {};
}

namespace {
// A connection that sends nothing for this long is dropped, so idle or stuck peers do not pile up.
constexpr auto kIdleTimeout = std::chrono::seconds(60);
// Applies to the request line and headers together; the body has its own limit, kMaxBodyBytes.
constexpr size_t kMaxHeaderBytes = size_t{16} * 1024;
}  // namespace

class WebSocketSession;
class HttpSession;

// A repeating timer; the host owns it, its waits hold it weakly.
struct Ticker : std::enable_shared_from_this<Ticker> {
  Ticker(asio::io_context& io, std::chrono::milliseconds interval, std::function<void()> tick)
      : timer(io), interval(interval), tick(std::move(tick)) {}

  // Each wait starts the next one, and a tick that throws is logged without ending the chain. With
  // a 100 ms interval and an expiry at 100, a tick that ends at 130 is followed by one at 200. If
  // it ends at 350 instead, the next is due at once, at 350, and the one after at 450: the steps
  // in between are dropped.
  void Wait() {
    timer.async_wait([weak = weak_from_this()](ErrorCode ec) {
      auto self = weak.lock();
      if (ec || !self) return;
      try {
        self->tick();
      } catch (const std::exception& error) {
        Log::Error("Timer step failed: {}", error.what());
      }
      // Keep the rhythm, but never try to catch up on missed steps.
      self->timer.expires_at(std::max(self->timer.expiry() + self->interval, asio::steady_timer::clock_type::now()));
      self->Wait();
    });
  }

  asio::steady_timer timer;
  std::chrono::milliseconds interval;
  std::function<void()> tick;
};

struct NetworkHost::Impl {
  // Must stay the first member: members are destroyed in reverse order, and the acceptor, timers
  // and signal set below need their io_context until they are gone. The hint 1 says that a single
  // thread runs it.
  asio::io_context io{1};
  std::optional<tcp::acceptor> acceptor;
  std::function<HttpReply(const HttpExchange&)> httpHandler;
  std::string socketPrefix;
  SocketHandlers socketHandlers;
  // Holds a socket from the end of its handshake until Gone() removes it, so an id found here has
  // been opened and not yet reported closed.
  std::unordered_map<SocketId, std::shared_ptr<WebSocketSession>> sockets;
  SocketId nextSocket = 1;
  std::vector<std::shared_ptr<Ticker>> timers;
  std::optional<asio::signal_set> signals;
  // Connections kept open between requests. Their pending reads hold them, and a stopped host never runs those
  // handlers, so the host closes them itself when it goes, as the end of a process would.
  std::vector<std::weak_ptr<HttpSession>> httpSessions;

  void Accept(const std::shared_ptr<Impl>& self);
};

// One WebSocket connection. Each pending operation holds a shared_ptr to the session, and the
// host's map holds another while the socket is open; the way back to the host is weak, so the two
// do not keep each other alive.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
 public:
  WebSocketSession(tcp::socket socket, std::weak_ptr<NetworkHost::Impl> host, SocketId id)
      : ws(std::move(socket)), host(std::move(host)), id(id) {}

  void Accept(const http::request<http::string_body>& request, HttpExchange upgrade) {
    ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws.read_message_max(NetworkHost::kMaxSocketMessageBytes);
    ws.async_accept(request, [self = shared_from_this(), upgrade = std::move(upgrade)](ErrorCode ec) {
      auto h = self->host.lock();
      if (ec || !h) return;
      // The socket enters the map before Opened runs, so that handler can already call SendText or
      // CloseSocket with the id. A failed handshake returns above and reports neither Opened nor
      // Closed.
      h->sockets.emplace(self->id, self);
      self->open = true;
      if (h->socketHandlers.Opened) h->socketHandlers.Opened(self->id, upgrade);
      self->Read();
    });
  }

  // Beast allows one write at a time, so the front of the outbox is the message being written.
  // Sending "a" makes the size 1 and starts a write; sending "b" meanwhile makes it 2 and only
  // queues, and the completion of "a" starts "b".
  void Send(std::string text) {
    if (closing) return;
    outbox.push_back(std::move(text));
    if (outbox.size() == 1) WriteNext();
  }

  // Refuses new messages at once but lets queued ones go out first: with a non-empty outbox, the
  // last write's completion calls DoClose. Setting the flag first also makes a second call
  // harmless.
  void Close() {
    if (closing) return;
    closing = true;
    if (outbox.empty()) DoClose();
  }

 private:
  void Read() {
    ws.async_read(buffer, [self = shared_from_this()](ErrorCode ec, size_t) {
      if (ec) return self->Gone();
      if (!self->ws.got_text()) {
        // The channel speaks text only; a binary frame is a peer that does not speak it. The close waits for
        // any write in progress, since the two may not overlap.
        self->buffer.clear();
        // Set before Close(), which may start the closing handshake right away with this code.
        self->closeCode = websocket::close_code::policy_error;
        self->Close();
        return;
      }
      std::string text = beast::buffers_to_string(self->buffer.data());
      // The text is copied out and the buffer emptied before the handler runs, since the next read
      // appends to whatever the buffer still holds.
      self->buffer.clear();
      if (auto h = self->host.lock(); h && h->socketHandlers.Text && !self->gone)
        h->socketHandlers.Text(self->id, std::move(text));
      // Tests gone and not closing, so while a closing socket empties its outbox, the peer's
      // messages still reach the Text handler.
      if (!self->gone) self->Read();
    });
  }

  void WriteNext() {
    ws.text(true);
    // The write uses the string in place. Appending to a deque does not move its other elements,
    // so Send may queue more meanwhile, but the front may be popped only once the write is done.
    ws.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](ErrorCode ec, size_t) {
      if (ec) return self->Gone();
      self->outbox.pop_front();
      if (!self->outbox.empty())
        self->WriteNext();
      else if (self->closing)
        self->DoClose();
    });
  }

  void DoClose() {
    ws.async_close(closeCode, [self = shared_from_this()](ErrorCode) { self->Gone(); });
  }

  // A failed read, a failed write and a finished close can each arrive here for the same socket;
  // the flag lets the first one through, which gives a single Closed call.
  void Gone() {
    if (gone) return;
    gone = true;
    auto h = host.lock();
    if (!h || !open) return;
    // Keeps the session alive through the erase and the Closed handler, whatever references the
    // caller holds. The erase comes first, so a SendText to this id from that handler finds
    // nothing and is ignored.
    auto keep = shared_from_this();
    h->sockets.erase(id);
    if (h->socketHandlers.Closed) h->socketHandlers.Closed(id);
  }

  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  std::weak_ptr<NetworkHost::Impl> host;
  SocketId id;
  bool open = false;
  bool closing = false;
  bool gone = false;
  websocket::close_code closeCode = websocket::close_code::normal;
};

// One plain HTTP connection, handled strictly in turn: Read, OnRead, Write, then Read again if the
// connection is kept. The pending operation keeps the session alive, so it ends by itself once no
// new one is started.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(tcp::socket socket, std::weak_ptr<NetworkHost::Impl> host)
      : stream(std::move(socket)), host(std::move(host)) {}

  void Read() {
    // A Beast parser reads a single message, so each request gets a new one with its limits set
    // again. The buffer is kept, because it may already hold the start of the next request.
    parser.emplace();
    parser->body_limit(NetworkHost::kMaxBodyBytes);
    parser->header_limit(kMaxHeaderBytes);
    // Counted anew from each Read, so a kept connection is limited by its silence and not by its
    // total age.
    stream.expires_after(kIdleTimeout);
    http::async_read(stream, buffer, *parser, [self = shared_from_this()](ErrorCode ec, size_t) { self->OnRead(ec); });
  }
  void Drop() {
    ErrorCode ignored;
    stream.socket().close(ignored);
  }

 private:
  void OnRead(ErrorCode ec) {
    // The peer has left, stayed silent too long or the read was cancelled, so there is no request
    // to answer.
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == asio::error::operation_aborted ||
        ec == asio::error::connection_reset || ec == asio::error::eof) {
      return Shut();
    }
    if (ec) {
      // Malformed or oversized: answer once and drop the connection; nobody else is affected.
      HttpReply reply;
      // A body over 8 MiB gives 413; headers over 16 KiB and unparsable requests give 400. The
      // reply is sent as HTTP/1.1 (11), since the request's own version may not have been read.
      reply.Status = ec == http::error::body_limit ? 413 : 400;
      reply.ContentType = "text/plain";
      reply.Body = reply.Status == 413 ? "Request too large" : "Bad request";
      return Write(reply, false, 11);
    }
    auto h = host.lock();
    if (!h) return;
    http::request<http::string_body> request = parser->release();
    HttpExchange exchange;
    exchange.Method = std::string(request.method_string());
    exchange.Target = std::string(request.target());
    for (const auto& field : request) exchange.Headers.emplace_back(field.name_string(), field.value());
    // An empty prefix means no sockets are served; without that test it would match every target.
    // An upgrade request for another path goes on to the HTTP handler like any request.
    if (websocket::is_upgrade(request) && !h->socketPrefix.empty() && StartsWith(exchange.Target, h->socketPrefix)) {
      // The idle deadline belongs to HTTP reads; the WebSocket session sets its own time-outs in
      // Accept. Once the socket is handed over, this session starts nothing more and ends.
      stream.expires_never();
      auto session = std::make_shared<WebSocketSession>(stream.release_socket(), host, h->nextSocket++);
      return session->Accept(request, std::move(exchange));
    }
    // Moving the body leaves the header fields intact, so keep_alive() and version() can still be
    // read from the request below.
    exchange.Body = std::move(request.body());
    HttpReply reply;
    try {
      // Runs to completion on the network thread, so a slow handler holds up every other
      // connection and timer. An exception becomes a 500 for this request alone.
      reply = h->httpHandler ? h->httpHandler(exchange) : HttpReply{404, "text/plain", "Not found", {}};
    } catch (const std::exception& error) {
      Log::Error("HTTP handler failed: {}", error.what());
      reply = HttpReply{500, "text/plain", "Internal server error", {}};
    }
    Write(reply, request.keep_alive(), request.version());
  }

  void Write(const HttpReply& reply, bool keepAlive, unsigned version) {
    // Shared with the completion handler because async_write only refers to the message, which
    // must outlive this function.
    auto response =
        std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.Status), version);
    response->set(http::field::server, "orrindel-server");
    response->set(http::field::content_type, reply.ContentType);
    // Inserted, not set, so a reply may carry the same header twice, such as two Set-Cookie lines.
    for (const auto& [name, value] : reply.Headers) response->insert(name, value);
    response->body() = reply.Body;
    response->keep_alive(keepAlive);
    // Must follow the body, whose size it writes into Content-Length.
    response->prepare_payload();
    http::async_write(stream, *response, [self = shared_from_this(), response, keepAlive](ErrorCode ec, size_t) {
      if (ec || !keepAlive) return self->Shut();
      self->Read();
    });
  }

  void Shut() {
    ErrorCode ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream stream;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  std::weak_ptr<NetworkHost::Impl> host;
};

void NetworkHost::Impl::Accept(const std::shared_ptr<Impl>& self) {
  acceptor->async_accept([self](ErrorCode ec, tcp::socket socket) {
    // A closed acceptor ends the chain here. Other errors concern one connection attempt, and
    // accepting goes on.
    if (ec == asio::error::operation_aborted || !self->acceptor) return;
    if (!ec) {
      auto session = std::make_shared<HttpSession>(std::move(socket), self);
      // Finished sessions are swept out on each new connection, so the list does not grow with
      // every connection ever made.
      std::erase_if(self->httpSessions, [](const std::weak_ptr<HttpSession>& open) { return open.expired(); });
      self->httpSessions.push_back(session);
      session->Read();
    }
    self->Accept(self);
  });
}

NetworkHost::NetworkHost() : impl(std::make_shared<Impl>()) {}

NetworkHost::~NetworkHost() {
  ErrorCode ignored;
  if (impl->acceptor) impl->acceptor->close(ignored);
  impl->sockets.clear();
  // Peers waiting on a kept-alive connection hear it close instead of waiting for their time-out.
  for (const auto& open : impl->httpSessions)
    if (auto session = open.lock()) session->Drop();
  impl->httpSessions.clear();
}

// The address must be a numeric IPv4 or IPv6 one, as make_address resolves no host names.
// Accepting is only set up here; connections are served once Run() drives the handlers.
uint16_t NetworkHost::Listen(const std::string& address, uint16_t port) {
  tcp::endpoint endpoint(asio::ip::make_address(address), port);
  impl->acceptor.emplace(impl->io);
  impl->acceptor->open(endpoint.protocol());
  impl->acceptor->set_option(asio::socket_base::reuse_address(true));
  impl->acceptor->bind(endpoint);
  impl->acceptor->listen(asio::socket_base::max_listen_connections);
  impl->Accept(impl);
  return impl->acceptor->local_endpoint().port();
}

void NetworkHost::SetHttpHandler(std::function<HttpReply(const HttpExchange&)> handler) {
  impl->httpHandler = std::move(handler);
}

void NetworkHost::SetSocketHandlers(std::string pathPrefix, SocketHandlers handlers) {
  impl->socketPrefix = std::move(pathPrefix);
  impl->socketHandlers = std::move(handlers);
}

void NetworkHost::SendText(SocketId socket, std::string text) {
  // An unknown id is ignored: the socket may have closed between the caller's decision and this
  // call.
  if (auto found = impl->sockets.find(socket); found != impl->sockets.end()) found->second->Send(std::move(text));
}

void NetworkHost::CloseSocket(SocketId socket) {
  if (auto found = impl->sockets.find(socket); found != impl->sockets.end()) found->second->Close();
}

void NetworkHost::Every(std::chrono::milliseconds interval, std::function<void()> tick) {
  auto ticker = std::make_shared<Ticker>(impl->io, interval, std::move(tick));
  impl->timers.push_back(ticker);
  // The expiry must be set before Wait(), which waits for whatever time the timer holds. The first
  // tick therefore comes one full interval after this call.
  ticker->timer.expires_after(interval);
  ticker->Wait();
}

void NetworkHost::OnStopSignal(std::function<void(int)> handler) {
  impl->signals.emplace(impl->io, SIGINT, SIGTERM);
  // Waits once, so the handler is called for the first signal only.
  impl->signals->async_wait([handler = std::move(handler)](ErrorCode ec, int signal) {
    if (!ec) handler(signal);
  });
}

void NetworkHost::Post(std::function<void()> work) { asio::post(impl->io, std::move(work)); }

void NetworkHost::Run() {
  // Clears an earlier stop so the host can run again; a Stop() made before Run() is cleared too
  // and has no effect.
  impl->io.restart();
  impl->io.run();
}

void NetworkHost::Stop() { impl->io.stop(); }

}  // namespace Orrindel::Server
