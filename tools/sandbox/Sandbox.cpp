#include "sandbox/Sandbox.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "net/codec/Packet.h"
#include "net/codec/WireError.h"
#include "sandbox/AccountForms.h"
#include "sandbox/NewerContent.h"
#include "sandbox/WordCodec.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

SandboxKeys SandboxKeys::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the settings file " + file);
  std::stringstream text;
  text << in.rdbuf();
  // Text that does not parse yields a value that is no object, so the first get below reports it.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  auto get = [&](const char* key) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string())
      throw std::runtime_error(std::string("the settings file lacks the text ") + key);
    return j[key].get<std::string>();
  };
  // Filled by position: the order must follow the fields of SandboxKeys.
  return {get("account.formSignWord1"), get("account.formSignWord2"), get("game.socketSignWord1"),
          get("game.socketSignWord2"),  get("channel.signWord"),      get("minigame.signWord")};
}

class GameConn;

// The network side of a Sandbox. It reaches the accounts, options and calls through its owner,
// which must outlive it.
struct Sandbox::Impl {
  Sandbox& owner;
  // Stands before the acceptor, which is built on it and has to be destroyed first.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  // Weak, because a game socket is kept alive by its own pending operations and goes when they
  // end; Live clears out the dead entries.
  std::vector<std::weak_ptr<GameConn>> sockets;
  // Each game socket's counts, kept a while after it has gone (the scripted player holds them against the
  // client's side of the same connection).
  static constexpr size_t kEndedKept = 64;
  // Shared with the GameConn that does the counting, so the counts can still be read after it is
  // gone.
  std::vector<std::shared_ptr<SandboxSocket>> traffic;
  // Queued answers by the form's "method" field; the flag asks for a broken connection in place of
  // the text.
  std::map<std::string, std::deque<std::pair<std::string, bool>>> httpScripts;
  AccountForms::Site site;
  std::set<std::string> spentHostCodes;  // one-time login codes of the mini-game host, each good once

  explicit Impl(Sandbox& o) : owner(o) {}
  void Accept();
  void Upgrade(beast::tcp_stream stream, http::request<http::string_body> req);
  void TrackTraffic(std::shared_ptr<SandboxSocket> t);
  std::vector<std::shared_ptr<GameConn>> Live();
  GameCalls::Packets HandleGame(int64_t accountId, const std::vector<uint8_t>& bytes);
  // The answer to one HTTP request; `cut` asks for the connection to break halfway through the body.
  http::response<http::string_body> Serve(const http::request<http::string_body>& req, bool& cut);
  http::response<http::string_body> ServeFile(const http::request<http::string_body>& req, std::string_view rel);
};

// One game socket: reads requests, answers them through the calls, writes one message at a time.
class GameConn : public std::enable_shared_from_this<GameConn> {
 public:
  GameConn(beast::tcp_stream stream, Sandbox::Impl& impl, int64_t accountId, std::shared_ptr<SandboxSocket> traffic)
      : ws_(std::move(stream)), impl_(impl), accountId_(accountId), traffic_(std::move(traffic)) {}
  // Covers a connection that goes away without a failed read, for instance one whose last handler
  // was discarded.
  ~GameConn() { traffic_->reading = false; }

