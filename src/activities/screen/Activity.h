// The activity screen: the standing welfare activities in one window, a tab each (monthly sign-in, level awards,
// seven-day awards, rank awards, holiday gifts and the returning player's awards) in the order the server lists
// them. Each panel asks for its data the first time its tab opens, shows award rows by their state and claims on a
// tap, through a rewarded advert first when the player has adverts on.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class ActivityControl;
class ActivityView;
class Award;
class AwardPack;
class Mall;
class PlayerRebackAwards;
class RoleConfig;
class SevenDays;
class SignInConfig;

class ActivityController : public EasyBaseController<ActivityView> {
 public:
  ActivityController()
      : EasyBaseController("ActivityController", {.path = "Activities/Prefab_Activity", .noStaticTop = true}) {}
  bool isShowSevenDaysFirst = false;
};

class ActivityView : public EasyBaseView<ActivityController> {
 public:
  static constexpr int kRefreshSeconds = 2;
  static constexpr int32_t kReturnTab = 28;
  static constexpr int kScrollBarDays = 16;
  static constexpr float kScrollBarValue = 0.75f;
  static constexpr int32_t kFirstRoleCard = 3000, kLastRoleCard = 5000;

  static inline Ref<ActivityView> instance;

  std::vector<Ref<Node>> goTabList;
  std::map<int32_t, Ref<Node>> _goPanelDict;
  std::map<int32_t, Ref<Node>> _redPointBtnDict;
  bool _isGetSignInData = false, _isGetLevelData = false, _isGetSevenData = false, _isGetRankData = false,
       _isGetHolidayData = false, _isGetReturnData = false;
  // Sign-in.
  std::vector<Ref<Node>> _signInItemList;
  int _canSigninCount = 0;
  Ptr<SignInConfig> signInConfig;
  // Levels.
  int _levelCanGetCount = 0;
  std::vector<Ptr<AwardPack>> awardGetList;
  // Seven days.
  Ptr<RoleConfig> roleConfig;
  std::vector<Ptr<Award>> _callBackAwardList;
  int _sevenDaysCanGetCount = 0;
  int _getDay = 0;
  int _getIndex = 0;
  // Holidays.
  int holidayCanGetCount = 0;
  // Return.
  Ptr<Mall> _mall;

  void InitView() override;
  void TabOnClick(int32_t id);
  // Template buttons: close, not yet available, the level tab, and the level-10 pack at once.
  void OnClickCloseActivityPanel() { ClickBack(); }
  void OnClickUnimplement();
  void OnClickTabLevelAward();
  void OnClickGetLevelAward();
  void GotoPanelByIndex(int32_t id);
  void UpdateRedPointInfo();
  void SetTabRedPoint(int32_t id, bool on);

  // Entry points of the advert road and the return rows.
  void GetLevelAward(int32_t level);
  void CallBackReceiveADAward(int64_t recordId);
  void GetLoginAward(int32_t day);
  void GetHolidayAward(int32_t holidayId);
  void GetRebackAward(int32_t type);
  void setReturnAwardRedPoint();
  // A doubled sign-in's award arrived through the advert road.
  void OnAdSignIn();

  // Sign-in.
  void RequestSignIn();
  void OnSignIn(Ptr<SignInConfig> config, bool today, int32_t count, std::vector<int32_t> days);
  void OnClicSingInItem(int day);
  void OnClickSignInVipItem(int vipLevel);
  // Levels.
  void RequestLevel();
  void OnLevel(std::vector<Ptr<AwardPack>> packs);
  void OnClickLevelGetAward(int level);
  void OnLevelClaimed(std::vector<Ptr<Award>> awards);
  // Seven days.
  void RequestSeven();
  void OnSeven(std::vector<Ptr<AwardPack>> packs, int32_t unused);
  void OnClickSevenDaysGetAward(int day);
  void ClaimSeven(int day, int32_t recordId);
  void OnSevenClaimed(std::vector<Ptr<Award>> awards, Ptr<SevenDays> record);
  void ShowSevenDoubleEntry(const std::vector<Ptr<AwardPack>>& packs);
  void ShowSevenRows(bool on);
  void onClickCloseADAwardTipsPanel();
  void onClickSevenDaysAwardReceived();
  void onClickDoubleAwardReceivedDouble();
  // Rank and holidays.
  void RequestRank();
  void OnRank(std::vector<Ptr<AwardPack>> packs);
  void RequestHoliday();
  void OnHoliday(std::vector<Ptr<AwardPack>> packs);
  void OnClickHolidayGetAward(int holidayId);
  // Return.
  void OnReturn(Ptr<PlayerRebackAwards> award, int32_t days, Ptr<Mall> mall);
  void HideReturn();
  void OnClickTips();
  void OnClickCloseTips();
  void OnClickBuyCard();

  // Plain rules of the panels.
  static int32_t HeadDays(int32_t status);
  static std::string RankTitle(int32_t id);
  static const char* HeadIcon(int32_t id);
  // The packs in the level panel's order: claimable, not reached, claimed; other states left out.
  static std::vector<Ptr<AwardPack>> LevelOrder(const std::vector<Ptr<AwardPack>>& packs);
  // The packs in the seven-day order: claimable, claimed, not reached (stable).
  static std::vector<Ptr<AwardPack>> SevenOrder(std::vector<Ptr<AwardPack>> packs);
  // The featured role's id among the seven-day packs, searched from the day claimed in a row; 0 for none.
  static int32_t FeaturedRole(const std::vector<Ptr<AwardPack>>& packs, int32_t getDay);
  // The first role card or pet of a list; none when there is neither.
  static const Award* FirstReveal(const std::vector<Ptr<Award>>& awards);

 private:
  void FillTabs();
  Routine RefreshRedPoints();
  Routine SwitchSevenTabLater();
  Routine ScrollBarLater();
  void OpenReveal(const Award& a, std::function<void()> onClose);
  Node* Panel(int32_t id) const;
  void ShowSevenModel(bool on);

  Outlet<Node> tabColumn{*this, "tabColumn"}, SingInPanel{*this, "SingInPanel"}, SingInItem{*this, "SingInItem"},
      SingInGrid{*this, "SingInGrid"}, LevelAwardsPanel{*this, "LevelAwardsPanel"}, LevelItem{*this, "LevelItem"},
      LevelGrid{*this, "LevelGrid"}, SevenDaysPanel{*this, "SevenDaysPanel"}, sevenDaysItem{*this, "sevenDaysItem"},
      sevenDaysGrid{*this, "sevenDaysGrid"}, sevenDaysModelPos{*this, "sevenDaysModelPos"},
      sevenDaysModelUI{*this, "sevenDaysModelUI"}, sevenDaysDoubleTipsPanel{*this, "sevenDaysDoubleTipsPanel"},
      RankPanel{*this, "RankPanel"}, rankItem{*this, "rankItem"}, rankGrid{*this, "rankGrid"},
      HolidayPanel{*this, "HolidayPanel"}, HolidayList{*this, "HolidayList"},
      ReturnAwardPanel{*this, "ReturnAwardPanel"}, noReward{*this, "noReward"}, RulePanel{*this, "RulePanel"},
      returnItems{*this, "returnItems"};
  Outlet<Label> SingInTitle{*this, "SingInTitle"}, ReturnDays{*this, "ReturnDays"};
  Outlet<Button> closeButton{*this, "close"};
};
