/*
 * Runs the daily task and achievement screen: one quest query fills a data object for each tab,
 * and both tabs draw their rows into the same grid and their boxes into the same slots. curType
 * decides which data the panels, claim replies and redraws use, so it must be set before drawing.
 * Task and box claims may pass through an advert, whose grant comes back through the static
 * `instance`. Pushed progress updates the data first and then the panel. The shared red-point
 * flags are written while drawing and read by a polling routine.
 */
#include "activities/tasks/TaskAchievement.h"

#include <algorithm>
#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/rules/ShareClaims.h"
#include "activities/tasks/SharedGoto.h"
#include "api/ReqDailyInviteInfo.h"
#include "config/XmlSysConfig.h"
#include "core/EventController.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/ReleaseSwitches.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "hall/guide/NewbieGuideView.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/rules/RoleLinks.h"
#include "items/rules/AwardImages.h"
#include "items/rules/ItemLinks.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/seasons/Transcript.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTaskTitle = "每日任务";
constexpr const char* kAchieveTitle = "成就";
constexpr const char* kTaskUnit = "点活跃";
constexpr const char* kAchieveUnit = "个成就";
constexpr const char* kClaimSprite = "purple-button-small";
constexpr const char* kGoSprite = "blue-button-small";
constexpr const char* kAwardColour = "[a36e1e]X";
// The count follows directly, so a reward of 50 gives the label text "[a36e1e]X50", with the
// bracketed part setting the colour.
constexpr const char* kPointIcon = "-8";
// Task ids that ListsTask leaves out while recharging is hidden.
constexpr int32_t kRechargeTasks[] = {8, 29, 55};
constexpr float kTaskTitleX = -6;
constexpr float kRadarBarSeconds = 0.1f;

// Returns a reference, so a flag written through it changes the user's shared record, the one
// RedPointPoll reads.
RedPoint& Flags() { return UserInstance::instance().redPoint; }

// While the player's extra record is missing, adverts count as off and claims go out directly.
bool AdsOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

// A missing user counts as level 0, which is below any positive level limit.
int32_t PlayerLevel() {
  const Ptr<UserData> user = UserInstance::UserData();
  return user ? user->level : 0;
}

void ShowRedPoint(Node& owner, bool on) {
  if (Node* r = owner.FindDeep("RedPoint")) r->SetActive(on);
}

bool BoxClaimable(const ActiveData& box, int32_t cur) { return cur >= box.point && !box.isGet; }

}  // namespace

// ---- rules of the screen ----------------------------------------------------------------------------------------

std::vector<Ptr<Award>> TaskAchievementView::AllTaskPreview(const std::vector<Ptr<BaseTaskAchieveData>>& list) {
  std::vector<Ptr<Award>> out;
  for (const Ptr<BaseTaskAchieveData>& e : list) {
    // Only entries in state 1 that have a first award go into the preview.
    if (!e || e->state != 1 || !e->FirstAward) continue;
    // Ids from kSingleTaskMax upwards must also be on display; lower ids count even when they are
    // not.
    if (e->id >= kSingleTaskMax && !e->IsDisplay) continue;
    const Award& a = *e->FirstAward;
    // Awards of the same type and item are merged: two entries of 100 and 50 of one kind show as a
    // single 150.
    auto same = std::find_if(out.begin(), out.end(),
                             [&](const Ptr<Award>& o) { return o->type == a.type && o->itemId == a.itemId; });
    if (same != out.end()) {
      (*same)->num += a.num;
      continue;
    }
    // A copy goes into the list because a later merge adds to its num; with the original pointer,
    // building the preview would change the task's own award.
    out.push_back(TaskData::CopyFromAward(e->FirstAward));
  }
  return out;
}

bool TaskAchievementView::ListsTask(const BaseTaskAchieveData& e, bool showCharge, const std::string& channel,
                                    bool share) {
  // State 2 takes an entry off the list even if it is marked for display.
  if (!e.IsDisplay || e.state == 2) return false;
  if (!showCharge && std::find(std::begin(kRechargeTasks), std::end(kRechargeTasks), e.id) != std::end(kRechargeTasks))
    return false;
  if (e.id == TaskData::kChannelTask && channel != TaskData::kChannel) return false;
  // Without the share switch nothing offers a share, the share task included.
  if (!share && e.JumpModule == kInvite) return false;
  return true;
}

