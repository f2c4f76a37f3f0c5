// The model behind the tasks and achievements screen: from the server's quest details and the task, achievement
// and activeness tables it builds the daily tasks and the achievements with their states, progress, rewards and
// go-to keys, decides which are displayed (time windows, publish channel), sorts them, counts the finished ones,
// builds the activeness boxes and merges the progress that the server pushes. It sends nothing and draws nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class Award;
class QuestDetail;
class QuestProgress;

// One task or achievement.
class BaseTaskAchieveData {
 public:
  int32_t id = 0;  // the task id, or the achievement's quest id
  std::string Name, Describe, Icon;
  int32_t CurProgess = 0, TotalProgess = 0;
  std::string JumpModule;  // "0" for none
  bool IsDisplay = false;
  int32_t state = 0;  // 0 in progress, 1 claimable, 2 claimed
  Ptr<Award> FirstAward, SconedAward;
  int32_t awardPoint = 0;  // the activeness a task gives; 0 for achievements
};

// One activeness box.
class ActiveData {
 public:
  int32_t id = 0;
  int32_t point = 0;  // the threshold
  std::string description;
  std::vector<Ptr<Award>> awardList;
  bool isGet = false;
  bool IsComplete = false;
};

// The reading of the player that the task list depends on: level, hour of the day and publish channel.
struct TaskContext {
  int32_t level = 0;
  int curHour = 0;
  std::string publishChannel;
  bool share = false;  // the build's share switch
  // The session's: the player's level, the hour of the server's clock, the build's channel and share switch.
  static TaskContext Session();
};

class TaskData {
 public:
  static constexpr int32_t kMealFirst = 100, kMealLast = 105;
  static constexpr int32_t kChannelTask = 1001;
  static constexpr const char* kChannel = "0001";
  static constexpr const char* kShareKey = "INVITE";

  explicit TaskData(const std::vector<Ptr<QuestDetail>>& list);
  TaskData(const std::vector<Ptr<QuestDetail>>& list, TaskContext context);

  std::vector<Ptr<BaseTaskAchieveData>> TaskList;
  std::vector<Ptr<ActiveData>> TaskActiveList;
  int32_t pointCount = 0;
  int32_t totalPoint = 0;
  int32_t curFineshCout = 0, totalCount = 0;
  std::vector<Ptr<QuestProgress>> taskProgress;
  std::vector<int32_t> activeProgress;

  // Merges pushed progress by id, then rebuilds the list and the counts; points and boxes stay.
  void RefreshTask(const std::vector<Ptr<QuestProgress>>& list);
  // Records a claimed box once and rebuilds the boxes.
  void SetTaskActiveProgress(int32_t id);

  static bool GeIsDisplay(int32_t id, int32_t level, int curHour, const std::string& publishChannel);
  static int32_t Getstate(int32_t id, const QuestProgress* progress);
  // The hour of day of a server time in milliseconds.
  static int GetCurHourTime(int64_t timeMs);
  static Ptr<Award> CopyFromAward(const Ptr<Award>& a);
  // The passes of the task order: a greater state, or else a greater ratio of progress, moves an entry forward.
  static void SortTaskList(std::vector<Ptr<BaseTaskAchieveData>>& list);
  static bool IsMealTask(int32_t id) { return id >= kMealFirst && id <= kMealLast; }

 private:
  void SetTaskListData(const std::vector<Ptr<QuestProgress>>& progress);
  void SetTaskActivListData(const std::vector<int32_t>& active);
  void GetCount();
  TaskContext context_;
};

class AchievementData {
 public:
  explicit AchievementData(const std::vector<Ptr<QuestDetail>>& list);

  std::vector<Ptr<BaseTaskAchieveData>> AchieveList;
  std::vector<Ptr<ActiveData>> AchieveActiveList;
  int32_t pointCount = 0;  // achievements completed, as the server counts them
  int32_t totalCount = 0;  // rows of the achievement table
  std::vector<Ptr<QuestProgress>> achieProgress;
  std::vector<int32_t> activeProgress;

  void RefreshAchie(const std::vector<Ptr<QuestProgress>>& list);
  void SetTaskActiveProgress(int32_t id);
  // The passes of the achievement order: only a greater ratio moves an entry forward.
  static void SortAchieList(std::vector<Ptr<BaseTaskAchieveData>>& list);

 private:
  void SetAchieListData(const std::vector<Ptr<QuestProgress>>& progress);
  void SetAchieActivListData(const std::vector<int32_t>& active);
};

namespace TaskRules {
// Merges pushed records into `into`: a record of the same id takes the pushed phase, progress, status and target;
// a new id is appended.
void MergeProgress(std::vector<Ptr<QuestProgress>>& into, const std::vector<Ptr<QuestProgress>>& pushed);
// The boxes of one kind of the activeness table (1 tasks, 2 achievements), in table order.
std::vector<Ptr<ActiveData>> Boxes(int32_t kind, int32_t pointCount, const std::vector<int32_t>& claimed);
// Whether entry a's progress ratio is greater than b's; a target of 0 gives no ratio, which never compares greater.
bool RatioGreater(const BaseTaskAchieveData& a, const BaseTaskAchieveData& b);
}  // namespace TaskRules
