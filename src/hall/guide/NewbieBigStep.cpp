/*
 * Runs the guide row by row: the current row's script first, then the report to the server, then
 * the move to the next row. Scripts are found by a name built from the row's three numbers. The
 * order matters, because the report reads the guide's step before it moves, and the hook after the
 * move reads the new one.
 */
#include "hall/guide/NewbieBigStep.h"

#include "api/ReqGuide.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/GuideRecords.h"
#include "net/RemoteContext.h"
#include "net/ServerListenerView.h"

namespace {
ReqGuide QuietGuideRequest() {
  ReqGuide req;
  req.SetContext(EmptyContext::GetDefault());
  return req;
}
}  // namespace

std::string NewbieBigStep::ScriptName(int32_t big, int32_t small, int32_t tiny) {
  return "Step_" + std::to_string(big) + "_" + std::to_string(small) + "_" + std::to_string(tiny);
}

std::function<void()> NewbieBigStep::AddScript(const std::string& name, std::function<void()> script) {
  std::function<void()> replaced;
  if (auto it = scripts_.find(name); it != scripts_.end()) {
    replaced = std::move(it->second);
    // The old entry has to go first, since emplace leaves an existing name unchanged.
    scripts_.erase(it);
  }
  if (script) scripts_.emplace(name, std::move(script));
  return replaced;
}

bool NewbieBigStep::inovke(int32_t big, int32_t small, int32_t tiny) {
  auto it = scripts_.find(ScriptName(big, small, tiny));
  if (it == scripts_.end() || !it->second) {
    Log::i("guide row without a script: " + ScriptName(big, small, tiny));
    return false;
  }
  it->second();
  return true;
}

// The save follows the chain: a row ends its small step when the next row has another small step, or there is
// none; the big step is not compared.
void NewbieBigStep::invokeNext() {
  Ptr<GuiderInfoLinked> row = NewbieGuideView::current();
  if (!row) return;
  Ptr<GuiderInfoLinked> next = row->next();
  const GuiderInfo& info = *row->guiderInfo;
  // Worked out before the script runs. With small steps 1, 1, 2 the first row saves nothing and
  // the second one saves.
  bool ends = !next || next->guiderInfo->smallid != info.smallid;
  // A count rather than a flag, so a row run from inside another row's script does not clear the
  // mark early.
  ++running_;
  inovke(info.bigid, info.smallid, info.tinyId);
  --running_;
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  if (ends) {
    ReqGuide req = QuietGuideRequest();
    req.UpdateStep(&NewbieBigStep::CallBack, guide.BigStep(), guide.SmallStep());
    if (guide.IsStep(9, 0)) req.PhaseOneEnd(&NewbieBigStep::CallBack);
  }
  if (next) {
    // When Next returns true the work here stops: AfterNext is not called and the overlay's
    // current row is not set.
    if (guide.Next(*next->guiderInfo)) return;
  } else {
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->ClearAllInstance();
    guide.Reset();
    NewbieGuideView::SetCurrent(nullptr);
  }
  if (guide.AfterNext) guide.AfterNext(guide.SmallStep());
  // The battle screen opens the guide again at (16, 20) from its summon hook.
  if (next && next->guiderInfo->bigid == 16 && next->guiderInfo->smallid == 20) next = nullptr;
  NewbieGuideView::SetCurrent(next);
}

Routine NewbieStep0::FirstBattleDone() {
  co_await Seconds(kFirstBattleWatchSeconds);
  // The reply is checked once, after the full wait, so it counts whenever it came within those 20
  // seconds.
  if (!FirstNetBack) MessageServerController::TokenTimeOut(kBadNetworkText);
}
