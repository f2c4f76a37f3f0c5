// The pass's task, exchange and mall panels.
#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/permit/Permit.h"
#include "api/ReqPlayerPermit.h"
#include "config/XmlSysConfig.h"
#include "engine/base/Sort.h"
#include "engine/widgets/ScrollView.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"

namespace {

constexpr int32_t kCostRmb = 1, kCostDiamond = 2;
// The upper bound of the weekly ids, inclusive; the daily ones start above kDailyFrom. So 999 is a
// weekly row and 1001 a daily one.
constexpr int32_t kWeekUpTo = 999;

// Rows are removed and the scroll goes back to its start before a new list is built, so a reload
// does not open part of the way down.
void ResetRows(Node& grid) {
  CenterLists::Clear(grid);
  CenterLists::ResetScroll(grid);
}

}  // namespace

// ---- the task lists ---------------------------------------------------------------------------------------------

PermitView::PermitTask::PermitTask(const std::vector<Ptr<QuestDetail>>& list) {
  for (const Ptr<QuestDetail>& d : list) {
    if (!d) continue;
    if (d->type == QuestDetail::PERMIT_DAILY_QUEST) {
      taskProgress = d->questProgress;
      SetTaskListData(taskProgress, TaskList);
    } else if (d->type == QuestDetail::PERMIT_WEEK_QUEST) {
      taskWeekProgress = d->questProgress;
      SetTaskListData(taskWeekProgress, TaskWeekList);
    }
  }
}

void PermitView::PermitTask::SetTaskListData(const std::vector<Ptr<QuestProgress>>& Progress,
                                             std::vector<BaseTaskData>& taskDatas) {
  // Emptied first, so that a repeated call replaces the rows and does not append to them.
  taskDatas.clear();
  for (const Ptr<PermitQuestDefine>& row : XmlSysConfig::PermitQuestDefines()) {
    if (!row) continue;
    BaseTaskData t;
    t.id = row->id;
    t.Name = row->name;
    t.Describe = row->description;
    t.awardEX = row->addExperience;
    t.TotalProgess = row->target;
    t.JumpModule = row->jumpModule;
    // The table decides which rows exist and the server only adds progress. A task with no
    // matching record stays in the list with progress 0 and state 0, and a record whose id is not
    // in the table is dropped. The first match wins.
    for (const Ptr<QuestProgress>& p : Progress)
      if (p && p->id == row->id) {
        t.CurProgess = p->progress;
        t.state = p->status;
        break;
      }
    taskDatas.push_back(std::move(t));
  }
}

std::vector<PermitView::BaseTaskData> PermitView::SortTaskList(std::vector<BaseTaskData> taskList) {
  // The sort is stable, so tasks of equal state keep their table order: states 2, 0, 1, 0 become
  // 0, 0, 1, 2 with the two zeros in their former order.
  StableSort(taskList, [](const BaseTaskData& a, const BaseTaskData& b) { return a.state < b.state; });
  return taskList;
}

std::vector<PermitView::BaseTaskData> PermitView::DailyRows(const PermitTask& t) {
  std::vector<BaseTaskData> out;
  // Sorting before the filter here and after it in WeekRows gives the same kind of result, because
  // the sort is stable and the filter keeps the order.
  for (const BaseTaskData& d : SortTaskList(t.TaskList))
    if (d.id > kDailyFrom) out.push_back(d);
  return out;
}

std::vector<PermitView::BaseTaskData> PermitView::WeekRows(const PermitTask& t) {
  std::vector<BaseTaskData> out;
  for (const BaseTaskData& d : t.TaskWeekList)
    if (d.id <= kWeekUpTo) out.push_back(d);
  return SortTaskList(std::move(out));
}

void PermitView::InitTaskItems() {
  // The task list is requested once in the life of the view; later visits to the tab keep the rows
  // already built.
  if (!once) return;
  once = false;
  ReqPlayerPermit().GetAssignmentInfo({this, &PermitView::GetTaskDetail});
}

void PermitView::GetTaskDetail(std::vector<Ptr<QuestDetail>> list) {
  // An empty reply leaves the stored tasks and the rows on screen as they are.
  if (list.empty()) return;
  myTaskData.emplace(list);
  UpdateTaskPanel();
}

void PermitView::UpdateTaskPanel() {
  // Both grids are emptied before the data check, so the panel is blank and not stale when there
  // is no task data.
  CenterLists::Clear(*dailyGrid);
  CenterLists::Clear(*weekGrid);
  if (!myTaskData) return;
  auto fill = [this](Node& grid, const std::vector<BaseTaskData>& rows) {
    ScrollView* scroll = grid.GetComponentInParent<ScrollView>();
    for (const BaseTaskData& d : rows) {
      Ref<Node> row = CenterLists::Add(grid, *taskItem);
      row->name = "task" + std::to_string(d.id);
      if (PermitItem* item = row->GetComponent<PermitItem>()) item->InitTaskItem(scroll, d);
    }
    // The rows are laid out first, and then the scroll is reset against the finished grid.
    flushRank(grid);
    CenterLists::ResetScroll(grid);
  };
  fill(*dailyGrid, DailyRows(*myTaskData));
  fill(*weekGrid, WeekRows(*myTaskData));
}

// ---- the exchange and the mall ----------------------------------------------------------------------------------

std::function<void()> PermitView::TopRedraw() {
  // The callback is kept by rows, popups and payment orders that can finish after the screen has
  // closed. The reference is tested on each call, and a closed screen sends no request.
  return [self = Ref<PermitView>(this)] {
    if (self) self->ReqTopPanelDate();
  };
}

void PermitView::ReqExchangePanel() { ReqPlayerPermit().PermitExchange({this, &PermitView::InitExChangeItems}); }

void PermitView::InitExChangeItems(std::vector<Ptr<Mall>> malls) {
  // Null entries have to go before the sort, because the comparison reads goodRank through the
  // pointer.
  std::erase(malls, nullptr);
  // Lower goodRank comes first, and equal ranks keep the order of the reply.
  StableSort(malls, [](const Ptr<Mall>& a, const Ptr<Mall>& b) { return a->goodRank < b->goodRank; });
  ResetRows(*exchangeGrid);
  for (const Ptr<Mall>& m : malls) {
    Ref<Node> row = CenterLists::Add(*exchangeGrid, *exchangeItem);
    row->name = "exchange" + std::to_string(m->mallId);
    if (PermitItem* item = row->GetComponent<PermitItem>()) item->InitExchangeItem(m, TopRedraw());
  }
  flushRank(*exchangeGrid);
}

void PermitView::ReqMallPanel() { ReqPlayerPermit().PermitPreferential({this, &PermitView::InitBuyItems}); }

// Entries keep the order in which the server sent them; there is no sort by goodRank as in the
// exchange.
void PermitView::InitBuyItems(std::vector<Ptr<Mall>> malls) {
  ResetRows(*buyGrid);
  for (const Ptr<Mall>& m : malls) {
    Ref<Node> row = CenterLists::Add(*buyGrid, *buyItem);
    if (!m) continue;
    row->name = "mall" + std::to_string(m->mallId);
    // InitBuyItem knows how to price money and diamonds only, so an entry of another cost type is
    // not handed to it.
    if (m->costType != kCostRmb && m->costType != kCostDiamond) continue;
    if (PermitItem* item = row->GetComponent<PermitItem>()) item->InitBuyItem(m, TopRedraw());
  }
  flushRank(*buyGrid);
}
