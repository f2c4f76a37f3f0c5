// The center's recharge and VIP panels: total recharge, recharge cards, the VIP daily gift, recharge feedback and
// recharge sign-in, and the direct-purchase groups with their package lists.
#include <algorithm>
#include <utility>

#include "activities/center/ActivityCenter.h"
#include "activities/center/CenterLists.h"
#include "activities/packages/DirectChargePackageItem.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqActivity.h"
#include "api/ReqOrder.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DateTime.h"
#include "core/GlobalManager.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Controls.h"
#include "items/rules/AwardText.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"

namespace {

// Returns a reference, so assignments made through it change the shared red point record itself.
RedPoint& ChargeFlags() { return UserInstance::instance().redPoint; }
// A missing user counts as VIP level 0, the same as a player without VIP.
int32_t VipLevel() {
  const Ptr<UserData> u = UserInstance::UserData();
  return u ? u->vipLevel : 0;
}
// The day is taken from the server time and not from the device clock, so changing the device date
// does not shift the claim and card checks below.
DateTime Today() { return ActivityCenterView::getDate(UserInstance::instance().GetServerTime()); }

ActivityItem* RowOf(const Ref<Node>& n) { return n ? n->GetComponent<ActivityItem>() : nullptr; }

}  // namespace

// ---- total recharge ----------------------------------------------------------------------------------------------

std::vector<Ptr<AwardPack>> ActivityCenterView::GetChargeAwardPackList(const FullActivityInfo& info, int type) const {
  return ActivityCenterRules::LevelLadder(info, type, info.totalCharge, info.receiveChargeLevels, false);
}

void ActivityCenterView::ShowChargeAwardPanel() {
  if (!_activityInfo) return;
  // The ladder is built anew from _activityInfo on each call, so the claim callback can update the
  // claimed levels there and simply call this method again.
  chargeAwardPackList = GetChargeAwardPackList(*_activityInfo, ActivityControl::TYPE_充值有礼);
  const bool any = std::any_of(chargeAwardPackList.begin(), chargeAwardPackList.end(),
                               [](const auto& p) { return p->status == Award::CAN_GET; });
  // The shared flag and the tab's mark are set from the same result, so they cannot disagree after
  // a claim.
  ChargeFlags().hasTotalChargeAward = any ? 1 : 0;
  SetTabRedPoint(ActivityControl::TYPE_充值有礼, any);
  // Rows are added in list order, so the sort has to come before the loop.
  SortAwardPack(chargeAwardPackList);
  CenterLists::Clear(*chargeAwardGrid, chargeAwardItem.get());
  for (const Ptr<AwardPack>& pack : chargeAwardPackList) {
    // A pack without awards gets no row.
    if (pack->awards.empty()) continue;
    Ref<Node> row = CenterLists::Add(*chargeAwardGrid, *chargeAwardItem);
    ActivityItem* item = RowOf(row);
    if (!item) continue;
    // The pack's id doubles as the diamond amount to reach. With id 500 and a total of 320, the
    // title names 500 and the progress reads 320/500.
    const std::string level = std::to_string(pack->id);
    const std::string title = "[956A44]累计充值[-][FF0000]" + level + "钻石[-][956A44]即可获得[-]";
    SetChildText(*row, "progressText", "进度:" + std::to_string(_activityInfo->totalCharge) + "/" + level);
    // An unreached level gets a row whose callback leads to recharging. The other rows pass their
    // level on to the claim. Both callbacks hold a Ref to the view and test it, so a tap that
    // comes after the view is gone does nothing.
    if (pack->status == Award::CANNOT_GET)
      item->InitItemWithName(title, "累计充值", pack, [self = Ref<ActivityCenterView>(this)](int) {
        if (self) self->OnClickGotoCharge();
      });
    else
      item->InitItem(title, "领取", "前往", pack, [self = Ref<ActivityCenterView>(this)](int lv) {
        if (self) self->OnClickChargeAwardItem(lv);
      });
  }
  // The grid is laid out before the scroll view is put back, because the scroll view measures its
  // content from the laid out rows.
  CenterLists::Reposition(*chargeAwardGrid);
  CenterLists::ResetScroll(*chargeAwardGrid);
  chargeAwardTime->SetText(SetTimeByName(kRechargeName).value_or(""));
}

