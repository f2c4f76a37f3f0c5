/*
 * Turns the server's quest details and the config tables into the row lists, box lists and counts
 * of the two tabs. Each constructor picks the detail of its own type, keeps its progress records,
 * claimed box ids and points, then builds rows and boxes from them. Later pushes are merged into
 * the kept records and the row list is rebuilt from the table, while a claimed box id rebuilds
 * only the boxes. Both tabs share the merge, box and ratio rules in TaskRules. Player level, hour,
 * channel and share switch come from a TaskContext taken once at construction.
 */
#include "activities/tasks/TaskData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/XmlSysConfig.h"
#include "core/DateTime.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "model/ItemRecords.h"
#include "model/QuestRecords.h"

namespace {

constexpr int32_t kPerMille = 1000;
constexpr int32_t kTaskBox = 1, kAchievementBox = 2;
constexpr int32_t kFirstPhase = 1;

// The returned pointer is borrowed from the list, so it must not outlive the record there. With
// duplicate ids the first one wins.
const QuestProgress* FirstOf(const std::vector<Ptr<QuestProgress>>& list, int32_t id) {
  for (const Ptr<QuestProgress>& p : list)
    if (p && p->id == id) return p.get();
  return nullptr;
}

// Keeps a zero target from being divided by: 0 of 0 gives NaN, which compares false both ways, so
// ratio alone never moves such a row. 3 of 0 gives infinity and sorts ahead of every finite ratio.
double Ratio(const BaseTaskAchieveData& e) {
  if (e.TotalProgess != 0) return double(e.CurProgess) / double(e.TotalProgess);
  if (e.CurProgess == 0) return std::numeric_limits<double>::quiet_NaN();
  return e.CurProgess > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
}

// Carries rows that go first towards the front, one place per pass: ratios 0.2, 0.5, 1.0 become
// 1.0, 0.2, 0.5 after the first pass and 1.0, 0.5, 0.2 after the second. Rows that compare equal
// keep their table order. The number of passes is fixed, so it ends even with a predicate that
// holds both ways for a pair, which std::sort does not allow.
template <class Before>
void BubblePasses(std::vector<Ptr<BaseTaskAchieveData>>& list, Before before) {
  const size_t n = list.size();
  if (n < 2) return;
  for (size_t p = 0; p + 1 < n; ++p)
    for (size_t k = n - 1; k > p; --k)
      if (list[k] && list[k - 1] && before(*list[k], *list[k - 1])) std::swap(list[k], list[k - 1]);
}

Ptr<Award> FirstAwardOf(const std::vector<Ptr<Award>>& awards) { return awards.empty() ? nullptr : awards.front(); }

}  // namespace

// ---- shared rules -----------------------------------------------------------------------------------------------

namespace TaskRules {

// Updates a known record in place, so it keeps its position, and appends an unknown one. If a push
// repeats an id, its last entry wins.
void MergeProgress(std::vector<Ptr<QuestProgress>>& into, const std::vector<Ptr<QuestProgress>>& pushed) {
  for (const Ptr<QuestProgress>& p : pushed) {
    if (!p) continue;
    auto same = std::find_if(into.begin(), into.end(), [&](const auto& q) { return q && q->id == p->id; });
    if (same == into.end()) {
      into.push_back(p);
      continue;
    }
    QuestProgress& q = **same;
    q.phase = p->phase;
    q.progress = p->progress;
    q.status = p->status;
    q.targetProgress = p->targetProgress;
  }
}

// Builds fresh boxes in table order from the points and claimed ids passed in, so a change to
// either shows only after another call.
std::vector<Ptr<ActiveData>> Boxes(int32_t kind, int32_t pointCount, const std::vector<int32_t>& claimed) {
  std::vector<Ptr<ActiveData>> out;
  for (const Ptr<AchievementAward>& row : XmlSysConfig::ActiveDefineList()) {
    if (!row || row->type != kind) continue;
    auto box = MakePtr<ActiveData>();
    box->id = row->id;
    box->point = row->point;
    box->description = row->description;
    box->awardList = row->award;
    box->IsComplete = row->point < pointCount;
    box->isGet = std::find(claimed.begin(), claimed.end(), row->id) != claimed.end();
    out.push_back(box);
  }
  return out;
}

bool RatioGreater(const BaseTaskAchieveData& a, const BaseTaskAchieveData& b) { return Ratio(a) > Ratio(b); }

}  // namespace TaskRules

TaskContext TaskContext::Session() {
  TaskContext c;
  const Ptr<UserData> user = UserInstance::UserData();
  // Without user data the level is 0, and rows that need a higher level are left out.
  c.level = user ? user->level : 0;
  c.curHour = TaskData::GetCurHourTime(UserInstance::instance().GetServerTime());
  c.publishChannel = Global::publishChannel;
  c.share = Global::ShareEnable();
  return c;
}