// The first row for the module decides. With an enterLimit of 15, level 14 returns 15 and level 15
// returns nothing, meaning open. A module without a row also counts as open.
std::optional<int32_t> TaskAchievementView::LockedLevel(const std::string& module, int32_t playerLevel) {
  for (const Ptr<ChallengeDefine>& c : XmlSysConfig::ChallengeDefineList())
    if (c && c->module == module) {
      if (playerLevel < c->enterLimit) return c->enterLimit;
      return std::nullopt;
    }
  return std::nullopt;
}

// ---- opening ----------------------------------------------------------------------------------------------------

void TaskAchievementView::InitView() {
  // Set before the query and the buttons, because advert grants find the screen through it.
  // InitView runs again after a counted share, which is why the handlers below are cleared before
  // being added and the subscription is guarded.
  instance = Ref<TaskAchievementView>(this);
  prefabTaskItem->SetActive(false);
  req.QueryQuestDetail({this, &TaskAchievementView::GetTaskDetail});
  SetPlayerSecondAward();
  goBtnClose->onClick.Clear();
  goBtnClose->OnClick({this, &TaskAchievementView::OnClickClose});
  goBtnGetAll->onClick.Clear();
  goBtnGetAll->OnClick({this, &TaskAchievementView::OnClickGetAll});
  btnTask->onChange.Clear();
  btnTask->onChange.Add({this, [this](bool on) {
                           if (on) ToggleTask();
                         }});
  btnAchie->onChange.Clear();
  btnAchie->onChange.Add({this, [this](bool on) {
                            if (on) ToggleAchievement();
                          }});
  if (!_eventRegisted) Subscribe(true);
  StartRoutine(RedPointPoll());
}

// Callers test _eventRegisted first and this sets it last, so each add is matched by one remove
// even though both OnClickClose and OnDestroy unsubscribe.
void TaskAchievementView::Subscribe(bool on) {
  EventController& hub = GlobalManager::eventController();
  if (on) {
    hub.PushUpdateTaskPanelEvent.Add(this, &TaskAchievementView::DoRefreshTask);
    hub.PushUpdateAchievementPanelEvent.Add(this, &TaskAchievementView::DoRefreshAchie);
  } else {
    hub.PushUpdateTaskPanelEvent.Remove(this, &TaskAchievementView::DoRefreshTask);
    hub.PushUpdateAchievementPanelEvent.Remove(this, &TaskAchievementView::DoRefreshAchie);
  }
  _eventRegisted = on;
}

void TaskAchievementView::GetTaskDetail(std::vector<Ptr<QuestDetail>> list) {
  // One reply feeds both tabs, so switching tabs needs no new query.
  if (!myTaskData) myTaskData = std::make_unique<TaskData>(list);
  if (!myAchieData) myAchieData = std::make_unique<AchievementData>(list);
  StartRoutine(DrawAfterFrame());
}

Routine TaskAchievementView::DrawAfterFrame() {
  co_await EndOfFrame();
  // Read after the wait, so a tab changed in the meantime is the one drawn.
  if (curType == TabType::Task)
    UpdateTaskPanel();
  else
    UpdateAchievementPanel();
}

void TaskAchievementView::OnEnable() {
  BaseView::OnEnable();
  // May run before the first reply; the panel functions then find no data and stop early.
  UpdatePanel();
}

void TaskAchievementView::UpdatePanel() {
  // While the screen is hidden nothing is drawn. The data has already been changed by then, and
  // OnEnable draws it when the screen shows again.
  if (!node().activeInHierarchy()) return;
  if (curType == TabType::Achievement) {
    SetTitle(kAchieveTitle);
    btnAchie->Set(true, false);
    UpdateAchievementPanel();
  } else {
    SetTitle(kTaskTitle);
    btnTask->Set(true, false);
    UpdateTaskPanel();
  }
}

void TaskAchievementView::ToggleTask() {
  // Must come before the draw: UpdateActivePanel picks the unit text and the red-point flag by
  // curType.
  curType = TabType::Task;
  UpdateTaskPanel();
}

void TaskAchievementView::ToggleAchievement() {
  curType = TabType::Achievement;
  UpdateAchievementPanel();
}

void TaskAchievementView::SetTitle(const std::string& text) {
  if (Node* title = node().FindDeep("title"))
    if (Node* label = title->FindDeep("label"))
      if (Label* l = label->GetComponent<Label>()) l->SetText(text);
}

void TaskAchievementView::SetTabRedPoint(Toggle& tab, bool on) { ShowRedPoint(tab.node(), on); }

void TaskAchievementView::ShowClaimAll(bool on) {
  goBtnGetAll->node().SetActive(on);
  ShowRedPoint(goBtnGetAll->node(), on);
}

// ---- the two panels ---------------------------------------------------------------------------------------------