  void Accept(http::request<http::string_body> req) {
    ws_.binary(true);
    // Each handler holds a shared pointer to the connection, which keeps it alive while an
    // operation is pending. It must therefore be made by make_shared.
    ws_.async_accept(req, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->Ended();
      self->Read();
    });
  }
  void Send(std::vector<uint8_t> bytes) {
    out_.push_back(std::move(bytes));
    // A WebSocket stream allows one write at a time. A queue longer than one means a write is
    // under way, and its handler will send the rest.
    if (out_.size() == 1) WriteNext();
  }
  // Ends the TCP connection without a WebSocket closing handshake, so the client sees it break.
  // The pending read then finishes with an error and lets go of the connection.
  void Drop() {
    Ended();
    beast::error_code ec;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(ws_).socket().close(ec);
  }
  bool IsOpen() const { return ws_.is_open(); }

 private:
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Ended();
      self->traffic_->read++;
      self->OnMessage();
      self->Read();
    });
  }
  void OnMessage() {
    auto data = buffer_.data();
    // A flat_buffer keeps its bytes in one piece, so a single pointer covers the whole message.
    const auto* begin = static_cast<const uint8_t*>(data.data());
    std::vector<uint8_t> bytes(begin, begin + data.size());
    // Emptied before the next read, which would otherwise append its message to this one.
    buffer_.consume(buffer_.size());
    // Text messages are counted as read but get no answer.
    if (!ws_.got_binary()) return;
    auto packets = impl_.HandleGame(accountId_, bytes);
    // Asked before anything is sent, since a drop must discard the reply. Asking also clears the
    // mark, so it cannot fall on another call.
    if (impl_.owner.calls().TakeDrop()) return Drop();
    for (auto& p : packets) Send(std::move(p));
  }
  void WriteNext() {
    // The write uses the front entry's memory, so the entry is removed only when the write has
    // finished. Adding to the back of a deque does not move it.
    ws_.async_write(asio::buffer(out_.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return;
      self->traffic_->written++;
      self->out_.pop_front();
      if (!self->out_.empty()) self->WriteNext();
    });
  }

  void Ended() { traffic_->reading = false; }

  websocket::stream<beast::tcp_stream> ws_;
  Sandbox::Impl& impl_;
  int64_t accountId_;
  std::shared_ptr<SandboxSocket> traffic_;
  beast::flat_buffer buffer_;
  std::deque<std::vector<uint8_t>> out_;
};

namespace {

// One HTTP connection: requests in turn, until it closes or asks for the game socket.
class HttpConn : public std::enable_shared_from_this<HttpConn> {
 public:
  HttpConn(tcp::socket socket, Sandbox::Impl& impl) : stream_(std::move(socket)), impl_(impl) {}
  void Read() {
    req_ = {};
    http::async_read(stream_, buffer_, req_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (!ec) self->OnRequest();
    });
  }

 private:
  void OnRequest() {
    if (websocket::is_upgrade(req_)) {
      // The stream leaves with the request, so this object must not use it afterwards; it ends
      // once this handler returns.
      impl_.Upgrade(std::move(stream_), std::move(req_));
      return;
    }
    bool cut = false;
    // Kept in a member, as the write below goes on after this function returns.
    res_ = impl_.Serve(req_, cut);
    if (cut) {
      // Announce the whole body, send half of it, and hang up.
      raw_ =
          "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(res_.body().size()) +
          "\r\n\r\n" + res_.body().substr(0, res_.body().size() / 2);
      asio::async_write(stream_, asio::buffer(raw_), [self = shared_from_this()](beast::error_code, size_t) {
        beast::error_code ec;
        self->stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
        self->stream_.close();
      });
      return;
    }
    // Copies the client's wish onto the response, where the write's handler finds it again to
    // choose between another request and closing.
    res_.keep_alive(req_.keep_alive());
    http::async_write(stream_, res_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return;
      if (self->res_.keep_alive()) {
        self->Read();
      } else {
        beast::error_code ignored;
        // Only the sending side is closed, so the client can still read the response to its end.
        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
      }
    });
  }

  beast::tcp_stream stream_;
  Sandbox::Impl& impl_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> req_;
  http::response<http::string_body> res_;
  std::string raw_;
};

// Keeps empty parts: "7/1/" gives "7", "1" and "". Text without a separator comes back as one
// part.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = s.find(sep, start);
    parts.emplace_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

http::response<http::string_body> Text(http::status status, unsigned version, std::string body,
                                       const char* type = "application/json; charset=utf-8") {
  http::response<http::string_body> res{status, version};
  res.set(http::field::content_type, type);
  res.body() = std::move(body);
  // Sets the Content-Length from the body, so it has to follow the body.
  res.prepare_payload();
  return res;
}

