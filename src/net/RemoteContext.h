// Call contexts: the policy of a server call. A context decides what the player sees while a call runs (the mask,
// the waiting notice), how long the client waits (in milliseconds of game time) and how often a call is offered
// again, and what a failure does: show the code's message, log the player in again, report a ban, offer a
// purchase or a reconnect. `RemoteContext` is the standard policy; the variants below change a few steps. Each
// context owns the sender through which its calls go. Contexts only raise flags for the listener
// (ServerListenerView), which acts on its next frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "net/RemoteHandler.h"
#include "net/RemoteSender.h"

class BizException;
class OutMessage;

class RemoteContext : public CallPolicy, public CallContextOwner, public std::enable_shared_from_this<RemoteContext> {
 public:
  RemoteContext();

  // CallPolicy.
  void OnRequestStart() override;
  RemoteSender& GetSender() override { return *sender_; }
  void SetSender(std::shared_ptr<InnerSender> sender) { sender_ = std::move(sender); }
  InnerSender& Sender() { return *sender_; }

  virtual void OnResponseReturn();
  virtual void OnShowWaiting();
  virtual void OnTimeout(const std::shared_ptr<OutMessage>& m) { TimeoutRetryStrategy(m); }
  virtual void OnServeralTimeout(const std::shared_ptr<OutMessage>& m);
  virtual void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m);
  virtual void OnReadResponseFailed(const BizException& be);
  virtual void OnManagedFailed(const BizException& be);
  virtual void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m);
  virtual int32_t GetWaitingTimeout() const { return 15000; }
  virtual int32_t GetWaitingDialogDelay() const { return 1000; }
  virtual int32_t GetServeralRetryTime() const { return 2; }

  bool loadingWindow = false;

 protected:
  void TimeoutRetryStrategy(const std::shared_ptr<OutMessage>& outMsg);
  // A timed-out call from before the current login: it is neither offered again nor answered any more.
  virtual void OnDropped(const std::shared_ptr<OutMessage>&) {}
  void OfferReconnect(const std::shared_ptr<OutMessage>& outMsg, const char* trace);

 private:
  std::shared_ptr<InnerSender> sender_;
};

// The shared contexts: made on first use and kept for the process.
class DefaultContext : public RemoteContext {
 public:
  static Ptr<DefaultContext> GetDefault();
};

// No mask and no waiting notice; a reply that cannot be read only closes the loading display.
class SimpleContext : public RemoteContext {
 public:
  static Ptr<SimpleContext> GetDefault();
  void OnRequestStart() override {}
  void OnShowWaiting() override {}
  void OnResponseReturn() override;
  void OnReadResponseFailed(const BizException& be) override;
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override;
};

// A time-out or a dead connection asks the player to log in again.
class StrictContext : public SimpleContext {
 public:
  static Ptr<StrictContext> GetDefault();
  void OnTimeout(const std::shared_ptr<OutMessage>& m) override;
  void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) override;
};

// Gives up after a second without a word.
class EmptyContext : public SimpleContext {
 public:
  static Ptr<EmptyContext> GetDefault();
  void OnTimeout(const std::shared_ptr<OutMessage>&) override {}
  int32_t GetWaitingTimeout() const override { return 1000; }
};

// No mask at the start, and a later waiting notice.
class LateContext : public RemoteContext {
 public:
  static Ptr<LateContext> GetDefault();
  void OnRequestStart() override {}
  int32_t GetWaitingDialogDelay() const override { return 5000; }
};

// A battle wave's request: offered again only while the battle still waits for that wave. `currentWave` gives
// the battle's current wave, or nothing once the battle is gone.
class LiveRemoteContext : public SimpleContext {
 public:
  // `failed` (may be empty) hears of every failure that is not a time-out offered again: a refusal, a reply that
  // cannot be read, a send that failed, the connection gone, or a time-out of a call from before the current
  // login.
  LiveRemoteContext(std::function<std::optional<int32_t>()> currentWave, int32_t reqWave, Callback<> failed = {})
      : currentWave_(std::move(currentWave)), reqWave_(reqWave), failed_(std::move(failed)) {}
  void OnTimeout(const std::shared_ptr<OutMessage>& m) override;
  void OnManagedFailed(const BizException& be) override;
  void OnReadResponseFailed(const BizException& be) override;
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override;
  void OnServeralTimeout(const std::shared_ptr<OutMessage>& m) override;
  void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) override;

 protected:
  void OnDropped(const std::shared_ptr<OutMessage>&) override { Failed(); }

 private:
  void Failed() {
    if (failed_) failed_();
  }
  std::function<std::optional<int32_t>()> currentWave_;
  int32_t reqWave_;
  Callback<> failed_;
};

// A quick step that must not hang: after 3 s it closes the loading display and runs `onTimeout` instead.
class IgnoreStateContext : public SimpleContext {
 public:
  explicit IgnoreStateContext(Callback<> onTimeout) : onTimeout_(std::move(onTimeout)) {}
  void OnTimeout(const std::shared_ptr<OutMessage>& m) override;
  int32_t GetWaitingTimeout() const override { return 3000; }

 private:
  Callback<> onTimeout_;
};

// The standard policy of a call that also tells its owner when the call failed, whatever the failure was, so that
// a screen waiting on it can be used again (or offer its way out).
class FailureNoticeContext : public RemoteContext {
 public:
  explicit FailureNoticeContext(Callback<> failed) : failed_(std::move(failed)) {}
  void OnManagedFailed(const BizException& be) override;
  void OnReadResponseFailed(const BizException& be) override;
  void OnServeralTimeout(const std::shared_ptr<OutMessage>& m) override;
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override;
  void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) override;

 protected:
  void OnDropped(const std::shared_ptr<OutMessage>&) override { failed_(); }

 private:
  Callback<> failed_;
};

namespace NetContexts {
// Installs the request layer's default context (a DefaultContext) and the process's push table, once.
void InstallDefaults();
}  // namespace NetContexts
