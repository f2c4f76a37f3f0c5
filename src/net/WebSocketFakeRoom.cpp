/*
 * Keeps the single game socket and builds the route's life on top of it. A Route asks its
 * UlvarSocket to reconnect, which opens a signed address in the shared Room; the open event then
 * comes back through the callbacks and starts a new ReceiveThread. Incoming binary packets queue
 * in the Room's list. All UlvarSocket objects act on that one Room, so closing through any of them
 * closes the current socket. A generation number separates the current socket's events from those
 * of earlier ones.
 */
#include "net/WebSocketFakeRoom.h"

#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/WebSocket.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "net/ReceiveThread.h"
#include "net/ServerListenerView.h"
#include "net/codec/Packet.h"

namespace {

constexpr float kSettleSeconds = 0.2f;

struct Room {
  Ptr<WebSocket> ws;
  uint64_t generation = 0;  // of the current socket; events of older ones are ignored
  bool connected = false;
  std::deque<ReceiveMsg> received;
  GameServerSettings settings;
  GameIdentity identity;
};
Room& R() {
  static Room room;
  return room;
}

// The pointer is never null: it starts as the base strategy and Install puts a new base strategy
// in place of null, so Get can dereference it unchecked.
std::unique_ptr<ConnectionStrategy>& InstalledStrategy() {
  static std::unique_ptr<ConnectionStrategy> s = std::make_unique<ConnectionStrategy>();
  return s;
}

// Wires one socket's events to the Room. The shared flag keeps the outcome to a single report: an
// error before opening reports false, and the close that may follow finds the flag set. The flag
// is set before the callback runs, so a callback that re-enters cannot cause a second report.
void Attach(const Ptr<WebSocket>& ws, uint64_t gen, std::function<void(bool)> onOpened) {
  auto reported = std::make_shared<bool>(false);
  auto report = [gen, reported, onOpened](bool ok) {
    if (*reported || gen != R().generation) return;
    *reported = true;
    if (onOpened) onOpened(ok);
  };
  ws->OnOpen([gen, report] {
    if (gen != R().generation) return;
    // Set before reporting, so the callback can already send.
    R().connected = true;
    report(true);
  });
  ws->OnMessage([gen](std::string_view bytes, bool binary) {
    // Text messages are dropped, as are packets that Packet::Open returns nothing for.
    if (gen != R().generation || !binary) return;
    auto msg = Packet::Open(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (msg) R().received.push_back(std::move(*msg));
  });
  ws->OnError([gen, report](const std::string& message) {
    if (gen != R().generation) return;
    EngineLog::Warn("game socket: " + message);
    // An error on an open socket is only logged; the connected state changes in the close event.
    if (!R().connected) report(false);
  });
  ws->OnClose([gen, report](bool clean) {
    if (gen != R().generation) return;
    EngineLog::Info(clean ? "game socket closed" : "game socket cut");
    // Read before it is cleared: a close counts as a failed opening only if the socket never
    // opened.
    bool wasOpen = R().connected;
    R().connected = false;
    if (!wasOpen) report(false);
  });
}

}  // namespace

namespace WebSocketFakeRoom {

GameServerSettings& Settings() { return R().settings; }
GameIdentity& Identity() { return R().identity; }
std::deque<ReceiveMsg>& ReceiveList() { return R().received; }

// For account 7, server "s1" and time 100 the text is 7, signWordA, s1, signWordB, 100, with
// nothing added between them.
std::string SigningText(int64_t accountId, std::string_view serverId, int64_t time) {
  return std::to_string(accountId) + R().settings.signWordA + std::string(serverId) + R().settings.signWordB +
         std::to_string(time);
}

std::string SignedAddress(std::string_view serverAddr, int64_t accountId, std::string_view serverId, int64_t time) {
  const std::string& prefix = R().settings.plainHostPrefix;
  bool plain = serverAddr.find(':') != std::string_view::npos || (!prefix.empty() && serverAddr.starts_with(prefix));
  return std::string(plain ? "ws://" : "wss://") + std::string(serverAddr) + "/game/" + std::to_string(accountId) +
         "/" + std::string(serverId) + "/" + std::to_string(time) + "/" +
         Crypto::Md5Hex(SigningText(accountId, serverId, time));
}

void WebSocket(std::string_view serverAddr, int64_t accountId, std::string_view serverId, int64_t time,
               std::function<void(bool)> onOpened) {
  Shutdown();
  auto& room = R();
  // Packets left from the previous socket must not reach the new receive loop.
  room.received.clear();
  uint64_t gen = ++room.generation;
  room.ws = ::WebSocket::Open(SignedAddress(serverAddr, accountId, serverId, time));
  Attach(room.ws, gen, std::move(onOpened));
}

void Shutdown() {
  auto& room = R();
  // Raised before Close, so even a close event fired from inside that call is ignored.
  ++room.generation;  // whatever the old socket still reports is ignored
  room.connected = false;
  if (room.ws) room.ws->Close();
  room.ws.reset();
}

bool IsConnected() { return R().ws && R().connected; }

bool SendData(const std::vector<uint8_t>& packet) {
  if (!IsConnected()) {
    EngineLog::Warn("game socket: not connected, request not sent");
    return false;
  }
  return R().ws->Send(std::string(packet.begin(), packet.end()));
}

}  // namespace WebSocketFakeRoom

bool UlvarSocket::Reconnect(std::function<void()> afterConnect) {
  WebSocketFakeRoom::Shutdown();
  reconnectInited = false;
  return DoConnectWS(std::move(afterConnect));
}

// True means only that the opening began; the result comes later through the lambda. A failure
// goes to whichever route is Route::Game() at that moment.
bool UlvarSocket::DoConnectWS(std::function<void()> afterConnect) {
  const auto& id = WebSocketFakeRoom::Identity();
  try {
    std::string uri = uri_;
    // Milliseconds become whole seconds, and the same value goes into both the path and the
    // signature.
    WebSocketFakeRoom::WebSocket(uri_, id.accountId, id.serverId, Time::WallMs() / 1000, [afterConnect, uri](bool ok) {
      EngineLog::Info(std::string("connect: ") + (ok ? "open" : "failed"));
      if (ok) {
        if (afterConnect) afterConnect();
      } else if (auto& game = Route::Game(); game && game->AfterConnectionReg) {
        game->AfterConnectionReg(false);
      }
    });
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("could not start the game connection: ") + e.what());
    return false;
  }
  return true;
}

