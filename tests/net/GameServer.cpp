/*
 * Runs a WebSocket game server on the loopback address, with its network loop on a thread of its
 * own. A connection first has its upgrade request read and its target recorded, then each binary
 * message is parsed, stored as a request and passed to the handler, whose packets are queued on
 * the same connection. Once the thread runs, the acceptor and the connections are touched only
 * there, and tests reach them through RunOn. The handler and the recorded lists are shared under a
 * mutex instead.
 */
#include "GameServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <future>
#include <set>
#include <thread>

#include "net/codec/Message.h"
#include "net/codec/Packet.h"
#include "net/codec/ReceiveMsg.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// One client connection. Each pending operation holds a shared pointer to it, so it outlives its
// removal from conns until its last callback has run.
struct Conn : std::enable_shared_from_this<Conn> {
  explicit Conn(tcp::socket s, GameServer::Impl* server) : ws(std::move(s)), srv(server) {}
  websocket::stream<tcp::socket> ws;
  beast::flat_buffer buffer;
  http::request<http::string_body> upgrade;
  // The front string is the buffer of the write in progress and must stay in place until that
  // write completes.
  std::deque<std::string> out;
  GameServer::Impl* srv;
  bool open = false;

  void Start();
  void Read();
  void Write(std::string bytes);
  void DoWrite();
  // Closes the socket without a WebSocket close handshake, so the client sees a broken connection.
  // Pending operations end with an error.
  void Cut() {
    beast::error_code ec;
    beast::get_lowest_layer(ws).close(ec);
  }
};

}  // namespace

struct GameServer::Impl {
  asio::io_context io;
  // Keeps run() from returning when nothing is pending, as between Down and Up.
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  std::unique_ptr<tcp::acceptor> acceptor;
  std::set<std::shared_ptr<Conn>> conns;
  // Guards handler, requests and targets, which the test thread and the network thread both use.
  mutable std::mutex mutex;
  Handler handler;
  std::vector<GameRequest> requests;
  std::vector<std::string> targets;
  std::thread thread;
  // Zero lets the system choose a free port. Listen stores the choice, so a later Up binds the
  // same port and clients can reconnect to it.
  int port = 0;

  void Listen() {
    acceptor = std::make_unique<tcp::acceptor>(io);
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    acceptor->open(ep.protocol());
    acceptor->set_option(asio::socket_base::reuse_address(true));
    acceptor->bind(ep);
    acceptor->listen();
    port = acceptor->local_endpoint().port();
    Accept();
  }
  void Accept() {
    acceptor->async_accept([this](beast::error_code ec, tcp::socket s) {
      // Closing the acceptor ends up here and stops the accept loop; Listen starts a new one.
      if (ec) return;
      auto c = std::make_shared<Conn>(std::move(s), this);
      conns.insert(c);
      c->Start();
      Accept();
    });
  }
  void OnMessage(const std::shared_ptr<Conn>& c, const std::string& bytes) {
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    auto msg = Packet::Open(data);
    if (!msg) return;
    GameRequest r;
    try {
      r.kind = msg->ReceiveInt();
      // The test server's form carries the name without its prefix, then a flag and two ids before the arguments.
      if (r.kind != Packet::kRequest && r.kind != kTestServerRequest) return;
      r.msgId = msg->ReceiveInt();
      r.function = msg->ReceiveString();
      auto all = msg->GetAll();
      // Takes everything not yet read. For a kTestServerRequest this still begins with the flag
      // and the two ids.
      r.arguments.assign(all.begin() + msg->Position(), all.end());
    } catch (const std::exception&) {
      return;
    }
    // The handler is copied and called outside the lock, so it may itself call SetHandler or
    // Requests without blocking on the mutex.
    Handler h;
    {
      std::lock_guard lock(mutex);
      requests.push_back(r);
      h = handler;
    }
    if (!h) return;
    for (auto& packet : h(r)) c->Write(std::string(packet.begin(), packet.end()));
  }
};

void Conn::Start() {
  auto self = shared_from_this();
  http::async_read(ws.next_layer(), buffer, upgrade, [self](beast::error_code ec, size_t) {
    if (ec) return void(self->srv->conns.erase(self));
    {
      std::lock_guard lock(self->srv->mutex);
      self->srv->targets.emplace_back(self->upgrade.target());
    }
    self->ws.async_accept(self->upgrade, [self](beast::error_code ec2) {
      if (ec2) return void(self->srv->conns.erase(self));
      self->open = true;
      self->ws.binary(true);
      self->buffer.clear();
      self->Read();
      // Sends what was queued during the handshake, when Write could not start a write.
      self->DoWrite();
    });
  });
}

