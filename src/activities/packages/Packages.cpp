/*
 * Shows packages sold for money and starts the orders for them, in three places: the time-limited
 * package screen with its tabs, a tips screen for a single package, and the direct-purchase rows.
 * PackageRules holds the naming, sorting and slot filling, much of it shared between them. On the
 * package screen the countdowns are loaded first and stored in ActivityMgr; they decide the tabs,
 * the chosen tab loads its packages, and each row then looks up its own countdown there. A row
 * whose time runs out removes that countdown, which rebuilds the tabs or closes the screen.
 */
#include "activities/packages/Packages.h"
#include "engine/base/Sort.h"

#include <algorithm>
#include <utility>

#include "activities/center/ActivityCenter.h"
#include "activities/center/CenterLists.h"
#include "activities/rules/ActivityMgr.h"
#include "api/ReqActivity.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "ui/CommTips.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kDirectBuyType = 2, kDirectKind = 1;

// An award text that cannot be read counts as no awards, so the package still gets its row, with
// no slot filled.
std::vector<Ptr<Award>> AwardsOf(const MallRmbConfig& m) {
  return GoodsAttribute::stringToAwardList(m.award).value_or(std::vector<Ptr<Award>>{});
}

void ShowPart(Node& root, const char* name, bool on) {
  if (Node* n = root.FindDeep(name)) n->SetActive(on);
}

// Whole seconds by the server's clock, rounded down and not below 0: 1999 ms left gives 1, and 999
// ms left already counts as over.
int64_t SecondsUntil(int64_t endMs) {
  const int64_t now = UserInstance::instance().GetServerTime();
  return std::max<int64_t>(0, (endMs - now) / 1000);
}

std::string HeroName(int32_t roleId) {
  if (roleId <= 0) return {};
  const Ptr<RoleConfig> role = XmlSysConfig::GetRoleConfig(roleId);
  return role ? role->name : std::string();
}

