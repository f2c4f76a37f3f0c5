// The activity center: the server-switched activities of the center kind as a column of tabs, ordered by their
// display order with the ones that have something to claim forward, and one panel an activity. It asks the server
// for the center's state once an opening, and other features reach the open center through its entry points
// (advert rewards, the pay-success refresh, the direct-purchase rows).
//
// The frame and the recharge, VIP, draw, new-role, double-drop and invitation panels are fields of the view; the
// fund, spending and exchange panels are components of their own on their panel objects.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class ActivityCenterView;
class ActivityControl;
class ActivityInfo;
class Award;
class AwardPack;
class DateTime;
class FullActivityInfo;
class GameITN;
class GiftConfigType;
class Mall;
class MallRmbConfig;
class PlayerActivity;
class PlayerFund;
class PlayerMentorInfo;
class RoleConfig;
class Vip;
class OpenFundActivity;
class SpendAwardActivity;
class ExchangeActivity;

class ActivityCenterController : public EasyBaseController<ActivityCenterView> {
 public:
  ActivityCenterController()
      : EasyBaseController("ActivityCenterController",
                           {.path = "Activities/Prefab_ActivityCenter", .noStaticTop = true}) {}
  // The activity to put first; -1 for none.
  int id = -1;
  // Runs after the player leaves with the back button.
  std::function<void()> callback;
};

class ActivityCenterView : public EasyBaseView<ActivityCenterController> {
 public:
  static constexpr int kNone = -1;
  static constexpr int kTabGroup = 2039;
  static constexpr int kTopVip = 25;
  static constexpr int kCardMallIds[] = {1, 2, 51, 52, 53};
  static constexpr const char* kRechargeName = "充值有礼";
  static constexpr const char* kSignInName = "天天有礼";

  // The open center; a destroyed view counts as none.
  static inline Ref<ActivityCenterView> Ins;
  static ActivityCenterView* Open() { return Ins.get(); }

  // ---- the frame ----
  std::map<int32_t, Ref<Node>> _goTabList;
  std::map<int32_t, Ref<Node>> _goPanelDict;
  Ptr<FullActivityInfo> _activityInfo;
  int32_t _currentTabIndex = kNone;
  bool _initViewFirst = true;
  std::vector<Ptr<ActivityControl>> _activityControl;
  std::map<int32_t, std::string> _tabIconNameDict;
  std::vector<int32_t> _hasRedpointTab;

  void InitView() override;
  void InitData() override;
  void ShowPanel(int id);
  void OnClickTab(Node& go);
  void ClickBack() override;
  // The display period of the first listed activity of that name (trimmed, exact); start and end 0 when none is
  // named so; none for an empty list.
  std::optional<std::string> SetTimeByName(const std::string& activityName) const;
  std::optional<std::string> SetTimeByName(int id) const;
  void SetActivityTitleTime(Label& label, int id) const;
  const ActivityControl* Listed(int id) const;
  void SetTabRedPoint(int id, bool on);
  static DateTime getDate(int64_t ms);
  static std::vector<Ptr<AwardPack>>& SortAwardPack(std::vector<Ptr<AwardPack>>& list);
  void CallBackGetFullActivityData(Ptr<FullActivityInfo> info);

  // ---- entry points of other features ----
  void GetSpendAward(int index);
  void GetSelfFundAward(int id);
  void GetServerFundAward(int id);
  void GetTeacherAward(int level);
  void GetInvitationAward(int type);
  void GetVipDoubleAward(int64_t recordId);
  void paySuccessBack();
  void viewPackageListPanel(int id);
  std::vector<Ptr<GameITN>>& directChargegameITNs() { return _directChargegameITNs; }
  Ptr<GameITN>& currentgameITN() { return _currentgameITN; }

  // ---- total recharge (11) ----
  std::vector<Ptr<AwardPack>> chargeAwardPackList;
  void ShowChargeAwardPanel();
  std::vector<Ptr<AwardPack>> GetChargeAwardPackList(const FullActivityInfo& info, int type) const;
  void OnClickChargeAwardItem(int level);
  void OnClickGotoCharge();
  // ---- recharge cards (13) ----
  std::vector<Ptr<Mall>> chargeShowMallList;
  void InitChargeShowPanel();
  // The card's date text; empty when the card can be bought again. Whole dates, so a card running into the next
  // year counts its days across New Year.
  static std::string CardStateText(int32_t mallId, int64_t cardTimeMs, DateTime today);
  // ---- VIP daily gift (14) ----
  Ptr<Vip> _vipInfo;
  Ptr<AwardPack> _vipCurrentAward, _vipNextAward;
  void InitVipAwardPanel(Ptr<FullActivityInfo> info);
  void BuildVipPacks();
  void ShowVipPacks();
  void OnClickTopVipAwardItem(int);
  void VipDoubleAward();
  void OnDailyVip(Ptr<Vip> vip, std::vector<Ptr<Award>> awards, bool popUp);
  // ---- recharge feedback (20) and sign-in (21) ----
  std::optional<std::vector<Ptr<AwardPack>>> awardList_chargeGet, awardList_sign;
  bool tmpType = true;
  void ShowChargePanel();
  void InitChargeSign();
  void InitChargeData(std::vector<Ptr<AwardPack>> list, bool isCharge);
  void GetAwardCallBack(std::vector<Ptr<Award>> awardList, std::vector<Ptr<AwardPack>> awardPack);
  // ---- direct purchase (27) ----
  std::optional<std::vector<Ptr<GiftConfigType>>> giftConfigTypes;
  std::map<int32_t, std::vector<Ptr<MallRmbConfig>>> mallRmbConfigDic;
  std::vector<Ptr<MallRmbConfig>> mallRmbConfigs;
  std::vector<Ptr<GameITN>> _directChargegameITNs;
  Ptr<GameITN> _currentgameITN;
  int32_t currentId = 0;
  void initDirectChargePanel();
  void initTypePackagePosition();
  std::vector<Ptr<MallRmbConfig>> sortPackageItemPosition(int id) const;
  void onClickClosePackageListPanel();