void ActivityCenterView::OnClickChargeAwardItem(int level) {
  ReqActivity().ReceiveTotalChargeBounus({this,
                                          [this](Ptr<PlayerActivity> activity, std::vector<Ptr<Award>> awards) {
                                            MessageItemController::Get().Show(ToAwardItems(awards));
                                            // The claimed levels must be updated before the refill
                                            // below, which derives each row's status from them. A
                                            // reply without an activity keeps the old levels and
                                            // still redraws the panel.
                                            if (activity && _activityInfo)
                                              _activityInfo->receiveChargeLevels = activity->receiveChargeLevels;
                                            ShowChargeAwardPanel();
                                          }},
                                         level);
}

void ActivityCenterView::OnClickGotoCharge() { GlobalManager::GoToCharget(); }

// ---- recharge cards ----------------------------------------------------------------------------------------------

std::string ActivityCenterView::CardStateText(int32_t mallId, int64_t cardTimeMs, DateTime today) {
  // The card runs until its day; the player can claim until then, and buys again from the day after.
  const DateTime end = getDate(cardTimeMs).Date();
  // The day before the end day already counts as run out. If today is the 10th, an end on the 11th
  // or earlier gives an empty text, an end on the 12th gives 1 day and an end on the 15th gives 4.
  // Times of day are cut off on both sides, so the count changes at midnight.
  const DateTime tomorrow = today.Date().AddDays(1);
  if (end <= tomorrow) return {};
  // This card shows the claimed text without a day count, however far away its end is.
  if (mallId == 2) return "[96724C]已领取[-]";
  const int64_t days = (end - tomorrow).Days();
  return "[96724C]剩余领取时间:[-][FF0000]" + std::to_string(days) + "天[-]";
}

void ActivityCenterView::InitChargeShowPanel() {
  ReqOrder().QueryOrderMall(
      {this, [this](std::vector<Ptr<Mall>> malls, Ptr<Vip>) {
         // The whole reply is kept in the member, while rows are made just for the mall ids listed
         // in kCardMallIds.
         chargeShowMallList = std::move(malls);
         CenterLists::Clear(*chargeShowGrid, chargeShowItem.get());
         const Ptr<Vip> vip = _activityInfo ? _activityInfo->vipInfo : nullptr;
         for (const Ptr<Mall>& m : chargeShowMallList) {
           if (!m || std::find(std::begin(kCardMallIds), std::end(kCardMallIds), m->mallId) == std::end(kCardMallIds))
             continue;
           Ref<Node> row = CenterLists::Add(*chargeShowGrid, *chargeShowItem);
           SetChildText(*row, "LabelName", m->name);
           SetChildText(*row, "LabelDesc", m->giftContent);
           if (Node* card = row->FindDeep("SpriteCard"))
             card->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetChargeIconByItemId(m->mallId));
           // Stays 0 when there is no VIP record or the id has no case below. Each card has its
           // own end time in the record, so an id added to kCardMallIds needs a case here as well
           // to show its time.
           int64_t time = 0;
           if (vip) {
             switch (m->mallId) {
               case 1:
                 time = vip->monthCard;
                 break;
               case 2:
                 time = vip->extremeCard;
                 break;
               case 51:
                 time = vip->redCard;
                 break;
               case 52:
                 time = vip->greenCard;
                 break;
               case 53:
                 time = vip->blueCard;
                 break;
               default:
                 break;
             }
           }
           // The text also decides what the row offers: an empty one shows the button that leads
           // to recharging, any other shows the label with the remaining time. The two are never
           // switched on together.
           const std::string state = CardStateText(m->mallId, time, Today());
           Node* go = row->FindDeep("BtnGo1");
           Node* date = row->FindDeep("LabelDate1");
           if (go) {
             go->SetActive(state.empty());
             // The row is a fresh copy made in this fill, so handlers do not pile up here as they
             // would on the VIP panel's fixed buttons.
             if (Button* b = go->GetComponent<Button>()) b->OnClick({this, [this] { OnClickGotoCharge(); }});
           }
           if (date) {
             date->SetActive(!state.empty());
             SetChildText(*row, "LabelDate1", state);
           }
         }
         CenterLists::Reposition(*chargeShowGrid);
       }});
}