// Null means that the server sent no counter for this id, which the rows treat as nothing bought.
Ptr<GameITN> CounterOf(int32_t id, const std::vector<Ptr<GameITN>>& itns) {
  for (const Ptr<GameITN>& g : itns)
    if (g && g->id == id) return g;
  return nullptr;
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

namespace PackageRules {

std::string TabName(int32_t kind) {
  switch (TabKind(kind)) {
    case MallRmbConfig::TYPE_FIGHTING:
      return "战力祝福";
    case MallRmbConfig::TYPE_GOLD:
      return "金币祝福";
    case MallRmbConfig::TYPE_ENERGY:
      return "体力祝福";
    case MallRmbConfig::TYPE_ROLE_CARD:
      return "角色祝福";
    case MallRmbConfig::TYPE_START_CARD:
      return "星座祝福";
    case MallRmbConfig::TYPE_UPGRADE_ROLE:
      return "专属祝福";
    default:
      return {};
  }
}

// Exclusive gifts have no tab of their own and share that of the hero upgrade packages. Kinds must
// pass through here before they are compared with a tab key.
int32_t TabKind(int32_t kind) {
  return kind == MallRmbConfig::TYPE_EXCLUSIVE_GIFT ? MallRmbConfig::TYPE_UPGRADE_ROLE : kind;
}

// Exclusive gifts carry their name in the configuration; upgrade packages are named after their
// hero, and the others after their tab. A kind without a tab name gives an empty name, not a bare
// suffix.
std::string RowName(const MallRmbConfig& m) {
  if (m.type == MallRmbConfig::TYPE_EXCLUSIVE_GIFT) return m.secondExtral;
  if (m.type == MallRmbConfig::TYPE_UPGRADE_ROLE) return HeroName(m.roleId) + "专属礼包";
  const std::string tab = TabName(m.type);
  return tab.empty() ? tab : tab + "礼包";
}

// Works on the raw kind, not on TabKind: an exclusive gift shares a tab with the upgrade packages
// but is bought under its own type.
int32_t BuyType(int32_t kind) {
  switch (kind) {
    case MallRmbConfig::TYPE_FIGHTING:
      return MallRmbConfig::BUY_TYPE_FIGHTING;
    case MallRmbConfig::TYPE_GOLD:
      return MallRmbConfig::BUY_TYPE_GOLD;
    case MallRmbConfig::TYPE_ENERGY:
      return MallRmbConfig::BUY_TYPE_ENERGY;
    case MallRmbConfig::TYPE_ROLE_CARD:
      return MallRmbConfig::BUY_TYPE_ROLE_CARD;
    case MallRmbConfig::TYPE_START_CARD:
      return MallRmbConfig::BUY_TYPE_START_CARD;
    case MallRmbConfig::TYPE_UPGRADE_ROLE:
      return MallRmbConfig::BUY_TYPE_UPGRADE_ROLE;
    case MallRmbConfig::TYPE_EXCLUSIVE_GIFT:
      return MallRmbConfig::BUY_TYPE_EXCLUSIVE_GIFT;
    default:
      return MallRmbConfig::BUY_TYPE_NORMAL;
  }
}

// The order's extra text is buy type, kind and package id, in that order; onClickBuy builds the
// same three fields for direct purchases.
std::string LimitExtra(const MallRmbConfig& m) {
  return std::to_string(BuyType(m.type)) + "," + std::to_string(m.type) + "," + std::to_string(m.id);
}

// The number after the comma tells the kinds apart: 0 for a role, 2 for a pet, 1 for the rest.
// Pets are named by item id, the others by what AwardToImg returns.
std::string TipsParameter(const Award& a, bool itemIdForItems) {
  if (a.type == Award::TYPE_ROLE) return ChapterHelper::AwardToImg(a, false) + ",0";
  if (a.type == Award::TYPE_PET) return std::to_string(a.itemId) + ",2";
  return ChapterHelper::AwardToImg(a, itemIdForItems) + ",1";
}

// Sorts by `sort`, then moves each sold-out package to the end, so the sold-out ones follow the
// order of the counters and not their own. With A, B, C sorted so and counters that sell out B and
// then A, the result is C, B, A.
std::vector<Ptr<MallRmbConfig>> SoldOutLast(std::vector<Ptr<MallRmbConfig>> list,
                                            const std::vector<Ptr<GameITN>>& itns) {
  std::erase(list, nullptr);
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  for (const Ptr<GameITN>& itn : itns) {
    if (!itn) continue;
    auto p = std::find_if(list.begin(), list.end(),
                          [&](const auto& m) { return m->id == itn->id && itn->times >= m->times; });
    if (p == list.end()) continue;
    // The pointer is copied out first, since the erase invalidates the iterator.
    Ptr<MallRmbConfig> soldOut = *p;
    list.erase(p);
    list.push_back(soldOut);
  }
  return list;
}

// An exclusive gift has a countdown of its own, found by package id; other kinds share one
// countdown per type.
Ptr<CountDownTimes> CountDownOf(const MallRmbConfig& m, const std::vector<Ptr<CountDownTimes>>& list) {
  for (const Ptr<CountDownTimes>& c : list) {
    if (!c) continue;
    if (m.type == MallRmbConfig::TYPE_EXCLUSIVE_GIFT ? c->id == m.id : c->type == m.type) return c;
  }
  return nullptr;
}

// 3725 seconds give "01:02:05"; from a whole day on, the days go in front: 90061 seconds give
// "1.01:01:01".
std::string TipsTimeLeft(int64_t seconds) {
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  const int64_t days = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
  std::string text = two(h) + ":" + two(m) + ":" + two(s);
  return days >= 1 ? std::to_string(days) + "." + text : text;
}

// Puts the awards into the existing children in order and switches the used ones on. Awards beyond
// the last slot are not shown, and slots beyond the last award are left untouched, so a caller
// must hide them beforehand.
void FillSlots(Node& slots, const std::vector<Ptr<Award>>& awards, bool tips, bool itemIdForItems) {
  size_t i = 0;
  for (const auto& child : slots.children()) {
    if (i >= awards.size()) break;
    PropItem* icon = child->GetComponent<PropItem>();
    // A child without a PropItem is passed over without using up an award.
    if (!icon || !awards[i]) continue;
    const Award& a = *awards[i];
    if (a.type == Award::TYPE_PET)
      icon->initPetPackageTexture(a);
    else
      icon->InitTexture(a);
    child->SetActive(true);
    if (tips) {
      Button& b = child->GetOrAddComponent<Button>();
      b.parameter = TipsParameter(a, itemIdForItems);
      // Cleared because a slot may be filled again; otherwise one tap would open the tips several
      // times.
      b.onClick.Clear();
      b.onClick.Add([target = Ref<Node>(child.get())] {
        if (target) CommTipsController::Get().ClickShow(*target);
      });
    }
    ++i;
  }
}

}  // namespace PackageRules

// ---- the package screen -----------------------------------------------------------------------------------------

void LimitTimePackageView::InitView() {
  instance = Ref<LimitTimePackageView>(this);
  closeButton->OnClick(BackHandler());
  tabBtn->SetActive(false);
  packageItem->SetActive(false);
  // A tabType of -1 means that the opener asked for no tab; any other value is kept in btnType
  // until the countdowns arrive.
  if (LimitTimePackageController* c = GetController(); c && c->tabType != -1) btnType = c->tabType;
  Query();
}

void LimitTimePackageView::Query() {
  ReqActivity().QueryLimitTimesActivity({this, &LimitTimePackageView::OnCountDowns});
}

void LimitTimePackageView::OnCountDowns(std::vector<Ptr<CountDownTimes>> list) {
  // Stored before the tabs are built, because BuildTabs and later the rows read the countdowns
  // from ActivityMgr.
  ActivityMgr::instance().refreshCountDownTimes(std::move(list));
  BuildTabs();
  const int kind = btnType != -1 ? btnType : (tabOrder.empty() ? -1 : tabOrder.front());
  btnType = -1;  // a fresh choice, so that selecting the same kind asks again
  SelectTab(kind);
}

void LimitTimePackageView::BuildTabs() {
  tabBtnInfoDic.clear();
  tabOrder.clear();
  CenterLists::Clear(*grid, tabBtn.get());
  for (const Ptr<CountDownTimes>& c : ActivityMgr::instance().countDownTimes) {
    const int32_t kind = PackageRules::TabKind(c->type);
    const std::string name = PackageRules::TabName(kind);
    // Countdowns of one tab kind yield a single tab, placed where the first of them stands; kinds
    // without a name get none.
    if (name.empty() || tabBtnInfoDic.count(kind)) continue;
    Ref<Node> tab = CenterLists::Add(*grid, *tabBtn);
    SetChildText(*tab, "text", name);
    if (Toggle* t = tab->GetComponent<Toggle>()) {
      t->parameter = int(kind);
      t->onChange.Add({this, [this, kind](bool on) {
                         if (on) SelectTab(kind);
                       }});
    }
    tabBtnInfoDic[kind] = tab;
    tabOrder.push_back(kind);
  }
  CenterLists::Reposition(*grid);
}

void LimitTimePackageView::SelectTab(int kind) {
  kind = PackageRules::TabKind(kind);
  auto it = tabBtnInfoDic.find(kind);
  // The check against btnType stops a second request for the tab already open. Callers that want
  // its packages loaded again reset btnType to -1 first.
  if (it == tabBtnInfoDic.end() || kind == btnType) return;
  btnType = kind;
  if (Toggle* t = it->second->GetComponent<Toggle>()) t->Set(true, false);
  ReqActivity().QueryLimitTimesActivityByType({this, &LimitTimePackageView::OnPackages}, kind);
}

void LimitTimePackageView::OnPackages(std::vector<Ptr<MallRmbConfig>> list, std::vector<Ptr<GameITN>> itns) {
  std::erase(itns, nullptr);
  // Must come before the counters are moved into the member below, as it still reads them.
  mallRmbConfigs = PackageRules::SoldOutLast(std::move(list), itns);
  gameITNs = std::move(itns);
  CenterLists::Clear(*packageGrid, packageItem.get());
  for (const Ptr<MallRmbConfig>& m : mallRmbConfigs) {
    Ref<Node> row = CenterLists::Add(*packageGrid, *packageItem);
    if (LimitPackageItem* item = row->GetComponent<LimitPackageItem>()) item->init(m, gameITNs);
  }
  // Dragging is allowed only when there are more than kDragRows packages.
  if (ScrollView* sv = packageGrid->GetComponentInParent<ScrollView>())
    sv->SetEnabled(int(mallRmbConfigs.size()) > kDragRows);
  CenterLists::Reposition(*packageGrid);
  CenterLists::ResetScroll(*packageGrid);
}

// Reloads everything after a payment but stays on the tab: OnCountDowns picks the kind kept in
// btnType and then resets it, so the packages are asked for again. A tab named by the controller
// wins over the one last chosen.
void LimitTimePackageView::paySuccessBack() {
  LimitTimePackageController* c = GetController();
  const int keep = c && c->tabType != -1 ? c->tabType : btnType;
  btnType = keep;
  Query();
}

// Called by a row whose time is up. Countdowns are matched by end time, so those that end at the
// same moment go together. When none is left, limitTimes, which the tips screen counts down to, is
// zeroed and the window closes.
void LimitTimePackageView::refreshLimitTimePackageView(Ptr<CountDownTimes> countDownTime) {
  if (!countDownTime) return;
  std::vector<Ptr<CountDownTimes>> rest;
  for (const Ptr<CountDownTimes>& c : ActivityMgr::instance().countDownTimes)
    if (c->endTime != countDownTime->endTime) rest.push_back(c);
  ActivityMgr::instance().refreshCountDownTimes(rest);
  if (rest.empty()) {
    if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra; extra && extra->lastingInfo)
      extra->lastingInfo->limitTimes = 0;
    ClickBack();
    return;
  }
  const int chosen = btnType;
  BuildTabs();
  // Without the reset SelectTab would take the kept tab as already open and leave the expired rows
  // standing.
  btnType = -1;
  SelectTab(tabBtnInfoDic.count(chosen) ? chosen : tabOrder.front());
}