void Conn::Read() {
  auto self = shared_from_this();
  ws.async_read(buffer, [self](beast::error_code ec, size_t) {
    if (ec) {
      self->open = false;
      self->srv->conns.erase(self);
      return;
    }
    std::string bytes = beast::buffers_to_string(self->buffer.data());
    // Without this the next message would be appended to the one just handled.
    self->buffer.consume(self->buffer.size());
    self->srv->OnMessage(self, bytes);
    self->Read();
  });
}

void Conn::Write(std::string bytes) {
  out.push_back(std::move(bytes));
  // A stream allows one write at a time, and a size of one means none is running. With A, B and C
  // queued in a row, A starts at once, B and C only wait, and A's completion removes it and sends
  // B.
  if (out.size() == 1 && open) DoWrite();
}

void Conn::DoWrite() {
  if (out.empty()) return;
  auto self = shared_from_this();
  ws.async_write(asio::buffer(out.front()), [self](beast::error_code ec, size_t) {
    self->out.pop_front();
    if (!ec) self->DoWrite();
  });
}

GameServer::GameServer() : impl_(std::make_unique<Impl>()) {
  impl_->Listen();
  port_ = impl_->port;
  impl_->thread = std::thread([this] { impl_->io.run(); });
}

// Down needs the loop still running, so it comes before the stop. The thread must be joined before
// Impl is destroyed.
GameServer::~GameServer() {
  Down();
  impl_->work.reset();
  impl_->io.stop();
  impl_->thread.join();
}

namespace {
// Runs f on the network thread and waits for it, which makes capturing locals by reference valid.
// It must not be called from that thread, for example from a handler through SendAll: the wait
// would block the very loop that has to run f.
void RunOn(asio::io_context& io, std::function<void()> f) {
  std::promise<void> done;
  asio::post(io, [&] {
    f();
    done.set_value();
  });
  done.get_future().wait();
}
}  // namespace

void GameServer::SetHandler(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handler = std::move(handler);
}

// Returns once the packet is queued on each connection, not once it has been delivered.
void GameServer::SendAll(const std::vector<uint8_t>& packet) {
  RunOn(impl_->io, [&] {
    for (auto& c : impl_->conns) c->Write(std::string(packet.begin(), packet.end()));
  });
}

void GameServer::Down() {
  RunOn(impl_->io, [&] {
    if (impl_->acceptor) {
      beast::error_code ec;
      impl_->acceptor->close(ec);
      impl_->acceptor.reset();
    }
    for (auto& c : impl_->conns) c->Cut();
    impl_->conns.clear();
  });
}

void GameServer::Up() {
  RunOn(impl_->io, [&] {
    if (!impl_->acceptor) impl_->Listen();
  });
}

std::vector<GameRequest> GameServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::vector<std::string> GameServer::Targets() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->targets;
}

int GameServer::OpenConnections() const {
  int n = 0;
  RunOn(impl_->io, [&] {
    for (auto& c : impl_->conns) n += c->open ? 1 : 0;
  });
  return n;
}

std::vector<uint8_t> GameServer::Reply(int32_t msgId, const std::string& function,
                                       const std::function<void(Message&)>& values,
                                       const std::vector<std::pair<std::string, std::vector<uint8_t>>>& pushes) {
  // The leading colons are needed because inside GameServer the plain name means the static
  // method.
  std::vector<Ptr<::PushContent>> list;
  for (auto& [name, content] : pushes) {
    auto p = MakePtr<::PushContent>();
    p->name = name;
    p->content = content;
    list.push_back(p);
  }
  Message m;
  Packet::BeginReply(m, msgId, true, function, list);
  if (values) values(m);
  return m.Format();
}

std::vector<uint8_t> GameServer::Failure(int32_t msgId, const std::string& function, int32_t code,
                                         const std::string& info) {
  Message m;
  Packet::BeginReply(m, msgId, false, function);
  Packet::WriteFailure(m, BizException(code, info));
  return m.Format();
}

std::vector<uint8_t> GameServer::Push(const std::string& name, const std::function<void(Message&)>& values) {
  Message m;
  Packet::BeginPush(m, name);
  if (values) values(m);
  return m.Format();
}

std::vector<uint8_t> GameServer::PushContent(const std::function<void(Message&)>& values) {
  Message m;
  if (values) values(m);
  return m.FormatLocal();
}
