#include "core/Global.h"
#include "core/Log.h"
#include "core/Strategies.h"
#include "engine/host/Device.h"
#include "engine/scene/Clock.h"
#include "login/ZqSDKController.h"
#include "ui/UIManager.h"

namespace {

constexpr int kFpsChannelA = 23, kFpsChannelB = 24;

}  // namespace

void KessaSdkEvent::Awake() { ChannelSdk::Get().SetListener(this); }

void KessaSdkEvent::OnDestroy() { ChannelSdk::Get().SetListener(nullptr); }

KessaSdkEvent::ChannelRecord KessaSdkEvent::RecordOf(const ChannelUser& user, ChannelSdk& sdk) {
  return {{"userName", user.userName},
          {"uid", user.uid},
          {"channelCode", std::to_string(sdk.ChannelType())},
          {"productCode", ""},
          {"token", user.token},
          {"channelUid", sdk.ChannelUid()},
          {"customParams", ""},
          {"channelLabel", std::to_string(sdk.ChannelType())}};
}

void KessaSdkEvent::onInitSuccess() {
  ChannelSdk::Get().SetListener(this);
  ZqSDKController* bridge = ZqSDKController::ins();
  if (!bridge) return;
  bridge->isInitSuccess = true;
  if (!bridge->isFirst) Global::loginStrategy().ReLogin();
}

// A failed initialisation is tried again after a pause, one retry at a time, so that an SDK that fails at once
// neither spins the frame nor recurses.
void KessaSdkEvent::onInitFailed(const std::string& message) {
  Log::w("channel SDK initialisation failed: " + message);
  if (retrying_) return;
  retrying_ = true;
  StartRoutine(RetryInit());
}

Routine KessaSdkEvent::RetryInit() {
  co_await RealSeconds(kInitRetrySeconds);
  retrying_ = false;
  ZqSDKController* bridge = ZqSDKController::ins();
  if (bridge && !bridge->isInitSuccess) ChannelSdk::Get().Init();
}

void KessaSdkEvent::onLoginSuccess(const ChannelUser& user) {
  ChannelSdk& sdk = ChannelSdk::Get();
  ChannelRecord record = RecordOf(user, sdk);
  isChannelAccountLogin = true;
  // The SDK switched accounts inside the game: the old session goes first.
  if (!UIManager::NotAlreadyEnterGame()) UIManager::BackMainMenuAfter();
  if (sdk.ChannelType() == kFpsChannelA || sdk.ChannelType() == kFpsChannelB) {
    ZqSDKController::isDefaultFps = false;
    ZqSDKController::SetFPS();
  }
  if (!accountLogin) {
    Log::e("channel login: no account login is installed");
    return;
  }
  StartRoutine(accountLogin(std::move(record)));
}

void KessaSdkEvent::onLoginFailed(const std::string& errMsg) {
  Log::w("channel login failed: " + errMsg);
  isChannelAccountLogin = false;
  if (UIManager::GetGameChannel() == ZqSDKController::kQuitChannel) {
    Device::Quit();
    return;
  }
  ZqSDKController::ShowExitDialog([] { ChannelSdk::Get().Exit(); }, [] { ChannelSdk::Get().Login(); });
}

void KessaSdkEvent::onLogoutSuccess() {
  isChannelAccountLogin = false;
  OnLogOut();
}

void KessaSdkEvent::onExitSuccess() { Device::Quit(); }

void KessaSdkEvent::OnLogOut() {
  if (!UIManager::instance() || !UIManager::getCurrUIController()) return;
  // Before the game this returns to the start at once; in the game the server is told first.
  UIManager::ChannelBackMainOK();
}