// ---- a package row ----------------------------------------------------------------------------------------------

Node* LimitPackageItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

void LimitPackageItem::init(Ptr<MallRmbConfig> config, const std::vector<Ptr<GameITN>>& gameITNs) {
  mallRmbConfig = std::move(config);
  if (!mallRmbConfig) return;
  const MallRmbConfig& m = *mallRmbConfig;
  gameITN = CounterOf(m.id, gameITNs);
  SetChildText(node(), "name", PackageRules::RowName(m));
  SetChildText(node(), "price", "限时抢购 ￥" + std::to_string(m.price));
  SetChildText(node(), "time", "");
  if (Node* slots = Part("packageAwards")) PackageRules::FillSlots(*slots, AwardsOf(m), true, true);
  if (Node* buy = Part("buyButton"))
    if (Button* b = buy->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &LimitPackageItem::onClickBuyPackage});
    }
  const bool soldOut = gameITN && gameITN->times >= m.times;
  ShowPart(node(), "bought", soldOut);
  // A sold-out row returns here, so it starts no timer and cannot trigger a refresh by running
  // out.
  if (soldOut) {
    ShowPart(node(), "countDown", false);
    ShowPart(node(), "buyButton", false);
    return;
  }
  ShowPart(node(), "buyButton", true);
  countDownTime = PackageRules::CountDownOf(m, ActivityMgr::instance().countDownTimes);
  ShowPart(node(), "countDown", bool(countDownTime));
  // An end time that is not a number is read as 0, which counts as already over.
  if (countDownTime) StartRoutine(CountDown(Text::ParseInt64(countDownTime->endTime).value_or(0)));
}

