// The arena's exchange mall: its goods, bought with arena points (the super arena's with its own), and the
// screen's mall panel with its refresh.
#include "pvp/arena/Arena.h"

#include <algorithm>

#include "api/ReqExchangeMall.h"
#include "api/ReqSuperArenaMall.h"
#include "engine/scene/NodeChildren.h"
#include "engine/widgets/ChildWidgets.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "items/rules/ItemLinks.h"
#include "items/shop/GoodsAttribute.h"
#include "model/ActivityRecords.h"
#include "model/ShopRecords.h"
#include "pvp/arena/ArenaLists.h"
#include "ui/GotoHelper.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

namespace {
// Used only in the text of the confirmation; RefreshArena is not given it, so a change here alters
// the message and not the request.
constexpr int32_t kMallRefreshPrice = 50;
}  // namespace

void ArenaGoodsItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &ArenaGoodsItem::OnClickBuy});
  // A tap on the good's icon buys it too, in place of the icon's own tips.
  if (Node* icon = node().FindDeep("propItem"))
    if (Button* b = icon->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &ArenaGoodsItem::OnClickBuy});
    }
}

// The flag is set even when the template has no mark, since OnClickBuy decides by the flag and not
// by what is visible.
void ArenaGoodsItem::ShowSoldOut(bool on) {
  soldOut = on;
  if (Node* mark = node().FindDeep("soldOut")) mark->SetActive(on);
}

// Shared by both malls. The good is stored before the null check, so a null one leaves the old
// texts standing but also makes OnClickBuy return at once.
void ArenaGoodsItem::Fill(Ptr<Mall> good, const std::vector<int32_t>& boughtList) {
  mall = std::move(good);
  if (!mall) return;
  if (Node* icon = node().FindDeep("propItem"))
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*mall);
  auto text = [this](const char* child, const std::string& t) { SetChildText(node(), child, t); };
  text("price", std::to_string(mall->cost));
  text("num", "X" + std::to_string(mall->num));
  ShowSoldOut(ArenaRules::SoldOut(mall->mallId, boughtList));
}

void ArenaGoodsItem::Init(Ptr<Mall> good, ArenaView* av, const std::vector<int32_t>& boughtList) {
  goodsType = GoodsType::PVP;
  view = Ref<ArenaView>(av);
  // The callback can run after the screen has gone, as it waits for a purchase reply, so it tests
  // its own Ref before redrawing the labels.
  redrawScore = [v = Ref<ArenaView>(av)] {
    if (v) v->SetLabels();
  };
  Fill(std::move(good), boughtList);
}

// The super arena hands in its own redraw instead of an ArenaView, so `view` is not set on this
// path. The redraw may be empty: BuyCallBack tests it before calling.
void ArenaGoodsItem::InitSuper(Ptr<Mall> good, std::function<void()> redraw, const std::vector<int32_t>& boughtList) {
  goodsType = GoodsType::SUPERPVP;
  redrawScore = std::move(redraw);
  Fill(std::move(good), boughtList);
}

// Opens the goods window and leaves the purchase to its callback, so nothing is requested by the
// tap itself.
void ArenaGoodsItem::OnClickBuy() {
  // A good bought since the last refresh stays sold out and is not offered again.
  if (!mall || soldOut) return;
  // The currency is written into the good before Show, because the window is given that same good
  // to display.
  mall->costType = goodsType == GoodsType::PVP ? FuncMall::BUY_TYPE_SCORE : FuncMall::BUY_TYPE_SUPER_SCORE;
  Ref<ArenaGoodsItem> self(this);
  GoodsAttributeController::Get().Show(
      mall, 0,
      [self] {
        if (!self) return;
        if (self->goodsType == GoodsType::PVP)
          self->BuyMall();
        else
          self->BuySuperMall();
      },
      false);
}

