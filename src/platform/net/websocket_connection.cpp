// The only file of the transports that sees the socket library; it compiles slowly, so keep it alone.
#include "platform/net/websocket_connection.h"

#include <utility>  // before the socket library, whose coroutine header forgets it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast.hpp>
#include <boost/beast/ssl.hpp>

#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include "base/text.h"

namespace Orrindel::Platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// Returns false for another scheme, an unclosed bracket or an empty host. The parts may already be
// partly filled then, so read them only after true.
bool ParseWebUrl(const std::string& url, WebUrl& out) {
  auto scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::string name = ToLowerAscii(url.substr(0, scheme));
  if (name == "ws" || name == "http")
    out.Secure = false;
  else if (name == "wss" || name == "https")
    out.Secure = true;
  else
    return false;
  std::string rest = url.substr(scheme + 3);
  auto slash = rest.find_first_of("/?");
  std::string authority = rest.substr(0, slash);
  out.Target = slash == std::string::npos ? "/" : rest.substr(slash);
  if (out.Target.front() == '?') out.Target = "/" + out.Target;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string::npos) return false;
    out.Host = authority.substr(1, close - 1);
    // For [ab]:80 close is 3, so the port starts at 5. For [ab] the size is 4, and the test keeps
    // substr from throwing out_of_range.
    out.Port = close + 2 <= authority.size() ? authority.substr(close + 2) : "";
  } else {
    auto colon = authority.rfind(':');
    out.Host = authority.substr(0, colon);
    out.Port = colon == std::string::npos ? "" : authority.substr(colon + 1);
  }
  if (out.Port.empty()) out.Port = out.Secure ? "443" : "80";
  return !out.Host.empty();
}

namespace {
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
constexpr auto kCloseTimeout = std::chrono::seconds(3);        // a server that never answers a close is dropped
constexpr size_t kMaxMessageBytes = size_t{16} * 1024 * 1024;  // a tuning push is large
}  // namespace

struct WebSocketConnection::Impl : std::enable_shared_from_this<WebSocketConnection::Impl> {
  asio::io_context io{1};
  // Keeps run() from returning while nothing is pending, so the thread waits for the next Connect;
  // the destructor releases it.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  std::thread thread;
  std::mutex mutex;
  std::vector<Event> events;  // guarded by mutex
  std::string caFile;         // guarded by mutex
  // Everything below lives on the background thread.
  uint64_t generation = 0;
  std::shared_ptr<struct Session> session;

  void Push(uint64_t from, Event event) {
    // A handler of the old session may already be queued when Connect replaces it. With generation
    // at 2, an event from session 1 is discarded here.
    if (from != generation) return;  // a dropped connection speaks no more
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
  }
};

// One connection from lookup to end, run on the background thread, so its fields need no lock.
// Start resolves and connects, Secured adds TLS where needed, Upgrade does the WebSocket
// handshake, then Read repeats while Send feeds the write queue. Each asynchronous handler holds
// self, which keeps the session alive for it even after Impl has let go.
struct Session : std::enable_shared_from_this<Session> {
  using Event = WebSocketConnection::Event;
  using Plain = websocket::stream<beast::tcp_stream>;
  using Secure = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  Session(const std::shared_ptr<WebSocketConnection::Impl>& owner, uint64_t generation, WebUrl url)
      : owner(owner),
        io(owner->io),
        generation(generation),
        url(std::move(url)),
        resolver(owner->io),
        ssl(asio::ssl::context::tls_client),
        closeTimer(owner->io) {}

  void Start() {
    if (url.Secure) {
      ssl.set_verify_mode(asio::ssl::verify_peer);
      std::string caFile;
      if (auto o = owner.lock()) {
        std::lock_guard lock(o->mutex);
        caFile = o->caFile;
      }
      ErrorCode ec;
      if (caFile.empty())
        ssl.set_default_verify_paths(ec);
      else
        ssl.load_verify_file(caFile, ec);
      stream.emplace<Secure>(io, ssl);
    } else {
      stream.emplace<Plain>(io);
    }
    resolver.async_resolve(
        url.Host, url.Port, [self = shared_from_this()](ErrorCode ec, tcp::resolver::results_type results) {
          if (ec) return self->Fail("cannot resolve " + self->url.Host + ": " + ec.message());
          self->WithStream([&](auto& ws) {
            // One deadline of ten seconds spans both the TCP connect and the TLS handshake, as it
            // is not renewed in between; the name lookup before it is outside that limit.
            beast::get_lowest_layer(ws).expires_after(kHandshakeTimeout);
            beast::get_lowest_layer(ws).async_connect(results, [self](ErrorCode error, const tcp::endpoint&) {
              if (error) return self->Fail("cannot connect: " + error.message());
              self->Secured();
            });
          });
        });
  }

  template <class F>
  void WithStream(F&& f) {
    if (auto* plain = std::get_if<Plain>(&stream))
      f(*plain);
    else if (auto* secure = std::get_if<Secure>(&stream))
      f(*secure);
  }