// A file that cannot be read gives an empty string, which the callers treat as nothing there.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr std::string_view kAccountPrefix = "/app/v2/";
constexpr std::string_view kContentPrefix = "/content/";
constexpr std::string_view kWebContentPrefix = "/webgl/v1/";  // the client's resource server folder
constexpr std::string_view kGamePrefix = "/game/";

}  // namespace

void Sandbox::Impl::Accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    // An error, such as the closing of the acceptor, ends the chain; otherwise the handler asks
    // for the next connection itself.
    if (ec) return;
    std::make_shared<HttpConn>(std::move(socket), *this)->Read();
    Accept();
  });
}

void Sandbox::Impl::Upgrade(beast::tcp_stream stream, http::request<http::string_body> req) {
  // /game/ACCOUNT/SERVER/TIME/SIGNATURE, signed with the words shared with the client.
  std::string target(req.target());
  // The limit keeps substr from throwing on a target shorter than the prefix. "/game/7/1/500/ab"
  // leaves the four parts 7, 1, 500 and ab.
  auto parts = Split(target.substr(std::min(target.size(), kGamePrefix.size())), '/');
  bool valid = target.starts_with(kGamePrefix) && parts.size() == 4 &&
               parts[3] == AccountForms::SocketSign(owner.options_.keys, parts[0], parts[1], parts[2]);
  SandboxAccount* account = nullptr;
  if (valid) {
    try {
      // The signature covers the text, not its form: an account that is no number makes stoll
      // throw and ends in the refusal below.
      account = owner.accounts_.ById(std::stoll(parts[0]));
    } catch (const std::exception&) {
    }
  }
  if (!account || owner.down_) {
    EngineLog::Warn(owner.down_ ? "sandbox: the game server is down" : "sandbox: refused a game socket " + target);
    auto res = std::make_shared<http::response<http::string_body>>(
        Text(owner.down_ ? http::status::service_unavailable : http::status::forbidden, req.version(), "refused"));
    // Stream and response are held by the handler until the write is over, as no connection object
    // owns them here.
    auto s = std::make_shared<beast::tcp_stream>(std::move(stream));
    http::async_write(*s, *res, [s, res](beast::error_code, size_t) { s->close(); });
    return;
  }
  auto traffic = std::make_shared<SandboxSocket>();
  beast::error_code ec;
  // With the error code given, a peer that has already left yields port 0 instead of an exception.
  traffic->peerPort = stream.socket().remote_endpoint(ec).port();
  // Passed as a copy, before the next line moves the pointer into the connection.
  TrackTraffic(traffic);
  auto conn = std::make_shared<GameConn>(std::move(stream), *this, account->id, std::move(traffic));
  sockets.push_back(conn);
  conn->Accept(std::move(req));
}

void Sandbox::Impl::TrackTraffic(std::shared_ptr<SandboxSocket> t) {
  // A port in use again names the new socket only; of the ended ones, the oldest go first.
  std::erase_if(traffic, [&](const auto& e) { return e->peerPort == t->peerPort; });
  size_t ended = 0;
  for (const auto& e : traffic) ended += e->reading ? 0 : 1;
  // Entries stand in order of arrival, so going from the front removes the oldest ended ones: with
  // 66 ended, two go and 64 stay. Live ones are skipped and not limited.
  for (auto it = traffic.begin(); ended > kEndedKept && it != traffic.end();) {
    if (!(*it)->reading) {
      it = traffic.erase(it);
      --ended;
    } else {
      ++it;
    }
  }
  traffic.push_back(std::move(t));
}

// The open game sockets, as shared pointers, so that none of them disappears while a caller goes
// through the list. A socket still in its handshake is not open yet and is left out.
std::vector<std::shared_ptr<GameConn>> Sandbox::Impl::Live() {
  std::vector<std::shared_ptr<GameConn>> live;
  std::erase_if(sockets, [](const auto& w) { return w.expired(); });
  for (auto& w : sockets)
    if (auto c = w.lock(); c && c->IsOpen()) live.push_back(c);
  return live;
}

