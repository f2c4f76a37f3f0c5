/*
 * Runs the lottery screen: two pools with single and ten-fold draws, the card by card reveal and
 * the choice to draw again. The server's shop state sets the countdowns and lets each draw button
 * choose between free, ticket and priced purchase. A press goes through BuyNew, which locks
 * further draws, and the reply enters BuyCallBack, which starts the Show coroutine. Show turns the
 * cards, pauses for full-screen reveals and ends in AfterCards and FullOver, where the final
 * buttons appear. Two serial numbers, one for the lock and one for the reveal, make outdated
 * coroutines end without effect.
 */
#include "shop/lottery/TenLuckyDraw.h"

#include <algorithm>

#include "api/ReqDailyInviteInfo.h"
#include "api/ReqMagicShop.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/DataLookups.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Layout.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/growth/fashion/Fashion.h"
#include "items/rules/ItemLinks.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "resources/LoadingManager.h"
#include "shop/rules/LotteryRules.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Timers.h"
#include "ui/UIAdapter.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {

constexpr const char* kBgWide = "magic_shop_bg1";
constexpr const char* kBgNarrow = "magic_shop_bg2";
constexpr float kNarrowBgScaleY = 1.334f;
constexpr float kTitleStartScale = 3;
constexpr int kSingle = 1, kTen = 10;
// Ranges of the guide's big step, ends included: the first changes how a reveal opens, the second
// skips the face level window.
constexpr int kGuideRevealFirst = 1, kGuideRevealLast = 2;
constexpr int kGuideFaceFirst = 1, kGuideFaceLast = 9;

// Gives the first pool with that id, or null; callers have to test the result.
Ptr<PickPool> PoolOf(const MagicShopNew& shop, int32_t id) {
  for (const Ptr<PickPool>& p : shop.pools)
    if (p && p->id == id) return p;
  return nullptr;
}

int32_t FaceLevel() {
  const Ptr<UserData> u = UserInstance::UserData();
  return u ? u->faceLevel : 0;
}

int32_t DrawTimes() {
  const auto& extra = UserInstance::instance().playerExtra;
  return extra && extra->lastingInfo ? extra->lastingInfo->drawTimes : 0;
}

int32_t GuideBigStep() { return PlayerGuiderInstance::Session().BigStep(); }

void SetRedPoint(Button& b, bool on) { WidgetParts::SetActive(b.node(), "RedPoint", on); }

}  // namespace

bool TenLuckyDrawController::CheckModuleEnable() {
  if (Global::TenLuckyEnabled()) return true;
  MsgToastController::Show("暂未开放，敬请期待");
  return false;
}

void TenLuckyDrawController::OnShow() {
  // The view may not exist yet when the controller shows; InitView calls the hook itself.
  if (view) view->GuideHook();
}

// The draw buttons.

void TenLuckyDrawButton::Awake() {
  if (Node* n = node().FindDeep("price")) price = Ref<Label>(n->GetComponent<Label>());
  if (Node* n = node().FindDeep("costSprite")) costSprite = Ref<Sprite>(n->GetComponent<Sprite>());
  if (Node* n = node().FindDeep("ticketIcon")) ticketIcon = Ref<Node>(n);
}

// With move set, the label shifts sideways to suit the length of the text. InitContinue leaves it
// off and keeps the position from the layout.
void TenLuckyDrawButton::SetLabelPrice(const std::string& text, bool move) {
  if (!price) return;
  price->SetText(text);
  if (!move) return;
  const Vec3 p = price->node().localPosition();
  price->node().SetLocalPosition({LotteryRules::PriceLabelX(text), p.y, p.z});
}

