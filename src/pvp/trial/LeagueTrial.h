// The league trial: the week's contest between leagues. Three opponents a day, each challenged once with the three
// teams of the legion (battle types 32 to 34); the league ranking by points, the point awards sent when the week
// closes on Sunday at 20:10 server time, and four strength kits for the week's fights.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class ArenaTopInfo;
class AwardConfig;
class BattlePosInfo;
class DailyLeagueTrialInfo;
class LeagueTrialArenaRank;
class LeagueTrialView;

// The trial counters last received, shared with the league's counterpart list.
class LeagueTrialDataMgr {
 public:
  static LeagueTrialDataMgr& Ins();
  Ptr<DailyLeagueTrialInfo> dailyLeagueTrialInfo;
  // The device time of the counterpart list's last index request.
  DateTime reqDate;
  static DateTime GetEndTime(DateTime server);
  int32_t GetTrialTimes() const;
};

class LeagueTrialController : public EasyBaseController<LeagueTrialView> {
 public:
  static constexpr const char* kName = "LeagueTrialController";
  static constexpr const char* kTemplate = "Trial/Prefab_LeagueTrial";
  LeagueTrialController() : EasyBaseController(kName, {.path = kTemplate}) {}
  std::vector<Ptr<ArenaTopInfo>> arenaTopInfos;
  Ptr<ArenaTopInfo> arenaTopInfo;
  Ptr<DailyLeagueTrialInfo> dailyLeagueTrialInfo;
};

// One of the day's three opponents: his head, title, VIP, name, power, points, level and kits; the fight button, or
// the outcome once challenged.
class TrialEnemyItem : public TemplateComponent {
 public:
  Ptr<ArenaTopInfo> arenaTopInfo;

  void Init(Ptr<ArenaTopInfo> info, Ptr<DailyLeagueTrialInfo> daily, const std::map<int64_t, int32_t>& enemyIds,
            bool canFight);
  void OnClickIcon();
  void OnClickFightBtn();
  void GetBattleField(Ptr<BattlePosInfo> bpi);

 protected:
  void Awake() override;

 private:
  void Fill(const std::map<int64_t, int32_t>& enemyIds, bool canFight);
};

class LeagueTrialRankItem : public TemplateComponent {
 public:
  void Init(const LeagueTrialArenaRank& rank);
};

class LeagueTrialAwardItem : public TemplateComponent {
 public:
  void Init(int index, const AwardConfig& award);
};

// One strength kit: its text and price, the get button or the active mark.
class AdditionItem : public TemplateComponent {
 public:
  int index = 0;
  void Init(int index, int32_t type, const std::string& buff, int32_t diamondNum);
  void OnClickGet();

 protected:
  void Awake() override;
};

class LeagueTrialView : public EasyBaseView<LeagueTrialController> {
 public:
  // The shown trial screen: the kit rows and the advert rewards reach it through this.
  static Ref<LeagueTrialView> instance;

  std::vector<Ptr<LeagueTrialArenaRank>> rankList;
  Ptr<LeagueTrialArenaRank> rank;
  std::vector<Ptr<ArenaTopInfo>> arenaTopInfos;
  Ptr<ArenaTopInfo> arenaTopInfo;
  Ptr<DailyLeagueTrialInfo> dailyLeagueTrialInfo;
  bool canFight = false;
  std::vector<Ptr<AwardConfig>> awardConfigs;
  bool awardsLoaded = false;
  std::vector<std::string> buffs;
  std::vector<int32_t> diamondNum;

  void InitView() override;
  void InitData() override;
  void GetTrialRankInfo();
  void TrialRankInfoCallback(std::vector<Ptr<LeagueTrialArenaRank>> list, Ptr<LeagueTrialArenaRank> own);
  void Callback(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> own, Ptr<DailyLeagueTrialInfo> daily);
  void InitUiInfo();
  void InitTips();
  void InitEnemys();
  void InitScrollItems();
  void countDown(DateTime endTime);
  void InitMyLeague();
  void OnClickAwardBtn();
  void CallbackAward(std::vector<Ptr<AwardConfig>> list);
  void OnClickCloseAward();
  void OnClickRuleBtn();
  void OnClickCloseRule();
  void OnClickTeamBtn();
  void OnClickTipsBtn();
  void CallbackBuff(std::string trialBuff, std::string consumeDiamonds);
  void ShowTipsPanel();
  void OnClickCloseTipsBtn();
  void CallBackAd(int32_t type);
  void RequestKit(Ptr<DailyLeagueTrialInfo> daily);

 private:
  void OnCountDownOver();
  Outlet<Node> bg{*this, "bg"}, rankGrid{*this, "rankGrid"}, rankTemplate{*this, "rankTemplate"},
      noRank{*this, "noRank"}, countDownGroup{*this, "countDownGroup"}, closedGroup{*this, "closedGroup"},
      tipsPanel{*this, "tipsPanel"}, rulePanel{*this, "rulePanel"}, awardPanel{*this, "awardPanel"},
      awardGrid{*this, "awardGrid"}, awardTemplate{*this, "awardTemplate"};
  Outlet<Label> myLeagueLabel{*this, "myLeagueLabel"}, myRankLabel{*this, "myRankLabel"},
      myIntegralLabel{*this, "myIntegralLabel"}, ownScoreLabel{*this, "ownScoreLabel"},
      countDownLabel{*this, "countDownLabel"}, ruleRank{*this, "ruleRank"}, ruleIntegral{*this, "ruleIntegral"},
      ruleOwnScore{*this, "ruleOwnScore"}, awardRules{*this, "awardRules"};
  Outlet<Button> ruleButton{*this, "ruleButton"}, awardButton{*this, "awardButton"}, tipsButton{*this, "tipsButton"},
      teamButton{*this, "teamButton"}, closeRuleButton{*this, "closeRuleButton"},
      closeAwardButton{*this, "closeAwardButton"}, closeTipsButton{*this, "closeTipsButton"},
      ruleMask{*this, "ruleMask"}, awardMask{*this, "awardMask"}, tipsMask{*this, "tipsMask"};
  Outlet<Node> rankScroll{*this, "rankScroll"};
};
