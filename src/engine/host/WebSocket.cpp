/*
 * Runs WebSocket client connections over plain TCP or TLS, split between the caller's WebSocket
 * and a Conn on the network thread. Open parses the address and starts the Conn, whose steps
 * (resolve, connect, TLS if wanted, upgrade, then a read loop) each begin in the completion
 * handler of the one before. Results return as posted events, which Deliver turns into state
 * changes and callbacks; Send and Close cross the other way as posted jobs. The shared counters
 * rise before work is handed over and fall when it is done or dropped, so each path that ends work
 * must settle its count.
 */
#include "engine/host/WebSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/HostInternal.h"
#include "engine/host/HostLoop.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

namespace {

struct Address {
  bool tls = false;
  std::string host;
  std::string port;
  std::string target = "/";
  // The authority as written, with any brackets and port, for the upgrade request. `host` has
  // neither, as the resolver and the certificate check need the bare name.
  std::string hostHeader;
  bool hostIsIp = false;
};

std::optional<Address> ParseAddress(std::string_view url) {
  Address a;
  std::string_view rest;
  if (Text::StartsWith(url, "wss://")) {
    a.tls = true;
    rest = url.substr(6);
  } else if (Text::StartsWith(url, "ws://")) {
    rest = url.substr(5);
  } else {
    return std::nullopt;
  }
  size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  if (slash != std::string_view::npos) a.target = std::string(rest.substr(slash));
  std::string_view port;
  if (Text::StartsWith(authority, "[")) {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    a.host = std::string(authority.substr(1, close - 1));
    if (close + 1 < authority.size() && authority[close + 1] == ':') port = authority.substr(close + 2);
  } else {
    size_t colon = authority.rfind(':');
    a.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (a.host.empty()) return std::nullopt;
  a.port = port.empty() ? (a.tls ? "443" : "80") : std::string(port);
  // The resolver would also take a service name as a port, so the number is checked here.
  if (!Text::ParseInt(a.port)) return std::nullopt;
  a.hostHeader = std::string(authority);
  error_code ec;
  asio::ip::make_address(a.host, ec);
  a.hostIsIp = !ec;
  return a;
}

using Event = WebSocket::Event;

}  // namespace

// The network side of one socket. Lives on the network thread; reports through HostLoop::Post.
struct WebSocket::Conn {
  virtual ~Conn() = default;
  virtual void Start() = 0;
  virtual void Send(std::string bytes) = 0;
  virtual void Close() = 0;

  // Weak, so that a running connection does not keep a dropped WebSocket alive. Events for one
  // that is gone are discarded, but their counts are still settled.
  std::weak_ptr<WebSocket> front;
  Address address;
  WebSocketOptions options;

  // Counted in `messages` from now until delivered.
  void Report(Event event, std::string data = {}, bool flag = false, std::string detail = {}) {
    HostInternal::messages++;
    HostLoop::Post([f = front, event, data = std::move(data), flag, detail = std::move(detail)]() mutable {
      HostInternal::messages--;
      if (auto s = f.lock()) s->Deliver(event, std::move(data), flag, std::move(detail));
    });
  }
  // Ends the opening (counted in `connects` since Open): either the open event, or an error and the close event.
  void ReportOpening(bool opened, std::string detail, bool quiet) {
    // Must run once for an opening, since it lowers `connects` each time; `opened_` and `ended_`
    // in SocketConn see to that. `quiet` leaves out the error event when the caller closed the
    // socket during the opening.
    HostLoop::Post([f = front, opened, detail = std::move(detail), quiet] {
      HostInternal::connects--;
      auto s = f.lock();
      if (!s) return;
      if (opened) return s->Deliver(Event::Opened, {}, false, {});
      if (!quiet) s->Deliver(Event::Error, kUnableToConnect, false, detail);
      s->Deliver(Event::Closed, {}, false, detail);
    });
  }
};

namespace {

// One implementation for both kinds of stream, with the TLS steps chosen at compile time. The
// handlers hold a shared pointer to the object, so it lives as long as an operation is pending,
// even after its WebSocket is gone.
template <class Stream>
class SocketConn final : public WebSocket::Conn, public std::enable_shared_from_this<SocketConn<Stream>> {
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

