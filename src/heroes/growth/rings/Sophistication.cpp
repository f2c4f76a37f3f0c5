/*
 * Runs the ring slots of one hero: it views, unlocks, refreshes candidates and picks among them
 * through ReqRoleRing. Init binds the widgets once and asks for the hero's state. A pick goes from
 * OnClickOK through SendSelect and OnSelect into the StarRandrom routine, after which AfterRoll
 * offers accept or retry. selectHaveAttr is the target slot throughout and is cleared once
 * SelectAttr has sent the confirmation. Replies that change the tab pass a ForThisHero test, so
 * one that arrives while another hero is shown is dropped.
 */
#include "heroes/growth/rings/Sophistication.h"

#include "api/ReqRoleRing.h"
#include "config/XmlSysConfig.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "heroes/widgets/RingAttribute.h"
#include "model/HeroRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "net/RemoteContext.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"

namespace {

void RingTabSay(const Node& root, const char* name, const std::string& text) {
  if (auto* l = ChildWidget<Label>(root, name)) l->SetText(text);
}

// Returns −1 when the row is missing, so that callers can tell this from a price of 0.
int32_t RowPrice(const std::string& key) {
  const Ptr<FuncMall> row = XmlSysConfig::ShowFuncMall(key);
  return row ? row->price : -1;
}

}  // namespace

// ---- prices and the roll ----------------------------------------------------------------------------------------

std::string RingPrices::FreshKey(int32_t playerLevel) {
  // Integer division gives one row per ten levels: levels 30 to 39 all use the suffix 3.
  return std::string(FuncMall::RING_FRESH) + std::to_string(playerLevel / 10);
}
std::string RingPrices::SelectKey(int candidates) {
  // The suffix counts the candidates already gone: 4 shown gives 0, 3 shown gives 1.
  return std::string(FuncMall::RING_SELECT) + std::to_string(kSlots - candidates);
}
int32_t RingPrices::Dock(int slot) { return RowPrice(std::string(FuncMall::RING_DOCK) + std::to_string(slot)); }
int32_t RingPrices::Fresh(int32_t playerLevel) { return RowPrice(FreshKey(playerLevel)); }
int32_t RingPrices::Select(int candidates) { return RowPrice(SelectKey(candidates)); }

// Lists the positions that StarRandrom and RollStep light up one by one, so the counting has to
// stay the same in both places. There are picked + 13 steps over left + 1 positions. Because
// kExtraSteps is 12, a multiple of 1, 2, 3 and 4, the last step falls on picked. With picked 2 and
// left 3 there are 15 steps, and the last position is 14 mod 4 = 2.
std::vector<int> RingPrices::RollSteps(int picked, int left) {
  std::vector<int> steps;
  int at = 0;
  for (int num = picked + Sophistication::kExtraSteps; num >= 0; --num) {
    steps.push_back(at);
    at += 1;
    if (at > left) at = 0;
  }
  return steps;
}

// ---- the tab ----------------------------------------------------------------------------------------------------

void Sophistication::Bind() {
  if (bound_) return;
  bound_ = true;
  for (int i = 0; i < RingPrices::kSlots; ++i) {
    Node* slot = node().FindDeep("AttrItem " + std::to_string(i + 1));
    // A missing node still takes a place as null, so an index in haveAttr or newAttr stays equal
    // to the slot or candidate number used in requests and replies.
    haveAttr.push_back(slot ? &slot->GetOrAddComponent<RefreshAttrubute>() : nullptr);
    if (auto* b = slot ? slot->GetComponent<Button>() : nullptr) b->OnClick({this, [this, i] { OnClickSlot(i); }});
    Node* candidate = node().FindDeep("NewAttr " + std::to_string(i + 1));
    newAttr.push_back(candidate ? &candidate->GetOrAddComponent<RefreshAttrubute>() : nullptr);
  }
  auto click = [this](const char* name, void (Sophistication::*f)()) {
    if (auto* b = ChildWidget<Button>(node(), name)) b->OnClick({this, f});
  };
  click("btnRefresh", &Sophistication::Refresh);
  click("btnConfirm", &Sophistication::OnClickOK);
  click("helpBtn", &Sophistication::OnTouchHelp);
  click("helpMask", &Sophistication::OnTouchHelpMask);
  click("okBtn", &Sophistication::OnClickOkBtn);
  click("reTryBtn", &Sophistication::OnClickReTryBtn);
}

// Takes roleId at the moment of the call, so it has to be called when the request is made and
// after roleId is set. The returned test also fails once the tab is destroyed.
std::function<bool()> Sophistication::ForThisHero() {
  Ref<Sophistication> self(this);
  const int32_t hero = roleId;
  return [self, hero] { return self && self->roleId == hero; };
}

