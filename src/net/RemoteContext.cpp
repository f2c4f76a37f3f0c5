/*
 * Decides how the client reacts at each stage of a remote call: waiting, reply, failure, timeout
 * or lost connection. RemoteContext holds the base reactions, which go out through
 * MessageServerController, and the derived contexts replace some of them or add a notice to the
 * call's owner after them. Actions that run later, from a dialog or in the next frame, hold the
 * message weakly and check it again, since the call may be over by then.
 */
#include "net/RemoteContext.h"

#include "api/AbsRequest.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "net/ManagedException.h"
#include "net/NetWorkDictionary.h"
#include "net/ServerListenerView.h"
#include "net/WebSocketFakeRoom.h"
#include "net/codec/Packet.h"

namespace {

constexpr int32_t kLoginExpired = 10002;
constexpr int32_t kBanned = 10001;
constexpr const char* kPoorNetwork = "网络状态不佳，请重新登录";

// The static belongs to each instantiation, so there is one context per type, made on first use.
// Calls that use it also share its state, so nothing specific to one call may be stored there.
template <class C>
Ptr<C> Shared() {
  static Ptr<C> ctx = MakePtr<C>();
  return ctx;
}

}  // namespace

// The sender gets a plain pointer to this context, which gives it no ownership.
RemoteContext::RemoteContext() : sender_(std::make_shared<InnerSender>(this)) {}

void RemoteContext::OnRequestStart() { MessageServerController::RequestStart(); }

void RemoteContext::OnResponseReturn() {
  MessageServerController::ResponseReturn();
  loadingWindow = false;
}

void RemoteContext::OnShowWaiting() {
  MessageServerController::ShowServerWaitingPanel();
  loadingWindow = true;
}

// No retry here: the player is sent through the login timeout with a fixed text.
void RemoteContext::OnServeralTimeout(const std::shared_ptr<OutMessage>&) {
  MessageServerController::TokenTimeOut(kPoorNetwork);
}

void RemoteContext::OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) {
  MessageServerController::LoadingClose();
  OfferReconnect(m, "no packet for a long time: offering a reconnect");
}

void RemoteContext::OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) {
  OfferReconnect(m, "sending failed: offering a reconnect");
}

// Prepares two actions for the dialog: the first resets the connection and returns false when
// there is no route or the reset fails, the second sends the same message again.
void RemoteContext::OfferReconnect(const std::shared_ptr<OutMessage>& outMsg, const char* trace) {
  auto b = std::make_shared<Boolable>();
  std::weak_ptr<OutMessage> weak = outMsg;
  b->BeforeOnOkAction = [trace] {
    EngineLog::Info(trace);
    auto& route = Route::Game();
    return route && route->ResetConnection();
  };
  b->OnOkAction = [weak] {
    auto m = weak.lock();
    if (!m || !m->sender) return;
    // Set before Resend, so that the sender already sees the mark.
    m->isOnceMessage = true;
    m->sender->Resend(m);
  };
  MessageServerController::SendConnectionFailed(b);
}

void RemoteContext::OnReadResponseFailed(const BizException& be) {
  EngineLog::Warn("a reply could not be read: " + ManagedException::get(be.code) + " (" + be.info + ")");
  MessageServerController::ReadResponseFailed(be);
  MessageServerController::LoadingClose();
}

void RemoteContext::OnManagedFailed(const BizException& be) {
  EngineLog::Info("call failed: " + ManagedException::get(be.code) + " (code " + std::to_string(be.code) + ")");
  // Expired logins, bans and three codes passed on as text have their own reactions; the rest go
  // to ManagedFailed with the full failure.
  switch (be.code) {
    case kLoginExpired:
      MessageServerController::TokenTimeOut(ManagedException::get(be.code));
      return;
    case kBanned:
      // The text "-1" means a permanent ban; other text is appended as the end of the ban.
      MessageServerController::Termination(be.info == "-1" ? std::string("你的账号已经永久封停")
                                                           : "你的账号封停至:" + be.info);
      return;
    case 10007:
    case 10009:
    case 30002:
      MessageServerController::MoneyNotEnought(std::to_string(be.code));
      return;
    default:
      MessageServerController::ManagedFailed(be);
  }
}

