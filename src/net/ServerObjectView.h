// ServerObjectView: the session with one game server, a component on a node that survives scene loads until logout
// or the next server choice. It opens the connection through the game route; when it first comes up it clears the
// push table and subscribes the session's push handlers; from then on it checks every 5 seconds whether the
// connection is open, reconnects when it is not, and logs the player in again after a reconnect.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

class Player;
class PushDefault;
class Route;

// Who the session logs in again as.
struct SessionAccount {
  int64_t logicServerId = 0;
  std::string serverId;
  int64_t accountId = 0;
  std::string token;
  std::string userName;
  std::string channel;
  std::string deviceId;
  std::string terminal;
};

class ServerObjectView : public Component {
 public:
  // The current session, or null once it is gone.
  static ServerObjectView* instance();
  static inline bool isExit = false;

  void initView();
  bool DoStartNetwork(std::function<void(bool)> callback);
  void DoReconnectServer();
  void AfterConnectAndReg(bool connected);
  void AfterReConnect(bool connected);
  // The replies of the two login requests (status, player id, player).
  void LoginRet(int32_t status, int64_t id, Ptr<Player> player);
  void AutoLoginRet(int32_t status, int64_t id, Ptr<Player> player);
  void LogOut();
  void DestroySelf();

  const std::shared_ptr<Route>& GetRoute() const { return route_; }
  std::function<void()> afterReloginCallback;

  // The account the session logs in again with; the login flow fills it before the session connects.
  using Account = SessionAccount;
  static inline Account account;

  // Raised when the connection comes up, after the push table was cleared and the session's own handlers were
  // subscribed: others that must be subscribed for every connection subscribe on the registrar.
  static Signal<PushDefault&>& RegisterPushes();

 protected:
  void OnDestroy() override;

 private:
  Routine DisconnectCheck(float timestamp);
  Routine AfterReconnectedRetry();
  void LoginAfterReconnect();

  std::shared_ptr<Route> route_;
  float regWXShowbackTime_ = -1;
  float disconnectCheckTimeStamp_ = -1;
  bool tornDown_ = false;
  bool openedOnce_ = false;
};
