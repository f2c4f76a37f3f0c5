// The season pass (the magic pass): a track of levels, each with an ordinary award on the top row and a senior award
// on the bottom row that only a bought senior pass claims, raised by the experience of the pass tasks; pass petals
// buy the goods of the pass exchange, and the pass mall sells goods for diamonds or money. The screen's four tabs
// are the level awards, the tasks, the exchange and the mall. The server keeps the pass and decides every claim;
// the screen asks again after each action instead of listening to pushed pass updates.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Award;
class Mall;
class PermitAwardInfo;
class PlayerPermit;
class QuestDetail;
class QuestProgress;
class PermitView;

class PermitController : public EasyBaseController<PermitView> {
 public:
  static constexpr const char* kName = "PermitController";
  static constexpr const char* kKey = "PERMIT";
  PermitController()
      : EasyBaseController(kName, {.path = "Activities/Prefab_Permit", .staticTopType = StaticTopType::NEW}) {}
};

class PermitView : public EasyBaseView<PermitController> {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kAwardTab = 0, kTaskTab = 1, kExchangeTab = 2, kMallTab = 3;
  static constexpr int32_t kPassActivity = 30;
  static constexpr int32_t kPetalsToExchange = 10;
  static constexpr int32_t kDailyFrom = 1000;  // daily task ids lie above it, weekly ones below
  static constexpr const char* kEnded = "活动已结束";
  static constexpr const char* kLockOffer = "购买魔法通行证，获取更多超值奖励， 是否前往购买";

  // One task as a row shows it.
  struct BaseTaskData {
    int32_t id = 0;
    std::string Name, Describe;
    int32_t CurProgess = 0, TotalProgess = 0;
    std::string JumpModule;
    int32_t awardEX = 0;
    int32_t state = 0;
  };
  // The daily and weekly lists of one task reply: every row of the pass task table with its progress.
  struct PermitTask {
    std::vector<BaseTaskData> TaskList, TaskWeekList;
    std::vector<Ptr<QuestProgress>> taskProgress, taskWeekProgress;
    explicit PermitTask(const std::vector<Ptr<QuestDetail>>& list);
    static void SetTaskListData(const std::vector<Ptr<QuestProgress>>& Progress, std::vector<BaseTaskData>& taskDatas);
  };

  Ptr<PlayerPermit> player;  // the pass last shown; level 0 until a reply brings one
  int currentIndex = kAwardTab;
  bool noUpdate = false;
  int32_t currentItem = 0;
  DateTime deadlineTime = DateTime::FromParts(2023, 10, 1, 12, 0, 0);
  std::vector<int32_t> bigAwardIndex{10, 20, 30, 40, 50, 60, 70, 80};
  bool isScroll = false;
  bool once = true;
  std::optional<PermitTask> myTaskData;

  void InitView() override;
  void InitData() override;
  void TabOnClick(int index);
  void GotoPanelByIndex(int index);

  // The level awards.
  void ReqAwardPanelDate();
  void ReqTopPanelDate();
  void InitAwardItems(Ptr<PlayerPermit> playerPermit, std::vector<Ptr<PermitAwardInfo>> top,
                      std::vector<Ptr<PermitAwardInfo>> bottom);
  void GetPlayerPermit(Ptr<PlayerPermit> playerPermit);
  void InitTop();
  void StartCountDown();
  int32_t UpdateCurrentItem(const std::vector<Ptr<PermitAwardInfo>>& top,
                            const std::vector<Ptr<PermitAwardInfo>>& bottom);
  void ScrollToItem(int index);
  void UpdateBigAward();
  float CaculateOffSet(int index) const;
  Vec2 CalculateTargetOffset(Node& target) const;
  void flushRank(Node& grid);
  void OnDragStarted();
  void OnDragFinished();
  void OnClickGetTopAward(int32_t level);
  void OnClickGetBottomAward(int32_t level);
  void OneClickCollection();
  void CallBackLevelGetAward(std::vector<Ptr<Award>> list);
  void ClickBuyPassPort();
  void ClickLock();

  // The tasks, the exchange and the mall.
  void InitTaskItems();
  void GetTaskDetail(std::vector<Ptr<QuestDetail>> list);
  void UpdateTaskPanel();
  static std::vector<BaseTaskData> SortTaskList(std::vector<BaseTaskData> taskList);
  void ReqExchangePanel();
  void InitExChangeItems(std::vector<Ptr<Mall>> malls);
  void ReqMallPanel();
  void InitBuyItems(std::vector<Ptr<Mall>> malls);