void TaskAchievementView::UpdateTaskPanel() {
  if (!myTaskData) return;
  TaskData& data = *myTaskData;
  goTaskFinish->SetActive(false);
  CenterLists::Clear(*taskGrid, &*prefabTaskItem);
  std::vector<Ptr<BaseTaskAchieveData>>& list = data.TaskList;
  // While the newbie guide is up, its task is swapped into the second place: found at index 4, it
  // trades places with index 1. The swap changes TaskList itself, not only the drawn order. A list
  // shorter than two, or one without that task, is left alone.
  if (NewbieGuideView::Instance() && list.size() >= 2 && list[1]->id != kGuideTask) {
    auto first = std::find_if(list.begin(), list.end(), [](const auto& e) { return e->id == kGuideTask; });
    if (first != list.end()) std::swap(*first, list[1]);
  }
  int claimable = 0;
  const bool showCharge = Global::ShowCharge();
  for (const Ptr<BaseTaskAchieveData>& e : list) {
    // Skipped entries aren't counted as claimable either, so a hidden task cannot light the
    // claim-all button.
    if (!ListsTask(*e, showCharge, Global::publishChannel, Global::ShareEnable())) continue;
    Ref<Node> row = CenterLists::Add(*taskGrid, *prefabTaskItem);
    row->name = "task" + std::to_string(e->id);
    if (TaskAchievementItem* item = row->GetComponent<TaskAchievementItem>()) {
      item->taskAchievementView = Ref<TaskAchievementView>(this);
      item->InitTaskItem(e, TabType::Task);
    }
    if (e->state == 1) ++claimable;
  }
  CenterLists::Reposition(*taskGrid);
  CenterLists::ResetScroll(*taskGrid);
  lbTaskCount->SetText(std::to_string(data.curFineshCout) + "/" + std::to_string(data.totalCount));
  ShowClaimAll(claimable > 0);
  // Set from the rows alone; UpdateActivePanel at the end then raises it if a box can be claimed.
  // The other order would wipe out the box's share.
  Flags().hasTaskAwardReceive = claimable > 0 ? 1 : 0;
  // Equal counts are enough, so 0 of 0 counts as finished too. The finished note and the bottom
  // bar are never shown together.
  const bool done = data.curFineshCout >= data.totalCount;
  goTaskFinish->SetActive(done);
  goBottomBar->SetActive(!done);
  UpdateActivePanel(data.TaskActiveList, data.pointCount, data.totalPoint);
}

void TaskAchievementView::UpdateAchievementPanel() {
  // Cleared before the data check, so the other tab's rows disappear even when there are no
  // achievements to draw yet.
  CenterLists::Clear(*taskGrid, &*prefabTaskItem);
  goTaskFinish->SetActive(false);
  if (!myAchieData) return;
  AchievementData& data = *myAchieData;
  int claimable = 0;
  for (const Ptr<BaseTaskAchieveData>& e : data.AchieveList) {
    if (!e->IsDisplay || e->state == 2) continue;
    Ref<Node> row = CenterLists::Add(*taskGrid, *prefabTaskItem);
    row->name = "achievement" + std::to_string(e->id);
    if (TaskAchievementItem* item = row->GetComponent<TaskAchievementItem>()) {
      item->taskAchievementView = Ref<TaskAchievementView>(this);
      item->InitTaskItem(e, TabType::Achievement);
    }
    if (e->state == 1) ++claimable;
  }
  CenterLists::Reposition(*taskGrid);
  CenterLists::ResetScroll(*taskGrid);
  Flags().hasAchieAwardReceive = claimable > 0 ? 1 : 0;
  lbTaskCount->SetText(std::to_string(data.pointCount) + "/" + std::to_string(data.totalCount));
  // Follows the rows only. RedPointPoll later sets the same dot from the flag, which includes the
  // boxes.
  SetTabRedPoint(*btnAchie, claimable > 0);
  ShowClaimAll(claimable > 0);
  const bool done = data.pointCount >= data.totalCount;
  goTaskFinish->SetActive(done);
  goBottomBar->SetActive(!done);
  UpdateActivePanel(data.AchieveActiveList, data.pointCount, data.totalCount);
}

