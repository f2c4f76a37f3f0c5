// Small servers on 127.0.0.1 for the host's tests: a TCP acceptor that hands each connection to a handler on its
// own thread, HTTP and WebSocket handlers on top of it (plain or TLS), and self-signed certificates made with
// the openssl program at test time.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Loopback {

// A certificate and key in PEM files. `names` go into the subject alternative names ("IP:127.0.0.1,DNS:localhost").
struct Cert {
  std::string certFile;
  std::string keyFile;
};
const Cert& LocalCert();      // valid for 127.0.0.1 and localhost
const Cert& ElsewhereCert();  // valid only for another host name
std::string TempFolder();     // a fresh folder, removed at exit

// Pumps the host loop until `done` or `seconds` pass; true if done.
bool PumpUntil(const std::function<bool()>& done, double seconds = 5);

struct Reply {
  int status = 200;
  std::string body;
  double delaySeconds = 0;      // before answering
  bool cut = false;             // announce the body, send half of it, drop the connection
  double stallSeconds = 0;      // with `cut`: wait this long after the half before dropping
  std::string contentEncoding;  // sent as the Content-Encoding header when not empty ("gzip": the body is)
};

struct Request {
  std::string method;
  std::string target;
  std::string body;
  std::string contentType;
};

class Server {
 public:
  enum class Kind { Http, WebSocket, Silent };  // Silent accepts and never answers (with TLS: after the handshake)
  Server(Kind kind, const Cert* tls = nullptr);
  ~Server();
  int Port() const { return port_; }
  std::string Url(const std::string& path) const;

  std::function<Reply(const Request&)> http;
  // With TLS: how long the server waits before its side of the handshake.
  std::atomic<double> handshakeDelaySeconds{0};
  // WebSocket paths: "/echo" echoes every message; "/cut" answers one message then drops the connection;
  // "/close" closes cleanly after the first message; "/big" sends one message of 64 KiB.
  std::atomic<int> connections{0};

 private:
  void Accept();
  void Serve(int fd);
  Kind kind_;
  const Cert* tls_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> workers_;
  std::vector<int> open_;
  std::mutex mutex_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

}  // namespace Loopback
