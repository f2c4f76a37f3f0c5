#include "engine/host/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/host/HostLoop.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace Loopback {

namespace {

struct Temp {
  std::string path;
  Temp() {
    char pattern[] = "/tmp/mb-host-XXXXXX";
    // mkdtemp replaces the X's inside the buffer it is given, so the pattern is a writable array
    // and not a string literal.
    path = mkdtemp(pattern);
  }
  ~Temp() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
  }
};

Cert MakeCert(const std::string& name, const std::string& san) {
  // One folder serves every certificate until exit, so each name must be different or its files
  // are overwritten.
  static Temp folder;
  Cert c{folder.path + "/" + name + ".crt", folder.path + "/" + name + ".key"};
  // -nodes leaves the key unencrypted, so the server can load it without a passphrase. Name and
  // san go into the shell command unquoted and must hold no spaces or shell characters.
  std::string cmd =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=" + name +
      " -addext subjectAltName=" + san + " -keyout " + c.keyFile + " -out " + c.certFile + " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
  return c;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000))); }

template <class Stream>
void ServeHttp(Stream& stream, const std::function<Reply(const Request&)>& handler) {
  // The buffer outlives each request because a read may already have taken in bytes of the next
  // one.
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> req;
    beast::error_code ec;
    http::read(stream, buffer, req, ec);
    if (ec) return;
    Request r{std::string(req.method_string()), std::string(req.target()), req.body(),
              std::string(req[http::field::content_type])};
    Reply reply = handler ? handler(r) : Reply{404, "no handler"};
    if (reply.delaySeconds > 0) Sleep(reply.delaySeconds);
    // The head is written by hand because the announced length must not match what follows: a body
    // of 10 bytes announces 10 and sends 5. The reply's status and content encoding are not used
    // here.
    if (reply.cut) {
      std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
      asio::write(stream, asio::buffer(head + reply.body.substr(0, reply.body.size() / 2)), ec);
      if (reply.stallSeconds > 0) Sleep(reply.stallSeconds);
      return;
    }
    http::response<http::string_body> res{static_cast<http::status>(reply.status), req.version()};
    res.body() = reply.body;
    if (!reply.contentEncoding.empty()) res.set(http::field::content_encoding, reply.contentEncoding);
    // Sets Content-Length from the body, so it comes after the body is filled in.
    res.prepare_payload();
    res.keep_alive(req.keep_alive());
    http::write(stream, res, ec);
    if (ec || !req.keep_alive()) return;
  }
}

template <class Next>
void ServeWebSocket(websocket::stream<Next>& ws) {
  beast::error_code ec;
  http::request<http::string_body> req;
  beast::flat_buffer buffer;
  // The upgrade request is read here first, because its target chooses the behaviour below; accept
  // then finishes the handshake from the same request.
  http::read(ws.next_layer(), buffer, req, ec);
  if (ec) return;
  std::string target(req.target());
  ws.accept(req, ec);
  if (ec) return;
  ws.binary(true);
  if (target == "/big") {
    std::string big(64 << 10, 'x');
    ws.write(asio::buffer(big), ec);
  }
  for (;;) {
    beast::flat_buffer in;
    ws.read(in, ec);
    if (ec) return;
    if (target == "/close") {
      ws.close(websocket::close_code::normal, ec);
      ws.read(in, ec);  // until the peer's close frame
      return;
    }
    // The echo goes out as text or binary, whichever the message came in as.
    ws.binary(ws.got_binary());
    ws.write(in.data(), ec);
    if (target == "/cut") return;  // the socket closes without a close frame
  }
}

}  // namespace

// The list keeps each folder alive until exit, and the lock lets several threads ask for one.
std::string TempFolder() {
  static std::mutex m;
  static std::vector<std::unique_ptr<Temp>> all;
  std::lock_guard lock(m);
  all.push_back(std::make_unique<Temp>());
  return all.back()->path;
}

const Cert& LocalCert() {
  static Cert c = MakeCert("localhost", "IP:127.0.0.1,DNS:localhost");
  return c;
}

const Cert& ElsewhereCert() {
  static Cert c = MakeCert("elsewhere", "DNS:elsewhere.test");
  return c;
}

// Pumps at least once, even with zero seconds, and tests done before the deadline, so work
// finished by the last pump still counts.
bool PumpUntil(const std::function<bool()>& done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  for (;;) {
    HostLoop::Pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    HostLoop::WaitForWork(0.01);
  }
}

Server::Server(Kind kind, const Cert* tls) : kind_(kind), tls_(tls) {
  listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, so the system picks a free one; getsockname reads it back below.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last, since the thread uses the listening socket at once. Clients that connect before
  // it runs wait in the listen queue.
  acceptor_ = std::thread([this] { Accept(); });
}

Server::~Server() {
  // The acceptor must be gone before the workers are joined: it is the one thread that adds to
  // workers_, which has no lock. A worker inside a reply's delay finishes that sleep first, so
  // destruction can take as long.
  stop_ = true;
  acceptor_.join();
  ::close(listen_);
  {
    std::lock_guard lock(mutex_);
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);  // wakes workers blocked on a kept-alive connection
  }
  for (auto& w : workers_) w.join();
}

std::string Server::Url(const std::string& path) const {
  // A Silent server gets http or https, as an Http one does.
  std::string scheme = kind_ == Kind::WebSocket ? (tls_ ? "wss" : "ws") : (tls_ ? "https" : "http");
  return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

void Server::Accept() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    // The 20 ms limit bounds how long a stop request goes unnoticed.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Counted before any handshake, so a connection whose TLS fails is included.
    connections++;
    {
      std::lock_guard lock(mutex_);
      open_.push_back(fd);
    }
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

void Server::Serve(int fd) {
  asio::io_context io;
  // The socket object takes over the descriptor and closes it when this method returns, which is
  // how every handler drops its connection.
  tcp::socket socket(io, tcp::v4(), fd);
  if (kind_ == Kind::Silent && !tls_) {
    while (!stop_) Sleep(0.02);
    return;
  }
  beast::error_code ec;
  if (!tls_) {
    if (kind_ == Kind::Http) return ServeHttp(socket, http);
    websocket::stream<tcp::socket> ws(std::move(socket));
    return ServeWebSocket(ws);
  }
  ssl::context ctx(ssl::context::tls_server);
  ctx.use_certificate_chain_file(tls_->certFile);
  ctx.use_private_key_file(tls_->keyFile, ssl::context::pem);
  ssl::stream<tcp::socket> stream(std::move(socket), ctx);
  if (handshakeDelaySeconds > 0) Sleep(handshakeDelaySeconds);
  stream.handshake(ssl::stream_base::server, ec);
  if (ec) return;
  if (kind_ == Kind::Silent) {
    while (!stop_) Sleep(0.02);
    return;
  }
  if (kind_ == Kind::Http) return ServeHttp(stream, http);
  // Holds the TLS stream by reference, so that stream must outlive it; the plain case above moves
  // the socket in instead.
  websocket::stream<ssl::stream<tcp::socket>&> ws(stream);
  ServeWebSocket(ws);
}

// Binds to port zero to be given a free port, then closes the socket without ever listening on it.
int ClosedPort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

}  // namespace Loopback