// Draws the boxes into the fixed slots and updates the bar. `cur` is compared with each box's
// point to find out whether it can be claimed.
void TaskAchievementView::UpdateActivePanel(const std::vector<Ptr<ActiveData>>& list, int32_t cur, int32_t total) {
  const std::string unit = curType == TabType::Task ? kTaskUnit : kAchieveUnit;
  const auto& slots = activeItemList->children();
  bool boxClaimable = false;
  for (size_t i = 0; i < list.size(); ++i) {
    // Slots are not created on demand: six boxes for five slots draw five and log a warning.
    if (i >= slots.size()) {
      EngineLog::Warn("tasks: " + std::to_string(list.size()) + " boxes for " + std::to_string(slots.size()) +
                      " slots");
      break;
    }
    TaskAchievemrntActiveItem* box = slots[i]->GetComponent<TaskAchievemrntActiveItem>();
    if (!box || !list[i]) continue;
    box->taskAchievementView = Ref<TaskAchievementView>(this);
    box->InitActiveItem(curType, *list[i], unit, cur);
    boxClaimable = boxClaimable || BoxClaimable(*list[i], cur);
  }
  // Slots are reused by both tabs, so those past the end of this list must be hidden or the other
  // tab's boxes would remain.
  for (size_t i = list.size(); i < slots.size(); ++i) slots[i]->SetActive(false);
  lbProgress->SetText(std::to_string(cur) + "/" + std::to_string(total));
  // 30 of 120 gives 0.25; a total of 0 gives an empty bar and avoids the division.
  progressBar->SetValue(total != 0 ? float(cur) / float(total) : 0.f);
  // The tab's flag stays on while a row or a box can still be claimed.
  int32_t& flag = curType == TabType::Task ? Flags().hasTaskAwardReceive : Flags().hasAchieAwardReceive;
  // A flag already at 1 stays at 1 whatever the boxes say, so a caller that wants it lowered must
  // first reset it from the rows.
  flag = (flag == 1 || boxClaimable) ? 1 : 0;
}

// Draws from the stored counters, so a claim reply has to store the new count before calling this.
void TaskAchievementView::RedrawBoxes() {
  if (curType == TabType::Task) {
    if (myTaskData) UpdateActivePanel(myTaskData->TaskActiveList, myTaskData->pointCount, myTaskData->totalPoint);
  } else if (myAchieData) {
    UpdateActivePanel(myAchieData->AchieveActiveList, myAchieData->pointCount, myAchieData->totalCount);
  }
}

// ---- claims -----------------------------------------------------------------------------------------------------

void TaskAchievementView::OnClickGetTaskAward(int32_t id) {
  // Kept for the advert button of the dialog below, which passes it on as the gift id.
  _curTaskGetId = id;
  if (!AdsOn()) {
    // The last argument is the advert's record id; 0 is sent when the claim has none.
    req.ReceiveDailyQuestAward({this, &TaskAchievementView::CallBackGetTaskAward}, id, 0);
    return;
  }
  std::vector<Ptr<Award>> shown;
  if (myTaskData)
    for (const auto& e : myTaskData->TaskList)
      if (e->id == id && e->FirstAward) shown.push_back(e->FirstAward);
  MessageItemController::Get().ShowDoubleAward(
      ToAwardItems(shown),
      {this, [this, id] { req.ReceiveDailyQuestAward({this, &TaskAchievementView::CallBackGetTaskAward}, id, 0); }},
      {this, [this] {
         // Must be set before the advert starts. When the grant arrives, RegisterTasks hands its
         // gift id and record id to TaskDoubleAward, which sends the claim.
         ADPlayHelper::instance.giftId = _curTaskGetId;
         ADPlayHelper::CallPlayAD(AdConfig::TYPE_TASK_DOUBLE_AD);
       }});
}

// Achievements are claimed without an advert offer but share the reply handler with the tasks,
// which tells the two apart by curType.
void TaskAchievementView::OnClickGetAchieAward(int32_t id) {
  req.ReceiveQuestAward({this, &TaskAchievementView::CallBackGetTaskAward}, id);
}

void TaskAchievementView::OnclickGetActiveAward(int32_t boxId) {
  if (!AdsOn()) {
    req.ReceiveAchievementAward({this, &TaskAchievementView::CallBackGetActiveAward}, boxId);
    return;
  }
  // GetActiveAward has no parameter and claims this id once the advert is granted, so it is stored
  // before the advert starts.
  activeId = boxId;
  ADPlayHelper::CallPlayAD(AdConfig::TYPE_TASK_ACTIVE_AD);
}

void TaskAchievementView::GetActiveAward() {
  req.ReceiveAchievementAward({this, &TaskAchievementView::CallBackGetActiveAward}, activeId);
}

void TaskAchievementView::TaskDoubleAward(int32_t id, int64_t recordId) {
  req.ReceiveDailyQuestAward({this, &TaskAchievementView::CallBackGetTaskAward}, id, recordId);
}

