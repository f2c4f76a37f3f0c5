// The daily tasks and achievements screen: two tabs over one list of rows (icon, name, description, progress,
// rewards and one button: claim, go to the feature, or share), a bar of activeness boxes under it, claim-all and
// the task re-claim entry. Claims may be doubled through a rewarded advert. Rows change only with the progress
// that the server pushes; the claim replies move the points and the boxes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/tasks/TaskData.h"
#include "api/ReqQuest.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class Award;
class QuestProgress;
class TaskAchievementView;

class TaskAchievementController : public EasyBaseController<TaskAchievementView> {
 public:
  static constexpr const char* kName = "TaskAchievementController";
  TaskAchievementController() : EasyBaseController(kName, {.path = "Activities/Prefab_TaskAchievement"}) {}
  bool isNewbieGuide = false;  // opened by the hall's guide task button
};

class TaskAchievementView : public EasyBaseView<TaskAchievementController> {
 public:
  enum class TabType { Task = 0, Achievement = 1 };
  static constexpr int kTabGroup = 2041;
  static constexpr int32_t kGuideTask = 1;
  static constexpr int32_t kSingleTaskMax = 100;  // ids from here on are the meal tasks and later kinds
  static constexpr int32_t kReclaimActivity = 101;
  static constexpr int32_t kReclaimLevel = 10;
  static constexpr const char* kReclaimKey = "REPLENISHMENT";
  static constexpr const char* kInvite = "INVITE";
  static constexpr const char* kNoJump = "0";

  static inline Ref<TaskAchievementView> instance;

  std::unique_ptr<TaskData> myTaskData;
  std::unique_ptr<AchievementData> myAchieData;
  TabType curType = TabType::Task;
  ReqQuest req;
  bool _eventRegisted = false;
  int32_t _curTaskGetId = 0;
  int32_t activeId = 0;

  void InitView() override;
  void GetTaskDetail(std::vector<Ptr<QuestDetail>> list);
  void UpdatePanel();
  void ToggleTask();
  void ToggleAchievement();
  void UpdateTaskPanel();
  void UpdateAchievementPanel();
  void UpdateActivePanel(const std::vector<Ptr<ActiveData>>& list, int32_t cur, int32_t total);

  // Claims.
  void OnClickGetTaskAward(int32_t id);
  void OnClickGetAchieAward(int32_t id);
  void OnclickGetActiveAward(int32_t boxId);
  void OnClickGetAll();
  void OnClickGoto(const std::string& key);
  // The advert rewards: the box (type 13), a doubled task (type 28) and the doubled claim-all (type 29).
  void GetActiveAward();
  void TaskDoubleAward(int32_t id, int64_t recordId);
  void TaskAllDoubleAward(int64_t recordId);
  // The re-claim screen's last claim hides the re-claim red point.
  void setRedPoint();

  void CallBackGetTaskAward(std::vector<Ptr<Award>> awardList, int32_t active);
  void CallBackGetActiveAward(std::vector<Ptr<Award>> awardList, int32_t id);
  void CallBackGetAllTask(std::vector<Ptr<Award>> awardList, int32_t active, std::vector<std::string> idList);
  void DoRefreshTask(const std::vector<Ptr<QuestProgress>>& list);
  void DoRefreshAchie(const std::vector<Ptr<QuestProgress>>& list);
  void OnClickClose();

  // The claim-all preview: the first awards of the claimable tasks, summed by type and item id.
  static std::vector<Ptr<Award>> AllTaskPreview(const std::vector<Ptr<BaseTaskAchieveData>>& list);
  // Whether a task row shows under the build's switches.
  static bool ListsTask(const BaseTaskAchieveData& e, bool showCharge, const std::string& channel, bool share);
  // The level-gated jumps: the challenge entry's level, or none when the player may go.
  static std::optional<int32_t> LockedLevel(const std::string& module, int32_t playerLevel);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  void SetPlayerSecondAward();
  void OnClickReplenishment();
  void SetTitle(const std::string& text);
  void SetTabRedPoint(Toggle& tab, bool on);
  void ShowClaimAll(bool on);
  void RedrawBoxes();
  Routine RedPointPoll();
  Routine DrawAfterFrame();
  void GotoChallenge(const std::string& module, const char* key);

  Outlet<Node> taskGrid{*this, "taskGrid"}, prefabTaskItem{*this, "prefabTaskItem"},
      goTaskFinish{*this, "goTaskFinish"}, goBottomBar{*this, "goBottomBar"}, activeItemList{*this, "activeItemList"},
      redPoint{*this, "redPoint"};
  Outlet<Button> goBtnClose{*this, "close"}, goBtnGetAll{*this, "goBtnGetAll"},
      replenishmentBtn{*this, "replenishmentBtn"};
  Outlet<Label> lbTaskCount{*this, "lbTaskCount"}, lbProgress{*this, "lbProgress"};
  Outlet<ProgressBar> progressBar{*this, "progressBar"};
  Outlet<Toggle> btnTask{*this, "btnTask"}, btnAchie{*this, "btnAchie"};
};

// One row of the list.
class TaskAchievementItem : public TemplateComponent {
 public:
  Ref<TaskAchievementView> taskAchievementView;
  Ptr<BaseTaskAchieveData> data;
  void InitTaskItem(Ptr<BaseTaskAchieveData> entry, TaskAchievementView::TabType tab);
  // The icon name of an award: an item's picture by the award rule, "-2", "-3", "-4", "-7"; empty otherwise.
  static std::string GetAwardTextureId(const Award* a);

 private:
  void SetButton(TaskAchievementView::TabType tab);
  void SetAward(int slot, const std::string& icon, const std::string& text);
  Node* Part(const char* name) const;
};

// One activeness box.
class TaskAchievemrntActiveItem : public TemplateComponent {
 public:
  Ref<TaskAchievementView> taskAchievementView;
  void InitActiveItem(TaskAchievementView::TabType type, const ActiveData& active, const std::string& str,
                      int32_t curPoint);

 private:
  void SetAwardListIcon(const std::vector<Ptr<Award>>& awards);
  Node* Part(const char* name) const;
};