void Sophistication::Init(const Ptr<RoleConfig>& pr, bool, bool flag) {
  Bind();
  // With flag set, a repeat of the same config keeps the tab as it is and sends no new View.
  if (flag && pr && pr == playConfig) return;
  if (!pr) return;
  // A roll or an open accept-or-retry frame belongs to the hero shown before: it ends here, so that nothing of it
  // is confirmed for this one.
  if (pr->id != roleId) EndRoll();
  playConfig = pr;
  const int32_t fresh = RingPrices::Fresh(UserInstance::PlayerLevel());
  if (fresh >= 0) RingTabSay(node(), "refreshCoin", GameTool::DisplayValue(fresh));
  // Must come before ForThisHero, which would otherwise capture the previous hero and make the
  // test reject this hero's reply.
  roleId = pr->id;
  auto isThisHero = ForThisHero();
  ReqRoleRing req;
  req.View({this,
            [this, isThisHero](std::vector<Ptr<RingPassiveSkill>> slots, std::vector<Ptr<RingPassiveSkill>> pending) {
              if (isThisHero()) OnView(std::move(slots), std::move(pending));
            }},
           roleId);
}

void Sophistication::OnView(std::vector<Ptr<RingPassiveSkill>> slots, std::vector<Ptr<RingPassiveSkill>> pending) {
  for (size_t i = 0; i < haveAttr.size() && i < slots.size(); ++i)
    if (haveAttr[i]) haveAttr[i]->Init(slots[i]);
  RefreshSkill(pending);
}

// Stopping the routine keeps AfterRoll from opening the frame later, and dropping both actions
// makes a late press of either frame button do nothing.
void Sophistication::EndRoll() {
  rolling_.Stop();
  ShowChild(node(), "MaskPanel", false);
  ShowFrame(false);
  actionOk = nullptr;
  actionReTry = nullptr;
  for (auto* c : newAttr)
    if (c) c->ResetBg();
  SetButtonEnable(true);
}

void Sophistication::ShowFrame(bool on) {
  ShowChild(node(), "bottomPanel", !on);
  ShowChild(node(), "confirmFramePanel", on);
}

void Sophistication::SetButtonEnable(bool on) {
  if (auto* b = ChildWidget<Button>(node(), "btnConfirm")) b->SetInteractable(on);
}

void Sophistication::ShowDelegate(std::function<void()> reTry, std::function<void()> ok) {
  actionReTry = std::move(reTry);
  actionOk = std::move(ok);
}

void Sophistication::ShowPickPrice(int candidates) {
  const int32_t price = RingPrices::Select(candidates);
  if (price >= 0) RingTabSay(node(), "refreshGoden", std::to_string(price));
}

// The prompt's visibility is the tab's record of having no candidates: RefreshSkill hides it for a
// filled list and shows it for an empty one, and OnClickOK reads it here.
bool Sophistication::PromptShown() const {
  Node* prompt = node().FindDeep("label_youngManComeRefresh");
  return prompt && prompt->activeSelf();
}

void Sophistication::RefreshSkill(const std::vector<Ptr<RingPassiveSkill>>& list) {
  if (!list.empty()) {
    ShowPickPrice(static_cast<int>(list.size()));
    ShowChild(node(), "label_youngManComeRefresh", false);
    // Widgets beyond the end of the list are emptied, for example the fourth when 3 of 4
    // candidates remain after a pick.
    for (size_t i = 0; i < newAttr.size(); ++i)
      if (newAttr[i]) newAttr[i]->Init(i < list.size() ? list[i] : nullptr);
    return;
  }
  ShowPickPrice(RingPrices::kSlots);
  for (auto* c : newAttr)
    if (c) {
      c->Init(nullptr);
      c->defaultName = "null";
      c->ResetBg();
    }
  ShowChild(node(), "label_youngManComeRefresh", true);
}

int Sophistication::SlotOf(const RefreshAttrubute* slot) const {
  for (size_t i = 0; i < haveAttr.size(); ++i)
    if (haveAttr[i] == slot) return static_cast<int>(i);
  return -1;
}

void Sophistication::OnClickSlot(int slot) {
  RefreshAttrubute* a = haveAttr.at(size_t(slot));
  // A slot without a skill, such as one that OnView has not filled yet, ignores the press.
  if (!a || !a->refreshSkill) return;
  if (a->refreshSkill->effectId == RingPassiveSkill::SKILL_LOCK)
    OnClickLockAttr(slot);
  else
    OnClickNotLockAttr(slot);
}