void ArenaGoodsItem::BuyMall() {
  if (!mall) return;
  PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
  // On the guide's shop step, with the guide open, the purchase goes out as FirstBuyArena, which
  // takes no mall id; otherwise the id of this good is sent. Both replies end in BuyCallBack.
  if (NewbieGuideView::Open() && g.BigStep() == ArenaView::kGuideShopStep &&
      g.SmallStep() == ArenaView::kGuideSmallStep) {
    ReqExchangeMall().FirstBuyArena({this, &ArenaGoodsItem::BuyCallBack});
    return;
  }
  ReqExchangeMall().BuyArena({this, &ArenaGoodsItem::BuyCallBack}, mall->mallId);
}

void ArenaGoodsItem::BuySuperMall() {
  if (mall) ReqSuperArenaMall().BuySuperArena({this, &ArenaGoodsItem::BuySuperCallBack}, mall->mallId);
}

void ArenaGoodsItem::BuyCallBack(std::vector<Ptr<Award>> list) {
  // With the nulls removed, an empty list means the purchase failed, and list.front() further down
  // can be dereferenced. On failure the goods window stays open and the good stays on sale.
  std::erase(list, nullptr);
  if (list.empty()) {
    MsgToastController::Show("购买失败");
    return;
  }
  GoodsAttributeController::Get().CloseWindow();
  const Award& first = *list.front();
  // The first award alone picks the display. A role or a dollhouse item opens the reveal with that
  // award's item id; any other type shows the whole list in the message window.
  if (first.type == Award::TYPE_ROLE || first.type == Award::TYPE_DOLLHOUSEITEM) {
    GotoHelper::OpenAtOnce(ItemLinks::kReveal, ItemLinks::RevealOpen{.roleId = first.itemId,
                                                                     .type = first.type == Award::TYPE_ROLE
                                                                                 ? ItemLinks::RevealType::ROLE
                                                                                 : ItemLinks::RevealType::FITMENT});
  } else {
    std::vector<AwardItem> items;
    for (const Ptr<Award>& a : list) items.push_back({a->type, a->itemId, a->num});
    MessageItemController::Get().Show(items);
  }
  // The exchange lesson goes on over what the purchase brought.
  if (PlayerGuiderInstance::Session().IsBigStep(ArenaView::kGuideStep) && NewbieGuideView::Open())
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->node().SetAsLastSibling();
  if (redrawScore) redrawScore();
  // Marked locally without asking for the list again, so a second tap on this cell stops in
  // OnClickBuy.
  ShowSoldOut(true);
}

void ArenaView::ShowExchangePanel() { ReqExchangeMall().QueryArenaList({this, &ArenaView::GetArenaMall}); }

// The goods are kept in `mallList` because a later refresh reply brings only the bought ids, and
// the cells are then rebuilt from the stored goods. Here the cells are built before the panel is
// shown.
void ArenaView::GetArenaMall(std::vector<Ptr<Mall>> list, std::vector<int32_t> boughtList) {
  mallList = std::move(list);
  ResfreshedArenaMall(std::move(boughtList));
  exchangePanel->SetActive(true);
  SetLabels();
}

// Serves the first query and the paid refresh alike. Each cell works out its sold-out state again
// from `boughtList`, so ids that are no longer in it come back on sale.
void ArenaView::ResfreshedArenaMall(std::vector<int32_t> boughtList) {
  Node& grid = *goodsGrid;
  DestroyChildrenNow(&grid);
  for (const Ptr<Mall>& m : mallList) {
    if (!m) continue;
    Ref<Node> cell = Node::Instantiate(*goodsTemplate, &grid);
    if (!cell) continue;
    cell->name = "goods" + std::to_string(m->mallId);
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<ArenaGoodsItem>()) item->Init(m, this, boughtList);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

void ArenaView::RefreshAreanGoods() {
  // The request sits in the dialog's first callback, so opening the dialog sends nothing; the
  // second callback is left empty.
  MessageController::Get().Show(
      "刷新", "花费" + std::to_string(kMallRefreshPrice) + "苹果币刷新",
      {this, [this] { ReqExchangeMall().RefreshArena({this, &ArenaView::ResfreshedArenaMall}); }}, {});
}

void ArenaView::CloseExchangePanel() { exchangePanel->SetActive(false); }
