#include "hall/guide/NewbieGuidePanel.h"

#include <algorithm>

#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "core/UserInstance.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "ui/UIManager.h"

void NewbieGuidePanelController::Show(const std::string& content) {
  auto panel = MakePtr<NewbieGuidePanelController>();
  panel->content = content;
  UIManager::NextMoudleForNewWin(panel);
}

void NewbieGuidePanelView::InitView() {
  if (NewbieGuidePanelController* c = GetController()) contentLabel->SetText(c->content);
  knowBtn->OnClick({this, &NewbieGuidePanelView::clinkClose});
  StartRoutine(CountDown(Ref<NewbieGuidePanelView>(this)));
}

// A count-down of three ticks a second apart: after each the button reads "我知道了（n）" with the count left and
// one (3, 2, 1), the first of these also standing before the first tick; one tick after the count has run out it
// reads the plain text, and only then does it close.
Routine NewbieGuidePanelView::CountDown(Ref<NewbieGuidePanelView> self) {
  auto show = [&self](int32_t shown) {
    self->timeLabel->SetText(std::string(kKnow) + "（" + std::to_string(shown) + "）");
  };
  show(self->totalSeconds);
  for (int32_t left = self->totalSeconds - 1; left >= 0; --left) {
    co_await RealSeconds(1);
    if (!self) co_return;
    show(left + 1);
  }
  co_await RealSeconds(1);
  if (!self) co_return;
  self->timeLabel->SetText(kKnow);
  self->open_ = true;
}

bool NewbieGuidePanelView::FillDefaultLineUp(std::vector<int32_t>& rIds) {
  constexpr int32_t kFirstHero = 1;
  const std::vector<int32_t> kCompanions = {1, 3, 2, 0, 0, 0};
  if (std::count_if(rIds.begin(), rIds.end(), [](int32_t id) { return id > 0; }) != 1) return false;
  if (std::find(rIds.begin(), rIds.end(), kFirstHero) == rIds.end()) return false;
  if (rIds.size() < kCompanions.size()) rIds.resize(kCompanions.size(), 0);
  std::copy(kCompanions.begin(), kCompanions.end(), rIds.begin());
  return true;
}

void NewbieGuidePanelView::clinkClose() {
  if (!open_) return;
  open_ = false;
  ReqGuide().UpdateStep([](bool) {}, kFinishedBig, 0);
  FeatureGuides::MainGuideSavedOver();
  PlayerGuiderInstance::Session().Init(kFinishedBig, 0);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  Ptr<PlayerDefaultRole> lineUp = extra ? extra->playerDefaultRole : nullptr;
  const std::vector<int32_t> before = lineUp ? lineUp->rIds : std::vector<int32_t>();
  if (!lineUp || !FillDefaultLineUp(lineUp->rIds)) {
    Finish();
    return;
  }
  // A refused or lost save keeps the team the server has and still closes the panel: the guide is over either way,
  // and the button would not answer again.
  ReqBattle req;
  req.SetContext(MakePtr<FailureNoticeContext>(Callback<>(this, [this, lineUp, before] {
    lineUp->rIds = before;
    if (reloadHallTeam) reloadHallTeam();
    Finish();
  })));
  req.SaveBattleArray({this, [this](bool) { Finish(); }}, lineUp->rIds, lineUp->gIds);
  if (reloadHallTeam) reloadHallTeam();
}

void NewbieGuidePanelView::Finish() {
  ClickBack();
  if (NewbieGuideView* overlay = NewbieGuideView::Instance())
    if (overlay->OnClick) overlay->OnClick();
}
