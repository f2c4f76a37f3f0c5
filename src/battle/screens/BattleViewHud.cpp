// The battle's link to the open HUD and the HUD's opening.
#include "battle/engine/Live.h"
#include "battle/screens/BattleView.h"
#include "ui/UIManager.h"

namespace {
// Looked up afresh on every call and never cached, so a link made before the view exists, or kept
// after it has gone, needs no update. Null means no HUD, and each caller must test for it.
BattleView* View() { return BattleView::ins.get(); }
}  // namespace

void BattleViewHud::BeginBattle() {
  if (auto* v = View()) v->BeginBattle();
}

void BattleViewHud::HideBeginBanner() {
  if (auto* v = View(); v && v->beginBattle) v->beginBattle->SetActive(false);
}

void BattleViewHud::UpdateData(int32_t round) {
  if (auto* v = View()) v->UpdateData(round);
}

void BattleViewHud::ShowTop(bool show) {
  if (auto* v = View()) v->ShowTop(show);
}

// A HUD without the showUI switch counts as switched on. With show true and the switch off the
// result is false; with show false the switch is not asked.
void BattleViewHud::ShowOrHide(bool show) {
  // Coming back after a pet's turn, the group stays hidden while the player has the interface switched off.
  if (auto* v = View(); v && v->showOrHide) v->showOrHide->SetActive(show && (!v->showUI || v->showUI->value()));
}

// With no view the flag goes into a static member, which needs no BattleView instance and so keeps
// the value.
void BattleViewHud::ButtonShow(bool show) {
  if (auto* v = View())
    v->SetButtonShow(show);
  else
    BattleView::isShowButton = show;
}

void BattleViewHud::SetButtonEnable(bool enable) {
  if (auto* v = View()) v->SetButtonEnable(enable);
}

void BattleViewHud::DoDelayCheckButtonEnable() {
  if (auto* v = View()) v->DoDelayCheckButtonEnable();
}

void BattleViewHud::OfferExit() {
  if (auto* v = View()) v->OfferExit();
}

void BattleViewHud::ReSetSpeed(float speed) {
  if (auto* v = View())
    v->ReSetSpeed(speed);
  else
    BattleHud::ReSetSpeed(speed);
}

void BattleViewHud::InitBattleAttr() {
  if (auto* v = View()) v->InitBattleAttr();
}

void BattleViewHud::InitHeadHpsWithBF() {
  if (auto* v = View()) v->InitHeadHpsWithBF();
}

void BattleViewHud::ChangeHeadHp(bool enemy, Charactor& chara) {
  if (auto* v = View()) v->ChangeHeadHp(enemy, chara);
}

void BattleViewHud::ShakeHead(Charactor& chara) {
  if (auto* v = View()) v->ShakeHead(chara);
}

// The action is moved in one branch only, so exactly one receiver gets it. Live goes only to the
// base version, as the view has its own reference.
void BattleViewHud::OpenSummon(Live& live, std::function<void(int32_t)> action) {
  if (auto* v = View())
    v->OpenSummon(std::move(action));
  else
    BattleHud::OpenSummon(live, std::move(action));
}

// With no view neither callback is kept or run, unlike OpenSummon, which hands its action on to
// the base.
void BattleViewHud::OpenRevive(std::function<void()> goon, std::function<void()> giveup) {
  if (auto* v = View()) v->OpenRevive(std::move(goon), std::move(giveup));
}

void BattleViewHud::OpenShare(std::function<void()> goon) {
  if (auto* v = View()) v->OpenShare(std::move(goon));
}

void BattleViewHud::HideRevivePanel() {
  if (auto* v = View(); v && v->revivePanel) v->revivePanel->SetActive(false);
}

void BattleViewHud::HideContinuePrompt() {
  if (auto* v = View(); v && v->clickContinue) v->clickContinue->node().SetActive(false);
}

// False only when a view with the switch exists and the switch is off; with either one absent the
// answer is true.
bool BattleViewHud::ShowHp() const {
  auto* v = View();
  return !v || !v->showHp || v->showHp->value();
}

// The switch shows what the close-ups set, and its change event lays the bars on or off.
void BattleViewHud::SetShowHp(bool show) {
  if (auto* v = View(); v && v->showHp) v->showHp->Set(show);
}

void BattleViewHud::ClearPasue() {
  if (auto* v = View()) v->ClearPasue();
}

// Shows the group whatever the showUI switch says, whereas ShowOrHide(true) keeps it hidden while
// that switch is off.
void BattleViewHud::ShowHud() {
  if (auto* v = View(); v && v->showOrHide) v->showOrHide->SetActive(true);
}

std::shared_ptr<BattleHud> BattleViewScreens::OpenHud(Live& live) {
  auto controller = MakePtr<BattleController>();
  // Set before the controller is handed over, so the battle is already there for whatever the
  // opening runs.
  controller->live = &live;
  UIManager::NextMoudle(Ptr<BaseController>(controller));
  return std::make_shared<BattleViewHud>();
}