// Decides between tickets and the pool's price and returns the matching buy way. Tickets must
// cover the whole draw: 9 tickets for a ten-fold draw show priceTen, while 10 show "10 / 10" and
// make it an exchange. Tickets are never mixed with the price.
int32_t TenLuckyDrawButton::ShowCost(const PickPool& pool, int32_t count, int32_t tickets, bool move) {
  if (tickets < count) {
    if (costSprite) {
      costSprite->node().SetActive(true);
      // The sprite name is a dash and the pool type, so type 2 uses "-2".
      costSprite->SetSprite("-" + std::to_string(pool.poolType));
    }
    if (ticketIcon) ticketIcon->SetActive(false);
    SetLabelPrice(std::to_string(count == kSingle ? pool.priceOne : pool.priceTen), move);
    return MagicShop::NORMAL_BUY;
  }
  if (costSprite) costSprite->node().SetActive(false);
  if (ticketIcon) {
    ticketIcon->SetActive(true);
    ticketIcon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetTextureByItemId(pool.ticket));
    const std::string tips = std::to_string(pool.ticket) + ",1";
    Button& tap = ticketIcon->GetOrAddComponent<Button>();
    // ShowCost runs again whenever the buttons are refreshed, and the icon must not collect one
    // tap handler per run.
    tap.onClick.Clear();
    tap.onClick.Add([tips] {
      if (GlobalManager::openers.showTips) GlobalManager::openers.showTips(tips);
    });
  }
  SetLabelPrice(std::to_string(tickets) + " / " + std::to_string(count), move);
  return MagicShop::EXCHANGE_BUY;
}

// Replaces the previous click, which lets a button change from a paid draw to a free one without
// firing both.
void TenLuckyDrawButton::Bind(std::function<void()> click) {
  Button& b = node().GetOrAddComponent<Button>();
  b.onClick.Clear();
  b.onClick.Add(std::move(click));
}

void TenLuckyDrawButton::Init(const PickPool& pool, bool singlePick, int32_t currentTicketCount, TenLuckyDrawView* view,
                              const std::string& shareKey) {
  const int32_t count = singlePick ? kSingle : kTen;
  buyWay = ShowCost(pool, count, currentTicketCount, true);
  Ref<TenLuckyDrawView> v(view);
  // Copied out of the pool, because the handler can run after a newer reply has replaced the pool
  // object.
  const int32_t poolId = pool.id, way = buyWay;
  Bind([v, way, poolId, count, shareKey] {
    if (!v) return;
    v->BuyNew(way, poolId, count);
    v->ShowShareKey(shareKey);
  });
}

void TenLuckyDrawButton::InitFree(const PickPool& pool, bool singlePick, TenLuckyDrawView* view,
                                  const std::string& shareKey) {
  const int32_t count = singlePick ? kSingle : kTen;
  if (costSprite) {
    costSprite->node().SetActive(true);
    costSprite->SetSprite("-" + std::to_string(pool.poolType));
  }
  if (ticketIcon) ticketIcon->SetActive(false);
  SetLabelPrice("免费", true);
  // The price shown and the way sent are both fixed as free here, without looking at tickets.
  buyWay = MagicShop::FREE_BUY;
  Ref<TenLuckyDrawView> v(view);
  const int32_t poolId = pool.id;
  Bind([v, poolId, count, shareKey] {
    if (!v) return;
    v->BuyNew(MagicShop::FREE_BUY, poolId, count);
    if (!shareKey.empty()) v->ShowShareKey(shareKey);
  });
}

// Binds no click: the draw again button keeps the handler from InitView. That handler sends the
// view's buyWay, so the way chosen here is written there and the price shown matches the request.
void TenLuckyDrawButton::InitContinue(const PickPool& pool, bool singlePick, TenLuckyDrawView* view,
                                      const std::string&) {
  const int32_t count = singlePick ? kSingle : kTen;
  // A ticket id below 1 means the pool has no ticket, and the count is then 0.
  const int32_t tickets = pool.ticket >= 1 ? UserInstance::instance().GetCountInPack(pool.ticket) : 0;
  buyWay = ShowCost(pool, count, tickets, false);
  if (view) view->buyWay = buyWay;
}

// Opening.

