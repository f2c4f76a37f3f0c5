/*
 * Sends sweep requests and plays the results back as a growing list. Req stores the request in the
 * single controller and both kinds of reply end in ShowData, which builds the view from those
 * stored fields, so a newer Req also changes how a pending reply is shown. The view then adds its
 * rows in a routine, while DoHide stops that routine, clears the list and runs the stored back
 * action. The multi-sweep panel checks energy and then goes through the same Req.
 */
#include "stages/widgets/Sweep.h"

#include <algorithm>

#include "api/ReqBattle.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/widgets/ScrollView.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kSweepTitle = "关卡扫荡";
constexpr float kListWindow = 400, kRowHeadroom = 80;
constexpr float kLeastExpBar = 0.1f;

void SetFigure(Label& label, int32_t value) { label.SetText(std::to_string(value)); }

}  // namespace

void SweepItem::AddTempLabel(int32_t num, Node& go, std::vector<Node*>& templist) {
  if (num < 1) {
    go.SetActive(false);
    return;
  }
  go.SetActive(true);
  templist.push_back(&go);
}

// Adds up one fight's rewards: gold and team experience start from the result's own figures and
// grow with matching awards, so 100 gold plus awards of 20 and 30 shows 150. Without a result the
// row stays as cloned.
void SweepItem::InitItem(int32_t round, const BattleField& bf) {
  if (!bf.result) return;
  const BattleResult& r = *bf.result;
  int32_t diamonds = 0, gold = r.gold, teamExp = r.exp, roleExp = 0;
  std::vector<Ptr<Award>> items;
  for (const auto& a : r.list) {
    if (!a) continue;
    switch (a->type) {
      case Award::TYPE_ITEM:
        items.push_back(a);
        break;
      case Award::TYPE_DIAMOND:
        diamonds += a->num;
        break;
      case Award::TYPE_GOLD:
        gold += a->num;
        break;
      case Award::TYPE_ROLE_EXP:
        roleExp = a->num;  // the last one counts
        break;
      case Award::TYPE_PLAYER_EXP:
        teamExp += a->num;
        break;
      default:
        break;
    }
  }
  itemTimes->SetText("第 " + std::to_string(round) + " 场");
  SetFigure(*lbDiamond, diamonds);
  SetFigure(*lbGold, gold);
  SetFigure(*lbTeamExp, teamExp);
  SetFigure(*lbRoleExp, roleExp);
  // The figures shown close up from the first slot.
  std::vector<Vec3> slots;
  // Reads pos1, pos2 and so on until the first missing number. With only gold and team experience
  // above zero, gold takes pos1 and team experience pos2; labels beyond the last slot keep their
  // own place.
  for (int k = 1; Node* pos = node().FindDeep("pos" + std::to_string(k)); ++k) slots.push_back(pos->localPosition());
  std::vector<Node*> templist;
  AddTempLabel(diamonds, lbDiamond->node(), templist);
  AddTempLabel(gold, lbGold->node(), templist);
  AddTempLabel(teamExp, lbTeamExp->node(), templist);
  AddTempLabel(roleExp, lbRoleExp->node(), templist);
  for (size_t k = 0; k < templist.size() && k < slots.size(); ++k) templist[k]->SetLocalPosition(slots[k]);
  for (size_t k = 0; k < items.size(); ++k) {
    // The icon must be found before it is renamed to its item id below. Items beyond the last
    // propN node are not shown.
    Node* icon = node().FindDeep("prop" + std::to_string(k + 1));
    PropItem* prop = icon ? icon->GetComponent<PropItem>() : nullptr;
    if (!prop) break;
    prop->InitTexture(*items[k]);
    icon->SetActive(true);
    icon->name = std::to_string(items[k]->itemId);
    GlobalManager::AddOnPressEvent(*items[k], icon);
  }
  lbNoDrop->node().SetActive(items.empty());
}

void SweepView::InitView() {
  wipeItem->SetActive(false);
  finish->SetActive(false);
  backGround->SetActive(false);
  close->OnClick(Callback<>(this, [this] { DoHide(); }));
}

void SweepView::Init(std::function<void()> backAction, int32_t gateId, bool elite, int32_t round,
                     const std::string& text) {
  back = std::move(backAction);
  mGateID = gateId;
  isElite = elite;
  mRound = round;
  title->SetText(text);
  if (ScrollView* sv = Content().GetComponent<ScrollView>()) sv->ResetPosition();
}

void SweepView::GetSweepRet(std::vector<Ptr<BattleField>> list) {
  StartRoutine(InitSweepData(Ref<SweepView>(this), std::move(list)));
}