 public:
  explicit SocketConn(asio::io_context& io)
      : resolver_(io), context_(MakeContext()), ws_(MakeStream(io, context_.get())) {}

  void Start() override {
    auto self = this->shared_from_this();
    // One fixed moment bounds the whole opening: with 10 s allowed and 3 s spent resolving,
    // connecting, TLS and the upgrade share the remaining 7 s.
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::milliseconds(static_cast<int64_t>(options.openTimeoutSeconds * 1000));
    resolver_.async_resolve(address.host, address.port, [self](error_code ec, tcp::resolver::results_type r) {
      if (ec) return self->Fail(ec);
      auto& tcp = beast::get_lowest_layer(self->ws_);
      tcp.expires_at(self->deadline_);
      tcp.async_connect(r, [self](error_code ec, const tcp::endpoint&) { self->OnConnect(ec); });
    });
  }

  void Send(std::string bytes) override {
    // The WebSocket may still have been open when it posted this message, though the connection
    // has ended since. The message is dropped, and the count that WebSocket::Send added is taken
    // back.
    if (!opened_ || ended_ || closing_) {
      HostInternal::messages--;
      return;
    }
    outbox_.push_back(std::move(bytes));
    // The stream allows one write at a time; while one runs, the message waits in the outbox and
    // OnWritten picks it up.
    if (!writing_) Write();
  }

  void Close() override {
    if (closing_ || ended_) return;
    closing_ = true;
    StopCounting();  // what arrives while the close handshake runs is never delivered
    // Without an upgrade there is no close handshake to run. Cancelling makes the pending step
    // complete with an error, and its handler reports the end through Fail.
    if (!opened_) {
      error_code ignored;
      resolver_.cancel();
      beast::get_lowest_layer(ws_).socket().close(ignored);
      return;
    }
    // A handshake that succeeds gives an empty error code, which is turned into `closed` so that
    // End takes it for a clean close.
    ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](error_code ec) {
      self->End(ec ? ec : error_code(websocket::error::closed));
    });
  }

 private:
  // A context per socket, so that a changed CA setting applies to the next opening.
  static std::unique_ptr<ssl::context> MakeContext() {
    if constexpr (!kTls) return nullptr;
    auto ctx = std::make_unique<ssl::context>(ssl::context::tls_client);
    HostInternal::ConfigureTls(ctx->native_handle());
    return ctx;
  }
  static websocket::stream<Stream> MakeStream(asio::io_context& io, ssl::context* ctx) {
    if constexpr (kTls)
      return websocket::stream<Stream>(io, *ctx);
    else
      return websocket::stream<Stream>(io);
  }

