// The bridge: one component on the never-destroyed bridge object that the login strategy makes, where the channel
// SDK, the host's calls by name and the rewarded-advert road meet, and where a purchase with real money starts.
// `KessaSdkEvent` beside it is the channel SDK's listener: it turns a channel login into the account login.
//
// The host addresses the bridge by the object's name (`HostCall`); the adverts and the account login belong to
// other screens and reach them through the seams below, quiet until those are plugged in.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "login/LoginHelper.h"
#include "login/platform/ChannelSdk.h"

class Award;
class Mall;
class OrderInfo;

class ZqSDKController : public Component {
 public:
  static constexpr const char* kExitTitle = "提示";
  static constexpr const char* kExitText = "确认退出游戏？";
  static constexpr int kExitLevel = 10;
  static constexpr const char* kTooOften = "观看过于频繁，请稍后再进行观看";
  static constexpr const char* kPaid = "支付成功";
  // The channel whose failed login quits at once.
  static constexpr const char* kQuitChannel = "15";

  static ZqSDKController* ins();
  static inline bool isDefaultFps = true;

  bool isInitSuccess = false;
  bool isFirst = true;
  int32_t onlineAwardItemId = 0;
  std::string imei = "ios";
  std::string IMEI, IMSI, ICCID;

  // Makes the bridge object under `objectName` unless a bridge exists (the strategies' `Init`).
  static void EnsureBridge(const std::string& objectName, bool channelListener);
  // A host's call by name on the bridge object; false when no object of that name carries the bridge or the
  // method is not one of the host's.
  static bool HostCall(const std::string& objectName, const std::string& method, const std::string& arg);

  void onADError(const std::string& msg);
  void onCompleteSeeAd(const std::string& msg);
  void initADView();
  void SeeAdSuccessFoIos();
  void CallBackGetAward(Ptr<Award> award);
  void CallBackEveryGiftAD(bool isLook);
  void CallBackRecordPlayerAdRecord(bool isSuccess);
  void GetPhondData(const std::string& phoneData);
  void InitData(const std::string& param);
  void CloseLoading();
  static void SetFPS() {}

  // Starts a purchase of `rmb` yuan for a shop entry; the outcome comes back as the pay pushes. `callback` runs when
  // the player confirms the pay-success message.
  static void RequestCreateOrder(Ptr<Mall> mall, int32_t mallId, int32_t rmb, const std::string& extral,
                                 Callback<> callback);

  // The exit dialog of a failed channel login and of the back key.
  static void ShowExitDialog(Callback<> ok, Callback<> cancel);

  // Seams. The server chosen on the server list (for the channel SDK's role record).
  struct ChosenServer {
    std::string name;
    int64_t id = 0;
  };
  static inline std::function<ChosenServer()> chosenServer;
  // The advert state of the rewards screens: the pending advert type, whether an advert was started by a click
  // (cleared through `clearClickAD`), and the reward dispatcher of a new advert record, bound to the request that
  // is pending when the record is asked for.
  struct Adverts {
    std::function<int()> type;
    std::function<bool()> isClickAD;
    std::function<void()> clearClickAD;
    std::function<std::function<void(int64_t recordId)>()> bindRecord;
    std::function<void()> updateDailyPanel;
    std::function<void(int32_t awardId, int32_t status)> refreshOnlineAward;
  };
  static inline Adverts adverts;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBack();
  void OnOrder(Ptr<OrderInfo> order);
  Ptr<Mall> orderMall_;
  Callback<> orderCallback_;
};

// The channel SDK's listener, on the bridge object.
class KessaSdkEvent : public Component, public ChannelSdkListener {
 public:
  // The channel login record, in the order the form wants it.
  using ChannelRecord = std::vector<std::pair<std::string, std::string>>;
  // The account login of a channel login: the form built from the record and the login road, run on this
  // component so that it survives the start scene's reload. The login screens install it.
  static inline std::function<Routine(ChannelRecord record)> accountLogin;

  static ChannelRecord RecordOf(const ChannelUser& user, ChannelSdk& sdk);

  void onInitSuccess() override;
  void onInitFailed(const std::string& message) override;
  void onLoginSuccess(const ChannelUser& user) override;
  void onLoginFailed(const std::string& errMsg) override;
  void onLogoutSuccess() override;
  void onLogoutFailed() override {}
  void onExitSuccess() override;
  void onExitFailed() override {}
  static void OnLogOut();
  // True from a channel login success until a channel login failure or log-out.
  static inline bool& isChannelAccountLogin = LoginHelper::isChannelAccountLogin;

  static constexpr float kInitRetrySeconds = 3;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine RetryInit();
  bool retrying_ = false;
};
