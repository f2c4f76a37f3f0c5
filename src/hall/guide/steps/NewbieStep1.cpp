// Big steps 1 and 2: from the first hero's reveal into the hall, the two scripted ten-draws and the first line-up.
#include "api/ReqGuide.h"
#include "battle/screens/lineup/PreFight.h"
#include "config/XmlSysConfig.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuidePanel.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "model/GuideRecords.h"
#include "net/RemoteContext.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

constexpr float kLandingLoadingFrom = 0.35f;
constexpr const char* kAfterLineUp = "3,0,0";

TenLuckyDrawView* TenDraw() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<TenLuckyDrawView*>(overlay->screens.tenLuckyDrawView.get()) : nullptr;
}

PreFightView* LineUp() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* view = overlay ? dynamic_cast<PreFightView*>(overlay->screens.preFightView.get()) : nullptr;
  return view ? view : PreFightView::Instance();
}

void IntoTheHall() {
  NewbieSteps::RevealBack();
  NewbieSteps::Close();
  NewbieSteps::NormalTime();
  NewbieSteps::ToHallWithLoading(kLandingLoadingFrom);
}

void OpenTenDraw() { GotoHelper(UIMainGameView::Instance()).OnClickTenLucky(); }

// The scripted draws: the server decides the cards, the ten-draw screen shows them.
void ScriptedDraw(bool second) {
  TenLuckyDrawView* view = TenDraw();
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  Callback<std::vector<Ptr<Award>>> shown;
  if (view)
    shown = Callback<std::vector<Ptr<Award>>>(
        view, [view](std::vector<Ptr<Award>> list) { view->BuyCallBack(std::move(list)); });
  if (second)
    req.MagicShopBuy2(shown);
  else
    req.MagicShopBuy1(shown);
  NewbieSteps::Close();
}

void LeaveTheDraw() {
  if (TenLuckyDrawView* view = TenDraw()) view->OnClick_Leave();
}

void BackFromTheDraw() {
  if (TenLuckyDrawView* view = TenDraw()) view->ClickBack();
}

void OpenLineUp() {
  if (Ptr<BaseController> c = Screens::Create("PreFightController")) UIManager::NextMoudle(c);
}

void SaveLineUp() {
  if (PreFightView* view = LineUp()) view->OnClickSaveButton();
}

// Back in the hall; a server that sends this row elsewhere than the campaign ends the guide here, through the
// skip panel with the text of the row it goes to.
void LineUpToHall() {
  if (PreFightView* view = LineUp()) view->GuiderCallbackToHome();
  Ptr<GuiderInfoLinked> row = NewbieGuideView::current();
  if (!row || row->guiderInfo->nextStep == kAfterLineUp) return;
  Ptr<GuiderInfoLinked> next = row->next();
  NewbieGuidePanelController::Show(next ? next->guiderInfo->guiderText : std::string());
  if (NewbieGuideView* overlay = NewbieSteps::Overlay()) overlay->SetIsDisable(false);
}

}  // namespace

NewbieStep1::NewbieStep1() {
  AddScript("Step_1_0_0", IntoTheHall);
  AddScript("Step_1_2_0", OpenTenDraw);
  AddScript("Step_1_3_0", [] { ScriptedDraw(false); });
  AddScript("Step_1_4_0", NewbieSteps::RevealBack);
  AddScript("Step_1_5_0", LeaveTheDraw);
}

NewbieStep2::NewbieStep2() {
  AddScript("Step_2_0_0", [] { ScriptedDraw(true); });
  AddScript("Step_2_0_1", NewbieSteps::RevealBack);
  AddScript("Step_2_1_0", LeaveTheDraw);
  AddScript("Step_2_2_0", BackFromTheDraw);
  AddScript("Step_2_3_0", OpenLineUp);
  AddScript("Step_2_6_0", SaveLineUp);
  AddScript("Step_2_7_0", LineUpToHall);
}
