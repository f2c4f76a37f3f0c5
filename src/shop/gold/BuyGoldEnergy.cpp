/*
 * Runs the gold and energy purchase pop-up, from its asynchronous loading to the effects after a
 * purchase. The controller loads a view and InitView claims the static Instance, picks one of two
 * panels and binds the buttons. A purchase sends a request whose reply updates the session's
 * DailyInfo, and the panel is then redrawn from that record. The share path runs outside the view
 * and finds it again through Instance when the reply arrives, so it copes with a pop-up that has
 * been closed meanwhile.
 */
#include "shop/gold/BuyGoldEnergy.h"

#include "api/ReqDailyInviteInfo.h"
#include "api/ReqMall.h"
#include "battle/actors/fly/FlyNumber.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/EventController.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/TweenComponent.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "shop/rules/GoldEnergyRules.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {
// OnClickBuyButton looks for this text in the pressed node's name to tell a gold purchase from an
// energy one.
constexpr const char* kShake = "Shake";
constexpr float kStarsSeconds = 5;
// The same numbers as BuyType; they travel as the kind in the share reward request.
constexpr int kGold = 0, kEnergy = 1;
constexpr const char* kGoldShareKey = "goldCount";
constexpr const char* kEnergyShareKey = "strengthCount";
constexpr const char* kFxFolder = "GamePrefab/UIFxs/";
constexpr float kFxSeconds = 1.5f;

Ptr<DailyInfo> Daily() { return UserInstance::instance().GetDailyInfo(); }
}  // namespace

// The fly-out.

void BuyGoldEnergyCritFly::Awake() {
  if (Node* n = node().FindDeep("goldGridBase")) goldGridBase = Ref<Node>(n);
  if (Node* n = node().FindDeep("gold")) gold = Ref<Label>(n->GetComponent<Label>());
}

// This component's own node is the template. The copy goes under the same parent and is activated
// there, so the hidden original stays reusable and several fly-outs can overlap.
void BuyGoldEnergyCritFly::CreateNewShowCritFlyInstance(int32_t showCrit, int32_t value) {
  Ref<Node> copy = Node::Instantiate(node(), node().parent());
  copy->SetActive(true);
  if (auto* fly = copy->GetComponent<BuyGoldEnergyCritFly>()) fly->ShowCritFly(showCrit, value);
}

void BuyGoldEnergyCritFly::ShowCritFly(int32_t showCrit, int32_t value) {
  // The references may still be unset on a fresh copy, so they are looked up here before use.
  if (!goldGridBase || !gold) Awake();
  if (goldGridBase) {
    Ref<Node> number = CreatImageNum::CreatNumWithFloat(GoldEnergyRules::Multiple(showCrit), false);
    if (number) {
      number->SetParent(goldGridBase.get(), false);
      number->SetLocalPosition({0, 0, 0});
      number->SetLocalScale({1, 1, 1});
      // The number's own tweens are switched off, which leaves its motion to the TweenScale on
      // this node.
      for (TweenComponent* t : number->GetComponentsInChildren<TweenComponent>(true)) t->SetEnabled(false);
    }
  }
  if (auto* grow = node().GetComponent<TweenScale>()) {
    // Changes the end size of this copy alone, so the growth does not build up from one critical
    // to the next.
    grow->to = grow->to * GoldEnergyRules::CritGrowth(showCrit);
    grow->ResetToBeginning();
    grow->PlayForward();
  }
  if (gold) gold->SetText(std::to_string(value));
}

// The pop-up.

BuyGoldEnergyController& BuyGoldEnergyController::Get() {
  static BuyGoldEnergyController c;
  return c;
}

void BuyGoldEnergyController::Open(int type, std::function<void()> closeCallBack) {
  // InitView returns at once while Instance is set, so the old reference has to go before the new
  // view loads.
  BuyGoldEnergyView::Instance = {};
  CloseCallBack = std::move(closeCallBack);
  CreateViewAysc(path, [this, type](Ref<BuyGoldEnergyView> v) {
    if (!v) return;
    // Another of these pop-ups took the stage while this one loaded: this one goes.
    if (BuyGoldEnergyView::Instance && BuyGoldEnergyView::Instance != v) {
      DestroyImmediate(Ref<Node>(&v->node()));
      return;
    }
    v->closeCallBack = CloseCallBack;
    v->InitView(type);
    ShowWindow();
  });
}