// ---- VIP daily gift ----------------------------------------------------------------------------------------------

void ActivityCenterView::InitVipAwardPanel(Ptr<FullActivityInfo> info) {
  // The packs are built from _vipInfo, so it is set first; without info it becomes null, which
  // counts as not claimed today.
  _vipInfo = info ? info->vipInfo : nullptr;
  BuildVipPacks();
  ShowVipPacks();
}

void ActivityCenterView::BuildVipPacks() {
  const int32_t vip = VipLevel();
  // A player without VIP is shown the gift of level 1 as a preview, and the status set below keeps
  // it from being claimable.
  const int32_t level = vip == 0 ? 1 : vip;
  _vipCurrentAward = MakePtr<AwardPack>();
  // If the level has no row, or its bonus text yields no list, the pack is left with an empty
  // award list and not a null one.
  _vipCurrentAward->id = level;
  if (Ptr<VipConst> row = XmlSysConfig::FindVipByLevel(level))
    _vipCurrentAward->awards =
        GoodsAttribute::stringToAwardList(row->vipDailyBonusInfo).value_or(std::vector<Ptr<Award>>{});
  if (vip == 0) {
    _vipCurrentAward->status = Award::CANNOT_GET;
  } else {
    // The gift counts as claimed when both the day and the level match. A player who claimed at
    // level 3 and rises to level 4 on the same day can therefore claim again, for level 4.
    const bool today = _vipInfo && getDate(_vipInfo->receiveDailyVipTime).Date() == Today().Date() &&
                       _vipInfo->receiveDailyVipLevel == level;
    _vipCurrentAward->status = today ? Award::ALEADY_GET : Award::CAN_GET;
  }
  ChargeFlags().hasVipDaliyAward = _vipCurrentAward->status == Award::CAN_GET ? 1 : 0;
  SetTabRedPoint(ActivityControl::TYPE_VIP福利, ChargeFlags().hasVipDaliyAward == 1);
  // Cleared first, so that at the top level no next pack remains from an earlier build.
  // ShowVipPacks takes null as the sign to leave the lower item hidden.
  _vipNextAward = nullptr;
  if (vip < kTopVip) {
    _vipNextAward = MakePtr<AwardPack>();
    // Without VIP the upper item already shows level 1, so the lower one starts at 2. From level 3
    // it shows 4.
    _vipNextAward->id = vip == 0 ? 2 : vip + 1;
    _vipNextAward->status = Award::CAN_GET;
    if (Ptr<VipConst> row = XmlSysConfig::FindVipByLevel(_vipNextAward->id))
      _vipNextAward->awards =
          GoodsAttribute::stringToAwardList(row->vipDailyBonusInfo).value_or(std::vector<Ptr<Award>>{});
  }
}

void ActivityCenterView::ShowVipPacks() {
  // Hidden before anything else, so the early return for a missing next pack leaves it hidden. It
  // is switched on again in the last line, once it has been filled.
  vipItemBottom->SetActive(false);
  if (ActivityItem* top = vipItemTop->GetComponent<ActivityItem>()) {
    top->InitItem("VIP" + std::to_string(_vipCurrentAward->id) + "专属", "立即领取", "", _vipCurrentAward,
                  [self = Ref<ActivityCenterView>(this)](int n) {
                    if (self) self->OnClickTopVipAwardItem(n);
                  });
  }
  Node* charge = vipItemTop->FindDeep("BtnCharge");
  const bool noVip = VipLevel() == 0;
  // Comes after InitItem so that this choice has the last word: without VIP the claim button gives
  // way to the recharge button. With VIP, the claim button is left as InitItem set it.
  if (noVip)
    if (Node* btn = vipItemTop->FindDeep("objBtn")) btn->SetActive(false);
  if (charge) {
    charge->SetActive(noVip);
    if (Button* b = charge->GetComponent<Button>()) {
      // vipItemTop is reused on each fill, and a claim fills it again. Without clearing, one tap
      // would open the recharge screen once per fill.
      b->onClick.Clear();
      b->OnClick({this, [this] { OnClickGotoCharge(); }});
    }
  }
  if (!_vipNextAward) return;
  if (ActivityItem* bottom = vipItemBottom->GetComponent<ActivityItem>())
    bottom->InitItem("VIP" + std::to_string(_vipNextAward->id) + "专属", "充值", "", _vipNextAward,
                     [self = Ref<ActivityCenterView>(this)](int) {
                       if (self) self->OnClickGotoCharge();
                     });
  // The next level leads to recharging: its button draws the eye with its red point, but no advert plays there.
  if (Node* mark = vipItemBottom->FindDeep("adSprite")) mark->SetActive(false);
  vipItemBottom->SetActive(true);
}

