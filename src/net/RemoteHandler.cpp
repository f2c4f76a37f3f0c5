/*
 * Turns a server call into a numbered pending call, watches for its reply and routes the outcome.
 * `InnerSender::Send` links a handler with its message, and `Add` registers it, sends the frame
 * and starts the polling routine. A reply enters through `CallBack`, which sets the flags that
 * routine polls; success leads to the reply's callback, failure to the context. A retry wraps the
 * same reply, context and message id in a fresh handler.
 */
#include "net/RemoteHandler.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"
#include "net/NetWorkDictionary.h"
#include "net/ReceiveThread.h"
#include "net/RemoteContext.h"
#include "net/WebSocketFakeRoom.h"
#include "net/codec/Message.h"
#include "net/codec/Packet.h"

namespace {

constexpr float kWaitPollSeconds = 0.2f;

bool AnyReply(const RemoteHandler& h) { return h.ok || h.ret || h.error; }

float ElapsedMs(float since) { return (Time::time() - since) * 1000.0f; }

// Waits for the reply in game time; a missing one goes to the context.
Routine DoCheckWait(std::shared_ptr<RemoteHandler> h) {
  const float start = Time::time();
  // The flags are polled every 0.2 s, so the notice or time-out can come slightly after its limit.
  while (!AnyReply(*h) && !h->abandoned && ElapsedMs(start) < static_cast<float>(h->context->GetWaitingDialogDelay()))
    co_await Seconds(kWaitPollSeconds);
  if (h->abandoned) co_return;
  const int32_t id = h->reqMessage->msgId;
  // A call older than one already delivered raises no notice: id 7 stays quiet when `maxRetMsg` is
  // 9. The id is stored before the context is told, because the listener compares it again on its
  // frame.
  if (!AnyReply(*h) && RemoteHandler::maxRetMsg < id) {
    RemoteHandler::showWaitingMsg = id;
    h->context->OnShowWaiting();
  }
  // Counted from the same `start`: with 1000 and 15000 the notice comes after 1 s and the time-out
  // 14 s later, not 15.
  while (!AnyReply(*h) && !h->abandoned && ElapsedMs(start) < static_cast<float>(h->context->GetWaitingTimeout()))
    co_await Seconds(kWaitPollSeconds);
  if (AnyReply(*h) || h->abandoned) co_return;
  // From here a success waiting in `DoCallback` is dropped; a failure still gets through.
  h->cancel = true;
  auto out = h->reqMessage;
  if (out->isOnceMessage) co_return;
  // Long silence on the connection outranks the retry count. With a limit of 2, sends with
  // `retryTime` 0 and 1 go to `OnTimeout`, the one with 2 to `OnServeralTimeout`.
  if (ReceiveThread::IsLongTimeNoReceived()) {
    h->context->OnLongTimeNoConnection(out);
  } else if (out->retryTime < h->context->GetServeralRetryTime()) {
    h->context->OnTimeout(out);
  } else {
    h->context->OnServeralTimeout(out);
  }
}

// Runs the callback with the values read from the reply; an error inside it is caught and reported.
void DoInvoke(RemoteHandler& h) {
  Guarded("reply callback of " + h.reqMessage->remoteFuncName, [&] { h.reply->Deliver(); });
}

void GuardedFailure(RemoteHandler& h, const BizException& be) {
  Guarded("failure of " + h.reqMessage->remoteFuncName, [&] { h.context->OnManagedFailed(be); });
}

// Delivers on the next frame; an owner that is gone by then is skipped by the callback itself.
Routine DoCallback(std::shared_ptr<RemoteHandler> h, std::optional<BizException> failure) {
  co_await NextFrame();
  if (h->abandoned) co_return;
  // Tested before `cancel`, so a call given up meanwhile still reports its failure.
  if (failure) {
    GuardedFailure(*h, *failure);
    co_return;
  }
  if (h->cancel || !h->end) co_return;
  RemoteHandler::SetMaxRetMsg(h->reqMessage->msgId);
  DoInvoke(*h);
}

}  // namespace

// `reqMessage` is still null here; it must be set before the wait starts or a reply arrives, as
// both read it.
RemoteHandler::RemoteHandler(std::shared_ptr<RemoteReply> reply_, Ptr<RemoteContext> context_)
    : reply(std::move(reply_)), context(std::move(context_)) {}

bool RemoteHandler::DeliversAtOnce() const {
  return reply->OwnerKind() == CallbackOwner::Plain && reply->OwnerKey() != static_cast<const void*>(context.get());
}

void RemoteHandler::CallBack(ReceiveMsg& msg, bool success) {
  ok = true;
  if (!success) return TakeFailure(msg);
  ret = true;
  if (!HasCallback()) {
    end = true;
    context->OnResponseReturn();
    return;
  }
  // `end` is set only after `Read` returns, so half-read values are not delivered.
  try {
    reply->Read(msg);
  } catch (const std::exception& e) {
    EngineLog::Warn(std::string("reply of ") + reqMessage->remoteFuncName + " could not be read: " + e.what());
    cancel = true;
    context->OnReadResponseFailed(BizException(ExceptionInfo::UnkownLocalException, e.what()));
    return;
  }
  end = true;
  context->OnResponseReturn();
  if (DeliversAtOnce()) {
    DoInvoke(*this);
  } else {
    StartWorldRoutine(DoCallback(shared_from_this(), std::nullopt));
  }
}

