// Big step 10: the doll house. On the home the player learns to move, zoom and turn the view, one gesture at a
// time; then decorates: a sofa and a doll into the house, and the save. Then a visit to the guide's own furnished
// house from the friend panel, back home, and the collection sets with one piece's info.
#include "api/ReqGuide.h"
#include "core/DataLookups.h"
#include "core/UserInstance.h"
#include "dollhouse/collection/CollFurnCards.h"
#include "dollhouse/editor/DollHouseView.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/info/SingleFurnitureInfo.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieHouseSteps.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

enum HouseGesture { kMoveHint = 0, kScaleHint = 1, kRotateHint = 2 };

DollHouseView* LessonEditor() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* editor = overlay ? dynamic_cast<DollHouseView*>(overlay->screens.dollHouseView.get()) : nullptr;
  return editor ? editor : DollHouseView::Instance();
}

void ShowHint(HouseGesture g) {
  if (MainDollHouseView* home = NewbieHouseSteps::Home()) home->SetGetstrueByType(g, true);
}

// The lesson begins on the home: the overlay lets taps through to the house, and the first gesture is moving.
void StartGestures() {
  if (MainDollHouseView* home = NewbieHouseSteps::Home()) home->Guider();
  if (NewbieGuideView* overlay = NewbieSteps::Overlay()) overlay->SetIsDisable(false);
  MainDollHouseView::GuiderMove = true;
  ShowHint(kMoveHint);
}

// The reveal that announced the house goes back, and the game returns to the hall's scene.
void RevealToHall() {
  NewbieSteps::RevealBack();
  NewbieSteps::Close();
  if (Ptr<BaseController> hall = Screens::Create(GotoHelper::kMainGameController)) UIManager::TurnNextMoudle(hall);
  NewbieSteps::NormalTime();
  UIManager::LoadLevel(UIManager::S_Main);
}

void ScaleNext() {
  MainDollHouseView::GuiderMove = false;
  MainDollHouseView::GuiderScale = true;
  ShowHint(kScaleHint);
}

void RotateNext() {
  MainDollHouseView::GuiderScale = false;
  MainDollHouseView::GuiderRotate = true;
  ShowHint(kRotateHint);
}

void DecorateHouse() {
  MainDollHouseView* home = NewbieHouseSteps::Home();
  NewbieSteps::Close();
  if (home) home->OnClicEiditButton();
}

void ShowEditorKind(const char* key) {
  if (DollHouseView* editor = LessonEditor()) editor->InitSmallTypeByKey(key);
}

void PlaceFirstPiece() {
  if (DollHouseView* editor = LessonEditor()) editor->GuiderCallBackClickItem();
}

void ConfirmPiece() {
  if (DollHouseView* editor = LessonEditor()) editor->GuiderCallBackOnOk();
}

void BackToKinds() {
  if (DollHouseView* editor = LessonEditor()) editor->InitBigType();
}

// The doll's control offers only its put-down button; the overlay lets the player drag the doll meanwhile.
void PlaceDoll() {
  if (DollHouseView* editor = LessonEditor()) {
    Ref<DollHouseView> self(editor);
    editor->AfterControlShow = [self](AddControlToItem& control) {
      if (self) self->SetControlButtonState(control);
    };
    editor->GuiderCallBackClickItem();
    editor->ShowGuiderBox(true);
  }
  if (NewbieGuideView* overlay = NewbieSteps::Overlay()) overlay->SetIsDisable(false);
}

void SaveLessonHouse() {
  DollHouseView* editor = LessonEditor();
  NewbieSteps::Close();
  if (editor) editor->SaveDollHouse();
}

void LessonFriends() {
  NewbieHouseSteps::AllGestures(false);
  if (MainDollHouseView* home = NewbieHouseSteps::Home()) home->OnClickFriendButton();
}

void VisitGuideHouse() {
  MainDollHouseView* home = NewbieHouseSteps::Home();
  if (!home) return;
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.QueryGmHouse({home, &MainDollHouseView::GetGMHouseDataCallback});
}

void GuideHouseSeen() {
  if (MainDollHouseView* home = NewbieHouseSteps::Home()) home->GuiderOver();
}

void LessonCollection() {
  MainDollHouseView* home = NewbieHouseSteps::Home();
  auto c = MakePtr<CollFurnCardsController>();
  c->isGuirder = true;
  if (home) c->tHouseSet = home->tHouseSet;
  UIManager::NextMoudle(c);
}

void LessonFurnitureInfo() {
  const UserInstance& u = UserInstance::instance();
  SingleFurnitureInfoController::Open(Global::GetItemBaseById(NewbieStep10::kLessonFurniture), 0,
                                      u.playerExtra ? u.playerExtra->houseItemList : std::vector<Ptr<DollHouseItem>>{},
                                      false);
}

void HouseLessonDone() {
  if (MainDollHouseView* home = NewbieHouseSteps::Home()) home->GuiderComplete();
}

}  // namespace

MainDollHouseView* NewbieHouseSteps::Home() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* home = overlay ? dynamic_cast<MainDollHouseView*>(overlay->screens.mainDollHouseView.get()) : nullptr;
  return home ? home : MainDollHouseView::Instance();
}

void NewbieHouseSteps::AllGestures(bool allowed) {
  MainDollHouseView::GuiderMove = MainDollHouseView::GuiderScale = MainDollHouseView::GuiderRotate = allowed;
}

void NewbieHouseSteps::HouseFromHall() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) {
    NewbieSteps::Close();
    hall->OnClickDollHouse();
  }
  AllGestures(false);
}

NewbieStep10::NewbieStep10() {
  AddScript("Step_10_0_0", StartGestures);
  AddScript("Step_10_1_0", RevealToHall);
  AddScript("Step_10_2_0", ScaleNext);
  AddScript("Step_10_3_0", RotateNext);
  AddScript("Step_10_4_0", NewbieHouseSteps::HouseFromHall);
  AddScript("Step_10_10_0", DecorateHouse);
  AddScript("Step_10_11_0", [] { ShowEditorKind("sofa"); });
  AddScript("Step_10_12_0", PlaceFirstPiece);
  AddScript("Step_10_12_1", ConfirmPiece);
  AddScript("Step_10_12_2", BackToKinds);
  AddScript("Step_10_13_0", [] { ShowEditorKind("doll"); });
  AddScript("Step_10_14_0", PlaceDoll);
  AddScript("Step_10_16_0", ConfirmPiece);
  AddScript("Step_10_18_0", SaveLessonHouse);
  AddScript("Step_10_20_0", LessonFriends);
  AddScript("Step_10_21_0", VisitGuideHouse);
  AddScript("Step_10_23_0", GuideHouseSeen);
  AddScript("Step_10_24_0", LessonCollection);
  AddScript("Step_10_27_0", LessonFurnitureInfo);
  AddScript("Step_10_28_0", HouseLessonDone);
}