  void OnConnect(error_code ec) {
    if (ec) return Fail(ec);
    error_code portError;
    const auto local = beast::get_lowest_layer(ws_).socket().local_endpoint(portError);
    // The local port identifies this connection to the traffic counts. If it cannot be read,
    // `traffic_` stays null and the socket works uncounted.
    if (!portError) traffic_ = HostInternal::TrackSocket(local.port());
    if constexpr (kTls) {
      SSL* s = ws_.next_layer().native_handle();
      // An address literal is matched against the certificate's IP entries. A name is also sent in
      // the TLS greeting, which carries host names but not IP addresses, so that the server can
      // choose its certificate. Both must be set before the handshake starts.
      if (address.hostIsIp) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(s), address.host.c_str());
      } else {
        SSL_set_tlsext_host_name(s, address.host.c_str());
        SSL_set1_host(s, address.host.c_str());
      }
      ws_.next_layer().set_verify_mode(ssl::verify_peer);
      ws_.next_layer().async_handshake(ssl::stream_base::client,
                                       [self = this->shared_from_this()](error_code ec) { self->OnSecured(ec); });
    } else {
      OnSecured(ec);
    }
  }

  void OnSecured(error_code ec) {
    if (ec) return Fail(ec);
    // The WebSocket layer has timers of its own. Left in place, the opening's deadline would go on
    // to cut off reads on the open connection.
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout t{};
    // What is left of the opening's time: reaching the server and TLS have used the rest.
    t.handshake_timeout = std::max<std::chrono::steady_clock::duration>(deadline_ - std::chrono::steady_clock::now(),
                                                                        std::chrono::milliseconds(1));
    // An open connection may stay silent for any length of time without being ended from this
    // side.
    t.idle_timeout = websocket::stream_base::none();
    t.keep_alive_pings = false;
    ws_.set_option(t);
    ws_.read_message_max(options.maxMessageBytes);
    ws_.async_handshake(address.hostHeader, address.target,
                        [self = this->shared_from_this()](error_code ec) { self->OnUpgraded(ec); });
  }

  void OnUpgraded(error_code ec) {
    if (ec) return Fail(ec);
    // Close can cancel only what is still pending. A step whose success was already queued carries
    // on to this point, where the opening is ended instead of announced.
    if (closing_) return Fail(asio::error::operation_aborted);
    opened_ = true;
    ws_.binary(true);
    ReportOpening(true, {}, false);
    Read();
  }

  // The end of a socket that never opened; End is its counterpart afterwards. A later failure of
  // the same opening finds `ended_` set and reports nothing.
  void Fail(error_code ec) {
    if (ended_) return;
    ended_ = true;
    StopCounting();
    ReportOpening(false, ec.message(), closing_);
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](error_code ec, size_t) { self->OnRead(ec); });
  }

  void OnRead(error_code ec) {
    if (ec == asio::error::operation_aborted && closing_) return;  // our close handshake reports the end
    if (ec) return End(ec);
    // Counted as read only once it is counted as a message to deliver, so that it is never out of both counts.
    Report(Event::Message, beast::buffers_to_string(buffer_.data()), ws_.got_binary());
    if (traffic_) HostInternal::CountRead(*traffic_);
    // Without this the next message would be appended to the one just delivered.
    buffer_.consume(buffer_.size());
    Read();
  }

  // The read loop and the close handshake can both arrive here, and the first decides the outcome.
  // A clean close gives just the close event, with true. An oversized message gives its own error,
  // and another failure gives the unclean-close error unless this side was closing; both then give
  // the close event with false.
  void End(error_code ec) {
    if (ended_) return;
    ended_ = true;
    StopCounting();
    // A running write still reads from the front of the outbox, so the queue must not be freed
    // under it; OnWritten drops it once that write completes.
    if (!writing_) DropOutbox();
    if (ec == websocket::error::closed) return Report(Event::Closed, {}, true);
    if (ec == websocket::error::message_too_big || ec == websocket::error::buffer_overflow) {
      Report(Event::Error, "message too large", false, ec.message());
    } else if (!closing_) {
      Report(Event::Error, WebSocket::kUncleanClose, false, ec.message());
    }
    error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    Report(Event::Closed, {}, false, ec.message());
  }

  void DropOutbox() {
    // Each queued message was counted by WebSocket::Send and will no longer reach OnWritten.
    HostInternal::messages -= static_cast<int>(outbox_.size());
    outbox_.clear();
  }

  void Write() {
    writing_ = true;
    // The buffer refers to the queued string without copying it. Adding to the back of a deque
    // leaves its other elements in place, so Send may queue more meanwhile.
    ws_.async_write(asio::buffer(outbox_.front()),
                    [self = this->shared_from_this()](error_code ec, size_t) { self->OnWritten(ec); });
  }

  void OnWritten(error_code ec) {
    writing_ = false;
    // Counted as written before it leaves the count of messages to send, for the same reason.
    if (!ec && traffic_) HostInternal::CountWritten(*traffic_);
    HostInternal::messages--;
    outbox_.pop_front();
    // With three messages queued and the first one failing, that one has been counted off above
    // and the other two are counted off here.
    if (ec || ended_) return DropOutbox();
    if (!outbox_.empty()) Write();
  }

  void StopCounting() {
    // Can run twice for one socket, from Close and then from End or Fail, so EndTraffic has to
    // bear a repeat.
    if (traffic_) HostInternal::EndTraffic(*traffic_);
  }

  std::chrono::steady_clock::time_point deadline_;  // the end of the opening
  std::shared_ptr<HostInternal::Traffic> traffic_;  // from the moment the connection stands
  tcp::resolver resolver_;
  // Must stay declared above `ws_`: members are built in this order, and the TLS stream is made
  // from the context.
  std::unique_ptr<ssl::context> context_;
  websocket::stream<Stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  bool opened_ = false;
  bool ended_ = false;
  bool closing_ = false;
  bool writing_ = false;
};

}  // namespace