Routine LimitPackageItem::CountDown(int64_t endMs) {
  for (;;) {
    const int64_t left = SecondsUntil(endMs);
    SetChildText(node(), "time", GameTool::DisplayTimeCountdown(TimeSpan::FromSeconds(left)));
    if (left <= 0) {
      // The screen is looked up at this moment, as it may have closed since the timer started.
      if (LimitTimePackageView* v = LimitTimePackageView::instance.get()) v->refreshLimitTimePackageView(countDownTime);
      co_return;
    }
    co_await Seconds(1);
  }
}

void LimitPackageItem::onClickBuyPackage() {
  if (!mallRmbConfig) return;
  auto mall = MakePtr<Mall>();
  mall->mallId = mallRmbConfig->mallId;
  mall->cost = mallRmbConfig->price;
  ZqSDKController::RequestCreateOrder(mall, mallRmbConfig->mallId, mallRmbConfig->price,
                                      PackageRules::LimitExtra(*mallRmbConfig), {});
}

// ---- the tips screen --------------------------------------------------------------------------------------------

void LimitTimeActivityTipsView::InitView() {
  closeButton->OnClick(BackHandler());
  goButton->OnClick({this, &LimitTimeActivityTipsView::OnClickGo});
  using T = LimitTimeActivityTipsController::PackageType;
  LimitTimeActivityTipsController* c = GetController();
  packageType = c ? c->packageType : T::ROLE_UPGRADE;
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra; extra && extra->lastingInfo)
    extra->lastingInfo->hasGmLimitPush = false;
  pushPackage->SetActive(true);
  limitPackage->SetActive(false);
  // FillSlots only switches slots on, so all of them start hidden.
  for (const auto& slot : packageItems->children()) slot->SetActive(false);
  auto take = [this](Ptr<MallRmbConfig> m) {
    if (m) Fill(std::move(m));
  };
  // A pushed package that came with the controller is shown at once; without one it is asked for,
  // and other package types use the role upgrade query. A null reply leaves the screen unfilled.
  if (packageType == T::GAME_PUSH && c && c->mallRmbConfig) {
    Fill(c->mallRmbConfig);
  } else if (packageType == T::GAME_PUSH) {
    ReqActivity().QueryGmPushLimitPackage({this, take});
  } else {
    ReqActivity().QueryRoleUpgradeLimitPackage({this, take});
  }
}

