/*
 * Holds the process's one channel SDK and implements the local one, which answers each request
 * with an event. A call counts itself, picks its outcome and passes a handler to Raise, which
 * delivers it to the listener on the next frame.
 */
#include "login/platform/ChannelSdk.h"

#include "core/Global.h"
#include "core/PersistInstance.h"
#include "engine/host/Crypto.h"

namespace {
std::shared_ptr<ChannelSdk>& SdkSlot() {
  // Built on first use, so Get has an SDK even when Install was never called; installing null
  // brings back a new local one.
  static std::shared_ptr<ChannelSdk> sdk = std::make_shared<LocalChannelSdk>();
  return sdk;
}
}  // namespace

ChannelSdk& ChannelSdk::Get() { return *SdkSlot(); }
void ChannelSdk::Install(std::shared_ptr<ChannelSdk> sdk) {
  SdkSlot() = sdk ? std::move(sdk) : std::make_shared<LocalChannelSdk>();
}

std::string LocalChannelSdk::TokenFor(const std::string& uid, int channelType, const std::string& word) {
  return Crypto::Md5Hex(uid + ":" + std::to_string(channelType) + ":" + word);
}

// Events come on a later frame, as a real SDK's callbacks reach the main loop.
void LocalChannelSdk::Raise(void (*event)(ChannelSdkListener&, const LocalChannelSdk&)) {
  // The listener is looked up when the event fires, so one set after the call still gets it, and
  // with none set the event is dropped. This object must still exist by then.
  PersistInstance::Instance().RunNextFrame([this, event] {
    if (listener_) event(*listener_, *this);
  });
}

void LocalChannelSdk::Init() {
  ++initCalls;
  // With initFailures at 2, two calls fail and the third succeeds.
  if (initFailures > 0) {
    --initFailures;
    Raise([](ChannelSdkListener& l, const LocalChannelSdk&) { l.onInitFailed("channel service unavailable"); });
    return;
  }
  Raise([](ChannelSdkListener& l, const LocalChannelSdk&) { l.onInitSuccess(); });
}

void LocalChannelSdk::Login() {
  ++loginCalls;
  if (refuseLogin) {
    Raise([](ChannelSdkListener& l, const LocalChannelSdk&) { l.onLoginFailed("login cancelled"); });
    return;
  }
  Raise([](ChannelSdkListener& l, const LocalChannelSdk& sdk) {
    l.onLoginSuccess({"mb_" + sdk.uid, sdk.uid, TokenFor(sdk.uid, kChannelType, Global::channelSignWord)});
  });
}

void LocalChannelSdk::Logout() {
  ++logoutCalls;
  Raise([](ChannelSdkListener& l, const LocalChannelSdk&) { l.onLogoutSuccess(); });
}

void LocalChannelSdk::Exit() {
  ++exitCalls;
  Raise([](ChannelSdkListener& l, const LocalChannelSdk&) { l.onExitSuccess(); });
}