// Drops fights that are null or have no result, so rows are numbered without gaps: a list of A,
// null, B gives rows 1 and 2, and the summary counts two.
Routine SweepView::InitSweepData(Ref<SweepView> self, std::vector<Ptr<BattleField>> list) {
  std::vector<Ptr<BattleField>> kept;
  for (const auto& bf : list)
    if (bf && bf->result) kept.push_back(bf);
  self->SweepRet = kept;
  if (!kept.empty()) self->backGround->SetActive(true);
  co_await RequestWipe(self, kRowWait);
}

// One row a fight, `wait` seconds apart, then the summary row.
Routine SweepView::RequestWipe(Ref<SweepView> self, float wait) {
  const std::vector<Ptr<BattleField>> kept = self->SweepRet;
  for (size_t n = 0; n < kept.size(); ++n) {
    self->AddAwards(int32_t(n + 1), kept[n]);
    co_await Seconds(wait);
    // The view may be destroyed during the wait, so the Ref is tested before it is used again. The
    // wait also follows the last row, which delays the summary by the same time.
    if (!self) co_return;
  }
  self->AddFinish();
}

// The rows live in the scroll view's moving content.
Node& SweepView::Content() const {
  Node* view = scroll->Find("view");
  return view ? *view : *scroll;
}

void SweepView::ScrollToEnd() {
  if (ScrollView* sv = Content().GetComponent<ScrollView>()) sv->SetNormalizedPosition(1);
}

void SweepView::AddAwards(int32_t round, const Ptr<BattleField>& bf) {
  if (!bf) return;
  Ref<Node> row = Node::Instantiate(*wipeItem, &Content());
  const float z = wipeItem->localPosition().z;
  // Rounds count from 1: the first row sits at 280 - 180 = 100, the second at -80, the third at
  // -260. The list first scrolls at round 3, where 540 - 80 - 400 is above zero.
  row->SetLocalPosition({kRowX, kRowTop - kRowStep * float(round), z});
  if (SweepItem* item = row->GetComponent<SweepItem>()) item->InitItem(round, *bf);
  row->SetActive(true);
  if (kRowStep * float(round) - kRowHeadroom - kListWindow > 0) ScrollToEnd();
}

// The summary goes under the last row shown: a reply may bring fewer fights than were asked for.
void SweepView::AddFinish() {
  const auto user = UserInstance::UserData();
  const int32_t exp = user ? user->exp : 0, maxExp = user ? user->levelMaxExp : 0;
  const int32_t rows = int32_t(SweepRet.size());
  Ref<Node> row = Node::Instantiate(*finish, &Content());
  if (Node* label = row->FindDeep("expLabel"))
    if (Label* l = label->GetComponent<Label>()) l->SetText(std::to_string(exp) + "/" + std::to_string(maxExp));
  // The bar never drops below a tenth, so 5 of 1000 shows 0.1 while the label keeps the true
  // figures. A maximum of 0 skips the division.
  if (Node* bar = row->FindDeep("expBar"))
    if (ProgressBar* p = bar->GetComponent<ProgressBar>())
      p->SetValue(std::max(kLeastExpBar, maxExp > 0 ? float(exp) / float(maxExp) : 0.0f));
  // This lands 100 below the last row: three rows end at -260 and the summary goes to -360.
  row->SetLocalPosition({kRowX, kSummaryTop - kRowStep * float(rows), finish->localPosition().z});
  row->SetActive(true);
  if (kRowStep * float(rows) + kRowStep - kListWindow > 0) ScrollToEnd();
}

// The two templates are spared, since new rows are cloned from them.
void SweepView::ClearContent() {
  for (const auto& child : Content().children())
    if (child && child.get() != wipeItem.get() && child.get() != finish.get()) Destroy(child.get());
}

// The routine is stopped before the rows are cleared, or it could add more to the emptied list. A
// standard exception from the back action is logged, and the window still closes.
void SweepView::DoHide() {
  try {
    if (node().activeInHierarchy()) StopAllRoutines();
    ClearContent();
    if (back) back();
  } catch (const std::exception& e) {
    Log::e(std::string("sweep results: ") + e.what());
  }
  CloseWindow();
}

SweepController& SweepController::Get() {
  static SweepController c;
  return c;
}

void SweepController::Req(std::function<void()> backAction, int32_t gate, bool elite, int32_t rounds, int32_t record) {
  back = std::move(backAction);
  gateId = gate;
  round = rounds;
  isElite = elite;
  recordID = record;
  // Resets the title, which GetSweepRetOne may have replaced with a caller's own.
  strTitle = kSweepTitle;
  const int32_t mode = elite ? 1 : 0;
  // An advert's record travels only with the multiple request, so a paid single sweep goes that way too.
  if (rounds > 1 || record != 0)
    ReqBattle().MultiWipe(Callback<std::vector<Ptr<BattleField>>>(&SweepController::GetSweepRet), gate, mode, rounds,
                          record);
  else
    ReqBattle().Wipe(Callback<Ptr<BattleField>>([](Ptr<BattleField> bf) { SweepController::GetSweepRetOne(bf); }), gate,
                     mode);
}