GameCalls::Packets Sandbox::Impl::HandleGame(int64_t accountId, const std::vector<uint8_t>& bytes) {
  // Opened before the account is looked up; a packet that does not open, or an account that is
  // gone, is left unanswered.
  auto rm = Packet::Open(bytes);
  SandboxAccount* account = owner.accounts_.ById(accountId);
  if (!rm || !account) return {};
  try {
    rm->version = owner.options_.version;
    if (rm->ReceiveInt() != Packet::kRequest) return {};
    // Filled by position in the order of SandboxCall's fields. Most are references, so the call
    // must not outlive this request.
    SandboxCall call{*account,         owner.accounts_,   owner.options_.version, owner.Now(), accountId,
                     owner.itemSales_, owner.gateAwards_, site.contentUrl,        owner.kept_, {}};
    return owner.calls_.Handle(call, *rm);
  } catch (const std::exception& e) {
    EngineLog::Warn(std::string("sandbox: a request that does not decode: ") + e.what());
    return {};
  }
}

http::response<http::string_body> Sandbox::Impl::ServeFile(const http::request<http::string_body>& req,
                                                           std::string_view rel) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path root = fs::weakly_canonical(owner.options_.contentFolder, ec);
  // relative_path removes a leading slash, which would make the joined path drop the root. Both
  // paths are resolved, so ".." and links are worked out before the comparison.
  fs::path file = fs::weakly_canonical(root / fs::path(std::string(rel)).relative_path(), ec);
  // The file lies under the root only if the comparison runs through all of the root's parts; for
  // "../x" it stops early and the answer is 404.
  auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (ec || r != root.end() || !fs::is_regular_file(file, ec) || owner.Withheld(file.filename().string()))
    return Text(http::status::not_found, req.version(), "not found", "text/plain");
  std::string bytes = ReadFile(file);
  const std::string name = file.filename().string();
  auto& altered = owner.alteredGroups_;
  auto group = std::find_if(altered.begin(), altered.end(), [&](const std::string& g) {
    return name.starts_with(g + "-") || name.starts_with(g + "_");
  });
  if (group != altered.end() && !bytes.empty()) {
    // Taken off the list, so one AlterNext spoils one file and the next download is whole again.
    altered.erase(group);
    // Flips some bits of the last byte: it is certain to differ while the length stays the same.
    bytes.back() = static_cast<char>(bytes.back() ^ 0x5A);
    EngineLog::Info("sandbox: altered " + name);
  }
  return Text(http::status::ok, req.version(), std::move(bytes), "application/octet-stream");
}

http::response<http::string_body> Sandbox::Impl::Serve(const http::request<http::string_body>& req, bool& cut) {
  std::string target(req.target());
  std::string query;
  // "/app/v2/a?method=b" becomes the target "/app/v2/a" and the query "method=b".
  if (size_t q = target.find('?'); q != std::string::npos) {
    query = target.substr(q + 1);
    target.resize(q);
  }
  for (std::string_view prefix : {kContentPrefix, kWebContentPrefix})
    if (target.starts_with(prefix)) return ServeFile(req, std::string_view(target).substr(prefix.size()));
  if (!target.starts_with(kAccountPrefix))
    return Text(http::status::not_found, req.version(), "not found", "text/plain");
  // A POST carries its fields in the body, any other method in the query.
  auto fields = AccountForms::Decode(req.method() == http::verb::post ? req.body() : query);
  std::string method = AccountForms::Field(fields, "method");
  // Scripts come before the random faults, so a scripted operation is never spoilt by chance.
  if (auto it = httpScripts.find(method); it != httpScripts.end() && !it->second.empty()) {
    auto [body, cutIt] = it->second.front();
    it->second.pop_front();
    cut = cutIt;
    return Text(http::status::ok, req.version(), cutIt ? std::string(64, ' ') : body);
  }
  // A flaky server refuses the form or breaks the connection halfway; an unanswered form would hold the request
  // open for good, so it breaks too.
  if (auto flake = owner.calls_.NextFlake()) {
    EngineLog::Info("sandbox: spoilt the account operation " + method);
    if (*flake == GameCalls::Flake::Fail)
      return Text(http::status::service_unavailable, req.version(), "busy", "text/plain");
    // OnRequest announces these 64 bytes and sends 32.
    cut = true;
    return Text(http::status::ok, req.version(), std::string(64, ' '));
  }
  std::string path = target.substr(kAccountPrefix.size());
  return Text(http::status::ok, req.version(),
              AccountForms::Answer(owner.accounts_, owner.options_.keys, site, path, fields, spentHostCodes));
}