// A bad address still returns a socket and is reported by posted events like a failed connection,
// so callers have one way of handling failure.
Ptr<WebSocket> WebSocket::Open(std::string url, WebSocketOptions options) {
  auto front = MakePtr<WebSocket>(url);
  HostInternal::connects++;
  auto address = ParseAddress(url);
  if (!address) {
    HostLoop::Post([f = std::weak_ptr<WebSocket>(front.shared())] {
      HostInternal::connects--;
      if (auto s = f.lock()) {
        s->Deliver(Event::Error, kUnableToConnect, false, "not a ws:// or wss:// address");
        s->Deliver(Event::Closed, {}, false, {});
      }
    });
    return front;
  }
  auto& io = *static_cast<asio::io_context*>(HostInternal::NetContext());
  std::shared_ptr<WebSocket::Conn> conn;
  if (address->tls)
    conn = std::make_shared<SocketConn<beast::ssl_stream<beast::tcp_stream>>>(io);
  else
    conn = std::make_shared<SocketConn<beast::tcp_stream>>(io);
  // The fields are filled in before Start is posted; from then on they belong to the network
  // thread.
  conn->front = front.shared();
  conn->address = *address;
  conn->options = options;
  front->conn_ = conn;
  HostInternal::RunOnNetThread([conn] { conn->Start(); });
  return front;
}

WebSocket::~WebSocket() {
  // The job holds the Conn and not this object, which is gone by the time it runs. After an
  // earlier Close it does nothing, as `closing_` is already set.
  if (conn_ && state_ != State::Closed) HostInternal::RunOnNetThread([c = conn_] { c->Close(); });
}

// True means handed to the network thread, not sent: the connection may end first, and the message
// is then dropped. Before the open event has been delivered the answer is false.
bool WebSocket::Send(std::string bytes) {
  if (state_ != State::Open || !conn_) return false;
  HostInternal::messages++;
  HostInternal::RunOnNetThread([c = conn_, b = std::move(bytes)]() mutable { c->Send(std::move(b)); });
  return true;
}

void WebSocket::Close() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  // Set at once, so that Send refuses from here on; Closed follows when the network side reports
  // the end.
  state_ = State::Closing;
  if (conn_) HostInternal::RunOnNetThread([c = conn_] { c->Close(); });
}

void WebSocket::Deliver(Event event, std::string data, bool flag, std::string detail) {
  // An event without a detail keeps the earlier one, so the reason given with an error is still
  // there when the close event follows.
  if (!detail.empty()) detail_ = detail;
  switch (event) {
    case Event::Opened:
      // If Close was called while this event was on its way, the state must stay Closing.
      if (state_ == State::Opening) state_ = State::Open;
      if (onOpen_) Guarded("websocket open", onOpen_);
      break;
    case Event::Message:
      if (onMessage_) Guarded("websocket message", [&] { onMessage_(data, flag); });
      break;
    case Event::Error:
      EngineLog::Warn("websocket " + url_ + ": " + data + (detail.empty() ? "" : " (" + detail + ")"));
      if (onError_) Guarded("websocket error", [&] { onError_(data); });
      break;
    case Event::Closed:
      // Set before the callback, so that a handler already sees the socket as closed.
      state_ = State::Closed;
      if (onClose_) Guarded("websocket close", [&] { onClose_(flag); });
      break;
  }
}
