/*
 * Runs the buy-quantity pop-up from opening to purchase. `Show` creates the view and hands it the
 * goods, `init` fills it and wires the buttons, and the step buttons change the one count from
 * which the cost is worked out. The buy button either passes the matter to the caller or the
 * compounding screen, or sends one request; `isRequesting` blocks a second until that call ends. A
 * reply with awards shows them, then runs the caller's actions and closes the view at the end of
 * the frame.
 */
#include "items/shop/GoodsAttribute.h"

#include <algorithm>
#include <utility>

#include "api/ReqMall.h"
#include "api/ReqPlayerPermit.h"
#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/widgets/Layout.h"
#include "items/compound/CompoundView.h"
#include "items/rules/AwardText.h"
#include "items/rules/CallInFlight.h"
#include "items/rules/ItemKinds.h"
#include "items/rules/ItemLinks.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/StaticModel.h"

namespace GoodsAttributeRules {

// A negative step takes off one whatever its size, and stops at 1. When compounding, a plus stops
// at the limit: count 10, step 10, limit 15 gives 15. The inner `max` keeps a limit below the
// count from lowering it, so count 1 with limit 0 stays 1. Other sources are not capped here;
// their limit is tested when buying.
int32_t Step(int32_t buyNum, int32_t step, int32_t sourcesType, int32_t limitNum) {
  if (step < 0) return buyNum > 1 ? buyNum - 1 : buyNum;
  const int32_t next = buyNum + step;
  if (sourcesType == kFromCompound) return std::min(next, std::max(limitNum, buyNum));
  return next;
}

bool OverLimit(const Mall& mall, int32_t buyNum) {
  // The goods' own `buyNum` counts toward the limit: with limit 5 and 3 counted, 2 more pass and 3
  // are refused. The sum is made in 64 bits so that it cannot overflow.
  return mall.limitType != 0 && int64_t(buyNum) + mall.buyNum > mall.limitNum;
}

}  // namespace GoodsAttributeRules

namespace {

constexpr float kBlockX = -4;
constexpr float kNarrowCurrency = 25, kWideCurrency = 45;

}  // namespace

GoodsAttributeController& GoodsAttributeController::Get() {
  static GoodsAttributeController c;
  return c;
}

void GoodsAttributeController::Show(Ptr<Mall> mall, int32_t type, std::function<void()> back, bool isShowPlusTen) {
  // Without goods the pop-up would open empty behind its backdrop, with nothing to buy.
  if (!mall) {
    GLog::LogWarning("the buy-quantity pop-up was asked to open without goods");
    // Dropped here too, or the next opening would run an action meant for this one.
    callBackWhitParam = nullptr;
    return;
  }
  Ref<GoodsAttributeView> v = CreateView();
  if (!v) return;
  // The result action belongs to the caller that set it for this opening; a later purchase must not run it.
  if (callBackWhitParam) v->callBackWhitParam = std::exchange(callBackWhitParam, nullptr);
  v->init(std::move(mall), type, std::move(back), isShowPlusTen);
  v->isTopFlag = isTopFlag;
  // Used up by this opening, so a later one is not moved unless the window is set again.
  if (Ref<Node> over = std::exchange(standOver, {})) v->StandOver(*over);
  ShowWindow();
}

void GoodsAttributeView::InitView() {}

// Lays the box over another window, growing it where it is smaller but never shrinking it. A 400
// by 300 box over a 500 by 280 window grows by 100 and 0. The close button moves by half the
// growth, here 50 to the right, to stay at the corner of a box that grows about its centre.
void GoodsAttributeView::StandOver(const Node& window) {
  Node* box = node().FindDeep("buyWindow");
  auto* own = box ? box->GetComponent<Sprite>() : nullptr;
  const auto* other = window.GetComponent<Sprite>();
  if (!own || !other) return;
  const Vec2 grow{std::max(0.f, other->size().x - own->size().x), std::max(0.f, other->size().y - own->size().y)};
  own->SetSize(own->size() + grow);
  const Vec3 corner = btnClose->node().localPosition();
  btnClose->node().SetLocalPosition({corner.x + grow.x / 2, corner.y + grow.y / 2, corner.z});
  box->SetPosition(window.position());
}