namespace {
// The served item table, which the whole process uses for the beauty of furniture pieces.
ItemSales ReadServedItems(const std::string& contentFolder) {
  std::string why;
  ItemSales sales = ServedItems::Read(contentFolder, why);
  if (!why.empty()) EngineLog::Warn("sandbox: no item prices, every sale is refused: " + why);
  ServedItems::UseItems(sales);
  return sales;
}
}  // namespace

// Members are built in the order the class declares them, whatever this list says, so options_
// must stay declared ahead of those that read it.
Sandbox::Sandbox(SandboxOptions options)
    : options_(std::move(options)),
      itemSales_(ReadServedItems(options_.contentFolder)),
      accounts_(options_.dataFolder),
      impl_(std::make_unique<Impl>(*this)) {
  AddAllHandlers(calls_);
  tcp::endpoint at(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(options_.port));
  impl_->acceptor.open(at.protocol());
  impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
  impl_->acceptor.bind(at);
  impl_->acceptor.listen();
  // Only asks for the first connection. None is served before the owner polls, so the site can be
  // filled in below.
  impl_->Accept();
  auto& site = impl_->site;
  // These addresses need the bound acceptor, since Port asks it: an option of 0 lets the system
  // choose the port.
  site.baseUrl = AccountUrl();
  site.contentUrl = "http://127.0.0.1:" + std::to_string(Port()) + std::string(kContentPrefix);
  site.gameAddress = GameAddress();
  namespace fs = std::filesystem;
  fs::path folder(options_.contentFolder);
  nlohmann::json latest = nlohmann::json::parse(ReadFile(folder / "config" / "latest.json"), nullptr, false);
  if (latest.is_object() && latest.contains("file")) site.archive = "config/" + latest["file"].get<std::string>();
  site.catalogHash = ReadFile(folder / "catalog.hash");
  // The hash is used without its line end: "ab12" and a newline become "ab12". The cast is needed
  // because isspace is undefined for negative values.
  while (!site.catalogHash.empty() && std::isspace(static_cast<unsigned char>(site.catalogHash.back())))
    site.catalogHash.pop_back();
  std::string why;
  gateAwards_ = ServedItems::ReadGateAwards(options_.contentFolder, why);
  if (!why.empty()) EngineLog::Warn("sandbox: no gate awards, a won gate pays nothing: " + why);
  // Emptied between the reads, so that one table's failure is not reported again for the next.
  why.clear();
  ServedItems::UseHeroClasses(options_.contentFolder, why);
  if (!why.empty()) EngineLog::Warn("sandbox: no hero classes, fighters get made-up ones: " + why);
  why.clear();
  ServedItems::UseStageEnemies(options_.contentFolder, why);
  if (!why.empty()) EngineLog::Warn("sandbox: no stage enemies, side stages fight made-up monsters: " + why);
}

void Sandbox::OfferUpdate(std::string url, std::string text) {
  impl_->site.updateUrl = std::move(url);
  impl_->site.updateText = std::move(text);
}

Sandbox::~Sandbox() {
  for (auto& c : impl_->Live()) c->Drop();
  beast::error_code ec;
  impl_->acceptor.close(ec);
  // Runs the handlers that are now due, among them those of the closed sockets, while the accounts
  // and calls they may use still exist.
  impl_->io.poll();
  accounts_.Save();
  std::error_code gone;
  // Removes the folders that ServeNewerContent made; failures are ignored, as a destructor must
  // not throw.
  for (const std::string& folder : madeContent_) std::filesystem::remove_all(folder, gone);
}

