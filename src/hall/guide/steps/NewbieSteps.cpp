/*
 * Turns a big step's number into the object that holds its scripts, and supplies the basic helpers
 * those scripts lean on. The scripts share no state with one another: they reach the live overlay
 * through Overlay(), and the overlay's screen slots tell them which screen to act on. A helper
 * that finds no overlay or no screen does nothing, so a tap that comes too early or too late is
 * harmless here. Leaving for the hall follows a fixed order: the hall screen is handed over,
 * battle resources are released, then the scene is loaded.
 */
#include "hall/guide/steps/NewbieSteps.h"
#include "hall/guide/steps/NewbieHouseSteps.h"

#include "engine/scene/Clock.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "heroes/reveal/GetSingleRole.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

// A new object is built on each call and belongs to the caller. Its constructor fills in the row
// scripts, so it is ready to use at once. A new big step needs a case here as well as its class;
// without one its rows run no scripts.
std::unique_ptr<NewbieBigStep> NewbieSteps::Make(int32_t bigStep) {
  switch (bigStep) {
    case 0:
      return std::make_unique<NewbieStep0>();
    case 1:
      return std::make_unique<NewbieStep1>();
    case 2:
      return std::make_unique<NewbieStep2>();
    case 3:
      return std::make_unique<NewbieStep3>();
    case 4:
      return std::make_unique<NewbieStep4>();
    case 5:
      return std::make_unique<NewbieStep5>();
    case 6:
      return std::make_unique<NewbieStep6>();
    case 7:
      return std::make_unique<NewbieStep7>();
    case 8:
      return std::make_unique<NewbieStep8>();
    case 9:
      return std::make_unique<NewbieStep9>();
    case 10:
      return std::make_unique<NewbieStep10>();
    case 11:
      return std::make_unique<NewbieStep11>();
    case 12:
      return std::make_unique<NewbieStep12>();
    case 13:
      return std::make_unique<NewbieStep13>();
    case 14:
      return std::make_unique<NewbieStep14>();
    case 15:
      return std::make_unique<NewbieStep15>();
    case 16:
      return std::make_unique<NewbieStep16>();
    case 17:
      return std::make_unique<NewbieStep17>();
    case 18:
      return std::make_unique<NewbieStep18>();
    case 19:
      return std::make_unique<NewbieStep19>();
    case 20:
      return std::make_unique<NewbieStep20>();
    case 21:
      return std::make_unique<NewbieStep21>();
    case 22:
      return std::make_unique<NewbieStep22>();
    case 23:
      return std::make_unique<NewbieStep23>();
    case 24:
      return std::make_unique<NewbieStep24>();
    case 25:
      return std::make_unique<NewbieStep25>();
    case 26:
      return std::make_unique<NewbieStep26>();
    case 27:
      return std::make_unique<NewbieStep27>();
    case 28:
      return std::make_unique<NewbieStep28>();
    case 29:
      return std::make_unique<NewbieStep29>();
    case 30:
      return std::make_unique<NewbieStep30>();
    case 31:
      return std::make_unique<NewbieStep31>();
    case 32:
      return std::make_unique<NewbieStep32>();
    case 33:
      return std::make_unique<NewbieStep33>();
    case 34:
      return std::make_unique<NewbieStep34>();
    case 35:
      return std::make_unique<NewbieStep35>();
    case 36:
      return std::make_unique<NewbieStep36>();
    default:
      // A number outside 0 to 36, such as -1 or 37, gets the plain base object, so the caller
      // receives a usable object instead of null.
      return std::make_unique<NewbieBigStep>();
  }
}

// Looked up afresh on each call, so a script that has closed the overlay should not go on using a
// pointer it took earlier.
NewbieGuideView* NewbieSteps::Overlay() { return NewbieGuideView::Instance(); }

void NewbieSteps::Close() {
  if (NewbieGuideView* overlay = Overlay()) overlay->Close();
}

void NewbieSteps::NormalTime() { Time::SetTimeScale(1); }

void NewbieSteps::RevealBack() {
  NewbieGuideView* overlay = Overlay();
  auto* reveal = overlay ? dynamic_cast<GetSingleRoleView*>(overlay->screens.getSingleRoleView.get()) : nullptr;
  // Covers a reveal that is showing but was not registered with the overlay, and the case where
  // the overlay is already gone.
  if (!reveal) reveal = GetSingleRoleView::Instance();
  if (reveal) reveal->ClickBack();
}

void NewbieSteps::ToHallWithLoading(float subStart) {
  Ptr<BaseController> hall = Screens::Create(GotoHelper::kMainGameController);
  // Stops before anything is released or loaded, so the current scene stays as it is. ToHall
  // differs: it loads the scene even when the hall screen could not be created.
  if (!hall) return;
  // The hall view is looked up when the callback runs, not when it is made, because the view may
  // not exist until loading is over. If it is still missing, the icons are simply not moved.
  UIManager::TurnNextMoudleWithLoading(hall, {}, subStart, 1, Callback<>([] {
                                         if (UIMainGameView* view = UIMainGameView::Instance()) view->TweenIconIn();
                                       }));
  UIManager::ReleaseBattleRes();
  UIManager::LoadLevel(UIManager::S_Main);
}