  void Secured() {
    if (auto* secure = std::get_if<Secure>(&stream)) {
      SSL* native = secure->next_layer().native_handle();
      // Names the host in the TLS greeting so that a server with several certificates can pick the
      // right one; it must be set before the handshake starts.
      SSL_set_tlsext_host_name(native, url.Host.c_str());
      secure->next_layer().set_verify_callback(asio::ssl::host_name_verification(url.Host));
      secure->next_layer().async_handshake(asio::ssl::stream_base::client, [self = shared_from_this()](ErrorCode ec) {
        if (ec) return self->Fail("secure connection failed: " + ec.message());
        self->Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    WithStream([&](auto& ws) {
      // From here the WebSocket layer keeps its own time-outs. The deadline set for connecting
      // would otherwise still be running and would cut off a connection that had opened in time.
      beast::get_lowest_layer(ws).expires_never();
      ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
      ws.read_message_max(kMaxMessageBytes);
      ws.async_handshake(url.Host + ":" + url.Port, url.Target, [self = shared_from_this()](ErrorCode ec) {
        if (ec) return self->Fail("handshake failed: " + ec.message());
        self->open = true;
        self->Emit({Event::Kind::Opened, {}});
        self->Read();
        // Texts sent before the handshake finished were only queued, since Send starts no write
        // while open is false; the first of them starts here.
        if (!self->outbox.empty()) self->WriteNext();
      });
    });
  }

  void Read() {
    WithStream([&](auto& ws) {
      ws.async_read(buffer, [self = shared_from_this()](ErrorCode ec, size_t) {
        if (ec) return self->Fail(ec == websocket::error::closed ? std::string() : ec.message());
        self->Emit({Event::Kind::Text, beast::buffers_to_string(self->buffer.data())});
        // async_read appends to the buffer, so without this the next event would repeat the
        // previous message in front of its own.
        self->buffer.clear();
        self->Read();
      });
    });
  }

  void Send(std::string text) {
    if (finished || closing) return;
    outbox.push_back(std::move(text));
    // The front text stays in outbox until its write completes, so size 1 means no write is
    // running. A second text finds size 2 and waits for WriteNext's handler, because a stream
    // allows one write at a time.
    if (open && outbox.size() == 1) WriteNext();
  }

  void WriteNext() {
    WithStream([&](auto& ws) {
      ws.text(true);
      ws.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](ErrorCode ec, size_t) {
        if (ec) return self->Fail(ec.message());
        self->outbox.pop_front();
        if (!self->outbox.empty() && !self->closing) self->WriteNext();
      });
    });
  }

  // The socket library allows one close at a time: a second Close() leaves the first to end, in time or by the
  // timer.
  void Close() {
    if (finished || closing) return;
    // Before the handshake ends there is no WebSocket to close politely, so the attempt is cut off
    // and Closed comes at once.
    if (!open) return Fail({});
    closing = true;
    WithStream([&](auto& ws) {
      ws.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) { self->Fail({}); });
    });
    closeTimer.expires_after(kCloseTimeout);
    closeTimer.async_wait([self = shared_from_this()](ErrorCode ec) {
      if (!ec) self->Fail({});
    });
  }

  void Drop() {
    finished = true;
    ErrorCode ignored;
    resolver.cancel();
    closeTimer.cancel();
    WithStream([&](auto& ws) { beast::get_lowest_layer(ws).socket().close(ignored); });
  }

  // Several handlers can report the same end, for example the read and the close timer. The first
  // wins and the rest find finished set, so a session gives one Closed event; Connect's plain Drop
  // gives none.
  void Fail(std::string reason) {
    if (finished) return;
    Drop();
    Emit({Event::Kind::Closed, std::move(reason)});
  }

  void Emit(Event event) {
    if (auto o = owner.lock()) o->Push(generation, std::move(event));
  }

  // Weak because Impl owns the session; a strong pointer would form a cycle and neither would be
  // freed.
  std::weak_ptr<WebSocketConnection::Impl> owner;
  asio::io_context& io;
  uint64_t generation;
  WebUrl url;
  tcp::resolver resolver;
  asio::ssl::context ssl;
  std::variant<std::monostate, Plain, Secure> stream;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  asio::steady_timer closeTimer;
  bool open = false;
  bool closing = false;  // a close is under way
  bool finished = false;
};

WebSocketConnection::WebSocketConnection() : impl(std::make_shared<Impl>()) {
  impl->thread = std::thread([io = &impl->io] { io->run(); });
}

WebSocketConnection::~WebSocketConnection() {
  asio::post(impl->io, [impl = impl] {
    if (impl->session) impl->session->Drop();
    impl->session.reset();
    impl->work.reset();
    // An operation of a connection whose server went away can stay pending after its socket is closed, and
    // would keep the thread running for ever; what is still queued is freed with the context.
    impl->io.stop();
  });
  // Joining before impl is released keeps io valid for the thread, which holds just a raw pointer
  // to it.
  impl->thread.join();
}

// The URL is parsed on the caller's thread, but a bad one is still reported through the event
// list. Events already pushed by the earlier connection stay there until taken.
void WebSocketConnection::Connect(const std::string& url) {
  WebUrl parsed;
  bool valid = ParseWebUrl(url, parsed);
  asio::post(impl->io, [impl = impl, parsed, valid, url] {
    if (impl->session) impl->session->Drop();
    uint64_t generation = ++impl->generation;
    if (!valid) {
      impl->session.reset();
      return impl->Push(generation, {Event::Kind::Closed, "not a WebSocket URL: " + url});
    }
    impl->session = std::make_shared<Session>(impl, generation, parsed);
    impl->session->Start();
  });
}

void WebSocketConnection::Send(std::string text) {
  asio::post(impl->io, [impl = impl, text = std::move(text)]() mutable {
    if (impl->session) impl->session->Send(std::move(text));
  });
}

void WebSocketConnection::Close() {
  asio::post(impl->io, [impl = impl] {
    if (impl->session) impl->session->Close();
  });
}

std::vector<WebSocketConnection::Event> WebSocketConnection::TakeEvents() {
  std::lock_guard lock(impl->mutex);
  return std::exchange(impl->events, {});
}

// The path is read when a session starts, so it affects later connections, not the current one.
void WebSocketConnection::SetCertificateAuthorityFile(std::string path) {
  std::lock_guard lock(impl->mutex);
  impl->caFile = std::move(path);
}

}  // namespace Orrindel::Platform
