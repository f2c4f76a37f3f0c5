/*
 * Builds the recharge list and the VIP pages from one mall query and the VIP config rows. InitView
 * sends the query; its reply runs OnMallList, which stores goods and VIP record, wires the buttons
 * and opens a panel through SwitchPanel. Rows and pages are clones of hidden template nodes, and a
 * row reaches the screen through owner, a page through the static Instance. A tap on a recharge
 * row ends in an order, a side panel or a toast, while a bought gift updates the VIP record in
 * both the session and the screen.
 */
#include "shop/charge/ChargeAndVIP.h"

#include <algorithm>

#include "api/ReqOrder.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "shop/rules/ChargeRules.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

namespace {

// Values of Vip::firstCharge. Any other value, such as 0, shows the first-recharge button without
// its red point.
constexpr int32_t kFirstChargeTaken = 2, kFirstChargeReady = 1;

int64_t NowMs() { return GameTool::TimeStamp() * 1000; }

Ptr<Vip> SessionVip() {
  const auto& extra = UserInstance::instance().playerExtra;
  return extra ? extra->vip : nullptr;
}

// Without user data the level counts as 0, so the screen treats the player as having no VIP level.
int32_t SessionVipLevel() {
  const Ptr<UserData> u = UserInstance::UserData();
  return u ? u->vipLevel : 0;
}

template <class T>
T* Part(Node& root, const char* name) {
  return WidgetParts::Find<T>(root, name);
}

// The item tips of an award icon: the item id, or minus the award type of a resource, then ",1".
std::string TipsOf(const Award& a) { return std::to_string(a.itemId >= 1 ? a.itemId : -a.type) + ",1"; }

// The numerals carry a prefix of their own: bare numbers in the one atlas are the heroes' heads.
std::string VipNumeral(int32_t n) { return "vip_num_" + std::to_string(n); }
void ShowLevelSprite(Sprite& s, int32_t level) { s.SetSprite(VipNumeral(level)); }

}  // namespace

// A recharge row.

void ChargeItem::Awake() {
  if (Button* b = Part<Button>(node(), "buyButton")) b->OnClick({this, &ChargeItem::OnClickBuyBtn});
}

