/*
 * Fills the mall page with rows of goods, one tab at a time, and handles buying them or asking a
 * friend to pay. The view requests the goods, and OnGoods sorts them, groups them by type and has
 * UpdateProp rebuild the rows of the current tab. Switching tabs draws from those stored groups
 * without a new request. A row holds the same goods record as the view, so a purchase counted on
 * the row is still there when the tab is rebuilt. Layout is put off to the end of the frame, and
 * paged tabs add rows when a drag ends at the bottom.
 */
#include "shop/mall/ShopMall.h"

#include "api/ReqMall.h"
#include "api/ReqPlayerFriend.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "items/shop/GoodsAttribute.h"
#include "items/widgets/PropItem.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "shop/rules/MallRules.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"
#include "ui/WidgetParts.h"

namespace {

constexpr int32_t kHot = 1, kNew = 2, kSale = 3, kVipOnly = 4;
// A discount of 100 means the price is not reduced, so goods labelled as a sale at 100 show no
// sale mark.
constexpr int32_t kFullPrice = 100;
constexpr int32_t kGoldCost = 3;
constexpr float kSoldOutY = -20;
const Color kChosen{86 / 255.f, 57 / 255.f, 51 / 255.f, 1}, kOther{93 / 255.f, 65 / 255.f, 29 / 255.f, 1};

// In milliseconds: Init divides the difference between an end time and this by 1000 to get
// seconds.
int64_t Now() { return UserInstance::instance().GetServerTime(); }

// Without user data the level counts as 0, so goods asking for VIP 1 or more lead to the top-up
// prompt.
int32_t VipLevel() {
  const Ptr<UserData> u = UserInstance::UserData();
  return u ? u->vipLevel : 0;
}

template <class T>
T* Part(Node& root, const char* name) {
  return WidgetParts::Find<T>(root, name);
}

}  // namespace

// A row.

void ShopItem::Init(Ptr<Mall> mall) {
  // Runs again on the same row after a purchase, so it must set both the shown and the hidden
  // state of each part and may not rely on the prefab's defaults.
  if (!mall) return;
  mMall = std::move(mall);
  const Mall& m = *mMall;
  Node& n = node();
  if (Label* l = Part<Label>(n, "goodsName")) l->SetText(m.name);
  WidgetParts::SetActive(n, "num", m.num > 1);
  if (m.num > 1)
    if (Label* l = Part<Label>(n, "num")) l->SetText("X" + std::to_string(m.num));
  // The friendship tab decides the currency picture before the cost type is looked at.
  const std::string currency = type == MallRules::kFriendshipTab ? "-8_40"
                               : m.costType == kGoldCost         ? "-3_mini"
                                                                 : "-2_mini";
  WidgetParts::SetSprite(n, "costIcon", currency);
  const MallRules::Limit limit = MallRules::LimitOf(m);
  WidgetParts::SetActive(n, "countObject", limit.shown);
  // Set back to the normal state first; the sold-out branch below then hides the price and blocks
  // the button.
  WidgetParts::SetActive(n, "cost", true);
  if (Button* b = n.GetComponent<Button>()) b->SetInteractable(true);
  if (limit.shown)
    if (Label* l = Part<Label>(n, "buyNum")) {
      l->SetText(limit.text);
      if (limit.soldOut) {
        l->node().SetLocalPosition({0, kSoldOutY, 0});
        WidgetParts::SetActive(n, "cost", false);
        if (Button* b = n.GetComponent<Button>()) b->SetInteractable(false);
      }
    }
  // The row removes itself here, so nothing after this point may run for dropped goods.
  if (limit.drop) {
    Destroy(Ref<Node>(&n));
    return;
  }
  if (Label* l = Part<Label>(n, "lbCost")) l->SetText(std::to_string(m.cost));
  if (Node* icon = n.FindDeep("propItem"))
    if (auto* p = icon->GetComponent<PropItem>()) {
      Award a;
      a.itemId = m.goodsId;
      a.num = m.num;
      p->InitTexture(a);
    }
  // With label type 3 and discount 80 only sale is true; with discount 100 all four are false and
  // the tag stays hidden.
  const bool hot = m.labelType == kHot, fresh = m.labelType == kNew,
             sale = m.labelType == kSale && m.discount != kFullPrice, vip = m.labelType == kVipOnly;
  WidgetParts::SetActive(n, "tip", hot || sale || vip || fresh);
  WidgetParts::SetActive(n, "promotionLabel", hot || fresh);
  if (hot || fresh)
    if (Label* l = Part<Label>(n, "promotionLabel")) l->SetText(hot ? "热卖" : "新品");
  WidgetParts::SetActive(n, "saleOff", sale);
  if (sale)
    if (Label* l = Part<Label>(n, "saleOff")) l->SetText(MallRules::SaleText(m.discount));
  WidgetParts::SetActive(n, "label_vip", vip);
  if (vip)
    if (Label* l = Part<Label>(n, "label_vip")) l->SetText("VIP" + std::to_string(m.limitVIP));
  // The last choice also catches goods with no label, which does not show because the tag was
  // switched off above.
  WidgetParts::SetSprite(n, "tip",
                         hot     ? "mall_tag_hot"
                         : fresh ? "mall_tag_new"
                         : sale  ? "mall_tag_sale"
                                 : "mall_tag_vip");
  // Goods without a purchase limit can be asked of a friend to pay for.
  WidgetParts::SetActive(n, "payBtn", m.limitType == 0 && m.costType != kGoldCost && type != MallRules::kFriendshipTab);
  WidgetParts::SetActive(n, "objTimeBg", m.hasLimitTime);
  if (m.hasLimitTime) {
    if (Label* l = Part<Label>(n, "label_time")) l->SetText("");
    // An end time 90500 ms ahead starts a countdown of 90 seconds. Once the end has passed no
    // timer starts and the label stays empty.
    if (m.limitEndTime > Now()) CountDown((m.limitEndTime - Now()) / 1000);
  }
  if (Button* b = n.GetComponent<Button>()) {
    // Cleared first because Init can run repeatedly on one row; otherwise a single click would
    // open the popup several times.
    b->onClick.Clear();
    b->OnClick({this, &ShopItem::OnClick});
  }
  if (Button* pay = Part<Button>(n, "payBtn")) {
    pay->onClick.Clear();
    pay->OnClick({this, [this] {
                    if (shopMallView && mMall) shopMallView->OpenPayForAnother(*mMall);
                  }});
  }
}

