// A call policy that tells its owner when a call has ended, whichever way: a reply, a failure, the last time-out
// or a lost connection. Pop-ups that must not send a purchase twice hold their button until then.
//
//   ReqPack req;
//   req.SetContext(CallInFlight::Make([self] { if (self) self->busy = false; }));
#pragma once
#include <functional>
#include <memory>

#include "net/RemoteContext.h"

class CallInFlight : public RemoteContext {
 public:
  explicit CallInFlight(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}
  static Ptr<CallInFlight> Make(std::function<void()> onEnd) { return MakePtr<CallInFlight>(std::move(onEnd)); }

  void OnResponseReturn() override {
    RemoteContext::OnResponseReturn();
    End();
  }
  void OnServeralTimeout(const std::shared_ptr<OutMessage>& m) override {
    RemoteContext::OnServeralTimeout(m);
    End();
  }
  void OnLongTimeNoConnection(const std::shared_ptr<OutMessage>& m) override {
    RemoteContext::OnLongTimeNoConnection(m);
    End();
  }
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override {
    RemoteContext::OnSendConnectionFailed(m);
    End();
  }

 private:
  void End() {
    if (auto f = std::exchange(onEnd_, nullptr)) f();
  }
  std::function<void()> onEnd_;
};
