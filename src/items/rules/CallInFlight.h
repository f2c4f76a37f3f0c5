// A call policy that tells its owner when a call has ended, whichever way: a reply, a failure, the last time-out
// or a lost connection; and, apart, when it failed, since a failure never reaches the reply's callback. Pop-ups
// that must not send a purchase twice hold their button until then; a screen that shows a busy state leaves it.
//
//   ReqPack req;
//   req.SetContext(CallInFlight::Make([self] { if (self) self->busy = false; }));
#pragma once
#include <functional>
#include <memory>

#include "net/RemoteContext.h"

class CallInFlight : public RemoteContext {
 public:
  explicit CallInFlight(std::function<void()> onEnd, std::function<void()> onFailed = {})
      : onEnd_(std::move(onEnd)), onFailed_(std::move(onFailed)) {}
  static Ptr<CallInFlight> Make(std::function<void()> onEnd, std::function<void()> onFailed = {}) {
    return MakePtr<CallInFlight>(std::move(onEnd), std::move(onFailed));
  }

  void OnResponseReturn() override {
    RemoteContext::OnResponseReturn();
    End();
  }
  void OnManagedFailed(const BizException& be) override {
    RemoteContext::OnManagedFailed(be);
    Failed();
  }
  void OnReadResponseFailed(const BizException& be) override {
    RemoteContext::OnReadResponseFailed(be);
    Failed();
  }
  void OnServeralTimeout(const std::shared_ptr<OutMessage>& m) override {
    RemoteContext::OnServeralTimeout(m);
    Failed();
  }
  void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) override {
    RemoteContext::OnLongTimeNoConnection(m);
    Failed();
  }
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override {
    RemoteContext::OnSendConnectionFailed(m);
    Failed();
  }

 private:
  void End() {
    if (auto f = std::exchange(onEnd_, nullptr)) f();
  }
  void Failed() {
    End();
    if (auto f = std::exchange(onFailed_, nullptr)) f();
  }
  std::function<void()> onEnd_, onFailed_;
};