// ---- daily tasks ------------------------------------------------------------------------------------------------

TaskData::TaskData(const std::vector<Ptr<QuestDetail>>& list) : TaskData(list, TaskContext::Session()) {}

// The order matters: the boxes read pointCount, and totalPoint and the counts are summed over
// TaskList, so the rows must exist first. If several details are daily, the last one is used.
TaskData::TaskData(const std::vector<Ptr<QuestDetail>>& list, TaskContext context) : context_(std::move(context)) {
  for (const Ptr<QuestDetail>& d : list) {
    if (!d || d->type != QuestDetail::DAILY_QUEST) continue;
    pointCount = d->point;
    taskProgress = d->questProgress;
    activeProgress = d->achievements;
  }
  std::erase(taskProgress, nullptr);
  SetTaskListData(taskProgress);
  SetTaskActivListData(activeProgress);
  GetCount();
}

bool TaskData::GeIsDisplay(int32_t id, int32_t level, int curHour, const std::string& publishChannel) {
  // Only the hour is compared, so id 100 shows from 11:00 to 12:59. The hour is the one held in
  // the context, so a refresh does not move these windows.
  switch (id) {
    case 100:
      return curHour == 11 || curHour == 12;
    case 101:
      return curHour == 17 || curHour == 18;
    case 102:
      return curHour == 21;
    case 103:
      return curHour == 13;
    case 104:
      return curHour == 19;
    case 105:
      return curHour == 22;
    default:
      break;
  }
  if (id >= 106 && id <= 999) return false;
  if (id == kChannelTask) return publishChannel == kChannel;
  // The list only holds rows up to the player's level, so these always show.
  (void)level;
  return true;
}

int32_t TaskData::Getstate(int32_t id, const QuestProgress* progress) {
  if (progress) return progress->status;
  // A meal task has no progress to wait for, so without a record it starts at 1 and any other task
  // at 0.
  return IsMealTask(id) ? 1 : 0;
}

int TaskData::GetCurHourTime(int64_t timeMs) { return GameTool::GetNowTime(timeMs).Hour(); }

Ptr<Award> TaskData::CopyFromAward(const Ptr<Award>& a) {
  if (!a) return nullptr;
  auto c = MakePtr<Award>();
  c->type = a->type;
  c->itemId = a->itemId;
  c->num = a->num;
  return c;
}

// Makes new entries on each call, so a Ptr kept from an earlier list still shows the old values.
void TaskData::SetTaskListData(const std::vector<Ptr<QuestProgress>>& progress) {
  TaskList.clear();
  for (const Ptr<DailyQuestDefine>& row : XmlSysConfig::TaskDefineList()) {
    if (!row || row->level > context_.level) continue;
    const QuestProgress* record = FirstOf(progress, row->id);
    auto e = MakePtr<BaseTaskAchieveData>();
    e->id = row->id;
    e->Name = row->name;
    e->Describe = row->description;
    e->Icon = row->icon;
    e->TotalProgess = row->target;
    e->JumpModule = row->jumpModule;
    e->CurProgess = record ? record->progress : 0;
    e->state = Getstate(row->id, record);
    // Without the share switch a share task cannot be done, so it is neither shown nor counted.
    e->IsDisplay = GeIsDisplay(row->id, context_.level, context_.curHour, context_.publishChannel) &&
                   (context_.share || row->jumpModule != kShareKey);
    // The copy keeps the scaling below out of the shared config award; otherwise each refresh
    // would scale it again.
    e->FirstAward = CopyFromAward(FirstAwardOf(row->award1));
    if (e->FirstAward && e->FirstAward->type == Award::TYPE_PLAYER_EXP) {
      const int64_t rate = XmlSysConfig::FindLvConstExpRateByLevel(context_.level);
      // The rate is in thousandths: 200 experience at rate 1500 gives 300. The product is taken in
      // 64 bits because it can pass the 32-bit range before the division.
      e->FirstAward->num = int32_t(int64_t(e->FirstAward->num) * rate / kPerMille);
    }
    e->awardPoint = row->awardPoint1;
    TaskList.push_back(e);
  }
  SortTaskList(TaskList);
}

void TaskData::SortTaskList(std::vector<Ptr<BaseTaskAchieveData>>& list) {
  BubblePasses(list, [](const BaseTaskAchieveData& k, const BaseTaskAchieveData& before) {
    // A row moves ahead on a higher state or on a higher ratio, so either one is enough.
    return k.state > before.state || TaskRules::RatioGreater(k, before);
  });
}

