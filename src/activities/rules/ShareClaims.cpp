/*
 * Carries a counted share through to its reward claim: Start hands a callback to doShare, and that
 * callback starts a frame-by-frame wait on the host, which claims once the session is live.
 */
#include "activities/rules/ShareClaims.h"

#include <utility>

#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "net/WebSocketFakeRoom.h"
#include "ui/MsgToast.h"

namespace ShareClaims {

bool SessionLive() { return UserInstance::isLogin && WebSocketFakeRoom::IsConnected(); }

// The arguments are taken by value because the coroutine outlives the callback that starts it.
Routine ClaimWhenLive(std::string claimLine, std::function<void()> claim, std::function<bool()> live) {
  EngineLog::Info("开启迭代器");
  while (!live()) co_await NextFrame();
  EngineLog::Info(claimLine);
  if (claim) claim();
  if (shareDone) shareDone();
}

void Start(Component& host, std::string countedLine, std::string claimLine, std::function<void()> claim) {
  if (!doShare) {
    MsgToastController::Show("敬请期待");
    return;
  }
  Ref<Component> owner(&host);
  doShare([owner, countedLine = std::move(countedLine), claimLine = std::move(claimLine), claim = std::move(claim)] {
    // The share may count after the host is gone; then neither the log nor the claim runs.
    if (!owner) return;
    if (!countedLine.empty()) EngineLog::Info(countedLine);
    owner->StartRoutine(ClaimWhenLive(claimLine, claim, SessionLive));
  });
}

}  // namespace ShareClaims