void TenLuckyDrawView::InitView() {
  StartRoutine(LoadingManager::instance().FinishLoading(this));
  reqMs = MakePtr<ReqMagicShop>();
  // The draws get their prices and handlers when this reply arrives; the setup below does not wait
  // for it.
  reqMs->QueryPickPool({this, &TenLuckyDrawView::GetMagicShopNewInfo});
  SetRedPoints();
  GuideHook();
  const bool narrow = UIAdapterUtil::DeviceRate() < kNarrowAspect;
  // The narrow picture is also stretched in height by the same factor.
  if (narrow) bg->SetLocalScale({1, kNarrowBgScaleY, 1});
  bg->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigBackground(narrow ? kBgNarrow : kBgWide));
  SetPromotion();
  greenPool->OnClick({this, &TenLuckyDrawView::OnClick_Green});
  bluePool->OnClick({this, &TenLuckyDrawView::OnClick_Blue});
  buyAgain->OnClick({this, &TenLuckyDrawView::OnClick_BuyAgain});
  shareBuyOnce->OnClick({this, &TenLuckyDrawView::OnClick_ShareBuyOnce});
  leave->OnClick({this, &TenLuckyDrawView::OnClick_Leave});
  oddsButton->OnClick({this, &TenLuckyDrawView::OnDisplayAwardButtonClick});
  showPanel->SetActive(false);
  buyPanel->SetActive(true);
  // These two hold the templates that TurnCard copies, so the originals stay hidden.
  propsItem->SetActive(false);
  itemFxs->SetActive(false);
  panel_disPlayAward->SetActive(false);
  // The pools start folded: their draws and descriptions wait for a tap, and their tweens for the same.
  for (Node* n : {greenButtons.get(), blueButtons.get()}) {
    if (auto* t = n->GetComponent<TweenScale>()) t->SetEnabled(false);
    n->SetLocalScale({0, 0, 1});
  }
  for (Node* n : {greenInfo.get(), blueInfo.get()}) {
    if (auto* t = n->GetComponent<TweenAlpha>()) t->SetEnabled(false);
    if (auto* l = n->GetComponent<Label>()) l->SetAlpha(0);
  }
  blueNum->SetText(LotteryRules::GuaranteeLine(DrawTimes()));
}

void TenLuckyDrawView::GuideHook() {
  // The opening hook stays out of the way while the session reports a newly added function.
  if (PlayerGuiderInstance::Session().IsNewFunctionAppend()) return;
  if (openGuide) openGuide(this);
}

void TenLuckyDrawView::SetPromotion() {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return;
  for (const Ptr<ActivityControl>& a : extra->activityList) {
    // Entries with a blank description are skipped, so the first promotion that has text wins and
    // the ordinary label stays when there is none.
    if (!a || a->id != kPromotionActivity || Text::Trim(a->description).empty()) continue;
    const LotteryRules::Promotion p = LotteryRules::ParsePromotion(a->description);
    rightLabel->node().SetActive(false);
    rightLabelPromotion->node().SetActive(true);
    // The size is optional in the description; without it the label keeps its own.
    if (p.fontSize) rightLabelPromotion->SetFontSize(float(*p.fontSize));
    rightLabelPromotion->SetText(p.text);
    return;
  }
}

void TenLuckyDrawView::GetMagicShopNewInfo(Ptr<MagicShopNew> info) {
  if (!info) return;
  normalPickPool = PoolOf(*info, LotteryRules::kOrdinaryPool);
  preminumPickPool = PoolOf(*info, LotteryRules::kSeniorPool);
  if (!normalPickPool || !preminumPickPool) {
    GLog::LogWarning("the lottery's shop state lacks pool " + std::string(normalPickPool ? "2" : "1") +
                     "; its draws stay as they were");
    if (!shop) return;
    // Goes back to the pools of the last accepted state, so the pool pointers and shop keep
    // describing the same reply. With no earlier state they stay as found, and InitButtons checks
    // for that.
    normalPickPool = PoolOf(*shop, LotteryRules::kOrdinaryPool);
    preminumPickPool = PoolOf(*shop, LotteryRules::kSeniorPool);
    return;
  }
  // Stored before the calls below, because the countdowns and buttons read the state from shop.
  shop = std::move(info);
  InitTimeDown();
  InitButtons();
  SetRedPoints();
}

void TenLuckyDrawView::SetRedPoints() {
  const auto& red = UserInstance::instance().redPoint;
  SetRedPoint(*greenOneBtn, red.hasNormalOneFreeTime);
  SetRedPoint(*blueOneBtn, red.hasPremiumOneFreeTime);
  SetRedPoint(*greenPool, red.hasNormalOneFreeTime);
  SetRedPoint(*bluePool, red.hasPremiumOneFreeTime);
}