void TaskAchievementView::TaskAllDoubleAward(int64_t recordId) {
  req.ReceiveAllDailyQuestAward({this, &TaskAchievementView::CallBackGetAllTask}, recordId);
}

void TaskAchievementView::OnClickGetAll() {
  if (curType == TabType::Achievement) {
    req.ReceiveAllQuestAward({this, &TaskAchievementView::CallBackGetAllTask});
    return;
  }
  // Without task data there is nothing to build the preview from, so the claim goes out directly,
  // as it does with adverts off.
  if (!AdsOn() || !myTaskData) {
    req.ReceiveAllDailyQuestAward({this, &TaskAchievementView::CallBackGetAllTask}, 0);
    return;
  }
  MessageItemController::Get().ShowDoubleAward(
      ToAwardItems(AllTaskPreview(myTaskData->TaskList)),
      {this, [this] { req.ReceiveAllDailyQuestAward({this, &TaskAchievementView::CallBackGetAllTask}, 0); }},
      {this, [] { ADPlayHelper::CallPlayAD(AdConfig::TYPE_TASK_ALL_DOUBLE_AD); }});
}

void TaskAchievementView::CallBackGetTaskAward(std::vector<Ptr<Award>> awardList, int32_t active) {
  MessageItemController::Get().Show(ToAwardItems(awardList));
  if (curType == TabType::Task) {
    // The reply carries the new total, not an increase: with 40 stored and 50 in the reply, the
    // count becomes 50.
    if (myTaskData) myTaskData->pointCount = active;
  } else {
    if (myAchieData) {
      // Written here because RedrawBoxes renews the progress text and the bar but not this label.
      lbTaskCount->SetText(std::to_string(active) + "/" + std::to_string(myAchieData->totalCount));
      myAchieData->pointCount = active;
    }
  }
  RedrawBoxes();
}

void TaskAchievementView::CallBackGetActiveAward(std::vector<Ptr<Award>> awardList, int32_t id) {
  if (!awardList.empty()) MessageItemController::Get().Show(ToAwardItems(awardList));
  bool rowsClaimable = false;
  if (curType == TabType::Task && myTaskData) {
    myTaskData->SetTaskActiveProgress(id);
    for (const auto& e : myTaskData->TaskList)
      rowsClaimable = rowsClaimable || (e->state == 1 && ListsTask(*e, Global::ShowCharge(), Global::publishChannel,
                                                                   Global::ShareEnable()));
    // Reset from the rows alone, because UpdateActivePanel never lowers a flag that is 1;
    // otherwise the box just claimed would keep the dot on. RedrawBoxes then raises it again if
    // another box is ready.
    Flags().hasTaskAwardReceive = rowsClaimable ? 1 : 0;
  } else if (myAchieData) {
    myAchieData->SetTaskActiveProgress(id);
    for (const auto& e : myAchieData->AchieveList) rowsClaimable = rowsClaimable || (e->IsDisplay && e->state == 1);
    Flags().hasAchieAwardReceive = rowsClaimable ? 1 : 0;
  }
  RedrawBoxes();
}

void TaskAchievementView::CallBackGetAllTask(std::vector<Ptr<Award>> awardList, int32_t active,
                                             std::vector<std::string>) {
  MessageItemController::Get().Show(ToAwardItems(awardList));
  if (curType == TabType::Task) {
    if (myTaskData) myTaskData->pointCount = active;
  } else if (myAchieData) {
    myAchieData->pointCount = active;
  }
  // Only the boxes and the bar are redrawn here. The rows follow when a pushed update reaches
  // DoRefreshTask or DoRefreshAchie, or when the tab is drawn again.
  RedrawBoxes();
}

void TaskAchievementView::DoRefreshTask(const std::vector<Ptr<QuestProgress>>& list) {
  // A push that arrives before the first quest reply has nothing to update and is dropped.
  if (!myTaskData) return;
  myTaskData->RefreshTask(list);
  UpdatePanel();
}

void TaskAchievementView::DoRefreshAchie(const std::vector<Ptr<QuestProgress>>& list) {
  if (!myAchieData) return;
  myAchieData->RefreshAchie(list);
  UpdatePanel();
}

// ---- jumps ------------------------------------------------------------------------------------------------------