// Runs what is ready without waiting and returns how many handlers ran. A context that once ran
// out of work does nothing until it is restarted.
size_t Sandbox::Poll() {
  impl_->io.restart();
  return impl_->io.poll();
}

void Sandbox::RunFor(double seconds) {
  impl_->io.restart();
  // 0.25 seconds become 250000 microseconds; anything finer is cut off.
  impl_->io.run_for(std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
}

// Copies of the counts as they stand now; they do not follow the sockets afterwards.
std::vector<SandboxSocket> Sandbox::Sockets() const {
  std::vector<SandboxSocket> all;
  all.reserve(impl_->traffic.size());
  for (const auto& t : impl_->traffic) all.push_back(*t);
  return all;
}

int Sandbox::Port() const { return impl_->acceptor.local_endpoint().port(); }
std::string Sandbox::Origin() const { return "http://127.0.0.1:" + std::to_string(Port()); }
std::string Sandbox::AccountUrl() const { return Origin() + std::string(kAccountPrefix); }
std::string Sandbox::GameAddress() const { return "127.0.0.1:" + std::to_string(Port()); }

bool Sandbox::ServeNewerContent(std::string& why) {
  std::string folder = NewerContent::Make(options_.contentFolder, why);
  if (folder.empty()) return false;
  // Later downloads come from the new folder, and a second call builds on it in turn. On failure
  // the old folder stays in use.
  options_.contentFolder = folder;
  madeContent_.push_back(folder);
  auto& hash = impl_->site.catalogHash;
  hash = ReadFile(std::filesystem::path(folder) / "catalog.hash");
  while (!hash.empty() && std::isspace(static_cast<unsigned char>(hash.back()))) hash.pop_back();
  EngineLog::Info("sandbox: serving newer content from " + folder);
  return true;
}

void Sandbox::WithholdBundles(const std::string& group) {
  withheldGroups_.push_back(group);
  EngineLog::Info("sandbox: withholding the bundles of " + group);
}

void Sandbox::AlterNext(const std::string& group) { alteredGroups_.push_back(group); }

// Tests only bundles, by the group and an underscore: withholding "hall" stops "hall_01.bundle"
// but not "hallway_01.bundle".
bool Sandbox::Withheld(const std::string& fileName) const {
  if (!fileName.ends_with(".bundle")) return false;
  for (const std::string& g : withheldGroups_)
    if (fileName.starts_with(g + "_")) return true;
  return false;
}

void Sandbox::SetDown(bool down) {
  // Upgrade refuses new game sockets while this is set; HTTP requests are still answered. The open
  // sockets are cut only on going down.
  down_ = down;
  if (down) DropSockets();
}

void Sandbox::DropSockets() {
  for (auto& c : impl_->Live()) c->Drop();
}

void Sandbox::SendRaw(const std::vector<uint8_t>& bytes) {
  // Each connection gets a copy, since its queue owns the bytes until they are written.
  for (auto& c : impl_->Live()) c->Send(bytes);
}

void Sandbox::SendPush(const std::string& name, const std::string& json) {
  std::vector<std::string> words;
  // An undeclared name throws before anything is sent.
  if (!WordCodec::PushWords(name, words)) throw WireError("no push is named " + name);
  Message m;
  m.version = options_.version;
  Packet::BeginPush(m, name);
  WordCodec::Write(m, words, json);
  SendRaw(m.Format());
}

void Sandbox::ScriptHttp(const std::string& method, std::string json, bool cut) {
  // Several answers for one method are used in order. With `cut` the text is not sent; Serve puts
  // blanks in its place.
  impl_->httpScripts[method].emplace_back(std::move(json), cut);
}

int Sandbox::OpenSockets() const { return static_cast<int>(impl_->Live().size()); }

int64_t Sandbox::Now() const {
  // A clock from the options replaces the system's, so time can be steered from outside; both
  // count whole seconds.
  if (options_.clock) return options_.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