void TenLuckyDrawView::InitTimeDown() {
  if (!shop) return;
  const MagicShopNew& s = *shop;
  blueNum->SetText(LotteryRules::GuaranteeLine(DrawTimes()));
  // Free draws left today out of the total: with 5 in total and 2 used, 3 are left.
  const int32_t left = s.normalTotal - s.normalTimes, total = s.normalTotal;
  auto& green = greenTime->node().GetOrAddComponent<TimerCountDown>();
  green.OnChange = {};
  green.OnOver = {};
  // The timer component is reused between replies. It is paused and its handlers emptied before
  // new values go in, so an old countdown cannot write over the new text.
  green.Pause();
  // Without a countdown, or with no free draws left, the line is fixed text and the timer stays
  // paused.
  if (s.normalCountdown < 1 || left < 1) {
    greenTime->SetText(LotteryRules::OrdinaryFreeText(left, total));
  } else {
    // The server's countdown is in milliseconds and the timer takes whole seconds: 90500 becomes
    // 90.
    green.totalSeconds = int(s.normalCountdown / 1000);
    green.tempTime = 1;
    green.OnChange = {this, [this, left, total](TimeSpan t, int) {
                        greenTime->SetText(LotteryRules::OrdinaryCountdownText(t, left, total));
                      }};
    green.OnOver = {this, [this, left, total] {
                      greenTime->SetText(LotteryRules::OrdinaryFreeText(left, total));
                      // Besides the text, the single draw itself has to become free, or its button
                      // would still send the paid way bound earlier.
                      OnOrdinaryFreeAgain();
                    }};
    green.Resume();
  }
  auto& blue = blueTime->node().GetOrAddComponent<TimerCountDown>();
  blue.OnChange = {};
  blue.OnOver = {};
  blue.Pause();
  if (s.premiumCountdown < 1) {
    blueTime->SetText("免费");
  } else {
    blue.totalSeconds = int(s.premiumCountdown / 1000);
    blue.tempTime = 1;
    blue.OnChange = {this, [this](TimeSpan t, int) { blueTime->SetText(LotteryRules::TsToString(t) + "后免费"); }};
    // When the wait ends the senior single draw becomes the free draw too, as the ordinary one does.
    blue.OnOver = {this, [this] {
                     blueTime->SetText("免费");
                     if (preminumPickPool)
                       if (auto* b = blueOneBtn->node().GetComponent<TenLuckyDrawButton>())
                         b->InitFree(*preminumPickPool, true, this, LotteryRules::ShareKey(3));
                   }};
    blue.Resume();
  }
}

void TenLuckyDrawView::OnOrdinaryFreeAgain() {
  if (!normalPickPool) return;
  // The empty key makes InitFree's click skip the share check.
  if (auto* b = greenOneBtn->node().GetComponent<TenLuckyDrawButton>()) b->InitFree(*normalPickPool, true, this, "");
}

void TenLuckyDrawView::InitButtons() {
  // Needs the state and both pools, since the pools are dereferenced below.
  if (!shop || !normalPickPool || !preminumPickPool) return;
  auto tickets = [](const PickPool& p) {
    return p.ticket >= 1 ? UserInstance::instance().GetCountInPack(p.ticket) : 0;
  };
  const int32_t normalTickets = tickets(*normalPickPool), seniorTickets = tickets(*preminumPickPool);
  auto button = [](Button& b) -> TenLuckyDrawButton& { return b.node().GetOrAddComponent<TenLuckyDrawButton>(); };
  const MagicShopNew& s = *shop;
  if (LotteryRules::OrdinaryFree(s.normalTimes, s.normalTotal, s.normalCountdown))
    button(*greenOneBtn).InitFree(*normalPickPool, true, this, LotteryRules::ShareKey(1));
  else
    button(*greenOneBtn).Init(*normalPickPool, true, normalTickets, this, LotteryRules::ShareKey(1));
  // The ten-fold draws have no free form; they are paid with tickets or at the pool's price.
  button(*greenGemTenBtn).Init(*normalPickPool, false, normalTickets, this, LotteryRules::ShareKey(2));
  // The senior free draw depends on its countdown alone, while the ordinary one also depends on
  // the day's count.
  if (s.premiumCountdown < 1)
    button(*blueOneBtn).InitFree(*preminumPickPool, true, this, LotteryRules::ShareKey(3));
  else
    button(*blueOneBtn).Init(*preminumPickPool, true, seniorTickets, this, LotteryRules::ShareKey(3));
  button(*blueGemTenBtn).Init(*preminumPickPool, false, seniorTickets, this, LotteryRules::ShareKey(4));
}

// Drawing.