void TaskAchievementView::GotoChallenge(const std::string& module, const char* key) {
  // The level is checked before anything opens; a locked feature only shows a toast with the level
  // it needs.
  if (const auto level = LockedLevel(module, PlayerLevel())) {
    MsgToastController::Show("该功能" + std::to_string(*level) + "级开放");
    return;
  }
  Ptr<ChallengeDefine> row;
  for (const Ptr<ChallengeDefine>& c : XmlSysConfig::ChallengeDefineList())
    if (c && c->module == module) {
      row = c;
      break;
    }
  // EXPERIENCE and GOLD share this one navigator key, so the challenge row goes along to tell them
  // apart. Without a row nothing opens and a warning is logged; the other keys need no row.
  if (std::string(key) == ItemLinks::kExperienceBattle) {
    if (!row) {
      EngineLog::Warn("tasks: no challenge entry " + module);
      return;
    }
    Goto().Go(key, row);
    return;
  }
  Goto().Go(key);
}

void TaskAchievementView::OnClickGoto(const std::string& key) {
  if (key.empty()) return;
  GotoHelper shared = Goto();
  // Shared keys are tried first, so the branches below see only keys that are not in that table.
  if (SharedGoto::Go(shared, key)) return;
  // Both stage keys open season 1 with the gate chosen automatically; they differ only in the
  // elite flag.
  auto pve = [](bool elite) {
    auto c = MakePtr<ChapterSelectController>();
    c->curSeaonID = 1;
    c->isAutoSelectGate = true;
    c->navFromTask = true;
    c->isElite = elite;
    UIManager::NextMoudle(c);
  };
  if (key == "EXPERIENCE") {
    GotoChallenge("Exp", ItemLinks::kExperienceBattle);
  } else if (key == "GOLD") {
    GotoChallenge("Gold", ItemLinks::kExperienceBattle);
  } else if (key == "DOLLHOUSE") {
    Goto().OnClickDollHouse();
  } else if (key == "PACK") {
    Goto().OnClickPack();
  } else if (key == "HOUSEITEM") {
    Goto().OnClickHouseItem();
  } else if (key == "PVE") {
    pve(false);
  } else if (key == "PVEELITE") {
    pve(true);
  } else if (key == "ARENA") {
    GotoChallenge("Pk", ItemLinks::kArena);
  } else if (key == "STARPVE") {
    GotoChallenge("Starpve", ItemLinks::kStarPve);
  } else if (key == "SUPERARENA") {
    GotoChallenge("SuperPvp", ItemLinks::kSuperArena);
  } else if (key == "RADAR") {
    Goto().OnClickRadar();
    // The radar opens as a window over this screen, which hides the top bar: the bar comes back a moment later.
    Invoke({this,
            [] {
              if (Ref<Node> bar = StaticModelController::staticModel()) bar->SetActive(true);
            }},
           kRadarBarSeconds);
  } else if (key == kInvite) {
    // A counted share moves the daily share task on, and the screen asks again for what it shows.
    ShareClaims::Start(*this, "", "每日任务进度加一", [this] {
      ReqDailyInviteInfo().DailyAssignmentShare({this, [this](bool counted) {
                                                   if (counted) InitView();
                                                 }});
    });
  }
}

// ---- the re-claim entry -----------------------------------------------------------------------------------------

void TaskAchievementView::SetPlayerSecondAward() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  const ActivityControl* reclaim = nullptr;
  if (extra)
    for (const Ptr<ActivityControl>& a : extra->activityList)
      if (a && a->id == kReclaimActivity) {
        reclaim = a.get();
        break;
      }
  // The entry is hidden when its activity is absent from the list or not active. A low level
  // doesn't hide it; OnClickReplenishment answers that with a toast.
  if (!reclaim || !reclaim->isActive) {
    replenishmentBtn->node().SetActive(false);
    return;
  }
  replenishmentBtn->node().SetActive(true);
  replenishmentBtn->onClick.Clear();
  replenishmentBtn->OnClick({this, &TaskAchievementView::OnClickReplenishment});
  // This only ever switches the dot on, and needs both the level and the flag; setRedPoint is what
  // switches it off.
  if (PlayerLevel() >= kReclaimLevel && Flags().hasSecondAwardRedPoint == 1) redPoint->SetActive(true);
}

void TaskAchievementView::OnClickReplenishment() {
  if (PlayerLevel() < kReclaimLevel) {
    MsgToastController::Show("等级不足，需要" + std::to_string(kReclaimLevel) + "级开启");
    return;
  }
  Goto().Go(kReclaimKey);
}

void TaskAchievementView::setRedPoint() { redPoint->SetActive(false); }

// ---- red points and closing -------------------------------------------------------------------------------------