// An unreadable failure record and a null one end alike: `be` stays null and the context gets a
// local failure.
void RemoteHandler::TakeFailure(ReceiveMsg& msg) {
  error = true;
  Ptr<BizException> be;
  try {
    be = msg.ReceiveObj<Ptr<BizException>>();
  } catch (const std::exception& e) {
    EngineLog::Warn(std::string("failure of ") + reqMessage->remoteFuncName + " could not be read: " + e.what());
  }
  end = true;
  context->OnResponseReturn();
  if (!be) {
    cancel = true;
    context->OnReadResponseFailed(BizException(ExceptionInfo::UnkownLocalException, "no failure record"));
    return;
  }
  // Every failure reaches the context, whoever owns the callback: a ban or an expiry must never be lost.
  if (HasCallback() && DeliversAtOnce()) {
    GuardedFailure(*this, *be);
  } else {
    // Calls with an empty callback also come here; the failure is copied into the routine because
    // `be` ends with this method.
    StartWorldRoutine(DoCallback(shared_from_this(), *be));
  }
}

// A call with an empty callback is not watched, so it cannot time out.
void RemoteHandler::CheckWait() {
  if (HasCallback()) StartWorldRoutine(DoCheckWait(shared_from_this()));
}

bool OutMessage::IsRetryable(const RemoteHandler* h) {
  return h && !h->abandoned && h->HasCallback() && h->reply->OwnerAlive();
}

// The caller must hold this message by `shared_ptr`: giving the handler the copy can release its
// hold on this one, whose members are still read below.
void OutMessage::Resend() {
  auto copy = std::make_shared<OutMessage>(*this);
  copy->retryTime = retryTime + 1;
  if (auto current = h.lock()) current->reqMessage = copy;
  EngineLog::Info("resending " + remoteFuncName);  // arguments are never logged: they may hold the login token
  if (sender) sender->Resend(copy);
}

// Needs a context held by `shared_ptr`; otherwise `shared_from_this` throws.
Ptr<RemoteContext> InnerSender::Context() const { return Ptr<RemoteContext>(context_->shared_from_this()); }

void InnerSender::Send(std::string_view function, std::vector<uint8_t> arguments, std::unique_ptr<RemoteReply> reply,
                       Ptr<CallPolicy> policy) {
  Ptr<RemoteContext> ctx(std::dynamic_pointer_cast<RemoteContext>(policy.shared()));
  // A policy that is not a `RemoteContext` falls back to this sender's own context.
  if (!ctx) ctx = Context();
  auto h = std::make_shared<RemoteHandler>(std::shared_ptr<RemoteReply>(std::move(reply)), ctx);
  Add(CreateOutMessage(h, function, std::move(arguments)));
}

std::shared_ptr<OutMessage> InnerSender::CreateOutMessage(const std::shared_ptr<RemoteHandler>& h,
                                                          std::string_view function, std::vector<uint8_t> arguments) {
  auto out = std::make_shared<OutMessage>();
  out->sender = this;
  out->h = h;
  out->remoteFuncName = std::string(function);
  out->obj = std::move(arguments);
  // Incremented before use, so the first id is 1, above the initial `maxRetMsg` of 0.
  out->msgId = ++autoMsgId;
  h->reqMessage = out;
  return out;
}

void InnerSender::Add(const std::shared_ptr<OutMessage>& outMsg) {
  auto h = outMsg->h.lock();
  if (!h) return;
  // Registered before sending, so that the reply finds its pending call.
  NetWorkDictionary::AddToHandlerMap(outMsg->msgId, h);
  // The last id sent, not the highest: resending 5 after 8 sets it back to 5.
  RemoteHandler::MaxSendMsg = outMsg->msgId;
  bool sent = WebSocketFakeRoom::SendData(RequestFrame(outMsg->msgId, outMsg->remoteFuncName, outMsg->obj));
  EngineLog::Debug("sent id " + std::to_string(outMsg->msgId) + " " + outMsg->remoteFuncName +
                   (sent ? "" : " (not connected: it waits)"));
  h->CheckWait();
}

void InnerSender::Resend(const std::shared_ptr<OutMessage>& outMsg) {
  auto old = outMsg->h.lock();
  if (!old) return;
  // The resent call keeps the policy it was sent with: its time-out handling and failure notice are its own,
  // whichever context this sender belongs to.
  auto h = std::make_shared<RemoteHandler>(old->reply, old->context ? old->context : Context());
  h->reqMessage = outMsg;
  outMsg->h = h;
  if (!OutMessage::IsRetryable(h.get())) return;
  Add(outMsg);
}