void TenLuckyDrawView::BuyNew(int32_t way, int32_t poolId, int32_t count) {
  // A second tap while a draw is under way is dropped, so it cannot send another purchase.
  if (isClick) return;
  isClick = true;
  // Each draw gets its own serial, so that a release left over from an earlier draw cannot open
  // the lock of this one.
  StartRoutine(ReleaseLock(Ref<TenLuckyDrawView>(this), ++lockSerial_));
  buyWay = way;
  // The draw's details are kept for after the reveal, when FullOver builds the repeat button from
  // them.
  pickPoolId = poolId;
  buyCount = count;
  buyType = LotteryRules::DrawKind(poolId, count);
  // Taken before the request, so AfterCards can tell whether the draw raised the face level.
  beforeFaceLevel = FaceLevel();
  if (!reqMs) reqMs = MakePtr<ReqMagicShop>();
  reqMs->BuyNew({this, &TenLuckyDrawView::BuyCallBack}, way, poolId, count);
}

// Opens the lock after kLockSeconds in case no reply comes. If draw 1 is answered and draw 2
// begins within that time, the serial is no longer 1 and this release does nothing.
Routine TenLuckyDrawView::ReleaseLock(Ref<TenLuckyDrawView> self, int serial) {
  co_await Seconds(kLockSeconds);
  if (self && self->lockSerial_ == serial) self->isClick = false;
}

void TenLuckyDrawView::ShowShareKey(const std::string& shareKey) {
  // Only ever turns the flag on; FullOver turns it off after using it.
  if (Global::ShareEnable() && share.count && share.count(shareKey) > 0) isShare = true;
}

// Receives the awards of bought and shared draws alike. An empty list opens the lock again but
// changes nothing on screen.
void TenLuckyDrawView::BuyCallBack(std::vector<Ptr<Award>> list) {
  isClick = false;
  // Makes the waiting ReleaseLock outdated, since the lock has just been opened here.
  ++lockSerial_;
  // TurnCard and Show dereference each award without a test, so null entries go first.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  if (list.empty()) {
    GLog::LogWarning("a draw came back without awards; the pools stay shown");
    return;
  }
  // Loops over a copy, because destroying a child alters the list being walked. The old cards must
  // be gone at once: Show finds each new card in the grid by its award index.
  for (const auto& child : std::vector<std::shared_ptr<Node>>(grid->children()))
    DestroyImmediate(Ref<Node>(child.get()));
  showPanel->SetActive(true);
  buyPanel->SetActive(false);
  index = 0;
  awardList = std::move(list);
  for (Button* b : {buyAgain.get(), shareBuyOnce.get(), leave.get()}) {
    b->node().SetActive(false);
    // The buttons stay off until FullOver, so no draw can start from them in the middle of the
    // reveal.
    b->SetInteractable(false);
  }
  // A free draw is not repeated as free; the repeat falls back to the normal way until
  // InitContinue chooses between tickets and price.
  if (buyWay == MagicShop::FREE_BUY) buyWay = MagicShop::NORMAL_BUY;
  ShowGem();
  // The new serial makes a reveal that is still running stop at its next check.
  StartRoutine(Show(Ref<TenLuckyDrawView>(this), ++showSerial_));
}

void TenLuckyDrawView::ShowGem() {
  gem->SetActive(true);
  gemLabel->node().SetActive(true);
  const Ptr<UserData> u = UserInstance::UserData();
  gemLabel->SetText(u ? std::to_string(u->diamond) : "0");
}

