// Big step 3: the campaign, its first season and chapter, and gate 1.
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "stages/gates/GateSelect.h"
#include "stages/seasons/Transcript.h"

namespace {

constexpr int32_t kFirstGate = 1;

// Acts on the season screen held by the overlay; if the slot is empty or holds another type, the
// cast gives null and the tap does nothing.
void OpenFirstSeason() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  if (auto* view = overlay ? dynamic_cast<TranscriptSeasonView*>(overlay->screens.transView.get()) : nullptr)
    view->GuiderCallBack();
}

void OpenFirstChapter() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  if (auto* view = overlay ? dynamic_cast<ChapterSelectView*>(overlay->screens.chapterView.get()) : nullptr)
    view->GuiderCallBack();
}

// Gate() looks through the overlay, so the fight is started before Close.
void FightFirstGate() {
  if (GateSlectView* gate = NewbieSteps::Gate()) gate->MakeWar();
  NewbieSteps::Close();
}

}  // namespace

void NewbieSteps::Campaign() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->OnTranscriptClick();
}

GateSlectView* NewbieSteps::Gate() {
  NewbieGuideView* overlay = Overlay();
  return overlay ? dynamic_cast<GateSlectView*>(overlay->screens.gateView.get()) : nullptr;
}

// Needs the gate screen in the overlay's slot. Steps that come from the hall call RegisterGate
// first.
void NewbieSteps::SelectGate(int32_t gateId) {
  if (GateSlectView* gate = Gate()) gate->GuiderCallBack(gateId);
}

// Each row opens the screen that the next one looks up: season, chapter, gate list, then the
// fight. Out of order, the lookups give null and the taps do nothing.
NewbieStep3::NewbieStep3() {
  AddScript("Step_3_0_0", NewbieSteps::Campaign);
  AddScript("Step_3_3_0", OpenFirstSeason);
  AddScript("Step_3_4_0", OpenFirstChapter);
  AddScript("Step_3_5_0", [] { NewbieSteps::SelectGate(kFirstGate); });
  AddScript("Step_3_6_0", FightFirstGate);
  AddScript("Step_3_8_0", NewbieSteps::Close);
}