void Sophistication::OnClickNotLockAttr(int slot) {
  // Only open slots are reset; locked ones keep their own background.
  for (auto* a : haveAttr)
    if (a && a->refreshSkill && a->refreshSkill->effectId != RingPassiveSkill::SKILL_LOCK) a->ResetBg();
  selectHaveAttr = haveAttr.at(size_t(slot));
  // Remembered apart from selectHaveAttr, because an unlock borrows selectHaveAttr and OnUnlock
  // then puts this one back.
  lastSelectedGo = selectHaveAttr;
  if (selectHaveAttr) selectHaveAttr->SetBg(kChosenBg);
}

void Sophistication::OnClickLockAttr(int slot) {
  const int32_t price = RingPrices::Dock(slot);
  if (price < 0) return;
  MessageController::Get().Show("确认开启", "本次需要消耗" + std::to_string(price) + "钻石",
                                {this,
                                 [this, slot] {
                                   selectHaveAttr = haveAttr.at(size_t(slot));
                                   // OnUnlock receives only a success flag, so the slot it refers
                                   // to is kept here.
                                   unlocking_ = slot;
                                   auto isThisHero = ForThisHero();
                                   ReqRoleRing req;
                                   req.Unlock({this,
                                               [this, isThisHero](bool ok) {
                                                 if (isThisHero()) OnUnlock(ok);
                                               }},
                                              roleId, slot);
                                 }},
                                {});
}

void Sophistication::OnUnlock(bool ok) {
  if (ok && unlocking_ >= 0)
    if (RefreshAttrubute* a = haveAttr.at(size_t(unlocking_))) {
      // The reply carries no skill, so an open, empty one is built here. With SKILL_NONE in place
      // of SKILL_LOCK, the next press selects the slot instead of asking to buy it.
      auto open = MakePtr<RingPassiveSkill>();
      open->effectId = RingPassiveSkill::SKILL_NONE;
      a->Init(open);
    }
  if (lastSelectedGo) selectHaveAttr = lastSelectedGo;
  unlocking_ = -1;
}

void Sophistication::Refresh() {
  auto send = [this] {
    auto isThisHero = ForThisHero();
    ReqRoleRing req;
    req.RandomFresh({this,
                     [this, isThisHero](std::vector<Ptr<RingPassiveSkill>> list) {
                       if (isThisHero()) OnFresh(std::move(list));
                     }},
                    roleId);
  };
  // One very rare candidate is enough to ask first, since a refresh replaces the set; the request
  // then goes out only from the dialog's confirmation.
  for (auto* c : newAttr)
    if (c && c->refreshSkill && c->IsVeryRare()) {
      MessageController::Get().Show("确认刷新", "当前刷新出的属性中有高稀有度的词条，确定要刷掉吗？", {this, send}, {});
      return;
    }
  send();
}

void Sophistication::OnFresh(std::vector<Ptr<RingPassiveSkill>> list) { RefreshSkill(list); }

void Sophistication::OnClickOK() {
  if (!selectHaveAttr) {
    MsgToastController::Show("请选择属性孔!");
    return;
  }
  if (PromptShown()) {
    MsgToastController::Show("你还没有刷新呢？！");
    return;
  }
  SendSelect();
}

void Sophistication::SendSelect() {
  const int slot = SlotOf(selectHaveAttr);
  if (slot < 0) return;
  auto isThisHero = ForThisHero();
  ReqRoleRing req;
  // A refused pick leaves the tab usable: the mask down, the frame closed and the pick button enabled.
  req.SetContext(MakePtr<FailureNoticeContext>(Callback<>{this, [this, isThisHero] {
                                                            if (!isThisHero()) return;
                                                            ShowChild(node(), "MaskPanel", false);
                                                            SetButtonEnable(true);
                                                          }}));
  req.RandomSelect(
      {this,
       [this, isThisHero](int32_t picked, Ptr<RingPassiveSkill> rps, std::vector<Ptr<RingPassiveSkill>> left) {
         if (isThisHero()) OnSelect(picked, std::move(rps), std::move(left));
       }},
      roleId, slot);
}

void Sophistication::OnSelect(int32_t picked, Ptr<RingPassiveSkill> rps, std::vector<Ptr<RingPassiveSkill>> left) {
  if (picked < 0) {
    // A negative index starts no roll. The button is freed here because a retry arrives with it
    // still disabled from the roll before.
    SetButtonEnable(true);
    return;
  }
  ShowChild(node(), "MaskPanel", true);
  // Two running rolls would both advance index, so the earlier one is stopped.
  rolling_.Stop();
  rolling_ =
      StartRoutine(StarRandrom(Ref<Sophistication>(this), picked + kExtraSteps, std::move(rps), std::move(left)));
}

