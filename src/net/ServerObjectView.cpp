#include "net/ServerObjectView.h"

#include "api/PushDefault.h"
#include "api/ReqLogin.h"
#include "core/Log.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "model/PlayerRecords.h"
#include "net/ExceptionHandler.h"
#include "net/NetWorkDictionary.h"
#include "net/RemoteContext.h"
#include "net/ServerListenerView.h"
#include "net/SessionPushes.h"
#include "net/WebSocketFakeRoom.h"

namespace {

constexpr float kDisconnectCheckSeconds = 5.0f;
constexpr float kReloadDelaySeconds = 0.5f;
constexpr int32_t kRefusedStatus = 100;

Ref<ServerObjectView>& Current() {
  static Ref<ServerObjectView> current;
  return current;
}

}  // namespace

ServerObjectView* ServerObjectView::instance() { return Current().get(); }

Signal<PushDefault&>& ServerObjectView::RegisterPushes() {
  static Signal<PushDefault&> signal;
  return signal;
}

void ServerObjectView::initView() {
  NetContexts::InstallDefaults();
  SessionPushes::BindCore();
  if (!NetScreens::Installed()) NetScreens::InstallUi();
  WebSocketFakeRoom::Identity() = GameIdentity{account.accountId, account.serverId};
  DoStartNetwork([this](bool ok) { AfterConnectAndReg(ok); });
  Current() = Ref<ServerObjectView>(this);
  ServerListenerView::startReconnectLogin = [](ServerListenerView& host) {
    if (auto* s = instance()) host.StartRoutine(s->AfterReconnectedRetry());
  };
  ServerListenerView::setAfterReloginCallback = [](std::function<void()> f) {
    if (auto* s = instance()) s->afterReloginCallback = std::move(f);
  };
  ExceptionHandler::reconnectIfNotLogin = [] {
    if (auto* s = instance()) s->DoReconnectServer();
  };
  if (isExit) return;
  isExit = true;
  regWXShowbackTime_ = Time::time();
  node().DontDestroyOnLoad();
}

bool ServerObjectView::DoStartNetwork(std::function<void(bool)> callback) {
  try {
    route_ = Route::Game();
    Ref<ServerObjectView> self(this);
    route_->AfterConnectionReg = [self, callback](bool ok) {
      if (self && callback) callback(ok);
    };
    return route_->StartConnection();
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("could not start the session's network: ") + e.what());
    return false;
  }
}

void ServerObjectView::DoReconnectServer() {
  if (Time::time() == regWXShowbackTime_) return;
  DoStartNetwork([this](bool ok) { AfterReConnect(ok); });
}

void ServerObjectView::AfterConnectAndReg(bool connected) {
  // Only a session's first opening may give up its set-up; a later failure offers the connection dialog.
  if (!connected && openedOnce_) {
    auto retry = std::make_shared<Boolable>();
    retry->BeforeOnOkAction = [] { return Route::Game() && Route::Game()->ResetConnection(); };
    MessageServerController::SendConnectionFailed(retry);
    return;
  }
  if (!ConnectionStrategy::Get().OnFirstConnection(connected)) return;
  if (connected) openedOnce_ = true;
  StartRoutine(DisconnectCheck(Time::time()));
  NetWorkDictionary::Get().ClearPushes();
  PushDefault pd(NetWorkDictionary::Get());
  Guarded("registering the session's pushes", [&] {
    SessionPushes::RegisterAll(pd);
    RegisterPushes().Raise(pd);
  });
}

void ServerObjectView::AfterReConnect(bool connected) {
  if (connected) return LoginAfterReconnect();
  // A failed opening of the session's own leaves the disconnect check to try again; one the player asked for from
  // the connection dialog offers that dialog again, so the loading panel never stays up without a way on.
  auto pending = ServerListenerView::S().isReConnetion;
  if (!pending || !pending->retry) return;
  pending->retry = false;
  MessageServerController::SendConnectionFailed(pending);
}

void ServerObjectView::LoginAfterReconnect() {
  const Account& a = account;
  ReqLogin().FastEnterGame({this, &ServerObjectView::LoginRet}, a.logicServerId, a.serverId, a.accountId, a.token,
                           a.userName, a.channel, a.deviceId, a.terminal, "terminalDetail");
}

// The fast entry answers on the session's own reconnect and is taken whatever its status says: the session is
// told back and the player it carries is reloaded. A refused entry is met later by the server's own session
// pushes and the failure codes of the next calls.
void ServerObjectView::LoginRet(int32_t, int64_t, Ptr<Player> player) {
  NetScreens::Get().Toast("重新连接服务器成功");
  Log::w("broadcast new Player");
  Log::w("broadcast new PlayerOver");
  if (!player) return;
  World::Get().Delay(Callback<>(this,
                                [player] {
                                  SessionPushes::PlayerInfoPushed(player);
                                  EngineLog::Info("Reconnect OK " + std::to_string(player->diamond));
                                }),
                     kReloadDelaySeconds, true);
}

void ServerObjectView::AutoLoginRet(int32_t status, int64_t, Ptr<Player> player) {
  EngineLog::Info("reconnect login status " + std::to_string(status));
  if (status >= kRefusedStatus) {
    NetDialog d;
    d.text = "您的登录信息已过期，请重新登录";
    d.onOk = [] { NetScreens::Get().BackMainMenu(); };
    NetScreens::Get().Dialog(d);
    return;
  }
  NetScreens::Get().Toast("重新连接服务器成功！");
  if (player) SessionPushes::Of(PushDefault::kPushPlayerInfo).Raise(player);
  auto callback = std::exchange(afterReloginCallback, nullptr);
  if (callback) Guarded("after the reconnect login", callback);
}

Routine ServerObjectView::DisconnectCheck(float timestamp) {
  disconnectCheckTimeStamp_ = timestamp;
  while (disconnectCheckTimeStamp_ == timestamp) {
    co_await Seconds(kDisconnectCheckSeconds);
    if (disconnectCheckTimeStamp_ != timestamp) break;
    if (!WebSocketFakeRoom::IsConnected()) {
      EngineLog::Info("game connection lost: reconnecting");
      DoReconnectServer();
    }
  }
}

Routine ServerObjectView::AfterReconnectedRetry() {
  // A login on a closed socket is lost; the route raises the flag again once the reopened socket is up.
  if (WebSocketFakeRoom::IsConnected()) {
    const Account& a = account;
    ReqLogin req;
    req.SetContext(EmptyContext::GetDefault());
    req.Reconnect({this, &ServerObjectView::AutoLoginRet}, a.logicServerId, a.serverId, a.userName, a.accountId,
                  a.token, a.terminal);
    EngineLog::Info("reconnect login sent");  // never its arguments: they hold the token
  }
  co_await NextFrame();
}

void ServerObjectView::LogOut() {
  isExit = false;
  DestroySelf();
}

void ServerObjectView::DestroySelf() {
  if (tornDown_) return;
  tornDown_ = true;
  if (route_) route_->Disconnect();
  StopAllRoutines();
  ServerListenerView::S().enabled = false;
  // Nothing asked of this session is offered again or answered later.
  ServerListenerView::ClearQueues();
  NetWorkDictionary::AbandonAll();
  NetScreens::Get().CloseLoading(0);
  if (Current().get() == this) Current().reset();
}

void ServerObjectView::OnDestroy() { DestroySelf(); }
