// The screen-side network listener. Network code never opens a dialog itself: it raises a flag through
// MessageServerController, and the listener component turns each raised flag into one dialog, toast or loading
// change at its next per-frame step, in a fixed order. It also runs one deferred action per frame, counts
// connection failures and starts the session's reconnect login. What the player sees goes through NetScreens,
// which the UI framework fills (InstallUi); until it is installed it only logs.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/BaseModel.h"
#include "engine/scene/Component.h"
#include "net/codec/Packet.h"

class OutMessage;

// One dialog request: one button when `cancelLabel` is empty.
struct NetDialog {
  std::string title = "提示";
  std::string text;
  std::string okLabel = "确定";
  std::string cancelLabel;
  int level = 0;
  bool adSweep = false;  // the form with the sweep-by-advert button
  std::function<void()> onOk;
  std::function<void()> onCancel;
};

// The screens the network layer asks for. Keys for Open: "BuyGold", "BuyEnergy", "ChargeCharge" (the charge and
// VIP screen on its charge panel), "ChargeVip" (on its VIP panel).
class NetScreens {
 public:
  virtual ~NetScreens() = default;
  virtual void Mask(int level);
  virtual void ShowLoading(int level);
  virtual void CloseLoading(int level);
  virtual void Dialog(const NetDialog& dialog);
  virtual void Toast(const std::string& text);
  virtual void BackMainMenu();
  virtual void Open(std::string_view key);
  // Closes the goods-details pop-up when it is open (before the charge screen opens).
  virtual void CloseGoodsDetails() {}
  // Shows the battle screen's continue prompt when a battle screen is open.
  virtual void BattleContinuePrompt() {}
  // Whether charging is shown in this build.
  virtual bool ShowCharge() const { return true; }
  // Names of items and house items by id, from the configuration tables; empty for an unknown id.
  virtual std::string ItemName(int32_t id) const;
  virtual std::string HouseItemName(int32_t id) const;
  // The gate selection screen: whether it is the current screen, and its reset of an elite gate's count.
  virtual bool GateScreenIsCurrent() const { return false; }
  virtual void ResetEliteTime(int32_t) {}
  // Whether the gate selection screen or the where-to-get pop-up is open (the dialog offers an advert sweep).
  virtual bool SweepScreenOpen() const { return false; }
  // Ends the result screens' automatic mode.
  virtual void StopAutoClick() {}

  static NetScreens& Get();
  // Null puts the logging default back.
  static void Install(NetScreens* screens);
  // Installs the screens of the UI framework; a session does so when nothing else was installed.
  static void InstallUi();
  static bool Installed();
};

class ServerListenerView : public Component {
 public:
  struct State {
    bool enabled = false;
    bool isResponseReturn = false, isRequestStart = false, isShowWaiting = false, isTimeOut = false;
    bool isErrInfoStatic = false, isConnectionFailed = false, isLoginTimeOut = false, isTermination = false;
    bool isMoneyNotEnought = false, isLoadingClose = false, isReconnectLogin = false;
    std::optional<BizException> errInfo;
    // What to do when the player confirms a retry: `BeforeOnOkAction` reopens the connection (false counts as a
    // further failure), `OnOkAction` is the work for after the next reconnect login.
    std::shared_ptr<Boolable> isReConnetion = std::make_shared<Boolable>();
    std::string LoginTimeOutInfo, TerminationInfo, MoneyNotEnoughtCode;
    std::deque<std::function<void()>> nextFrameDo;
    std::deque<std::shared_ptr<OutMessage>> timeoutMsgList;
    int32_t ConnectionServerErrorCount = 0;
  };
  static State& S();
  // Back to the state of a fresh process (tests).
  static void ResetAll() { S() = State{}; }

  static void showResponseReturnByStatic() { S().isResponseReturn = true; }
  static void showRequestStartByStatic() { S().isRequestStart = true; }
  static void showWaitingByStatic() { S().isShowWaiting = true; }
  static void showTimeOutByStatic(std::shared_ptr<OutMessage> m);
  static void showErrInfoByStatic(const BizException& be);
  static void showConnectionFailedByStatic(std::shared_ptr<Boolable> b);
  static void showTokenTimeOutByStatic(std::string text);
  static void ShowTerminationByStatic(std::string text);
  static void ShowMoneyNotEnoughtByStatic(std::string code);
  static void ShowLoadingCloseByStatic() { S().isLoadingClose = true; }
  static void ReconnectLogin() { S().isReconnectLogin = true; }
  static void ResetFlags();
  // Empties both queues (the session's teardown: nothing queued for a gone session runs or is offered later).
  static void ClearQueues();

  // Started when the reconnect-login flag is seen; the session installs it.
  static inline std::function<void(ServerListenerView&)> startReconnectLogin;
  // Takes the retry's after-login work; the session installs it.
  static inline std::function<void(std::function<void()>)> setAfterReloginCallback;

  // The per-frame step.
  void Step();

 protected:
  void Update() override { Step(); }

 private:
  void showTimeOut();
  void showErrInfo();
  void showConnectionFailed();
  void showTokenTimeOut();
  void showTermination();
  void ShowMoneyNotEnought();
  static void ShowMoneyNotEnoughtBack(const std::string& code);
  static void TimeOutRetry();
  void ConnectionFailedBackOK();
  // The second to fifth failure in a row: `then` two seconds later, at the end of that frame.
  Routine ShowDelay2s(std::function<void()> then);
  void RunDeferred();
};

// The one road by which network code asks for a dialog, toast or loading change.
namespace MessageServerController {
void RequestStart();
void ResponseReturn();
void ShowServerWaitingPanel();
void Timeout(std::shared_ptr<OutMessage> m);
void ReadResponseFailed(const BizException& be);
void ManagedFailed(const BizException& be);
void SendConnectionFailed(std::shared_ptr<Boolable> b);
void TokenTimeOut(std::string text);
void Termination(std::string text);
void MoneyNotEnought(std::string code);
void LoadingClose();
}  // namespace MessageServerController
