// Big step 0: the scripted first battle. Its opening dialogue moves the guide through the small steps 0 to 5, the
// transformation waits at 6 for the player's tap, the dialogues before the first blow and before the leader's skill
// stand at 7 and 8, and the closing dialogue at 10 reports the battle's end to the server, whose answer brings the
// reveal of the first hero.
#include "api/ReqGuide.h"
#include "battle/screens/BattleDialogue.h"
#include "core/LoginStrategy.h"
#include "core/Strategies.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "net/RemoteContext.h"

namespace {

void ReportRoleCreated() {
  NewbieSteps::Close();
  LoginStrategy& strategy = Global::loginStrategy();
  strategy.csjCreateGameRole();
  strategy.csjRegister();
}

void BackToNormalTimeAndClose() {
  NewbieSteps::NormalTime();
  NewbieSteps::Close();
}

void ReportFirstBattleEnd() {
  if (NewbieGuideView* overlay = NewbieSteps::Overlay(); overlay && overlay->node().activeInHierarchy())
    overlay->StartRoutine(NewbieStep0::FirstBattleDone());
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.NewbieBattleOneEnd(&BattleDialogueView::NewbieFrisetBattleOver);
}

}  // namespace

NewbieStep0::NewbieStep0() {
  AddScript("Step_0_4_0", ReportRoleCreated);
  for (int32_t small = 5; small <= 9; ++small) AddScript(ScriptName(0, small, 0), BackToNormalTimeAndClose);
  AddScript("Step_0_10_0", ReportFirstBattleEnd);
}