// Paints the current position before moving on and wraps after left, so index stays within 0 to
// left. The picked candidate is still on show next to those left, which makes left + 1 positions.
void Sophistication::RollStep(int left) {
  for (auto* c : newAttr)
    if (c) c->ResetBg();
  if (index >= 0 && index < static_cast<int>(newAttr.size()) && newAttr[size_t(index)])
    newAttr[size_t(index)]->SetBg(kRollBg);
  index += 1;
  if (index > left) index = 0;
}

// Static with a Ref because the tab can be destroyed during a wait, so self is tested after each
// one. rps and left are taken by value so that they live in the routine's own frame. num starts at
// picked + 12 and the loop paints once more than that: picked 2 gives 15 steps of 0.1 s each, then
// the pause of 1 s.
Routine Sophistication::StarRandrom(Ref<Sophistication> self, int num, Ptr<RingPassiveSkill> rps,
                                    std::vector<Ptr<RingPassiveSkill>> left) {
  self->SetButtonEnable(false);
  self->index = 0;
  co_await Seconds(kStep);
  if (!self) co_return;
  for (;;) {
    self->RollStep(static_cast<int>(left.size()));
    num -= 1;
    if (num < 0) break;
    co_await Seconds(kStep);
    if (!self) co_return;
  }
  co_await Seconds(kPause);
  if (self) self->AfterRoll(rps, left);
}

void Sophistication::AfterRoll(const Ptr<RingPassiveSkill>& rps, const std::vector<Ptr<RingPassiveSkill>>& left) {
  ShowChild(node(), "MaskPanel", false);
  ShowPickPrice(static_cast<int>(left.size()));
  ShowFrame(true);
  // With no candidate left there is nothing to retry for, so the pick is accepted without asking.
  if (left.empty()) {
    RefreshSkill({});
    SelectAttr(rps);
    SetButtonEnable(true);
    ShowFrame(false);
    return;
  }
  const int32_t price = RingPrices::Select(static_cast<int>(left.size()));
  RingTabSay(node(), "confirmDes", "对选中结果满意么不满意可以花" + std::to_string(price) + "钻石去除现在的再来一次 ");
  // The retry action is the first argument, the accept action the second. Both lambdas hold copies
  // of the reply's data, because they run after this call has returned. The pick button stays
  // disabled until one of them has led to an end.
  ShowDelegate(
      [this, left] {
        // The widgets shrink to the candidates left before the new request goes out, so the next
        // picked index counts over the list that is shown.
        RefreshSkill(left);
        SendSelect();
        ShowFrame(false);
      },
      [this, rps] {
        SelectAttr(rps);
        RefreshSkill({});
        SetButtonEnable(true);
        ShowFrame(false);
      });
}

void Sophistication::OnClickOkBtn() {
  // The local copy keeps the function alive while the members are cleared, and clearing them
  // before the call means that a second press finds nothing to run.
  if (auto ok = actionOk) {
    actionOk = nullptr;
    actionReTry = nullptr;
    ok();
  }
}

void Sophistication::OnClickReTryBtn() {
  if (auto retry = actionReTry) {
    actionOk = nullptr;
    actionReTry = nullptr;
    retry();
  }
}

void Sophistication::SelectAttr(const Ptr<RingPassiveSkill>& rps) {
  RefreshAttrubute* slot = selectHaveAttr;
  if (slot) {
    // The slot shows the pick at once; when the server does not confirm it, the slot shows what it held before
    // and stays chosen.
    Ptr<RingPassiveSkill> before = slot->refreshSkill;
    slot->Init(rps);
    auto isThisHero = ForThisHero();
    // The widget may be gone by the time a refusal arrives, so the handler holds a Ref and tests
    // it.
    Ref<RefreshAttrubute> keep(slot);
    ReqRoleRing req;
    req.SetContext(MakePtr<FailureNoticeContext>(Callback<>{this, [this, isThisHero, keep, before] {
                                                              if (!isThisHero() || !keep) return;
                                                              keep->Init(before);
                                                              selectHaveAttr = keep.get();
                                                              lastSelectedGo = keep.get();
                                                              keep->SetBg(kChosenBg);
                                                            }}));
    // Success needs no further work, as the slot already shows the pick.
    req.Confirm({this, [](std::vector<Ptr<RingPassiveSkill>>) {}}, roleId);
  }
  // The target is dropped at once, so OnClickOK asks for a slot again before another pick; a
  // refusal that arrives later sets it back.
  selectHaveAttr = nullptr;
  lastSelectedGo = nullptr;
  RefreshSkill({});
}

void Sophistication::OnTouchHelp() {
  if (Node* help = node().FindDeep("helpPanel")) ae.EasyTurnIn(*help);
}

void Sophistication::OnTouchHelpMask() {
  if (Node* help = node().FindDeep("helpPanel")) ae.EasyTurnOut(*help);
}