void BuyGoldEnergyView::InitView(int type) {
  // One pop-up holds the stage at a time; a repeated call would otherwise rebind and reset it.
  if (Instance) return;
  Instance = Ref<BuyGoldEnergyView>(this);
  const Ptr<UserData> user = UserInstance::UserData();
  vipConst = XmlSysConfig::FindVipByLevel(user ? user->vipLevel : 0);
  const auto& extra = UserInstance::instance().playerExtra;
  mallInfo = extra ? extra->mallInfo : std::vector<Ptr<Mall>>{};
  mBuyType = static_cast<BuyType>(type);
  // The label's first text is the pattern for TimesLine. It is saved before the first update
  // overwrites it; later refreshes could not recover the pattern from a filled-in line.
  if (goldTimesTemplate_.empty()) goldTimesTemplate_ = lbBuyGlodTimes->text();
  if (energyTimesTemplate_.empty()) energyTimesTemplate_ = lbBuyEnergyTimes->text();
  panelGlod->SetActive(mBuyType == BuyType::Gold);
  panelEnergy->SetActive(mBuyType == BuyType::Energy);
  auto shareOn = [](const char* key) { return Global::ShareEnable() && share.count && share.count(key) > 0; };
  if (mBuyType == BuyType::Energy) {
    // Without a VIP row the limit is 0, so even with no purchases made the button leads to the VIP
    // panel.
    maxCount = vipConst ? vipConst->buyEnergy : 0;
    Share_Enery->node().SetActive(shareOn(kEnergyShareKey));
    UpdateEnergyPanel();
  } else {
    maxCount = vipConst ? vipConst->buyGold : 0;
    Share_Gold->node().SetActive(shareOn(kGoldShareKey));
    UpdateGoldPanel();
  }
  // Paired with showHenshinModelEvent in Close.
  GlobalManager::eventController().hideHenshinModelEvent();
  for (Button* b : {goGoldBtnClose.get(), goEnergyBtnClose.get(), goldMask.get(), energyMask.get()}) {
    b->onClick.Clear();
    b->OnClick({this, &BuyGoldEnergyView::Close});
  }
  btnShake->onClick.Clear();
  btnShake->OnClick({this, [this] { OnClickBuyButton(btnShake->node()); }});
  btnBuyEnergy->onClick.Clear();
  btnBuyEnergy->OnClick({this, [this] { OnClickBuyButton(btnBuyEnergy->node()); }});
  Share_Gold->onClick.Clear();
  Share_Gold->OnClick({this, &BuyGoldEnergyView::OnClickShareGold});
  Share_Enery->onClick.Clear();
  Share_Enery->OnClick({this, &BuyGoldEnergyView::OnClickShareEnery});
  goldCritBase->SetActive(false);
}

void BuyGoldEnergyView::UpdateGoldPanel() {
  const Ptr<DailyInfo> daily = Daily();
  buyTimes = daily ? daily->buyGoldTimes : 0;
  curMall = GoldEnergyRules::GoldOffer(mallInfo, buyTimes);
  // The same comparison as in OnClickBuyButton, so caption and action agree: with a limit of 5,
  // the button still buys at 4 purchases and leads to the VIP panel at 5.
  if (buyTimes < maxCount) {
    lbGoldText->SetText("摇一摇");
    lbBuyGlodTimes->SetText(GoldEnergyRules::TimesLine(goldTimesTemplate_, buyTimes, maxCount));
  } else {
    lbGoldText->SetText("查看VIP");
    lbBuyGlodTimes->SetText("今日摇钱树次数已经用完");
  }
  if (!curMall) {
    GLog::LogWarning("the gold purchase has no gold offer among the session's mall entries");
    lbBuyGlodCost->SetText("");
    lbHaveGlod->SetText("");
    return;
  }
  lbBuyGlodCost->SetText(GoldEnergyRules::GoldCost(curMall->cost));
  critDesc->SetText(GoldEnergyRules::CritDesc(curMall->cost));
  lbHaveGlod->SetText(std::to_string(curMall->num));
}

void BuyGoldEnergyView::UpdateEnergyPanel() {
  const Ptr<DailyInfo> daily = Daily();
  buyTimes = daily ? daily->buyEnergyTimes : 0;
  curMall = GoldEnergyRules::EnergyOffer(mallInfo, buyTimes);
  if (buyTimes < maxCount) {
    lbEnergyText->SetText("购买");
    lbBuyEnergyTimes->SetText(GoldEnergyRules::TimesLine(energyTimesTemplate_, buyTimes, maxCount));
  } else {
    lbEnergyText->SetText("查看VIP");
    lbBuyEnergyTimes->SetText("今日购买体力次数已耗尽");
  }
  if (!curMall) {
    GLog::LogWarning("the energy purchase has no energy offer among the session's mall entries");
    lbBuyEnergyCost->SetText("");
    lbHaveEnergy->SetText("");
    return;
  }
  lbBuyEnergyCost->SetText(std::to_string(curMall->cost));
  lbHaveEnergy->SetText(std::to_string(curMall->num));
}

void BuyGoldEnergyView::OnClickBuyButton(Node& go) {
  if (buyTimes >= maxCount) {
    GotoHelper::OpenAtOnce(GotoHelper::kCharge, 1);  // the VIP panel
    Close();
    return;
  }
  if (!curMall) return;  // no offer to buy: the panel says nothing and sends nothing
  ReqMall req;
  if (go.name.find(kShake) != std::string::npos) {
    // Switched off and on so the stars start afresh even when an earlier shake left them showing.
    FxStars->SetActive(false);
    FxStars->SetActive(true);
    // The request carries the number of the purchase being made: after 2 purchases today it sends
    // 3.
    req.BuyGold({this, &BuyGoldEnergyView::BuyGlod}, buyTimes + 1);
  } else {
    req.BuyEnergy({this, &BuyGoldEnergyView::BuyEnergy}, buyTimes + 1);
  }
}