  // The rules behind the screen, for the tests.
  // The rows of each grid: daily tasks above the daily ids' start, weekly ones at or below 999, each by state.
  static std::vector<BaseTaskData> DailyRows(const PermitTask& t);
  static std::vector<BaseTaskData> WeekRows(const PermitTask& t);
  // The first level index with an ordinary award to claim, or a senior one while the senior pass is bought.
  static std::optional<int32_t> FirstClaimable(const std::vector<Ptr<PermitAwardInfo>>& top,
                                               const std::vector<Ptr<PermitAwardInfo>>& bottom, bool senior);
  // Where a list of `rows` rows goes to show row `index`: its start, its end, or row index - 1 at the left edge.
  enum class ScrollPlan { Start, End, Row };
  static ScrollPlan PlanScroll(int rows, int index);
  // The scroll position at which the cell of `level` reaches the right edge of the view.
  static float BigAwardOffset(float cellWidth, int32_t level, float panelWidth, int rows);
  // The big award that the preview shows at scroll position v: its level, 0 to hide the preview, none to leave it.
  static std::optional<int32_t> BigAwardTarget(const std::vector<int32_t>& levels, const std::vector<float>& offsets,
                                               float v);
  // "{0:D2}天{1:D2}时{2:D2}分{3:D2}秒".
  static std::string CountdownText(TimeSpan left);

 protected:
  void OnDestroy() override;

 private:
  Routine CountDown();
  Routine FollowDrag();
  void ShowTab(int index);
  void SetTabRedPoint(int index, bool on);
  void FillPreview(int32_t level);
  // The redraw of the top part after a purchase, for as long as the screen lives.
  std::function<void()> TopRedraw();
  // The scrolling part of the award list.
  ScrollView& AwardScroll() const;

  std::vector<Ptr<PermitAwardInfo>> shownTop_, shownBottom_;
  bool senior_ = false;  // the senior state that the rows were built with

  Outlet<Node> tabList{*this, "tabList"}, awardItem{*this, "awardItem"}, awardGrid{*this, "awardGrid"},
      bigAward{*this, "bigAward"}, bigAwardLock{*this, "bigAwardLock"};
  Outlet<Node> awardScrollView{*this, "awardScrollView"};
  Outlet<Button> clickAwardBtn{*this, "clickAwardBtn"}, clickBuyPassport{*this, "clickBuyPassport"},
      closeBtn{*this, "close"};
  Outlet<Label> totalPetal{*this, "totalPetal"}, level{*this, "level"}, exeStick{*this, "exeStick"},
      deadline{*this, "deadline"}, time{*this, "time"};
  Outlet<ProgressBar> exeBar{*this, "exeBar"};
  Outlet<Picture> top{*this, "top"}, left{*this, "left"}, bg{*this, "bg"};
  Outlet<Node> panels{*this, "panels"};
  // The tasks, the exchange and the mall.
  Outlet<Node> taskItem{*this, "taskItem"}, dailyGrid{*this, "dailyGrid"}, weekGrid{*this, "weekGrid"},
      exchangeItem{*this, "exchangeItem"}, exchangeGrid{*this, "exchangeGrid"}, buyItem{*this, "buyItem"},
      buyGrid{*this, "buyGrid"};
};

// The row of every panel of the pass: a level's two awards, a task, an exchange entry or a mall entry.
class PermitItem : public TemplateComponent {
 public:
  using Claim = std::function<void(int32_t level)>;
  static constexpr int32_t kRmb = 1, kDiamond = 2;
  static constexpr int32_t kScaledGoods = 50002;
  static constexpr float kScaledGoodsScale = 0.8f;

  Ptr<PermitAwardInfo> permitTopAward, permitBottomAward;
  Ptr<Mall> exchangeConfig, mallConfig;
  std::function<void()> flushTop;

  // The award form.
  void InitAwardItem(const PlayerPermit& playerPermit, int32_t levelLimit, bool isSenior, Ptr<PermitAwardInfo> award,
                     int32_t state, Claim click);
  void UpdateButtonState(int32_t state, Button& button, const PermitAwardInfo& award, Claim click, bool unLcok);
  void RegisterBtnEvent(Button& button, int32_t para, Claim click);
  void SetGetBtnStatu(Button& button, const std::string& spriteName);

  // The task form.
  void InitTaskItem(ScrollView* scroll, const PermitView::BaseTaskData& data);
  void SetButton(const PermitView::BaseTaskData& data);
  void OnClickGoto(const std::string& key);
  void GotoGoldOrExpBattle(const std::string& moduleName);
  void ToFinishTask();

  // The exchange and buy forms.
  void InitExchangeItem(Ptr<Mall> mall, std::function<void()> flushPanel);
  void InitBuyItem(Ptr<Mall> mall, std::function<void()> InitTop);
  void UpdateItemLimitState();
  void ClickExchange();
  void OnClickBuyDiamond();
  void OnClickBuyRmb();

  // "限购 " and what is left of the limit, "/" and the limit.
  static std::string LimitText(const Mall& mall);
  // A purchase of `count` of the entry: the bought count rises; `num`, what one purchase brings, stays.
  static void AddBought(Mall& mall, int32_t count);
  // The order's extra text: the entry's buy type, its count and its goods.
  static std::string OrderExtra(const Mall& mall);

 private:
  void OpenBuyPopup(Ptr<Mall> mall);
  void ShowLimitExchange(Mall& m);
  void ShowLimitBuy(Mall& m);
  Button* ButtonAt(const char* name) const;
  bool buyForm_ = false;
};