// Reuses the timer already on the label, so a repeated Init restarts the count rather than adding
// a second one. When it runs out the whole tab is rebuilt, and goods are tested against the clock
// again where the tab does so.
void ShopItem::CountDown(int64_t seconds) {
  Label* l = Part<Label>(node(), "label_time");
  if (!l) return;
  auto& t = l->node().GetOrAddComponent<TimerCountDown>();
  t.totalSeconds = int(seconds);
  t.tempTime = 1;
  t.OnChange = {this, [this](TimeSpan left, int) {
                  if (Label* label = Part<Label>(node(), "label_time")) label->SetText(MallRules::TimeLeft(left));
                }};
  t.OnOver = {this, [this] {
                if (shopMallView) shopMallView->UpdateProp(type);
              }};
  t.Resume();
}

void ShopItem::OnClick() {
  if (!mMall) return;
  // Goods for VIP 5 stop a level 3 player here with an offer to top up, while a level 5 player
  // goes on to the popup.
  if (mMall->labelType == kVipOnly && mMall->limitVIP > VipLevel()) {
    MessageController::Get().Show("Vip等级不足", "VIP等级不足，是否提高VIP等级？", "确定", "取消",
                                  Callback<>([] { GotoHelper::OpenAtOnce(GotoHelper::kCharge, 0); }), Callback<>());
    return;
  }
  auto& popup = GoodsAttributeController::Get();
  // The popup can outlive this row, since a tab rebuild destroys rows, so the callback holds a Ref
  // and tests it before use.
  Ref<ShopItem> self(this);
  popup.callBackWhitParam = [self](int32_t count) {
    if (self) self->CallBackByGoods(count);
  };
  popup.Show(mMall, 0, {}, true);
}

// Adds the bought amount locally. With a limit of 5 and 3 already bought, buying 2 reaches the
// limit and the view requests the goods afresh; below the limit, without one, or for a special
// offer, the row just redraws itself.
void ShopItem::CallBackByGoods(int32_t count) {
  if (!mMall) return;
  mMall->buyNum += count;
  const bool limited = mMall->limitType == 1 || mMall->limitType == 2;
  if (limited && mMall->buyNum >= mMall->limitNum && !MallRules::IsSpecialOffer(*mMall)) {
    if (shopMallView) shopMallView->ReqGoods();
    return;
  }
  Init(mMall);
}

// Paying for another.

void PayForAnother::Init(int32_t id, int32_t count) {
  // The goods id and count are kept until a friend is picked, when Ask sends them.
  mallId = id;
  num = count;
  ReqPlayerFriend req;
  req.QueryFriendList({this, &PayForAnother::OnFriends});
}