// The reveal as a coroutine. After each wait the view may be gone or a newer reveal may have
// begun, so both are tested before members are used again.
Routine TenLuckyDrawView::Show(Ref<TenLuckyDrawView> self, int serial) {
  if (!self) co_return;
  self->revealing_ = true;
  // The title drops in large and settles, and its words appear when it lands.
  Node& title = *self->getNewPropTitle;
  title.SetLocalScale({kTitleStartScale, kTitleStartScale, kTitleStartScale});
  Node* words = title.Find("text");
  if (words) words->SetActive(false);
  for (TweenComponent* t : title.GetComponentsInChildren<TweenComponent>(true)) {
    // The search also returns tweens of the children; only those on the title node itself are
    // restarted.
    if (&t->node() != &title) continue;
    t->onFinished.Clear();
    t->ResetToBeginning();
    t->PlayForward();
    // The words wait for the scale tween; the title's other tweens may finish at another time.
    if (dynamic_cast<TweenScale*>(t) && words) {
      Ref<Node> w(words);
      t->onFinished.Add([w] {
        if (w) w->SetActive(true);
      });
    }
  }
  GameTool::PlaySoundEffect("uiCommon/BoxShow");
  co_await Seconds(kTitleSeconds);
  while (self && self->showSerial_ == serial && !self->EndOfCards()) {
    // TurnCard advances index, so the position of the current card is kept for the steps after it.
    const int at = self->index;
    self->TurnCard(at);
    co_await Seconds(kTurnSeconds);
    if (!self || self->showSerial_ != serial) co_return;
    // Shows the name, which TurnCard hid, once the card has turned. The size test covers a card
    // that is no longer in the grid.
    if (Node* card = self->grid->children().size() > size_t(at) ? self->grid->children()[size_t(at)].get() : nullptr)
      WidgetParts::SetActive(*card, "nameBg", true);
    const Award& a = *self->awardList.at(size_t(at));
    if (a.type == LotteryRules::kAwardRole) self->hasRole = true;
    if (LotteryRules::RevealOf(a.type, a.itemId) != LotteryRules::Reveal::None) {
      // Set before ShowRole, which may run the callback at once when the reveal cannot open. Set
      // afterwards, it would undo that and the wait below would not end.
      self->waitingReveal_ = true;
      Ref<TenLuckyDrawView> v = self;
      self->ShowRole(a, [v] {
        if (v) v->waitingReveal_ = false;
      });
      co_await Until([v] { return !v || !v->waitingReveal_; });
      if (!self || self->showSerial_ != serial) co_return;
    }
  }
  if (self && self->showSerial_ == serial) self->AfterCards();
}

// Stops at the shorter of awards and places: with 10 places, a list of 12 awards shows 10 cards.
bool TenLuckyDrawView::EndOfCards() const { return index >= int(awardList.size()) || index >= showPos->childCount(); }

void TenLuckyDrawView::TurnCard(int at) {
  const Award& a = *awardList.at(size_t(at));
  // A single award appears in the middle of the panel; several take the prepared places in order.
  Vec3 world = awardList.size() == 1 ? showPanel->position() : showPos->GetChild(at).position();
  Ref<Node> card = Node::Instantiate(*propsItem, grid.get());
  Node& c = *card;
  PropItem* icon = c.GetComponent<PropItem>();
  const bool role = a.type == LotteryRules::kAwardRole;
  // Chosen before InitTexture runs below, so the icon is set up with the role's frame.
  if (icon && role) icon->frameName = "sheadframe_";
  WidgetParts::SetActive(c, "element", role);
  WidgetParts::SetActive(c, "class", role);
  if (role)
    if (const auto rc = XmlSysConfig::GetRoleConfig(LotteryRules::RoleOfCard(a.itemId))) {
      WidgetParts::SetSprite(c, "element", "element_" + std::to_string(rc->element));
      WidgetParts::SetSprite(c, "class", "class_" + std::to_string(rc->roleClass));
    }
  if (icon) icon->InitTexture(a);
  c.SetActive(true);
  // The place is a world position, so it is set after the card has its parent in the grid.
  c.SetPosition(world);
  c.name = std::to_string(a.itemId);
  const auto base = Global::GetItemBaseById(a.itemId);
  // An item without a base record has no quality and passes nullopt; the child count is passed
  // along with it.
  const int fx =
      LotteryRules::EffectIndex(base ? std::optional<int32_t>(base->quality) : std::nullopt, itemFxs->childCount());
  if (itemFxs->childCount() > 0) {
    Ref<Node> effect = Node::Instantiate(itemFxs->GetChild(fx), &c);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetActive(true);
    effect->SetAsFirstSibling();
    GameTool::PlaySoundEffect("uiCommon/CardShow");
  }
  WidgetParts::SetActive(c, "newTip", a.type == LotteryRules::kAwardRole || a.type == LotteryRules::kAwardHouseItem);
  c.SetLocalEulerAngles({0, 0, 0});
  // One full turn, lasting as long as Show waits before it uncovers the name.
  Tweens::LocalRotateTo(c, Vec3{0, 360, 0}, kTurnSeconds);
  WidgetParts::SetActive(c, "nameBg", false);
  // Moves on to the next award; without it the loop in Show would turn the same card again.
  ++index;
}