// The level passed by the row is not used, since the request does not carry one. With adverts
// open, a dialog shows the awards and offers two ways on: a plain claim, or VipDoubleAward, which
// plays the advert. Otherwise the claim is sent at once.
void ActivityCenterView::OnClickTopVipAwardItem(int) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra && extra->isOpenAd) {
    MessageItemController::Get().ShowDoubleAward(
        ToAwardItems(_vipCurrentAward->awards),
        {this,
         [this] {
           // The plain claim sends 0 as its record id. The awards were already shown in the
           // dialog, so the reply is handled with popUp false and they do not appear twice.
           ReqActivity().ReceiveDailyVip(
               {this, [this](Ptr<Vip> vip,
                             std::vector<Ptr<Award>> awards) { OnDailyVip(std::move(vip), std::move(awards), false); }},
               0);
         }},
        {this, &ActivityCenterView::VipDoubleAward});
    // Ends the advert path here, so the direct claim below is not sent as well.
    return;
  }
  ReqActivity().ReceiveDailyVip(
      {this,
       [this](Ptr<Vip> vip, std::vector<Ptr<Award>> awards) { OnDailyVip(std::move(vip), std::move(awards), true); }},
      0);
}

void ActivityCenterView::VipDoubleAward() { ADPlayHelper::CallPlayAD(AdConfig::TYPE_VIP_DOUBLE_AD); }

// Sends the same claim as the plain one but with a record id in place of 0. The awards in the
// reply are shown, since popUp is true.
void ActivityCenterView::GetVipDoubleAward(int64_t recordId) {
  ReqActivity().ReceiveDailyVip(
      {this,
       [this](Ptr<Vip> vip, std::vector<Ptr<Award>> awards) { OnDailyVip(std::move(vip), std::move(awards), true); }},
      recordId);
}

void ActivityCenterView::OnDailyVip(Ptr<Vip> vip, std::vector<Ptr<Award>> awards, bool popUp) {
  // Both places are updated. The packs are built from _vipInfo, while InitVipAwardPanel and the
  // card panel start from _activityInfo. If just one changed, opening the panel again could bring
  // back the state from before the claim.
  if (_activityInfo) _activityInfo->vipInfo = vip;
  _vipInfo = vip;
  // The packs have to be built before they are shown, because ShowVipPacks reads the status and
  // the next pack that this step sets.
  BuildVipPacks();
  ShowVipPacks();
  if (popUp) MessageItemController::Get().Show(ToAwardItems(awards));
}

// ---- recharge feedback and sign-in -------------------------------------------------------------------------------

void ActivityCenterView::ShowChargePanel() {
  chongZhiHuiKuiTime->SetText(SetTimeByName(ActivityControl::TYPE_充值回馈).value_or(""));
  // Records which of the two uses of the shared panel is showing, so that GetAwardCallBack can
  // refill it in the same mode.
  tmpType = true;
  // A list that was loaded before is used without a new request. An empty list counts as loaded
  // too, because the test asks whether there is a value and not whether it holds packs.
  if (awardList_chargeGet) {
    InitChargeData(*awardList_chargeGet, true);
    return;
  }
  ReqActivity().GetChargeFeedback({this, [this](std::vector<Ptr<AwardPack>> list) {
                                     // The copy has to be taken before the list is moved into the
                                     // fill on the next line.
                                     awardList_chargeGet = list;
                                     InitChargeData(std::move(list), true);
                                   }});
}