void TaskData::SetTaskActivListData(const std::vector<int32_t>& active) {
  totalPoint = 0;
  TaskActiveList = TaskRules::Boxes(kTaskBox, pointCount, active);
  if (XmlSysConfig::ActiveDefineList().empty()) return;
  // Adds up the points of the rows built for the player's level; TaskList must already be filled.
  for (const Ptr<BaseTaskAchieveData>& e : TaskList) totalPoint += e->awardPoint;
}

void TaskData::GetCount() {
  curFineshCout = 0;
  totalCount = 0;
  for (const Ptr<BaseTaskAchieveData>& e : TaskList) {
    if (e->state >= 1 && !IsMealTask(e->id)) ++curFineshCout;
    if (e->IsDisplay) ++totalCount;
  }
}

void TaskData::RefreshTask(const std::vector<Ptr<QuestProgress>>& list) {
  TaskRules::MergeProgress(taskProgress, list);
  SetTaskListData(taskProgress);
  GetCount();
}

void TaskData::SetTaskActiveProgress(int32_t id) {
  // A box id that is already recorded changes nothing, so repeating a claim reply is harmless.
  if (std::find(activeProgress.begin(), activeProgress.end(), id) != activeProgress.end()) return;
  activeProgress.push_back(id);
  SetTaskActivListData(activeProgress);
}

// ---- achievements -----------------------------------------------------------------------------------------------

AchievementData::AchievementData(const std::vector<Ptr<QuestDetail>>& list) {
  for (const Ptr<QuestDetail>& d : list) {
    if (!d || d->type != QuestDetail::QUEST) continue;
    pointCount = d->point;
    achieProgress = d->questProgress;
    activeProgress = d->achievements;
  }
  std::erase(achieProgress, nullptr);
  // Counts table rows, not quests: a quest with three phases adds 3 here but has one row in
  // AchieveList.
  totalCount = int32_t(XmlSysConfig::AchieDefineList().size());
  SetAchieListData(achieProgress);
  SetAchieActivListData(activeProgress);
}

void AchievementData::SetAchieListData(const std::vector<Ptr<QuestProgress>>& progress) {
  AchieveList.clear();
  const auto& table = XmlSysConfig::AchieDefineList();
  for (const Ptr<QuestDefine>& base : table) {
    // The first-phase row stands for its quest, which gives one entry per quest whatever its
    // number of phases.
    if (!base || base->phase != kFirstPhase) continue;
    const QuestProgress* record = FirstOf(progress, base->questId);
    const QuestDefine* used = base.get();
    bool shown = true;
    // A quest past its first phase takes texts, target and awards from the row of the recorded
    // phase. With a record at phase 3, the phase 3 row is used while the entry's id stays the
    // questId. If the table has no such phase, the entry stays in the list but is not displayed.
    if (record && record->phase != base->phase) {
      auto found = std::find_if(table.begin(), table.end(), [&](const Ptr<QuestDefine>& r) {
        return r && r->questId == base->questId && r->phase == record->phase;
      });
      if (found != table.end())
        used = found->get();
      else
        shown = false;
    }
    auto e = MakePtr<BaseTaskAchieveData>();
    e->id = base->questId;
    e->Name = used->name;
    e->Describe = used->description;
    e->Icon = used->icon;
    e->TotalProgess = used->target;
    e->JumpModule = used->jumpModule;
    e->IsDisplay = shown;
    e->CurProgess = record ? record->progress : 0;
    e->state = record ? record->status : 0;
    // These awards are shared with the config table, unlike the copied task award, so they must
    // not be changed through the entry.
    e->FirstAward = FirstAwardOf(used->award);
    e->SconedAward = used->award.size() >= 2 ? used->award[1] : nullptr;
    AchieveList.push_back(e);
  }
  SortAchieList(AchieveList);
}

void AchievementData::SortAchieList(std::vector<Ptr<BaseTaskAchieveData>>& list) {
  BubblePasses(list, [](const BaseTaskAchieveData& k, const BaseTaskAchieveData& before) {
    return TaskRules::RatioGreater(k, before);
  });
}

void AchievementData::SetAchieActivListData(const std::vector<int32_t>& active) {
  AchieveActiveList = TaskRules::Boxes(kAchievementBox, pointCount, active);
}

void AchievementData::RefreshAchie(const std::vector<Ptr<QuestProgress>>& list) {
  // Only the rows are rebuilt; points and boxes stay as they are.
  TaskRules::MergeProgress(achieProgress, list);
  SetAchieListData(achieProgress);
}

void AchievementData::SetTaskActiveProgress(int32_t id) {
  if (std::find(activeProgress.begin(), activeProgress.end(), id) != activeProgress.end()) return;
  activeProgress.push_back(id);
  SetAchieActivListData(activeProgress);
}
