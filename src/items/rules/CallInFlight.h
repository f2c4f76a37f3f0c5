// A call policy that tells its owner when a call has ended, whichever way: a reply, a failure, the last time-out
// or a lost connection; and, apart, when it failed, since a failure never reaches the reply's callback. Pop-ups
// that must not send a purchase twice hold their button until then; a screen that shows a busy state leaves it.
//
//   ReqPack req;
//   req.SetContext(CallInFlight::Make([self] { if (self) self->busy = false; }));
//
// `CallInFlightOn<Base>` does the same on top of another context's policy (the strict one, say), which still
// decides what the player sees of a failure.
#pragma once
#include <functional>
#include <memory>

#include "net/RemoteContext.h"

template <class Base>
class CallInFlightOn : public Base {
 public:
  explicit CallInFlightOn(std::function<void()> onEnd, std::function<void()> onFailed = {})
      : onEnd_(std::move(onEnd)), onFailed_(std::move(onFailed)) {}
  static Ptr<CallInFlightOn> Make(std::function<void()> onEnd, std::function<void()> onFailed = {}) {
    return MakePtr<CallInFlightOn>(std::move(onEnd), std::move(onFailed));
  }

  void OnResponseReturn() override {
    Base::OnResponseReturn();
    End();
  }
  void OnManagedFailed(const BizException& be) override {
    Base::OnManagedFailed(be);
    Failed();
  }
  void OnReadResponseFailed(const BizException& be) override {
    Base::OnReadResponseFailed(be);
    Failed();
  }
  void OnServeralTimeout(const std::shared_ptr<OutMessage>& m) override {
    Base::OnServeralTimeout(m);
    Failed();
  }
  void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) override {
    Base::OnLongTimeNoConnection(m);
    Failed();
  }
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override {
    Base::OnSendConnectionFailed(m);
    Failed();
  }

 protected:
  void End() {
    if (auto f = std::exchange(onEnd_, nullptr)) f();
  }
  void Failed() {
    End();
    if (auto f = std::exchange(onFailed_, nullptr)) f();
  }

 private:
  std::function<void()> onEnd_, onFailed_;
};

using CallInFlight = CallInFlightOn<RemoteContext>;