// Builds the friend rows once. The flag is set only after a row exists, so an empty answer leaves
// it clear and the next opening tries again.
void PayForAnother::OnFriends(std::vector<Ptr<PlayerFriendInfo>> list) {
  mMyFriendList = std::move(list);
  if (isUpdateData) return;
  Node* grid = node().FindDeep("grid");
  Node* row = node().FindDeep("friendItem");
  if (!grid || !row) return;
  for (size_t i = 0; i < mMyFriendList.size() && i < size_t(kMaxFriends); ++i) {
    const Ptr<PlayerFriendInfo>& f = mMyFriendList[i];
    if (!f) continue;
    Ref<Node> r = Node::Instantiate(*row, grid);
    WidgetParts::SetSprite(*r, "Icon", "picture_" + std::to_string(f->head));
    if (Label* l = Part<Label>(*r, "Label")) l->SetText(f->name);
    if (Label* l = Part<Label>(*r, "vipLabel")) l->SetText(std::to_string(f->vipLevel));
    if (Button* b = Part<Button>(*r, "Btn")) {
      // Copied by value because a later answer replaces the list that f refers into.
      const int64_t id = f->playerId;
      b->OnClick({this, [this, id] { Ask(id); }});
    }
    r->SetActive(true);
    if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
    isUpdateData = true;
  }
}

// Closes the panel only on success; after a refusal it stays open so that another friend can be
// asked.
void PayForAnother::Ask(int64_t friendId) {
  ReqMall req;
  req.RequestPay(
      {this,
       [this](bool ok) {
         if (!ok) return;
         MsgToastController::Show("请求邮件已经发送咯，好友代付后物品将通过邮件发送给您，耐心等待好友给您回复吧！");
         CloseWindow();
       }},
      friendId, mallId, num);
}

void PayForAnother::CloseWindow() { node().SetActive(false); }

// The mall.

void ShopMallView::InitView() {
  ShopMallController* c = GetController();
  // The controller can name the tab to open on; without a controller it is tab type 1.
  cutItemType = c ? c->type : 1;
  SwitchTop(cutItemType);
  if (auto* s = scrollView->GetComponentInChildren<ScrollView>(true))
    s->onDragFinished.Add({this, &ShopMallView::OnDragFinished});
  // A tab's place among the row's buttons picks its goods type from ItemTypes, so the order of the
  // children matters. Children without a button take no place, and only the first six buttons get
  // a click.
  tabs_.clear();
  for (auto& child : tabRow->children())
    if (Button* b = child->GetComponent<Button>()) tabs_.push_back(Ref<Button>(b));
  for (size_t i = 0; i < tabs_.size() && i < 6; ++i) {
    const int32_t t = MallRules::ItemTypes[i];
    tabs_[i]->OnClick({this, [this, t] { OnTab(t); }});
  }
  refresh->OnClick({this, &ShopMallView::RefreshShopMall});
  // The template stays hidden; AddRow activates each copy.
  shopItem->SetActive(false);
  payPanel->SetActive(false);
  if (Button* close = Part<Button>(*payPanel, "payClose"))
    close->OnClick({this, [this] { payPanel->SetActive(false); }});
  PaintTabs();
  ReqGoods();
}

// If the top bar does not exist yet, the state is left for it to pick up when it appears.
void ShopMallView::SwitchTop(int32_t t) {
  const auto state =
      t == MallRules::kFriendshipTab ? StaticModelView::ViewType::FRIENDSHIP : StaticModelView::ViewType::ENERY;
  if (StaticModelView* bar = StaticModelView::Instance())
    bar->SetLabelState(state);
  else
    StaticModelView::SetNextViewType(state);
}

void ShopMallView::PaintTabs() {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const bool on = i < 6 && MallRules::ItemTypes[i] == cutItemType;
    tabs_[i]->SetSprite(on ? "select-btn" : "page-btn");
    if (Label* l = tabs_[i]->caption()) l->SetColor(on ? kChosen : kOther);
  }
}

void ShopMallView::OnTab(int32_t t) {
  if (t == cutItemType) return;
  cutItemType = t;
  PaintTabs();
  SwitchTop(t);
  UpdateProp(t);
}

void ShopMallView::ReqGoods() {
  ReqMall req;
  req.QueryMallGoods({this, &ShopMallView::OnGoods});
}

void ShopMallView::RefreshShopMall() {
  ReqMall req;
  req.RefreshMallGoodsWithDiamond({this, &ShopMallView::OnGoods});
}