Routine TaskAchievementView::RedPointPoll() {
  // Looks at the flags once a second, so the dots also follow changes made while no panel is being
  // drawn. A value other than 0 or 1 leaves a dot as it was.
  for (;;) {
    const RedPoint& r = Flags();
    if (r.hasTaskAwardReceive == 1) SetTabRedPoint(*btnTask, true);
    if (r.hasTaskAwardReceive == 0) SetTabRedPoint(*btnTask, false);
    if (r.hasAchieAwardReceive == 1) SetTabRedPoint(*btnAchie, true);
    if (r.hasAchieAwardReceive == 0) SetTabRedPoint(*btnAchie, false);
    co_await Seconds(1);
  }
}

void TaskAchievementView::OnClickClose() {
  if (_eventRegisted) Subscribe(false);
  ClickBack();
}

void TaskAchievementView::OnDestroy() {
  // Does nothing after OnClickClose, which has already unsubscribed. It matters when the screen
  // goes away without that button, since the hub would still hold its handlers.
  if (_eventRegisted) Subscribe(false);
  BaseView::OnDestroy();
}

// ---- a row ------------------------------------------------------------------------------------------------------

Node* TaskAchievementItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Items get their own image, while the listed currency types use a minus sign and their type
// number, the same pattern as kPointIcon. Another type, or no award, gives an empty id.
std::string TaskAchievementItem::GetAwardTextureId(const Award* a) {
  if (!a) return {};
  switch (a->type) {
    case Award::TYPE_ITEM:
      return ChapterHelper::AwardToImg(*a, false);
    case Award::TYPE_DIAMOND:
    case Award::TYPE_GOLD:
    case Award::TYPE_PLAYER_ENERGY:
    case Award::TYPE_PLAYER_EXP:
      return "-" + std::to_string(a->type);
    default:
      return {};
  }
}

// The slot number is part of the node names: slot 1 fills propAward1 and lbAward1. Each is filled
// on its own, so a row lacking one still shows the other.
void TaskAchievementItem::SetAward(int slot, const std::string& icon, const std::string& text) {
  const std::string n = std::to_string(slot);
  Node* prop = Part(("propAward" + n).c_str());
  Node* label = Part(("lbAward" + n).c_str());
  if (prop) {
    prop->SetActive(true);
    if (PropItem* p = prop->GetComponent<PropItem>()) p->InitTexture(icon);
  }
  if (label) {
    label->SetActive(true);
    if (Label* l = label->GetComponent<Label>()) l->SetText(text);
  }
}

void TaskAchievementItem::InitTaskItem(Ptr<BaseTaskAchieveData> entry, TaskAchievementView::TabType tab) {
  data = std::move(entry);
  if (!data) return;
  const BaseTaskAchieveData& e = *data;
  if (Node* icon = Part("propItem"))
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(e.Icon);
  SetChildText(node(), "lbTitle", e.Name);
  SetChildText(node(), "lbDes", e.Describe);
  SetChildText(node(), "laProgress", std::to_string(e.CurProgess) + "/" + std::to_string(e.TotalProgess));
  SetButton(tab);
  // Meal tasks show no progress count.
  if (Node* p = Part("laProgress")) p->SetActive(!TaskData::IsMealTask(e.id));
  // An award with num 0 shows its icon with no count, where "X0" would otherwise appear.
  if (e.FirstAward && e.FirstAward->num != 0)
    SetAward(0, GetAwardTextureId(e.FirstAward.get()), kAwardColour + std::to_string(e.FirstAward->num));
  else if (e.FirstAward)
    SetAward(0, GetAwardTextureId(e.FirstAward.get()), "");
  if (tab == TaskAchievementView::TabType::Task) {
    // In a task row the second slot shows the activity points, even if the entry has a second
    // award; achievements show that award or hide the slot.
    SetAward(1, kPointIcon, kAwardColour + std::to_string(e.awardPoint));
  } else if (e.SconedAward) {
    SetAward(1, GetAwardTextureId(e.SconedAward.get()), kAwardColour + std::to_string(e.SconedAward->num));
  } else {
    if (Node* p = Part("propAward1")) p->SetActive(false);
    if (Node* l = Part("lbAward1")) l->SetActive(false);
  }
}

