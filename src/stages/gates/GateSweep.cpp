// The gate screen's sweeps: one round, every affordable round, the large counts, the advert sweep, and the elite
// reset when the day's tries are spent.
#include "api/ReqCareer.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "model/ActivityRecords.h"
#include "stages/gates/GateSelect.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/widgets/Sweep.h"
#include "ui/MsgToast.h"

namespace {
// Upper bound on how long one sweep request keeps the buttons blocked; a reply frees them sooner
// through WipeRet.
constexpr float kSweepLockSeconds = 2;
}  // namespace

// FindMaxWipeTime returns either a count or a reason in one number, and the label follows from it:
// 4 reads as four sweeps, kNoEnergy as the offer to restore energy, and what is left,
// kNoEliteTries, as the reset. The result stays in maxWipeTime, where WipeAll picks it up.
void GateSlectView::SetWipeButtonState() {
  const GateSlectController* c = GetController();
  const bool elite = c && c->isElite;
  maxWipeTime = ChapterHelper::FindMaxWipeTime(battleGateId, elite);
  eliteTriesLabel->node().SetActive(elite);
  if (maxWipeTime >= 1)
    wipeLabel->SetText("扫荡" + std::to_string(maxWipeTime) + "次");
  else if (maxWipeTime == ChapterHelper::kNoEnergy)
    wipeLabel->SetText("恢复体力");
  else
    wipeLabel->SetText("重置");
}

void GateSlectView::Wipe() {
  if (JudegTimesAndTimes()) DoWipe(battleGateId, 1);
}

// The round count is the one SetWipeButtonState stored last, so that method has to run again after
// battleGateId or the mode changes.
void GateSlectView::WipeAll() {
  if (!JudegTimesAndTimes()) return;
  wipeTimes = maxWipeTime;
  DoWipe(battleGateId, wipeTimes);
}

// isBuilding is the lock: a tap that comes while it is held is dropped, not queued.
void GateSlectView::DoWipe(int32_t gateId, int32_t rounds) {
  if (isBuilding) return;
  isBuilding = true;
  const GateSlectController* c = GetController();
  Ref<GateSlectView> self(this);
  SweepController::Get().Req(
      [self] {
        // The reply can arrive after the view has gone, hence the test of self before it is used.
        if (self) self->WipeRet();
      },
      gateId, c && c->isElite, rounds, 0);
  // Without this timer a request that gets no answer would leave the lock held and the sweep
  // buttons dead.
  StartRoutine(DelayClickButton(self));
}

// Static and given a Ref instead of using this, because the view may be destroyed during the wait.
Routine GateSlectView::DelayClickButton(Ref<GateSlectView> self) {
  co_await Seconds(kSweepLockSeconds);
  if (self) self->isBuilding = false;
}

// The panel makes its own sweeps but reports back through WipeRet, so the label is brought up to
// date in the same way as after DoWipe.
void GateSlectView::MoreWipe() {
  GoodsDetailsGotMoreWipe* panel = moreWipe->GetComponent<GoodsDetailsGotMoreWipe>();
  if (!panel) return;
  Ref<GateSlectView> self(this);
  panel->Show(
      [self] {
        if (self) self->WipeRet();
      },
      battleGateId, GetController() && GetController()->isElite);
}

// The advert pays for the sweep that was refused: the same gate, mode and count, with the advert's record.
void GateSlectView::ADWipeCallBack(int32_t recordId) {
  if (!JudegTimesAndTimes()) return;
  Ref<GateSlectView> self(this);
  SweepController& sweeps = SweepController::Get();
  // When RepeatForAdvert answers false, one round of the gate now open is requested instead,
  // carrying the same advert record.
  if (!sweeps.RepeatForAdvert(recordId))
    sweeps.Req(
        [self] {
          if (self) self->WipeRet();
        },
        battleGateId, GetController() && GetController()->isElite, 1, recordId);
  StartRoutine(DelayClickButton(self));
}

void GateSlectView::WipeRet() {
  isBuilding = false;
  SetWipeButtonState();
}

void GateSlectView::ResetEliteTime(int32_t gateId) {
  Log::i("gateId:" + std::to_string(gateId));
  Ref<GateSlectView> self(this);
  ReqCareer().ResetGate(Callback<std::vector<Ptr<GateTry>>>(this,
                                                            [self](std::vector<Ptr<GateTry>> tries) {
                                                              if (tries.empty()) return;
                                                              // The stored tries are replaced before the view is
                                                              // tested, since they belong to the player and not to
                                                              // the screen, and before SetWipeButtonState, which
                                                              // counts the elite tries left from them.
                                                              if (auto daily = UserInstance::instance().GetDailyInfo())
                                                                daily->careerTry = std::move(tries);
                                                              if (!self) return;
                                                              self->SetWipeButtonState();
                                                              MsgToastController::Show("重置成功，可以继续挑战哟");
                                                            }),
                        gateId);
}