// The package must not be null; both callers check that first.
void LimitTimeActivityTipsView::Fill(Ptr<MallRmbConfig> m) {
  mallRmbConfig = std::move(m);
  const MallRmbConfig& p = *mallRmbConfig;
  const bool pushed = p.type == MallRmbConfig::TYPE_EXCLUSIVE_GIFT;
  descLabel->SetText(pushed ? p.extral : kRoleUpgradeText);
  priceLabel->SetText("￥" + std::to_string(p.price));
  const std::string hero = HeroName(p.roleId);
  packageName->SetText(pushed ? p.secondExtral : hero + "专属礼包");
  PackageRules::FillSlots(*packageItems, AwardsOf(p), false, true);
  StartRoutine(CountDown());
}

Routine LimitTimeActivityTipsView::CountDown() {
  for (;;) {
    // The end time is read afresh every second, so a change to limitTimes shows at the next tick.
    // Without player data it is 0, and the label shows "00:00:00" once and stops.
    const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
    const int64_t end = extra && extra->lastingInfo ? extra->lastingInfo->limitTimes : 0;
    const int64_t left = SecondsUntil(end);
    timeLabel->SetText(PackageRules::TipsTimeLeft(left));
    if (left <= 0) co_return;
    co_await Seconds(1);
  }
}

void LimitTimeActivityTipsView::OnClickGo() {
  auto c = MakePtr<LimitTimePackageController>();
  // The package screen takes this tab from its controller in InitView.
  c->tabType = kExclusiveTab;
  UIManager::NextMoudle(c);
}

// ---- the direct-purchase rows -----------------------------------------------------------------------------------