void GoodsAttributeView::init(Ptr<Mall> mall, int32_t type, std::function<void()> back, bool isShowPlusTen) {
  if (!mall) return;
  Instance = Ref<GoodsAttributeView>(this);
  mMall = mall;
  sourcesType = type;
  callBack = std::move(back);
  isShowPlus = isShowPlusTen;
  buyNum = 1;
  // Cleared before it is set, as are the other buttons, so that a second `init` on the same view
  // does not make one press count twice.
  plusOne->onClick.Clear();
  plusOne->OnClick({this, &GoodsAttributeView::OnClickPlusOne});
  plusTenGo->onClick.Clear();
  plusTenGo->OnClick({this, &GoodsAttributeView::OnClickPlusTen});
  MinusOne->onClick.Clear();
  MinusOne->OnClick({this, &GoodsAttributeView::OnClickMinusOne});
  BtnBuy->onClick.Clear();
  BtnBuy->OnClick({this, &GoodsAttributeView::OnClickBuy});
  btnClose->onClick.Clear();
  btnClose->OnClick({this, &GoodsAttributeView::Close});
  // Without the step buttons the count stays at 1, and buying only runs the caller's action.
  if (!isShowPlus) {
    const Vec3 p = buyCountBlock->localPosition();
    buyCountBlock->SetLocalPosition({kBlockX, p.y, p.z});
    for (Button* b : {plusTenGo.get(), plusOne.get(), MinusOne.get()}) b->node().SetActive(false);
  }
  const int32_t owned = GameTool::GetBagPropNumById(mall->goodsId);
  std::string description;
  for (auto& child : giftRow->children()) child->SetActive(false);
  if (mall->goodType != GoodsAttributeRules::kPack) {
    // The range starts one above the first role card id, so 3000 itself is described as a plain
    // item. Card 3010 gives role 1.
    if (mall->goodsId >= ItemKinds::kRoleCardFirst + 1 && mall->goodsId <= ItemKinds::kRoleCardLast) {
      if (const auto role = XmlSysConfig::GetRoleConfig(ItemKinds::RoleOfCard(mall->goodsId))) {
        // Written into the goods record itself, so whoever shares that record sees the role's name
        // as well.
        mall->name = role->name;
        description = role->description;
      }
    } else if (const auto base = Global::GetItemBaseById(mall->goodsId)) {
      description = base->info;
    }
  } else {
    description = "购买将会获得：";
    if (mall->tinyAwardConfig)
      if (auto contents = GoodsAttribute::stringToAwardList(mall->tinyAwardConfig->awardInfo)) {
        auto& icons = giftRow->children();
        // Stops at the shorter of the two: contents beyond the row's icons are not shown, and
        // spare icons stay hidden.
        for (size_t i = 0; i < contents->size() && i < icons.size(); ++i) {
          Node& icon = *icons[i];
          const Award& a = *(*contents)[i];
          if (PropItem* p = icon.GetComponent<PropItem>()) p->InitTexture(a);
          Button& press = icon.GetOrAddComponent<Button>();
          // Captured by value, because the award list is gone by the time the icon is pressed.
          const std::string tip = std::to_string(a.itemId) + ",1";
          press.onPress.Clear();
          press.onPress.Add([tip](bool down) {
            if (down && GlobalManager::openers.showTips) GlobalManager::openers.showTips(tip);
          });
          icon.SetActive(true);
        }
      }
  }
  lbName->SetText(mall->name);
  lbNum->SetText(std::to_string(owned));
  lbDes->SetText(description);
  if (Sprite* c = cost.get()) {
    // A sprite named after the cost type, such as "-5" for type 5, comes first; failing that,
    // diamonds have their own icon and every other type shows gold.
    c->SetSprite(UiAtlases::Has("-" + std::to_string(mall->costType))  ? "-" + std::to_string(mall->costType)
                 : mall->costType == GoodsAttributeRules::kCostDiamond ? "icon_diamond"
                                                                       : "icon_gold");
    const bool narrow =
        mall->costType == GoodsAttributeRules::kCostDiamond || mall->costType == GoodsAttributeRules::kCostGold;
    const float w = narrow ? kNarrowCurrency : kWideCurrency;
    c->SetSize({w, c->size().y});
  }
  propItem->InitTexture(*mall);
  ShowCount();
}

void GoodsAttributeView::StepBy(int32_t step) {
  if (!mMall) return;
  buyNum = GoodsAttributeRules::Step(buyNum, step, sourcesType, mMall->limitNum);
  ShowCount();
}

void GoodsAttributeView::ShowCount() {
  lbBuyCount->SetText(std::to_string(buyNum));
  // Multiplied in 64 bits: a cost of 30000 times 100000 is already beyond 32 bits.
  lbCost->SetText(std::to_string(int64_t(mMall ? mMall->cost : 0) * buyNum));
}