// Opens the full-screen reveal that suits the award and calls next when it is over.
void TenLuckyDrawView::ShowRole(const Award& award, std::function<void()> next) {
  ItemLinks::RevealOpen open{.roleId = award.itemId};
  switch (LotteryRules::RevealOf(award.type, award.itemId)) {
    case LotteryRules::Reveal::Fitment:
      open.type = ItemLinks::RevealType::FITMENT;
      break;
    case LotteryRules::Reveal::GotRole:
      open.type = ItemLinks::RevealType::GOTROLE;
      break;
    default:
      open.type = ItemLinks::RevealType::ROLE;
  }
  const int32_t big = GuideBigStep();
  // Off while the guide is at big step 1 or 2: step 2 gives false, step 3 gives true.
  open.isEnable = !(big >= kGuideRevealFirst && big <= kGuideRevealLast);
  open.callBack = std::move(next);
  // A copy of its own, so the callback is still at hand if the reveal does not open.
  auto resume = open.callBack;
  // Show is waiting for this callback. When navigation fails, no window will call it, so it runs
  // here and the remaining cards go on.
  if (!Goto().Go(ItemLinks::kReveal, open) && resume) resume();
}

void TenLuckyDrawView::AfterCards() {
  revealing_ = false;
  const int32_t big = GuideBigStep();
  const bool guided = big >= kGuideFaceFirst && big <= kGuideFaceLast;
  // Without a rise in face level, or during guide steps 1 to 9, the buttons follow directly. Going
  // from level 3 to 4 outside the guide shows the face window first.
  if (beforeFaceLevel >= FaceLevel() || guided) {
    FullOver();
  } else {
    auto c = MakePtr<FaceChangeController>();
    c->beforeLv = beforeFaceLevel;
    // The buttons appear when the player leaves the face window; if that window does not open, the
    // next line brings them at once.
    c->clickBack = {this, &TenLuckyDrawView::FullOver};
    if (!UIManager::NextMoudleForNewWin(c)) FullOver();
  }
  if (hasRole) ShowLimitPackageTips();
}

void TenLuckyDrawView::FullOver() {
  // Starts all three at zero size, so they do not flash at full size before their tweens begin.
  for (Button* b : {buyAgain.get(), shareBuyOnce.get(), leave.get()}) b->node().SetLocalScale({0, 0, 0});
  buyAgain->node().SetActive(true);
  if (Label* caption = WidgetParts::Find<Label>(buyAgain->node(), "caption"))
    caption->SetText(buyCount == kSingle ? "再来1次" : "再来10次");
  // Finds the pool of the last draw: the ordinary one if the id matches, otherwise the senior one.
  const Ptr<PickPool>& pool = normalPickPool && pickPoolId == normalPickPool->id ? normalPickPool : preminumPickPool;
  // Counts the tickets anew, since the last draw may have used some: with 12 tickets, one ten-fold
  // draw leaves 2 and the repeat shows the price.
  if (pool) buyAgain->node().GetOrAddComponent<TenLuckyDrawButton>().InitContinue(*pool, buyCount == kSingle, this, "");
  if (isShare) {
    shareBuyOnce->node().SetActive(true);
    shareBuyOnce->SetInteractable(true);
  }
  leave->node().SetActive(true);
  for (Button* b : {buyAgain.get(), shareBuyOnce.get(), leave.get()}) {
    if (auto* t = b->node().GetComponent<TweenScale>()) {
      t->ResetToBeginning();
      t->PlayForward();
    } else {
      // Without a tween nothing else would bring the button back from zero size.
      b->node().SetLocalScale({1, 1, 1});
    }
  }
  leave->SetInteractable(true);
  buyAgain->SetInteractable(true);
  // Used up here, so the next draw has to earn the share button again.
  isShare = false;
}

void TenLuckyDrawView::ShowLimitPackageTips() {
  // The hook is optional; without it, or with no offer waiting, nothing opens.
  if (!ItemLinks::limitOfferWaiting || !ItemLinks::limitOfferWaiting()) return;
  Goto().Go(ItemLinks::kLimitOffer, ItemLinks::kRoleUpgradeOffer);
}

void TenLuckyDrawView::OnClick_BuyAgain() {
  // Sends the stored way, pool and count; InitContinue last set the way to match the price on the
  // button.
  BuyNew(buyWay, pickPoolId, buyCount);
  const std::string key = LotteryRules::ShareKey(buyType);
  // A draw with a share key decides the flag afresh from its counter. Without a key the flag is
  // left alone unless sharing is switched off.
  if (!key.empty())
    isShare = Global::ShareEnable() && share.count && share.count(key) > 0;
  else if (!Global::ShareEnable())
    isShare = false;
}