// Returns false when there is no mall record or RowOf says the row is not to be shown;
// BuildChargeList then destroys the clone. A missing VIP record is replaced by an empty one, so
// RowOf can take it by reference.
bool ChargeItem::Init(Ptr<Mall> mall, Ptr<Vip> vipState) {
  if (!mall) return false;
  mMall = std::move(mall);
  vip = vipState ? std::move(vipState) : MakePtr<Vip>();
  const ChargeRules::Row r = ChargeRules::RowOf(*mMall, *vip, NowMs());
  if (!r.shown) return false;
  Node& n = node();
  WidgetParts::SetActive(n, "discount", r.discountDigit.has_value());
  if (r.discountDigit) WidgetParts::SetSprite(n, "discountNum", VipNumeral(*r.discountDigit));
  if (Label* t = Part<Label>(n, "lbTitla")) t->SetText(mMall->name);
  if (Node* icon = n.FindDeep("spIcon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetChargeIconByItemId(mMall->mallId));
  if (Label* cost = Part<Label>(n, "lbCost")) {
    cost->SetText(r.price);
    // Only x moves to 0; y and z keep the template's values, so the price stays on its line.
    if (r.priceAtZero) {
      const Vec3 p = cost->node().localPosition();
      cost->node().SetLocalPosition({0, p.y, p.z});
    }
  }
  WidgetParts::SetActive(n, "spTip", r.tip);
  if (r.tip) WidgetParts::SetSprite(n, "spTip", "recommended");
  // Kept for OnClickBuyBtn, which refuses a new month card while at least one day is left.
  monthHaveDay = r.daysLeft;
  // Visibility and text are decided separately: a row may show the label and still keep the
  // template's text when RowOf gives no description.
  WidgetParts::SetActive(n, "lbDes", r.showDescription);
  if (r.description)
    if (Label* d = Part<Label>(n, "lbDes")) d->SetText(*r.description);
  return true;
}

// Fills a row of a side list without asking RowOf, so no row is dropped here and monthHaveDay
// stays 0. Month-card rows share the month card's picture and show their gift content; donation
// rows hide the icon and repeat their name as the description.
void ChargeItem::InitListRow(Ptr<Mall> mall, bool donation) {
  if (!mall) return;
  mMall = std::move(mall);
  Node& n = node();
  WidgetParts::SetActive(n, "discount", false);
  WidgetParts::SetActive(n, "spTip", false);
  if (Label* t = Part<Label>(n, "lbTitla")) t->SetText(mMall->name);
  WidgetParts::SetActive(n, "spIcon", !donation);
  if (!donation)
    if (Node* icon = n.FindDeep("spIcon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
          GameTool::GetChargeIconByItemId(ChargeRules::kMonthCard));
  if (Label* cost = Part<Label>(n, "lbCost")) cost->SetText("￥" + std::to_string(mMall->cost) + " ");
  if (Label* d = Part<Label>(n, "lbDes")) d->SetText(donation ? mMall->name : mMall->giftContent);
}

// The month card and donation entries of the main list open their side panels; other rows, and the
// rows inside those panels, go straight to an order. Without a screen there is no panel to open,
// so the order is created at once.
void ChargeItem::OnClickBuyBtn() {
  if (!mMall) return;
  ChargeAndVIPView* screen = owner.get();
  // The rows of the month-card and donation lists buy at once, whatever their ids.
  auto inList = [&](const char* grid) {
    Node* g = screen ? screen->node().FindDeep(grid) : nullptr;
    return g && node().IsChildOf(*g);
  };
  // The grid test matters when a side-list row carries the month card's own id: without it the tap
  // would open the panel again instead of ordering.
  if (mMall->mallId == ChargeRules::kMonthCard && screen && !inList("monthCardGrid")) {
    // With 0 days left the panel opens; with 1 or more the tap ends in the toast.
    if (monthHaveDay < 1)
      screen->OpenBuyPanel();
    else
      MsgToastController::Show("请等月卡到期后再进行购买");
    return;
  }
  if (mMall->mallId == ChargeRules::kDonation && screen && !inList("donateGrid")) {
    screen->OpenDonatePanel();
    return;
  }
  if (screen) screen->CloseBuyPanel();
  ZqSDKController::RequestCreateOrder(mMall, mMall->mallId, mMall->cost, "", {});
}

// A VIP page.

void VipItem::Awake() {}

// Fills a fresh page clone. isGet says the level's gift is already taken and picks between the buy
// button and the taken mark. The privilege lines are added to the grid without clearing it, so a
// second call on the same page would list them twice.
void VipItem::Init(Ptr<VipConst> info, bool isGet) {
  if (!info) return;
  vipInfo = std::move(info);
  Node& n = node();
  const int32_t level = vipInfo->vipLevel;
  if (Label* l = Part<Label>(n, "lbLeftTitle")) l->SetText(ChargeRules::LeftTitle(level));
  if (Label* l = Part<Label>(n, "lbRightTitle")) l->SetText(ChargeRules::RightTitle(level));
  if (Node* grid = n.FindDeep("grid")) {
    Node* line = n.FindDeep("line");
    for (const std::string& text : ChargeRules::Privileges(vipInfo->description)) {
      // Empty pieces of the description get no row, which keeps gaps out of the grid.
      if (!line || text.empty()) continue;
      Ref<Node> row = Node::Instantiate(*line, grid);
      if (Label* l = row->GetComponent<Label>()) l->SetText(text);
      row->SetActive(true);
    }
    if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  }
  if (Node* slots = n.FindDeep("propItemList")) {
    // The slots belong to the template and are reused, so they are hidden first and only the
    // filled ones come back. With 3 awards and 5 slots the last 2 stay hidden; with 6 awards and 5
    // slots the sixth is not shown.
    for (auto& slot : slots->children()) slot->SetActive(false);
    if (!vipInfo->vipBonusInfo.empty())
      if (auto gift = GoodsAttribute::stringToAwardList(vipInfo->vipBonusInfo)) {
        for (size_t i = 0; i < gift->size() && i < slots->children().size(); ++i) {
          Node& slot = *slots->children()[i];
          const Award& a = *(*gift)[i];
          if (auto* p = slot.GetComponent<PropItem>()) p->InitTexture(a);
          // The text is built now and captured by value, because the award belongs to the gift
          // list, which is released before a tap can come.
          const std::string tips = TipsOf(a);
          Button& b = slot.GetOrAddComponent<Button>();
          b.onClick.Clear();
          b.onClick.Add([tips] { CommTipsController::Get().ShowTips(tips); });
          slot.SetActive(true);
        }
      }
  }
  if (Label* l = Part<Label>(n, "lbOldCost")) l->SetText(std::to_string(vipInfo->originCost));
  if (Label* l = Part<Label>(n, "lbCurCost")) l->SetText(std::to_string(vipInfo->cost));
  // The currency icon is named by the negated type, as in the award tips: cost type 2 takes the
  // sprite "-2".
  for (const char* price : {"lbOldCost", "lbCurCost"})
    if (Node* p = n.FindDeep(price)) WidgetParts::SetSprite(*p, "Icon", "-" + std::to_string(vipInfo->costType));
  if (Label* l = Part<Label>(n, "lbCondition")) l->SetText(ChargeRules::Condition(level));
  WidgetParts::SetActive(n, "btnBuy", !isGet);
  WidgetParts::SetActive(n, "buyed", isGet);
  // The button gets its purple look and its handler only when the session's level reaches the
  // page's. At level 3, pages 1 to 3 can be bought from, while page 4 shows the button as the
  // template has it.
  if (!isGet && SessionVipLevel() >= level)
    if (Button* buy = Part<Button>(n, "btnBuy")) {
      buy->SetSprite("purple-button");
      buy->onClick.Clear();
      buy->OnClick({this, [this, level] {
                      ReqOrder req;
                      req.ReceiveVipBonus({this, &VipItem::OnBought}, level);
                    }});
    }
}

// Stores the returned record before showing the rewards, then swaps the button for the taken mark
// on this page. A reply without a record leaves the session's as it was.
void VipItem::OnBought(std::vector<Ptr<Award>> awards, Ptr<Vip> vip) {
  if (vip) {
    if (auto& extra = UserInstance::instance().playerExtra) extra->vip = vip;
    // The screen's pages read the new record too, so a page shown again knows its gift is taken.
    if (ChargeAndVIPView* screen = ChargeAndVIPView::Instance.get()) screen->SetVip(vip);
  }
  if (!awards.empty()) MessageItemController::Get().Show(ToAwardItems(awards));
  WidgetParts::SetActive(node(), "btnBuy", false);
  WidgetParts::SetActive(node(), "buyed", true);
}

// The screen.

void ChargeAndVIPView::InitView() {
  Instance = Ref<ChargeAndVIPView>(this);
  if (ChargeAndVIPController* c = GetController()) curPanl = c->gotoPanel;
  allVipInfo.clear();
  for (const Ptr<VipConst>& row : XmlSysConfig::VipConst()) allVipInfo.push_back(row);
  monthCardBuyPanel->SetActive(false);
  chargeItem->SetActive(false);
  vipItem->SetActive(false);
  monthCardItem->SetActive(false);
  donateItem->SetActive(false);
  monthClose->onClick.Clear();
  monthClose->OnClick({this, &ChargeAndVIPView::CloseBuyPanel});
  donateClose->onClick.Clear();
  donateClose->OnClick({this, &ChargeAndVIPView::CloseDonatePanel});
  ReqOrder req;
  req.QueryOrderMall({this, &ChargeAndVIPView::OnMallList});
  GlobalManager::eventController().PushHideEasySmallViewEvent.Dispatch();
}

// Shows the button from the session's record while the query is under way; OnMallList sets it
// again from the reply.
void ChargeAndVIPView::InitData() { ShowFirstChargeButton(); }

void ChargeAndVIPView::ShowFirstChargeButton() {
  const Ptr<Vip> vip = SessionVip();
  const int32_t state = vip ? vip->firstCharge : 0;
  btnFirstCharge->node().SetActive(state != kFirstChargeTaken);
  WidgetParts::SetActive(btnFirstCharge->node(), "RedPoint", state == kFirstChargeReady);
}

// Clears before adding, so a list that arrives again after DoRefresh leaves one handler on each
// button. With two, a single tap would switch the panel there and back.
void ChargeAndVIPView::Wire(bool on) {
  for (Button* b : {btnCharge.get(), btnFirstCharge.get(), btnNext.get(), btnPrev.get()}) b->onClick.Clear();
  if (!on) return;
  btnCharge->OnClick({this, &ChargeAndVIPView::SwitchPanel});
  btnFirstCharge->OnClick({this, [this] { Goto().Go(GotoHelper::kFirstCharge); }});
  btnNext->OnClick({this, &ChargeAndVIPView::OnNext});
  btnPrev->OnClick({this, &ChargeAndVIPView::OnPrev});
}

// Runs for the first query and for each refresh. From here on myVip is not null, and myVipLevel
// holds the level that picks the first VIP page.
void ChargeAndVIPView::OnMallList(std::vector<Ptr<Mall>> malls, Ptr<Vip> vip) {
  mMallInfo = std::move(malls);
  myVip = vip ? vip : MakePtr<Vip>();
  myVipLevel = SessionVipLevel();
  Wire(true);
  UpdateDesLabel();
  // The first-recharge button shows until the gift is taken; its red point while the gift waits.
  btnFirstCharge->node().SetActive(myVip->firstCharge != kFirstChargeTaken);
  WidgetParts::SetActive(btnFirstCharge->node(), "RedPoint", myVip->firstCharge == kFirstChargeReady);
  SwitchPanel();
}

void ChargeAndVIPView::UpdateDesLabel() {
  std::vector<int32_t> thresholds;
  // A null row still adds a 0, so each threshold keeps the position of its config row.
  for (const Ptr<VipConst>& row : allVipInfo) thresholds.push_back(row ? row->totalRecharge : 0);
  const Ptr<UserData> u = UserInstance::UserData();
  const ChargeRules::Progress p =
      ChargeRules::ProgressOf(SessionVipLevel(), u && u->player ? u->player->sumCharge : 0, thresholds);
  desLabel->SetText(p.description);
  vipExpLabel->SetText(p.label);
  if (auto* bar = vipExpBar->GetComponent<ProgressBar>()) bar->SetValue(p.bar);
  curVIPLevel->node().SetActive(p.showCurrent);
  ShowLevelSprite(*curVIPLevel, p.current);
  ShowLevelSprite(*nextVIPLevel, p.next);
}

// curPanl names the panel to open now, and is then set to the other one for the next tap. Starting
// from VIP, the first call shows the VIP page, sets CHARGE and labels the button "recharge"; the
// next call shows the recharge list and labels it "VIP".
void ChargeAndVIPView::SwitchPanel() {
  monthCardBuyPanel->SetActive(false);
  if (curPanl == PanelType::CHARGE) {
    ChargePanel->SetActive(true);
    VIPPanel->SetActive(false);
    curPanl = PanelType::VIP;
    btnChargeText->SetSprite("VIP");
    BuildChargeList();
  } else {
    ChargePanel->SetActive(false);
    VIPPanel->SetActive(true);
    curPanl = PanelType::CHARGE;
    btnChargeText->SetSprite("recharge");
    // A player of level 0 starts on page 1, one of level 5 on page 5.
    const int32_t page = std::max(1, myVipLevel);
    ShowVipPage(page);
    curIndex = page;
  }
}

void ChargeAndVIPView::BuildChargeList() {
  // Loops over a copy, since destroying a child changes the grid's own list.
  for (const auto& child : std::vector<std::shared_ptr<Node>>(ChargeGrid->children()))
    DestroyImmediate(Ref<Node>(child.get()));
  // Equal ranks keep the order of the reply: ranks 2, 1, 2 become 1, 2, 2 with the first 2 still
  // ahead. Null entries sort as rank 0 and are dropped by Init below.
  StableSort(mMallInfo,
             [](const Ptr<Mall>& a, const Ptr<Mall>& b) { return (a ? a->goodRank : 0) < (b ? b->goodRank : 0); });
  for (const Ptr<Mall>& m : mMallInfo) {
    Ref<Node> row = Node::Instantiate(*chargeItem, ChargeGrid.get());
    auto* item = row->GetComponent<ChargeItem>();
    if (!item || !item->Init(m, myVip)) {
      DestroyImmediate(row);
      continue;
    }
    item->owner = Ref<ChargeAndVIPView>(this);
    row->SetActive(true);
  }
  if (auto* s = ChargeScrollView->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
  StartRoutine(RepositionLater(Ref<Node>(ChargeGrid.get()), Ref<Node>(ChargeScrollView.get())));
}

// Waits for the end of the frame before laying out the new rows. Grid and scroll are held as Refs
// and tested after the wait, because the screen may have closed meanwhile.
Routine ChargeAndVIPView::RepositionLater(Ref<Node> grid, Ref<Node> scroll) {
  co_await EndOfFrame();
  if (grid)
    if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  // The list shows from its top once its rows stand where they belong.
  if (scroll)
    if (auto* s = scroll->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
}

// n is a position in allVipInfo, while callers pass a level, so the config rows must stand at the
// index of their level. Out of range or on a null row the result is an empty Ref, which Slide
// takes as nothing to show.
Ref<Node> ChargeAndVIPView::MakePage(int32_t n) {
  if (n < 0 || size_t(n) >= allVipInfo.size() || !allVipInfo[size_t(n)]) return {};
  Ref<Node> page = Node::Instantiate(*vipItem, scrollView.get());
  page->SetLocalPosition({0, 0, 0});
  const Ptr<VipConst>& row = allVipInfo[size_t(n)];
  const auto& taken = myVip ? myVip->vipBonus : std::vector<int32_t>{};
  // vipBonus lists the levels whose gift is taken: with 1 and 3 in it, page 3 shows the taken mark
  // and page 2 does not.
  const bool isGet = std::find(taken.begin(), taken.end(), row->vipLevel) != taken.end();
  page->SetActive(true);
  if (auto* item = page->GetComponent<VipItem>()) item->Init(row, isGet);
  return page;
}

// Replaces the page on show at once, without a slide.
void ChargeAndVIPView::ShowVipPage(int32_t n) {
  if (n < 0 || n > ChargeRules::MaxVipLevel) return;
  if (oldVipItem) DestroyImmediate(oldVipItem);
  oldVipItem = MakePage(n);
}

// Brings in page n while the old one leaves on the other side. For the next page, the new one runs
// from x = 750 to 0 and the old from 0 to -750, both in half a second. isMoving blocks further
// paging until the old page has gone.
void ChargeAndVIPView::Slide(int32_t n, bool fromLeft) {
  Ref<Node> page = MakePage(n);
  if (!page) return;
  isMoving = true;
  page->SetLocalPosition({fromLeft ? -kSlide : kSlide, 0, 0});
  Tweens::LocalMoveTo(*page, {0, 0, 0}, kSlideSeconds);
  Ref<Node> old = oldVipItem;
  Ref<ChargeAndVIPView> self(this);
  // With no old page there is no closing tween to wait for, so the new page takes its place and
  // paging is free at once.
  if (!old) {
    oldVipItem = page;
    isMoving = false;
    return;
  }
  // The old page is destroyed even if the screen has gone; the screen's own fields are touched
  // only while self is alive.
  Tweens::LocalMoveTo(*old, {fromLeft ? kSlide : -kSlide, 0, 0}, kSlideSeconds).OnComplete([self, old, page] {
    if (old) DestroyImmediate(old);
    if (!self) return;
    self->oldVipItem = page;
    self->isMoving = false;
  });
}

// Stops at MaxVipLevel, the last page ShowVipPage accepts as well.
void ChargeAndVIPView::OnNext() {
  if (isMoving || curIndex > ChargeRules::MaxVipLevel - 1) return;
  Slide(curIndex + 1, false);
  ++curIndex;
}

// Stops at page 1: from page 2 one step back is allowed, from page 1 none, so the row at index 0
// is not reached.
void ChargeAndVIPView::OnPrev() {
  if (isMoving || curIndex < 2) return;
  Slide(curIndex - 1, true);
  --curIndex;
}

// Rebuilds a side list from its template row. The row must be a child of the grid and have its
// owner set, because OnClickBuyBtn tells list rows from main entries by both.
void ChargeAndVIPView::BuildList(Node& grid, Node& row, const std::vector<Ptr<Mall>>& malls, bool donation) {
  for (const auto& child : std::vector<std::shared_ptr<Node>>(grid.children()))
    DestroyImmediate(Ref<Node>(child.get()));
  for (const Ptr<Mall>& m : malls) {
    Ref<Node> r = Node::Instantiate(row, &grid);
    if (auto* item = r->GetComponent<ChargeItem>()) {
      item->owner = Ref<ChargeAndVIPView>(this);
      item->InitListRow(m, donation);
    }
    r->SetActive(true);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
  StartRoutine(RepositionLater(Ref<Node>(&grid), Ref<Node>(grid.parent())));
}

// The flag is set before the query, so opening the panel again while the reply is pending sends no
// second one. The panel shows at once and its rows follow with the reply.
void ChargeAndVIPView::OpenBuyPanel() {
  if (!isGetMonthData) {
    isGetMonthData = true;
    if (!monthCardMalls.empty()) {
      BuildList(*monthCardGrid, *monthCardItem, monthCardMalls, false);
    } else {
      ReqOrder req;
      req.QueryMonthCardList({this, [this](std::vector<Ptr<Mall>> malls) {
                                monthCardMalls = std::move(malls);
                                BuildList(*monthCardGrid, *monthCardItem, monthCardMalls, false);
                              }});
    }
  }
  monthCardBuyPanel->SetActive(true);
}

void ChargeAndVIPView::CloseBuyPanel() { monthCardBuyPanel->SetActive(false); }

// Works as OpenBuyPanel does, with its own flag and list, so each side list is loaded
// independently.
void ChargeAndVIPView::OpenDonatePanel() {
  if (!isGetDonateData) {
    isGetDonateData = true;
    if (!donateMalls.empty()) {
      BuildList(*donateGrid, *donateItem, donateMalls, true);
    } else {
      ReqOrder req;
      req.QueryDonationList({this, [this](std::vector<Ptr<Mall>> malls) {
                               donateMalls = std::move(malls);
                               BuildList(*donateGrid, *donateItem, donateMalls, true);
                             }});
    }
  }
  donateBuyPanel->SetActive(true);
}

void ChargeAndVIPView::CloseDonatePanel() { donateBuyPanel->SetActive(false); }

// Sets the panel before asking, because OnMallList ends in SwitchPanel. With the recharge list on
// show curPanl is VIP, and the reply would otherwise flip the player to the VIP page.
void ChargeAndVIPView::DoRefresh() {
  curPanl = PanelType::CHARGE;
  ReqOrder req;
  req.QueryOrderMall({this, &ChargeAndVIPView::OnMallList});
}

// Undoes InitView before the base class closes the view: buttons are unwired, the small view
// hidden there is shown again, and pending layout routines stop.
void ChargeAndVIPView::ClickBack() {
  Wire(false);
  GlobalManager::eventController().PushShowEasySmallViewEvent.Dispatch();
  StopAllRoutines();
  // Cleared only if it still points here, so a newer screen that has taken the place keeps it.
  if (Instance.get() == this) Instance = {};
  BaseView::ClickBack();
}