// The first case that fits ends the press. `isRequesting` is set only after all the early returns,
// since no call would end to clear it for a press that sent nothing.
void GoodsAttributeView::OnClickBuy() {
  if (!mMall || isRequesting) return;
  if (!isShowPlus) {
    if (callBack) callBack();
    return;
  }
  // Applies only without a caller's action; with one, a compounding source goes on to the purchase
  // below. A count over the limit does nothing and leaves the pop-up open.
  if (sourcesType == GoodsAttributeRules::kFromCompound && !callBack) {
    CompoundView* compound = CompoundView::Instance.get();
    if (compound && buyNum <= mMall->limitNum) {
      compound->CombinePiece(buyNum);
      Close();
    }
    return;
  }
  if (GoodsAttributeRules::OverLimit(*mMall, buyNum)) {
    MessageController::Get().Show("购买数量超出限购数量");
    return;
  }
  if (mMall->costType == GoodsAttributeRules::kCostDiamond) {
    const auto user = UserInstance::UserData();
    // Missing user data counts as too few diamonds.
    if (!user || int64_t(user->diamond) < int64_t(buyNum) * mMall->cost) {
      // Added once however often the player presses, and kept until `Close` removes them.
      if (!subscribed_) {
        auto& events = GlobalManager::eventController();
        events.PushHideEasySmallViewEvent.Add(this, &GoodsAttributeView::hideView);
        events.PushShowEasySmallViewEvent.Add(this, &GoodsAttributeView::showView);
        subscribed_ = true;
      }
      GlobalManager::GoToBuyDiamond();
      return;
    }
  }
  // League currencies send no request from here: the caller's action takes over, and the pop-up
  // stays open.
  if (mMall->costType == GoodsAttributeRules::kCostLeague ||
      mMall->costType == GoodsAttributeRules::kCostLeaguePerson) {
    if (callBack) callBack();
    return;
  }
  isRequesting = true;
  // The call may end after the pop-up is gone, so the end action tests this reference before it
  // touches the flag.
  const Ref<GoodsAttributeView> self(this);
  auto ctx = CallInFlight::Make([self] {
    if (self) self->isRequesting = false;
  });
  Callback<std::vector<Ptr<Award>>> done{this, &GoodsAttributeView::CallBackBuyGoods};
  // The petal currency is tested before the buy type, so it decides the request whatever that type
  // is.
  if (mMall->costType == GoodsAttributeRules::kCostPetal) {
    ReqPlayerPermit req;
    req.SetContext(ctx);
    req.ExchangeGoods(done, mMall->mallId, buyNum);
  } else if (mMall->buyType == GoodsAttributeRules::kPermitBuy || mMall->buyType == GoodsAttributeRules::kPermitBuy2) {
    ReqPlayerPermit req;
    req.SetContext(ctx);
    req.BuyPermitGoods(done, mMall->mallId, buyNum, mMall->buyType);
  } else {
    ReqMall req;
    req.SetContext(ctx);
    req.BuyMallGood(done, mMall->mallId, buyNum);
  }
}

void GoodsAttributeView::CallBackBuyGoods(std::vector<Ptr<Award>> list) {
  isRequesting = false;
  // An empty reply leaves the pop-up open and runs none of the caller's actions.
  if (list.empty() || !mMall) return;
  bool revealed = false;
  for (const auto& a : list) {
    if (!a || a->itemId != mMall->goodsId) continue;
    // The reveal is for furniture of which the bag counts none at this moment. It replaces the
    // award message, which is shown in all other cases.
    if (mMall->goodType == GoodsAttributeRules::kFurniture && GameTool::GetBagPropNumById(mMall->goodsId) == 0) {
      Goto().Go(ItemLinks::kReveal, ItemLinks::RevealOpen{.roleId = a->itemId, .type = ItemLinks::RevealType::FITMENT});
      revealed = true;
    }
    break;
  }
  if (!revealed) MessageItemController::Get().Show(ToAwardItems(list));
  StartRoutine(FinishLater(Ref<GoodsAttributeView>(this)));
}

// Static, with the reference passed in, because the view can be destroyed during the wait and must
// be tested again after it. `Close` comes last, as it destroys the node.
Routine GoodsAttributeView::FinishLater(Ref<GoodsAttributeView> self) {
  co_await EndOfFrame();
  if (!self) co_return;
  if (self->callBack) self->callBack();
  if (self->callBackWhitParam) self->callBackWhitParam(self->buyNum);
  self->Close();
}

// Hidden rather than closed, so the goods and the chosen count are still there when it is shown
// again.
void GoodsAttributeView::hideView() { node().SetActive(false); }
void GoodsAttributeView::showView() { node().SetActive(true); }

void GoodsAttributeView::Close() {
  auto& events = GlobalManager::eventController();
  // Without this the events would call into a destroyed view. Removal is done whether or not the
  // handlers were added.
  events.PushHideEasySmallViewEvent.Remove(this, &GoodsAttributeView::hideView);
  events.PushShowEasySmallViewEvent.Remove(this, &GoodsAttributeView::showView);
  subscribed_ = false;
  for (auto& child : giftRow->children()) child->SetActive(false);
  // A newer pop-up may have taken `Instance` in its `init`; that one must not be cleared.
  if (Instance.get() == this) Instance = {};
  Destroy(Ref<Node>(&node()));
  if (isTopFlag) {
    if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::ENERY);
    StaticModelController::HideStaticMoudle();
  }
}