void RemoteContext::TimeoutRetryStrategy(const std::shared_ptr<OutMessage>& outMsg) {
  MessageServerController::LoadingClose();
  if (!outMsg) return;
  // A call made before the current login (the login flow keeps the last id it sent) is not offered again; a
  // policy whose owner waits on the call hears that it failed.
  if (outMsg->msgId < Global::loginStartMsgId) {
    // With loginStartMsgId at 50, call 49 is dropped here, while call 50 goes on to the retry
    // below.
    EngineLog::Info("call " + outMsg->remoteFuncName + " from before the current login timed out: dropped");
    OnDropped(outMsg);
    return;
  }
  EngineLog::Info("call " + outMsg->remoteFuncName + " timed out after " + std::to_string(GetWaitingTimeout()) + " ms");
  std::weak_ptr<OutMessage> weak = outMsg;
  // The offer waits for the next frame, and a call that has gone or is no longer retryable by then
  // is skipped.
  ServerListenerView::S().nextFrameDo.push_back([weak] {
    auto m = weak.lock();
    if (!m || !OutMessage::IsRetryable(m->h.lock().get())) return;
    MessageServerController::Timeout(m);
    MessageServerController::LoadingClose();
  });
}

Ptr<DefaultContext> DefaultContext::GetDefault() { return Shared<DefaultContext>(); }
Ptr<SimpleContext> SimpleContext::GetDefault() { return Shared<SimpleContext>(); }
Ptr<StrictContext> StrictContext::GetDefault() { return Shared<StrictContext>(); }
Ptr<EmptyContext> EmptyContext::GetDefault() { return Shared<EmptyContext>(); }
Ptr<LateContext> LateContext::GetDefault() { return Shared<LateContext>(); }

// Unlike the base version, leaves loadingWindow as it is.
void SimpleContext::OnResponseReturn() { MessageServerController::ResponseReturn(); }
void SimpleContext::OnReadResponseFailed(const BizException&) { MessageServerController::LoadingClose(); }
// Closes the loading panel without offering a reconnect.
void SimpleContext::OnSendConnectionFailed(const std::shared_ptr<OutMessage>&) {
  MessageServerController::LoadingClose();
}

// Both overrides go to the login timeout, so a strict call gets no retry or reconnect offer from
// them.
void StrictContext::OnTimeout(const std::shared_ptr<OutMessage>&) {
  MessageServerController::TokenTimeOut(kPoorNetwork);
}
void StrictContext::OnLongTimeNoConnection(const std::shared_ptr<OutMessage>&) {
  MessageServerController::TokenTimeOut(kPoorNetwork);
}

void LiveRemoteContext::OnTimeout(const std::shared_ptr<OutMessage>& m) {
  MessageServerController::LoadingClose();
  auto wave = currentWave_ ? currentWave_() : std::nullopt;
  // A retry is offered only while the current wave is known and still below the requested one.
  // With reqWave_ at 5, wave 4 leads to a retry; wave 5 or an unknown wave only closes the loading
  // panel.
  if (wave && *wave < reqWave_) TimeoutRetryStrategy(m);
}

// This and the four overrides below run the SimpleContext reaction first and call Failed last.
void LiveRemoteContext::OnManagedFailed(const BizException& be) {
  SimpleContext::OnManagedFailed(be);
  Failed();
}

void LiveRemoteContext::OnReadResponseFailed(const BizException& be) {
  SimpleContext::OnReadResponseFailed(be);
  Failed();
}

void LiveRemoteContext::OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) {
  SimpleContext::OnSendConnectionFailed(m);
  Failed();
}

void LiveRemoteContext::OnServeralTimeout(const std::shared_ptr<OutMessage>& m) {
  SimpleContext::OnServeralTimeout(m);
  Failed();
}

void LiveRemoteContext::OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) {
  SimpleContext::OnLongTimeNoConnection(m);
  Failed();
}

// The timeout goes to the owner instead of a retry offer; onTimeout_ is called without a check, so
// it must be set.
void IgnoreStateContext::OnTimeout(const std::shared_ptr<OutMessage>&) {
  MessageServerController::LoadingClose();
  onTimeout_();
}

void NetContexts::InstallDefaults() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a repeated or nested call returns at once.
  done = true;
  AbsRequest::InstallDefaultContext(DefaultContext::GetDefault());  // the one shared default context
  NetWorkDictionary::Get();                                         // installs the push table
}

// Each override here runs the full RemoteContext reaction, messages and offers included, and then
// tells the owner through failed_, which must be set. On a connection failure the owner is
// therefore told as soon as the reconnect offer has been handed over, without waiting for the
// player's answer.
void FailureNoticeContext::OnManagedFailed(const BizException& be) {
  RemoteContext::OnManagedFailed(be);
  failed_();
}

void FailureNoticeContext::OnReadResponseFailed(const BizException& be) {
  RemoteContext::OnReadResponseFailed(be);
  failed_();
}

void FailureNoticeContext::OnServeralTimeout(const std::shared_ptr<OutMessage>& m) {
  RemoteContext::OnServeralTimeout(m);
  failed_();
}

void FailureNoticeContext::OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) {
  RemoteContext::OnSendConnectionFailed(m);
  failed_();
}

void FailureNoticeContext::OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) {
  RemoteContext::OnLongTimeNoConnection(m);
  failed_();
}