void ShopMallView::OnGoods(std::vector<Ptr<Mall>> list) {
  // Nulls must go before the sort and the grouping, which dereference every entry.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  // An empty answer keeps the goods already on display.
  if (list.empty()) return;
  PlaceRefresh();
  discount = MallRules::TakeOffers(list);
  // Sorting comes before grouping so that each group inherits the rank order; goods of equal rank
  // keep the order of the answer.
  StableSort(list, [](const Ptr<Mall>& a, const Ptr<Mall>& b) { return a->goodRank < b->goodRank; });
  shopMallList = list;
  groupItemDic.clear();
  for (const Ptr<Mall>& m : shopMallList) groupItemDic[m->goodType].push_back(m);
  UpdateProp(cutItemType);
}

// Rebuilds the grid for one tab: paged tabs get their first page, the special tab draws from the
// separate offers list, and the others show whatever is on sale now.
void ShopMallView::UpdateProp(int32_t t) {
  type = t;
  auto& group = groupItemDic[t];
  // Loops over a copy of the children, because destroying a node changes the grid's own list.
  for (const auto& child : std::vector<std::shared_ptr<Node>>(grid->children()))
    DestroyImmediate(Ref<Node>(child.get()));
  cursor = 0;
  const int64_t now = Now();
  if (MallRules::Paged(t)) {
    const MallRules::Page page = MallRules::NextPage(group, 0, now);
    // Counts goods looked at, not rows made. If 12 were considered and 10 gave rows, the next page
    // starts at 12 and does not go over the skipped ones again.
    cursor = page.considered;
    for (const Ptr<Mall>& m : page.rows) AddRow(m);
  } else if (t == MallRules::kSpecialTab) {
    for (const Ptr<Mall>& m : discount) AddRow(m);
  } else {
    for (const Ptr<Mall>& m : group)
      if (MallRules::OnSale(*m, now)) AddRow(m);
  }
  PlaceRefresh();
  resetScroll_ = true;
}

void ShopMallView::AddRow(const Ptr<Mall>& m) {
  Ref<Node> row = Node::Instantiate(*shopItem, grid.get());
  row->SetActive(true);
  if (auto* item = row->GetComponent<ShopItem>()) {
    // The type and the view must be set before Init, which reads the type to choose the currency
    // and the pay button.
    item->type = type;
    item->shopMallView = Ref<ShopMallView>(this);
    item->Init(m);
  }
  // Many rows added in one frame share a single layout pass; the flag is cleared when that pass
  // runs.
  if (!isDoResetNextFrame) {
    isDoResetNextFrame = true;
    StartRoutine(ResetNextFrame(Ref<ShopMallView>(this)));
  }
}

Routine ShopMallView::ResetNextFrame(Ref<ShopMallView> self) {
  co_await EndOfFrame();
  // The view may have been destroyed during the wait, which is why this is static and holds a Ref.
  if (!self) co_return;
  self->isDoResetNextFrame = false;
  if (auto* layout = self->grid->GetComponent<LayoutGroup>()) layout->Reposition();
  self->PlaceRefresh();
  // A tab built anew shows from its top once its rows stand where they belong.
  if (std::exchange(self->resetScroll_, false))
    if (auto* s = self->scrollView->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
}

// The refresh button shows on the special offers' tab only; the scroll view keeps its grid at the list's top.
void ShopMallView::PlaceRefresh() { refresh->node().SetActive(cutItemType == MallRules::kSpecialTab); }

// Loads the next page only on a paged tab, with the list at its end and goods left past the
// cursor. The scroll position is kept, as only UpdateProp asks for a reset.
void ShopMallView::OnDragFinished() {
  if (!MallRules::Paged(type)) return;
  auto* s = scrollView->GetComponentInChildren<ScrollView>(true);
  if (!s || !MallRules::AtListEnd(s->ContentBounds().h, s->panel().LocalClip().h, s->NormalizedPosition())) return;
  const auto& group = groupItemDic[type];
  if (cursor >= group.size()) return;
  const MallRules::Page page = MallRules::NextPage(group, cursor, Now());
  cursor = page.considered;
  for (const Ptr<Mall>& m : page.rows) AddRow(m);
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

// The request is for a single unit, whatever number the player might otherwise buy.
void ShopMallView::OpenPayForAnother(const Mall& mall) {
  payPanel->SetActive(true);
  if (auto* pay = payPanel->GetComponent<PayForAnother>()) pay->Init(mall.mallId, 1);
}

void ShopMallView::OnDestroy() {
  // Puts the shared top bar back, since the friendship tab may have left it in its own state.
  if (StaticModelView* bar = StaticModelView::Instance()) bar->SetLabelState(StaticModelView::ViewType::ENERY);
  EasyBaseView::OnDestroy();
}