void TenLuckyDrawView::OnClick_ShareBuyOnce() {
  const std::string key = LotteryRules::ShareKey(buyType);
  if (key.empty() || !share.start) return;
  Ref<TenLuckyDrawView> self(this);
  // Copied now, because buyType may belong to another draw by the time the share is counted.
  const int32_t kind = buyType;
  share.start([self, kind] {
    if (self) self->StartRoutine(ShareThenDraw(self, kind));
  });
}

Routine TenLuckyDrawView::ShareThenDraw(Ref<TenLuckyDrawView> self, int32_t kind) {
  // Runs before the first wait, with a self the caller has just tested. The buttons are hidden so
  // that no other draw starts while the shared one is pending.
  for (Button* b : {self->buyAgain.get(), self->shareBuyOnce.get(), self->leave.get()}) b->node().SetActive(false);
  co_await Until([self] { return !self || !share.connected || share.connected(); });
  if (!self) co_return;
  ReqDailyInviteInfo req;
  // The reply goes to the same handler as a bought draw, so it is revealed in the same way and the
  // buttons return through FullOver.
  req.SingleLottery({self.get(), &TenLuckyDrawView::BuyCallBack}, kind);
  if (share.lower) share.lower(LotteryRules::ShareKey(kind));
  if (share.finished) share.finished();
}

void TenLuckyDrawView::OnClick_Leave() {
  if (!reqMs) reqMs = MakePtr<ReqMagicShop>();
  // The panels change back only when the reply is there, so the pools reappear together with fresh
  // countdowns and prices. A null reply still changes them back, and GetMagicShopNewInfo then
  // keeps the old state.
  reqMs->QueryPickPool({this, [this](Ptr<MagicShopNew> info) {
                          showPanel->SetActive(false);
                          buyPanel->SetActive(true);
                          // Back at the pools they stand folded, so that each shows its free draw's line.
                          if (greenShow) TogglePool(true);
                          if (blueShow) TogglePool(false);
                          GetMagicShopNewInfo(std::move(info));
                        }});
}

void TenLuckyDrawView::OnDisplayAwardButtonClick() { panel_disPlayAward->SetActive(!panel_disPlayAward->activeSelf()); }

// Expanding one pool shows its draws and description in place of its free-draw line.
void TenLuckyDrawView::TogglePool(bool isGreen) {
  bool& shown = isGreen ? greenShow : blueShow;
  Node& buttons = isGreen ? *greenButtons : *blueButtons;
  Node& info = isGreen ? *greenInfo : *blueInfo;
  Label& time = isGreen ? *greenTime : *blueTime;
  Sprite& title = isGreen ? *greenText : *blueText;
  auto* scale = buttons.GetComponent<TweenScale>();
  auto* alpha = info.GetComponent<TweenAlpha>();
  // Only one pool stands open. The inner call finds its own pool shown and folds it, so the
  // recursion goes no deeper than one level.
  if (!shown && (isGreen ? blueShow : greenShow)) TogglePool(!isGreen);
  shown = !shown;
  if (alpha) alpha->onFinished.Clear();
  if (shown) {
    time.SetAlpha(0);
    title.SetSprite("back");
    // Removes the handler a fold may have left; otherwise the free-draw line would come back once
    // the unfolding ends.
    if (scale) scale->onFinished.Clear();
    if (scale) scale->PlayForward();
    if (alpha) alpha->PlayForward();
    if (!scale) buttons.SetLocalScale({1, 1, 1});
  } else {
    title.SetSprite("check");
    if (scale) {
      // The line returns only after the buttons have shrunk away, so the two do not overlap. The
      // Ref guards against a label destroyed during the tween.
      Ref<Label> t(&time);
      scale->onFinished.Clear();
      scale->onFinished.Add([t] {
        if (t) t->SetAlpha(1);
      });
      scale->PlayReverse();
    } else {
      // Without a tween the fold is immediate, and the line can show at once.
      buttons.SetLocalScale({0, 0, 1});
      time.SetAlpha(1);
    }
    if (alpha) alpha->PlayReverse();
  }
}

void TenLuckyDrawView::OnClick_Green() { TogglePool(true); }
void TenLuckyDrawView::OnClick_Blue() { TogglePool(false); }

void TenLuckyDrawView::OnDestroy() {
  // Outdates a running reveal, so it stops at its next check instead of working on a view that is
  // being destroyed.
  ++showSerial_;
  BaseView::OnDestroy();
}