void BuyGoldEnergyView::BuyGlod(Ptr<DailyInfo> dailyInfo, int32_t crit, int32_t gold) {
  // The new count goes into the session record first, because UpdateGoldPanel reads it from there
  // and not from the reply.
  if (const Ptr<DailyInfo> daily = Daily(); daily && dailyInfo) daily->buyGoldTimes = dailyInfo->buyGoldTimes;
  UpdateGoldPanel();
  // Restarts the five seconds. Without the stop, the timer of a shake made 3 seconds ago would
  // hide the stars after only 2 more.
  StopRoutine(starsLater_);
  starsLater_ = StartRoutine(HideStarsLater(Ref<BuyGoldEnergyView>(this)));
  SetPlayEff(*panelGlod, "GetGold");
  // A crit of 10 or less refreshes the panel without a fly-out; 11 is the first that shows one.
  if (crit > 10)
    if (auto* fly = goldCritBase->GetComponent<BuyGoldEnergyCritFly>()) fly->CreateNewShowCritFlyInstance(crit, gold);
}

// Static with a Ref, which is tested again after the wait because the view can be gone by then.
Routine BuyGoldEnergyView::HideStarsLater(Ref<BuyGoldEnergyView> self) {
  co_await Seconds(kStarsSeconds);
  if (self) self->FxStars->SetActive(false);
}

void BuyGoldEnergyView::BuyEnergy(Ptr<DailyInfo> dailyInfo) {
  if (const Ptr<DailyInfo> daily = Daily(); daily && dailyInfo) daily->buyEnergyTimes = dailyInfo->buyEnergyTimes;
  UpdateEnergyPanel();
  SetPlayEff(*panelEnergy, "GetEnergy");
}

void BuyGoldEnergyView::SetPlayEff(Node& parent, const std::string& name) {
  if (Ref<Node> fx = UIManager::ShowPanel(kFxFolder + name)) {
    fx->SetParent(&parent, false);
    fx->SetLocalPosition({0, 0, 0});
    fx->SetLocalScale({1, 1, 1});
    Destroy(fx, kFxSeconds);  // the burst has faded by then
  }
  GameTool::PlaySoundEffect("uiCommon/BuyGold");
}

void BuyGoldEnergyView::OnClickShareGold() {
  // The routine runs on the UIManager so that closing this pop-up does not stop it, and the
  // purchase number is copied now because the view may not exist when the share counts.
  if (share.start)
    share.start([times = buyTimes + 1] { UIManager::instance()->StartRoutine(ShareThenClaim(kGold, times)); });
}

void BuyGoldEnergyView::OnClickShareEnery() {
  if (share.start)
    share.start([times = buyTimes + 1] { UIManager::instance()->StartRoutine(ShareThenClaim(kEnergy, times)); });
}

Routine BuyGoldEnergyView::ShareThenClaim(int kind, int32_t times) {
  // Waits for the connection to return after the share; with no connected hook set it goes
  // straight on.
  co_await Until([] { return !share.connected || share.connected(); });
  if (share.lower) share.lower(kind == kGold ? kGoldShareKey : kEnergyShareKey);
  ReqDailyInviteInfo req;
  req.GetGoldOrStrength(
      [kind](bool ok) {
        // Looked up when the reply arrives, not when the request is sent; with no pop-up open
        // there is nothing to refresh.
        BuyGoldEnergyView* v = Instance.get();
        if (!ok || !v) return;
        if (kind == kGold) {
          v->UpdateGoldPanel();
          v->StopRoutine(v->starsLater_);
          v->starsLater_ = v->StartRoutine(HideStarsLater(Ref<BuyGoldEnergyView>(v)));
          v->SetPlayEff(*v->panelGlod, "GetGold");
          v->Share_Gold->node().SetActive(false);
        } else {
          v->UpdateEnergyPanel();
          v->SetPlayEff(*v->panelEnergy, "GetEnergy");
          v->Share_Enery->node().SetActive(false);
        }
      },
      kind, times);
  if (share.finished) share.finished();
}

void BuyGoldEnergyView::Close() {
  // Gives up the stage only if this view holds it, so a late close cannot clear a newer pop-up's
  // claim.
  if (Instance.get() == this) Instance = {};
  StopAllRoutines();
  CloseWindow();
  GlobalManager::eventController().showHenshinModelEvent();
}

void BuyGoldEnergyView::AfterWindowClosed() {
  // The exchange empties the member before the call, so the callback runs at most once even if it
  // leads back here.
  if (auto cb = std::exchange(closeCallBack, nullptr)) cb();
}