  // ---- funds (9), spending (12), exchange (18) ----
  Ref<OpenFundActivity> openFundActivity;
  void GetOpenFundsData();
  void CallBackGetSelfFund(Ptr<PlayerFund> fund, std::vector<Ptr<Award>> awards);
  void ShowSpendAwardPanel();
  void GetSpendDataCallBack(Ptr<PlayerActivity> activity, std::vector<Ptr<Award>> awards);
  void ShowExchangePanel(Ptr<FullActivityInfo> info);

  // ---- new role (15) and double drops (17) ----
  Ptr<RoleConfig> roleConfig;
  void InitRoleShowData(Ptr<FullActivityInfo> info);
  void InitDropItemDoublePanel();

  // ---- diamond gift draws (22, 23) ----
  bool isRepeate = false;
  std::optional<std::vector<Ptr<Award>>> awardList_01, awardList_02;
  Ptr<ActivityInfo> activityInfo_01, activityInfo_02;
  void InitDaimonGetNonRepeat();
  void InitDaimonGetRepeat();
  void OnClickDiamondButton();
  void onClickRefreshDiamondGet();
  void QueryDrawPool(int kind);
  void BindDrawButtons();

  // ---- invitation and mentoring (19) ----
  Ptr<PlayerMentorInfo> playerMentorInfo;
  bool getMentorInfo = false, isgetTeacherAwardData = false, isgetInvitationRankDta = false;
  int32_t canGetTeacherAward = 0;
  void GetInvitationData();
  void InitInvitationPanel(std::vector<Ptr<AwardPack>> awardPacks, Ptr<PlayerMentorInfo> info);
  void OnclickInvitationItem(int id);
  void OnClickGetAward(int level);
  void OnClickBtnConfirm();
  void OnClickShowInvitationedPanel();
  void OnClickShowRank();
  void OnClickShowTeacherAward();
  void OnClickShowRules();
  void OnClickGetCode();
  void OnClickShowContact();
  void OnClickShowModifyContact();
  void OnClickModify();
  static void SetBtnClose(Node& go);

 protected:
  void OnDestroy() override;

 private:
  void BuildTabs();
  void SwitchOnTabRedPoints();
  void SortPanelsAndIcons();
  Node* Inv(const char* name) const;
  void QueryMentor();
  void UpdateDisciplePanel();
  void UpdateInvitationPanel();
  void UpdateInvitationAwards(const std::vector<Ptr<AwardPack>>& packs);
  void SetTeacherAwardItem(std::vector<Ptr<AwardPack>> packs);
  void ClearInvitationTabWhenAllClear();
  Node* Panel(int id) const;

  Outlet<Button> closeButton{*this, "close"};
  Outlet<Node> tabGrid{*this, "tabGrid"}, tabItem{*this, "tabItem"};
  // Total recharge.
  Outlet<Node> chargeAwardGrid{*this, "chargeAwardGrid"}, chargeAwardItem{*this, "chargeAwardItem"};
  Outlet<Label> chargeAwardTime{*this, "chargeAwardTime"};
  // Recharge cards.
  Outlet<Node> chargeShowGrid{*this, "chargeShowGrid"}, chargeShowItem{*this, "chargeShowItem"};
  // VIP daily gift.
  Outlet<Node> vipItemTop{*this, "vipItemTop"}, vipItemBottom{*this, "vipItemBottom"};
  // Recharge feedback and sign-in.
  Outlet<Node> grid_chargeGet{*this, "grid_chargeGet"}, item_chargeGet{*this, "item_chargeGet"};
  Outlet<Label> chongZhiHuiKuiTime{*this, "chongZhiHuiKuiTime"}, label_descChargeGet{*this, "label_descChargeGet"};
  // Direct purchase.
  Outlet<Label> directChargeTimeLabel{*this, "directChargeTimeLabel"}, directChargeInfo{*this, "directChargeInfo"};
  Outlet<Node> typePackageItem{*this, "typePackageItem"}, typePackageGrid{*this, "typePackageGrid"};
  Outlet<Node> packageListPanel{*this, "packageListPanel"}, packageItem{*this, "packageItem"},
      packageGrid{*this, "packageGrid"};
  Outlet<Button> closePackageList{*this, "closePackageList"};
};

// Plain helpers of the panels, kept apart for their tests.
namespace ActivityCenterRules {
// The center's activities of the session list: vtype 2 and active, without the recharge ones when recharging is
// hidden, ordered by vorder (stable), red-point ones forward (reversed among themselves), the opener's first.
std::vector<Ptr<ActivityControl>> OrderTabs(const std::vector<Ptr<ActivityControl>>& list, bool showCharge,
                                            const std::vector<int32_t>& redPointIds, int openerId);
bool IsRechargeId(int32_t id);
// Whether the activity of that id has a tab in the center.
bool HasTab(int32_t id);
// A level ladder of award configurations of one type: level = subType, awards from lootInfo; reached when `have`
// is at least the level, claimed when `claimed` holds it. `skipEmpty` leaves out configurations without awards.
std::vector<Ptr<AwardPack>> LevelLadder(const FullActivityInfo& info, int type, int32_t have,
                                        const std::vector<int32_t>& claimed, bool skipEmpty);
}  // namespace ActivityCenterRules