void ActivityCenterView::InitChargeSign() {
  chongZhiHuiKuiTime->SetText(SetTimeByName(kSignInName).value_or(""));
  // Sign-in uses the same title, grid and row template as the feedback panel; false marks this
  // mode for a later refill.
  tmpType = false;
  if (awardList_sign) {
    InitChargeData(*awardList_sign, false);
    return;
  }
  ReqActivity().GetChargeLogin({this, [this](std::vector<Ptr<AwardPack>> list) {
                                  awardList_sign = list;
                                  InitChargeData(std::move(list), false);
                                }});
}

// Fills the panel that feedback and sign-in share. The list is taken by value, so removing nulls
// and sorting leave the caller's kept list unchanged.
void ActivityCenterView::InitChargeData(std::vector<Ptr<AwardPack>> list, bool isCharge) {
  // Nulls go first, because both the comparison and the loop below read each pack without testing
  // it.
  std::erase(list, nullptr);
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  // The feedback panel is switched on in both modes, as sign-in has no panel of its own here. The
  // description, the tab mark and the flag do follow the mode.
  if (Node* panel = Panel(ActivityControl::TYPE_充值回馈)) panel->SetActive(true);
  const ActivityControl* a = Listed(isCharge ? ActivityControl::TYPE_充值回馈 : ActivityControl::TYPE_充值登陆);
  label_descChargeGet->SetText(a ? a->description : "");
  CenterLists::Clear(*grid_chargeGet, item_chargeGet.get());
  bool any = false;
  for (const Ptr<AwardPack>& pack : list) {
    // Gathered over the whole list while the rows are built, so one claimable pack is enough to
    // light the tab.
    any = any || pack->status == Award::CAN_GET;
    Ref<Node> row = CenterLists::Add(*grid_chargeGet, *item_chargeGet);
    if (ActivityItem* item = RowOf(row))
      item->InitItemWithName(
          pack,
          [self = Ref<ActivityCenterView>(this)](std::vector<Ptr<Award>> awards, std::vector<Ptr<AwardPack>> packs) {
            if (self) self->GetAwardCallBack(std::move(awards), std::move(packs));
          },
          isCharge);
  }
  CenterLists::Reposition(*grid_chargeGet);
  CenterLists::ResetScroll(*grid_chargeGet);
  const int id = isCharge ? ActivityControl::TYPE_充值回馈 : ActivityControl::TYPE_充值登陆;
  SetTabRedPoint(id, any);
  (isCharge ? ChargeFlags().hasChargeGet : ChargeFlags().hasChargeSign) = any ? 1 : 0;
}

void ActivityCenterView::GetAwardCallBack(std::vector<Ptr<Award>> awardList, std::vector<Ptr<AwardPack>> awardPack) {
  if (!awardPack.empty()) awardList_chargeGet = awardPack;
  // Either list may be empty: without awards there is no popup, and without packs the panel is not
  // refilled.
  if (!awardList.empty()) MessageItemController::Get().Show(ToAwardItems(awardList));
  // The list is moved away in this last step because the lines above still read it. tmpType keeps
  // the refill in the mode that was last opened.
  if (!awardPack.empty()) InitChargeData(std::move(awardPack), tmpType);
}

// ---- direct purchase ---------------------------------------------------------------------------------------------

void ActivityCenterView::initDirectChargePanel() {
  // The description and the time are set on each call, ahead of the early return, so they follow
  // the current activity even when the groups are not loaded again.
  const ActivityControl* a = Listed(ActivityControl::TYPE_直冲礼包);
  directChargeInfo->SetText(a ? a->description : "");
  SetActivityTitleTime(*directChargeTimeLabel, ActivityControl::TYPE_直冲礼包);
  // Groups already loaded are kept along with the rows built from them. An empty result does not
  // count as loaded, so the next call asks again.
  if (giftConfigTypes && !giftConfigTypes->empty()) return;
  ReqActivity().QueryGiftByRMB({this, [this](std::vector<Ptr<GiftConfigType>> groups, std::vector<Ptr<GameITN>> itns) {
                                  // Both lists are rid of nulls before they are stored, since the
                                  // sorting and matching further down read the entries without
                                  // testing them.
                                  std::erase(groups, nullptr);
                                  std::erase(itns, nullptr);
                                  giftConfigTypes = std::move(groups);
                                  _directChargegameITNs = std::move(itns);
                                  initTypePackagePosition();
                                }});
}