Node* DirectChargePackageItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Names longer than kLongName move left by 13 per UTF-16 unit, less 195: a length of 20, if above
// that limit, gives 260 - 195 = 65.
float DirectChargePackageItem::NameShift(int length) { return length > kLongName ? 13.0f * length - 195 : 0; }

void DirectChargePackageItem::initPackageInfos(Ptr<GiftConfigType> group) {
  if (!group) return;
  if (Node* bg = Part("bgTexture"))
    bg->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(
        GameTool::GetBigBackground("Activity/direct" + std::to_string(group->id)));
  SetChildText(node(), "name", group->presentation);
  if (Node* name = Part("name")) {
    const float shift = NameShift(Text::Utf16Length(group->presentation));
    if (shift > 0) name->SetLocalPosition(name->localPosition() - Vec3(shift, 0, 0));
  }
  SetChildText(node(), "price", "￥" + std::to_string(group->startPrice) + "-" + std::to_string(group->endPrice));
  if (Node* view = Part("viewButton"))
    if (Button* b = view->GetComponent<Button>()) {
      b->onClick.Clear();
      // Only the id is captured, so the handler does not hold on to the group.
      const int32_t id = group->id;
      b->OnClick({this, [id] {
                    if (ActivityCenterView* c = ActivityCenterView::Open()) c->viewPackageListPanel(id);
                  }});
    }
}

void DirectChargePackageItem::initDirectChargePackage(Ptr<MallRmbConfig> config) {
  mallRmbConfig = std::move(config);
  if (!mallRmbConfig) return;
  const MallRmbConfig& m = *mallRmbConfig;
  ActivityCenterView* center = ActivityCenterView::Open();
  // The bought count comes from the activity center's counters; without a center or a counter it
  // is 0, and the package shows its full number of purchases.
  boughtgameITN = center ? CounterOf(m.id, center->directChargegameITNs()) : nullptr;
  const int32_t bought = boughtgameITN ? boughtgameITN->times : 0;
  if (Node* slots = Part("packageAwards")) PackageRules::FillSlots(*slots, AwardsOf(m), true, false);
  SetChildText(node(), "price", "￥" + std::to_string(m.price));
  SetChildText(node(), "remain", "剩余：" + std::to_string(std::max(0, m.times - bought)) + "次");
  const bool soldOut = bought >= m.times;
  ShowPart(node(), "bought", soldOut);
  ShowPart(node(), "buyButton", !soldOut);
  // The buy button is wired only below this point, so a sold-out row gets no handler here.
  if (soldOut) return;
  if (Node* buy = Part("buyButton"))
    if (Button* b = buy->GetComponent<Button>()) {
      b->parameter = std::to_string(m.id) + "," + std::to_string(m.mallId);
      b->onClick.Clear();
      b->OnClick({this, [this, p = std::to_string(m.id) + "," + std::to_string(m.mallId)] { onClickBuy(p); }});
    }
}

void DirectChargePackageItem::onClickBuy(const std::string&) {
  if (!mallRmbConfig) return;
  const MallRmbConfig& m = *mallRmbConfig;
  // The counter of this purchase waits in the center until the payment is confirmed: an order that is left
  // unpaid counts nothing.
  auto next = MakePtr<GameITN>();
  next->id = m.id;
  next->type = kDirectKind;
  // The count as it will stand once this purchase is paid: 1 without an earlier counter, 3 after
  // two purchases.
  next->times = (boughtgameITN ? boughtgameITN->times : 0) + 1;
  // An existing counter keeps its own type; kDirectKind serves only for the first purchase.
  if (boughtgameITN) next->type = boughtgameITN->type;
  if (ActivityCenterView* center = ActivityCenterView::Open()) center->currentgameITN() = next;
  auto mall = MakePtr<Mall>();
  mall->mallId = m.mallId;
  mall->cost = m.price;
  ZqSDKController::RequestCreateOrder(
      mall, m.mallId, m.price,
      std::to_string(kDirectBuyType) + "," + std::to_string(kDirectKind) + "," + std::to_string(m.id), {});
}