void TaskAchievementItem::SetButton(TaskAchievementView::TabType tab) {
  Node* go = Part("goBtn");
  Button* b = go ? go->GetComponent<Button>() : nullptr;
  if (!b || !data) return;
  go->SetActive(true);
  b->onClick.Clear();
  // The handlers hold a Ref and test it on each click, because a redraw clears the grid and the
  // row may be gone by then.
  const Ref<TaskAchievementItem> self(this);
  // Tested before the jump key, so a task with nowhere to go still gets its claim button once it
  // reaches state 1.
  if (data->state == 1) {
    ChapterHelper::ChangeButtonSprite(*b, kClaimSprite);
    SetChildText(*go, "lbBtnName", "领取");
    const int32_t id = data->id;
    b->parameter = id;
    b->OnClick({this, [self, id, tab] {
                  if (!self || !self->taskAchievementView) return;
                  if (tab == TaskAchievementView::TabType::Task)
                    self->taskAchievementView->OnClickGetTaskAward(id);
                  else
                    self->taskAchievementView->OnClickGetAchieAward(id);
                }});
    return;
  }
  // Not claimable and with nowhere to lead, so the row shows no button.
  if (data->JumpModule == TaskAchievementView::kNoJump) {
    go->SetActive(false);
    return;
  }
  ChapterHelper::ChangeButtonSprite(*b, kGoSprite);
  SetChildText(*go, "lbBtnName", data->JumpModule == TaskAchievementView::kInvite ? "分享" : "前往");
  const std::string key = data->JumpModule;
  b->parameter = key;
  b->OnClick({this, [self, key] {
                if (self && self->taskAchievementView) self->taskAchievementView->OnClickGoto(key);
              }});
}

// ---- a box ------------------------------------------------------------------------------------------------------

Node* TaskAchievemrntActiveItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

void TaskAchievemrntActiveItem::SetAwardListIcon(const std::vector<Ptr<Award>>& awards) {
  Node* list = Part("awardList");
  if (!list) return;
  size_t i = 0;
  for (const auto& slot : list->children()) {
    // The index moves on in both paths, so awards stay matched to slots: two awards in four slots
    // hide the last two, and a null award blanks only its own slot.
    if (i >= awards.size() || !awards[i]) {
      slot->SetActive(false);
      ++i;
      continue;
    }
    const Award& a = *awards[i++];
    if (PropItem* p = slot->GetComponent<PropItem>()) p->InitTexture(a);
    if (Node* name = slot->FindDeep("itemName")) name->SetActive(false);
    Button& b = slot->GetOrAddComponent<Button>();
    // The parameter is an id and a count of 1. Item 1205 gives "1205,1"; an award without an item
    // id uses its negated type, so type 2 gives "-2,1".
    b.parameter = std::to_string(a.itemId == 0 ? -a.type : a.itemId) + ",1";
    b.onClick.Clear();
    // Holds a Ref to the slot so that the tip opens at the slot clicked, and not at all if it no
    // longer exists.
    b.onClick.Add([target = Ref<Node>(slot.get())] {
      if (target) CommTipsController::Get().ClickShow(*target);
    });
    slot->SetActive(true);
  }
}

void TaskAchievemrntActiveItem::InitActiveItem(TaskAchievementView::TabType type, const ActiveData& active,
                                               const std::string& str, int32_t curPoint) {
  node().SetActive(true);
  Node* get = Part("BtnGet");
  Node* got = Part("goGetted");
  // Slots are reused between redraws, so both marks are switched off first and at most one is
  // switched on below.
  if (got) got->SetActive(false);
  if (get) get->SetActive(false);
  SetChildText(node(), "lbTitle", std::to_string(active.point) + str);
  SetAwardListIcon(active.awardList);
  const bool task = type == TaskAchievementView::TabType::Task;
  if (Node* title = Part("lbTitle")) {
    Vec3 p = title->localPosition();
    // Task titles are shifted to x -6 and have the star beside them; achievement titles return to
    // 0, since the same slot may last have shown a task box.
    p.x = task ? kTaskTitleX : 0;
    title->SetLocalPosition(p);
  }
  if (Node* star = Part("taskStar")) star->SetActive(task);
  // The same condition as BoxClaimable, which sets the tab's flag; the two must agree, or the dot
  // would show without a box to claim.
  if (curPoint >= active.point && !active.isGet && get) {
    get->SetActive(true);
    // Replaces the plain title set above with a coloured one: a task box at 60 points reads
    // "[68433a]60点活跃".
    SetChildText(node(), "lbTitle", "[68433a]" + std::to_string(active.point) + str);
    if (Button* b = get->GetComponent<Button>()) {
      b->onClick.Clear();
      b->parameter = active.id;
      const int32_t id = active.id;
      const Ref<TaskAchievemrntActiveItem> self(this);
      b->OnClick({this, [self, id] {
                    if (self && self->taskAchievementView) self->taskAchievementView->OnclickGetActiveAward(id);
                  }});
    }
  }
  if (active.isGet) {
    if (got) got->SetActive(true);
    if (get) get->SetActive(false);
  }
}