void ActivityCenterView::initTypePackagePosition() {
  if (!giftConfigTypes) return;
  StableSort(giftConfigTypes->begin(), giftConfigTypes->end(),
             [](const auto& a, const auto& b) { return a->sort < b->sort; });
  // Rebuilt together with the rows. A group whose display is 0 gets neither a row nor an entry, so
  // sortPackageItemPosition returns an empty list for its id.
  mallRmbConfigDic.clear();
  CenterLists::Clear(*typePackageGrid, typePackageItem.get());
  for (const Ptr<GiftConfigType>& group : *giftConfigTypes) {
    if (group->display == 0) continue;
    Ref<Node> row = CenterLists::Add(*typePackageGrid, *typePackageItem);
    mallRmbConfigDic.emplace(group->id, group->mallRmbConfigs);
    if (DirectChargePackageItem* item = row->GetComponent<DirectChargePackageItem>()) item->initPackageInfos(group);
  }
  CenterLists::Reposition(*typePackageGrid);
}

std::vector<Ptr<MallRmbConfig>> ActivityCenterView::sortPackageItemPosition(int id) const {
  auto it = mallRmbConfigDic.find(id);
  if (it == mallRmbConfigDic.end()) return {};
  // Works on a copy, so the stored group keeps its own order and each call starts from the full
  // list with the latest counters.
  std::vector<Ptr<MallRmbConfig>> list = it->second;
  std::erase(list, nullptr);
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  for (const Ptr<GameITN>& itn : _directChargegameITNs) {
    auto p = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m->id == itn->id; });
    // A package moves to the end once its counter reaches its limit. With a limit of 3, a count of
    // 2 leaves it in place and a count of 3 moves it. If the sorted ids are 7, 8, 9 and 7 is used
    // up, the result is 8, 9, 7. Counters that match no package of this group are skipped.
    if (p == list.end() || itn->times < (*p)->times) continue;
    // The pointer is copied before the erase, which makes p invalid. Several used up packages end
    // up in the order of the counter list, not in that of their sort values.
    Ptr<MallRmbConfig> soldOut = *p;
    list.erase(p);
    list.push_back(soldOut);
  }
  return list;
}

void ActivityCenterView::viewPackageListPanel(int id) {
  // Remembered so that paySuccessBack can fill the same group again after a payment.
  currentId = id;
  mallRmbConfigs = sortPackageItemPosition(id);
  CenterLists::Clear(*packageGrid, packageItem.get());
  for (const Ptr<MallRmbConfig>& m : mallRmbConfigs) {
    Ref<Node> row = CenterLists::Add(*packageGrid, *packageItem);
    if (DirectChargePackageItem* item = row->GetComponent<DirectChargePackageItem>()) item->initDirectChargePackage(m);
  }
  CenterLists::Reposition(*packageGrid);
  // The panel is switched on before the scroll reset, because the reset's second step, a frame
  // later, needs an active component to run on.
  packageListPanel->SetActive(true);
  CenterLists::ResetScroll(*packageGrid);
}

void ActivityCenterView::onClickClosePackageListPanel() { packageListPanel->SetActive(false); }

void ActivityCenterView::paySuccessBack() {
  // The counters come from the server again rather than from the row's guess before its order: an order that
  // was refused or never paid must not count, and a payment counts once whichever pay push arrives first.
  _currentgameITN = nullptr;
  // Just the counters are taken from this reply. The groups in it are ignored, so the rows and the
  // dictionary built earlier stay in use.
  ReqActivity().QueryGiftByRMB({this, [this](std::vector<Ptr<GiftConfigType>>, std::vector<Ptr<GameITN>> itns) {
                                  std::erase(itns, nullptr);
                                  _directChargegameITNs = std::move(itns);
                                  // An open list is rebuilt at once, which moves a package that
                                  // has just reached its limit to the end. A closed one needs
                                  // nothing, as viewPackageListPanel sorts with the new counters
                                  // when it is next opened.
                                  if (packageListPanel->activeSelf()) viewPackageListPanel(currentId);
                                }});
}