void UlvarSocket::Close() { WebSocketFakeRoom::Shutdown(); }
bool UlvarSocket::IsConnect() const { return WebSocketFakeRoom::IsConnected(); }

Route::~Route() {
  if (rt_) rt_->Stop();
}

std::shared_ptr<Route>& Route::Game() {
  // The default address is read once, on the first call, so the settings must be filled in before
  // that.
  static std::shared_ptr<Route> game = std::make_shared<Route>(WebSocketFakeRoom::Settings().defaultAddress);
  return game;
}

std::shared_ptr<Route> Route::ReloadDefault(std::string uri) {
  // The old route goes first because its Disconnect closes the shared socket; done later, it would
  // cut the new route's connection.
  if (auto& old = Game()) old->Disconnect();
  Game() = std::make_shared<Route>(std::move(uri));
  return Game();
}

bool Route::StartConnection() {
  conn_ = std::make_unique<UlvarSocket>(uri_);
  // A weak pointer keeps the socket's stored callback from holding the route alive. It requires
  // the route to be owned by a shared_ptr.
  std::weak_ptr<Route> weak = weak_from_this();
  return conn_->Reconnect([weak] {
    if (auto self = weak.lock()) self->AfterConnection();
  });
}

bool Route::ResetConnection() {
  if (!conn_) conn_ = std::make_unique<UlvarSocket>(uri_);
  std::weak_ptr<Route> weak = weak_from_this();
  bool ok = conn_->Reconnect([weak] {
    if (auto self = weak.lock()) self->AfterReconnected();
  });
  if (!ok) EngineLog::Warn("reconnection could not start");
  return ok;
}

void Route::RestartReceiveAndSend() {
  // Marks this opening as handled, so AfterReconnected will not start a second loop for it;
  // Reconnect clears the mark.
  if (conn_) conn_->reconnectInited = true;
  if (rt_) rt_->Stop();
  rt_ = std::make_shared<ReceiveThread>();
  rt_->Start();
  ServerListenerView::ResetFlags();
  // Without a connection callback the route is ready at once; with one it waits a moment for the socket to settle,
  // tells the callback, and only then counts as ready, so whoever waits for the route finds the session set up.
  if (!AfterConnectionReg) {
    rt_->initSuccess = true;
    return;
  }
  std::weak_ptr<Route> weak = weak_from_this();
  auto rt = rt_;
  World::Get().Delay(Callback<>([weak, rt] {
                       auto self = weak.lock();
                       // If the route was disconnected or restarted during the delay, rt_ no
                       // longer matches and the outdated timer does nothing.
                       if (!self || self->rt_ != rt) return;
                       if (self->AfterConnectionReg) self->AfterConnectionReg(true);
                       rt->initSuccess = true;
                     }),
                     kSettleSeconds, true);
}

void Route::AfterConnection() { RestartReceiveAndSend(); }

void Route::AfterReconnected() {
  if (!conn_ || conn_->reconnectInited) return;
  RestartReceiveAndSend();
  ServerListenerView::ReconnectLogin();
}

bool Route::IsInited() const { return rt_ && rt_->initSuccess; }

// Null also while a connection object exists but its socket is not open.
UlvarSocket* Route::GetConnection() const { return conn_ && conn_->IsConnect() ? conn_.get() : nullptr; }

void Route::Disconnect() {
  if (rt_) rt_->Stop();
  rt_.reset();
  if (conn_) conn_->Close();
  conn_.reset();
}

ConnectionStrategy& ConnectionStrategy::Get() { return *InstalledStrategy(); }
void ConnectionStrategy::Install(std::unique_ptr<ConnectionStrategy> strategy) {
  InstalledStrategy() = strategy ? std::move(strategy) : std::make_unique<ConnectionStrategy>();
}

bool AndroidConnectionStrategy::OnFirstConnection(bool connected) {
  if (connected) return true;
  ServerListenerView::S().enabled = false;
  NetDialog d;
  d.text = "连接服务器失败，请检查网络";
  d.level = 8;
  // The loading screen is closed from the OK handler, not when the dialog is put up.
  d.onOk = [] { NetScreens::Get().CloseLoading(0); };
  NetScreens::Get().Dialog(d);
  return false;
}