// A gateId of 0 means that nothing was requested yet. With a nonzero record the repeat takes the
// multiple request even for a single round.
bool SweepController::RepeatForAdvert(int32_t record) {
  if (gateId == 0) return false;
  Req(back, gateId, isElite, std::max(round, 1), record);
  return true;
}

void SweepController::GetSweepRetOne(const Ptr<BattleField>& bf, const std::string& title) {
  round = 1;
  back = nullptr;
  if (!title.empty()) strTitle = title;
  ShowData({bf});
}

void SweepController::GetSweepRetOne(const Ptr<BattleField>& bf) { GetSweepRet({bf}); }

void SweepController::GetSweepRet(const std::vector<Ptr<BattleField>>& list) { Get().ShowData(list); }

// Only an empty list or a null first entry counts as failure; later nulls are filtered out by the
// view. onResultsShown runs once the pop-up is open and does not wait for the remaining rows.
void SweepController::ShowData(std::vector<Ptr<BattleField>> list) {
  if (list.empty() || !list.front()) {
    MsgToastController::Show(kFailToast);
    return;
  }
  Ref<SweepView> view = CreateView();
  if (!view) {
    Log::e("sweep results: no pop-up to show them in");
    return;
  }
  view->InitView();
  view->Init(back, gateId, isElite, round, strTitle);
  ShowWindow();
  view->GetSweepRet(std::move(list));
  if (onResultsShown) onResultsShown();
}

void GoodsDetailsGotMoreWipe::Awake() {
  const std::pair<const char*, void (GoodsDetailsGotMoreWipe::*)()> buttons[] = {
      {"wipe10", &GoodsDetailsGotMoreWipe::Wipe10},       {"wipe20", &GoodsDetailsGotMoreWipe::Wipe20},
      {"wipe50", &GoodsDetailsGotMoreWipe::Wipe50},       {"wipe100", &GoodsDetailsGotMoreWipe::Wipe100},
      {"wipe500", &GoodsDetailsGotMoreWipe::Wipe500},     {"wipe2000", &GoodsDetailsGotMoreWipe::Wipe2000},
      {"wipe10000", &GoodsDetailsGotMoreWipe::Wipe10000}, {"closeWipe", &GoodsDetailsGotMoreWipe::CloseWipePanel}};
  for (const auto& [name, method] : buttons)
    if (Node* n = node().FindDeep(name))
      if (Button* b = n->GetComponent<Button>()) b->OnClick({this, method});
}

// The large counts appear only above the limit: 3000 energy keeps them hidden, 3001 shows them.
// This is decided here, on opening, and not updated afterwards.
void GoodsDetailsGotMoreWipe::Show(std::function<void()> back, int32_t gate, bool elite) {
  action = std::move(back);
  gateId = gate;
  isElite = elite;
  node().SetActive(true);
  if (Node* extend = MoreWipeExtend()) {
    const auto user = UserInstance::UserData();
    extend->SetActive(user && user->energy > kExtendAbove);
  }
}

void GoodsDetailsGotMoreWipe::CloseWipePanel() { node().SetActive(false); }

// Missing user data is treated like too little energy. A count of 100 needs 600; the confirmation
// comes only after this test.
void GoodsDetailsGotMoreWipe::Choose(int32_t count, bool confirm) {
  const auto user = UserInstance::UserData();
  if (!user || user->energy < count * kEnergyPerSweep) {
    // The message box may be answered after the panel is gone, so the closure holds a Ref and
    // tests it.
    Ref<GoodsDetailsGotMoreWipe> self(this);
    MessageController::Get().Show("", "体力不足，是否前往购买体力？", "前往", "取消",
                                  Callback<>(this,
                                             [self] {
                                               if (self) GotoHelper(self.get()).Go(StaticModelController::kBuyEnergy);
                                             }),
                                  {});
    return;
  }
  if (!confirm) {
    Send(count);
    return;
  }
  MessageController::Get().Show("", "是否确认扫荡 " + std::to_string(count) + " 次?",
                                Callback<>(this, [this, count] { Send(count); }), {});
}

void GoodsDetailsGotMoreWipe::Send(int32_t count) { SweepController::Get().Req(action, gateId, isElite, count, 0); }
