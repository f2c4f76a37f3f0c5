/*
 * Shows the league's tasks in three tabs, pays out their awards and leads the player to where a
 * task is done. The server's reply is kept as one full list, from which a table of definitions and
 * a list of open entries are derived for each tab; rows, counter, claim-all button and red points
 * are drawn from those. A row's tap goes through the view's static instance, either to a claim or
 * to a jump. After a claim the lists have to change before the tab and the red points are drawn
 * again. A member fight chosen elsewhere comes back through the controller's DoShow.
 */
#include "league/tasks/LeagueTask.h"

#include <algorithm>

#include "api/ReqLeagueTask.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/base/Text.h"
#include "engine/widgets/ScrollView.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "league/counterpart/LeagueCounterPart.h"
#include "league/diplomacy/LeaguePvp.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/rules/LeagueLinks.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/seasons/Transcript.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kClaimSprite = "purple-button-small";
constexpr const char* kGoSprite = "blue-button-small";
// Slots are numbered from 0, so the row prefab's nodes run from "award0" to "award2"; further
// awards of a task are not drawn.
constexpr int kAwardSlots = 3;
// The view uses the same numbers as tab numbers and compares them with the literals 1, 2 and 3, so
// these constants must keep those values.
constexpr int32_t kTypes[] = {LeagueTaskDefine::QUEST_TYPE_PERSON, LeagueTaskDefine::QUEST_TYPE_ALL,
                              LeagueTaskDefine::QUEST_TYPE_PROTECT};

// "HH:MM" as that time of today's date.
std::optional<DateTime> TodayAt(const std::string& hhmm, DateTime now) {
  const std::vector<std::string> p = Text::Split(Text::Trim(hhmm), ':');
  if (p.size() != 2) return std::nullopt;
  const std::optional<int32_t> h = Text::ParseInt(p[0]), m = Text::ParseInt(p[1]);
  // Hours stop at 23, so "24:00" gives no time, while "12:30" becomes today's midnight plus 12
  // hours 30 minutes.
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
  return now.Date().Add(TimeSpan::Of(0, *h, *m, 0));
}

void ShowTopBar() {
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
}

void SetTabRedPoint(Node& tab, bool on) {
  if (Node* rp = tab.FindDeep("RedPoint")) rp->SetActive(on);
}

}  // namespace

namespace LeagueTaskRules {

// Personal tasks open from their level upwards, league-wide ones are listed at exactly their level
// unless their subType is 0, and protect tasks at any level. At league level 3, a personal row
// with openLevel 2 is listed, but a league-wide row with openLevel 2 needs subType 0. Null rows
// are dropped here, which Classify relies on when it reads each definition unchecked.
Defines getLeagueTaskDefineByType(const Defines& table, int32_t type, int32_t leagueLevel) {
  Defines out;
  for (const Ptr<LeagueTaskDefine>& d : table) {
    if (!d || d->type != type) continue;
    const bool listed = type == LeagueTaskDefine::QUEST_TYPE_PERSON ? d->openLevel <= leagueLevel
                        : type == LeagueTaskDefine::QUEST_TYPE_ALL  ? d->openLevel == leagueLevel || d->subType == 0
                                                                    : type == LeagueTaskDefine::QUEST_TYPE_PROTECT;
    if (listed) out.push_back(d);
  }
  return out;
}

// Builds a tab's open entries: those of its type from the full list, plus a fresh entry for each
// definition the server sent nothing about, minus the claimed ones. The result shares its entry
// objects with the full list, so a status changed through one is seen through the other. Entries
// without a definition stay in, and the callers skip them.
Entries Classify(const Entries& all, const Defines& defs, int32_t type) {
  Entries out;
  for (const Ptr<LeagueTaskProgress>& p : all)
    if (p && p->type == type) out.push_back(p);
  // Definitions are walked backwards, and the stable sort below keeps that order among entries
  // equal in status and count, so untouched tasks appear in reverse table order.
  for (auto d = defs.rbegin(); d != defs.rend(); ++d) {
    const auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p->taskId == (*d)->id; });
    if (it == out.end()) {
      // Only the id and type are filled in; status and count keep the defaults of a new entry.
      auto p = MakePtr<LeagueTaskProgress>();
      p->taskId = (*d)->id;
      p->type = (*d)->type;
      out.push_back(p);
    } else if ((*it)->staus == LeagueTaskProgress::ALREADY_RECEIVED) {
      out.erase(it);
    }
  }
  // The higher status number comes first, then the higher count.
  StableSort(out, [](const Ptr<LeagueTaskProgress>& a, const Ptr<LeagueTaskProgress>& b) {
    return a->staus != b->staus ? a->staus > b->staus : a->times > b->times;
  });
  return out;
}

Ptr<LeagueTaskDefine> DefineOf(const Defines& defs, int32_t taskId) {
  for (const Ptr<LeagueTaskDefine>& d : defs)
    if (d && d->id == taskId) return d;
  return {};
}

// The first number is the claimed tasks, found by subtraction: Classify leaves an entry for each
// unclaimed definition and none for a claimed one. With 5 definitions and 3 entries left the text
// is "2/5". Entries without a definition are not counted, or they would lower the first number.
std::string CountText(const Defines& defs, const Entries& entries) {
  const auto open =
      std::count_if(entries.begin(), entries.end(), [&](const auto& p) { return p && DefineOf(defs, p->taskId); });
  return std::to_string(int64_t(defs.size()) - open) + "/" + std::to_string(defs.size());
}

// With no type given, entries of any type count. The definition is required because BuildTab draws
// no row without one, and a claim button or red point would then have nothing to show for it.
bool AnyClaimable(const Defines& defs, const Entries& entries, std::optional<int32_t> type) {
  return std::any_of(entries.begin(), entries.end(), [&](const auto& p) {
    return p && p->staus == LeagueTaskProgress::CAN_RECEIVE && (!type || p->type == *type) && DefineOf(defs, p->taskId);
  });
}

// Splits a description such as "12:00-14:00&text" at "&" and joins the first two parts into the
// label. The hours are taken from the first part; `inside` stays empty when there is no "&", no
// "-" or an unreadable time, which tells the row to leave its go button as it is.
ProtectTime ProtectRule(const std::string& description, DateTime serverNow) {
  const std::vector<std::string> parts = Text::Split(description, '&');
  if (parts.size() < 2) return {description, std::nullopt};
  ProtectTime out{parts[0] + parts[1], std::nullopt};
  const std::vector<std::string> span = Text::Split(parts[0], '-');
  if (span.size() < 2) return out;
  const std::optional<DateTime> start = TodayAt(span[0], serverNow), end = TodayAt(span[1], serverNow);
  if (!start || !end) {
    Log::w("league tasks: protect time not understood: " + parts[0]);
    return out;
  }
  // Both ends belong to the span: with "12:00-14:00", 14:00:00 is still inside and 14:00:01 is
  // not.
  out.inside = *start <= serverNow && serverNow <= *end;
  return out;
}

// Keys are matched exactly, including case. Three keys share the hub, and gotoModle looks at the
// key again to tell the territory one apart. Any other key gives None, which makes the go button
// do nothing.
Jump JumpOf(const std::string& key) {
  namespace C = LeagueCollection;
  if (key == C::PvpSame) return Jump::MemberPvp;
  if (key == C::PvpOther) return Jump::Diplomacy;
  if (key == C::NormalCp) return Jump::Chapters;
  if (key == C::EliteCp) return Jump::EliteChapters;
  if (key == C::DollHouse) return Jump::DollHouse;
  if (key == C::LeagueMine) return Jump::Mine;
  if (key == C::LeagueBoss) return Jump::CounterPart;
  if (key == C::LeagueMons) return Jump::Beast;
  if (key == C::Patrol || key == C::LeagueTerr || key == C::Territory) return Jump::Hub;
  return Jump::None;
}

std::optional<std::string> TerritoryRefusal(int32_t leagueLevel, int32_t openLevel) {
  // Equal levels pass: a task with open level 5 is refused at league level 4 with "任务开放等级Lv.5" and
  // let through at 5.
  if (leagueLevel >= openLevel) return std::nullopt;
  return "任务开放等级Lv." + std::to_string(openLevel);
}

}  // namespace LeagueTaskRules

// ---- the controller ---------------------------------------------------------------------------------------------

void LeagueTaskController::DoShow(BaseController* subMoudle, const std::any& obj) {
  EasyBaseController::DoShow(subMoudle, obj);
  ShowTopBar();
  if (!isPvp) return;
  // Cleared before the fight is asked for, so that showing the screen again does not start a
  // second one.
  isPvp = false;
  if (LeagueTaskView* v = view.get()) v->StartMemberFight(pvpFriendId);
}

// ---- a row ------------------------------------------------------------------------------------------------------

void LeagueTaskItem::init(Ptr<LeagueTaskDefine> def, Ptr<LeagueTaskProgress> progress) {
  leagueTaskDefine = std::move(def);
  leagueTaskProgress = std::move(progress);
  if (!leagueTaskDefine || !leagueTaskProgress) return;
  const LeagueTaskDefine& d = *leagueTaskDefine;
  const LeagueTaskProgress& p = *leagueTaskProgress;
  taskName->SetText(d.name);
  taskProgress->SetText(std::to_string(p.times) + "/" + std::to_string(d.target));
  taskIconTexture->GetOrAddComponent<RemoteTexture>().mainTextureLater(std::string(GameTool::PREFIX_Props) + d.icon);
  // An unreadable award text is logged and treated as no awards, which hides the slots and leaves
  // the rest of the row usable.
  std::optional<std::vector<Ptr<Award>>> awards = GoodsAttribute::stringToAwardList(d.award);
  if (!awards) Log::w("league tasks: award text not understood: " + d.award);
  SetAwards(awards.value_or(std::vector<Ptr<Award>>{}));

  // A protect task's hours read as one text on every row; only a row with its go button applies their rule.
  const LeagueTaskRules::ProtectTime rule =
      d.type == LeagueTaskDefine::QUEST_TYPE_PROTECT
          ? LeagueTaskRules::ProtectRule(d.description, UserInstance::instance().GetServerDateTime())
          : LeagueTaskRules::ProtectTime{d.description, std::nullopt};
  taskDescription->SetText(rule.label);
  getAwardBtn->node().SetActive(true);
  receivedSprite->SetActive(false);
  timeBtn->SetActive(false);
  // Handlers go first, since the received state and a row without a jump leave early and must not
  // keep an old one.
  getAwardBtn->onClick.Clear();
  if (p.staus == LeagueTaskProgress::ALREADY_RECEIVED) {
    ShowReceived();
    return;
  }
  if (p.staus == LeagueTaskProgress::CAN_RECEIVE) {
    ChapterHelper::ChangeButtonSprite(*getAwardBtn, kClaimSprite);
    btnName->SetText("领取奖励");
    getAwardBtn->OnClick({this, &LeagueTaskItem::OnClick});
    return;
  }
  // A jump key of "0" means there is nowhere to go: the button gets no handler, and the hours are
  // not applied.
  if (d.jumpModule == "0") return;
  ChapterHelper::ChangeButtonSprite(*getAwardBtn, kGoSprite);
  btnName->SetText("前往");
  getAwardBtn->OnClick({this, &LeagueTaskItem::OnClick});
  // No value means the task has no readable hours, so the go button stays. Otherwise exactly one
  // of the go button and the closed-hours button is shown.
  if (!rule.inside) return;
  getAwardBtn->node().SetActive(*rule.inside);
  timeBtn->SetActive(!*rule.inside);
}

void LeagueTaskItem::SetAwards(const std::vector<Ptr<Award>>& awards) {
  for (int i = 0; i < kAwardSlots; ++i) {
    const std::string n = std::to_string(i);
    Node* number = node().FindDeep("awardNumber" + n);
    Node* icon = node().FindDeep("awardTexture" + n);
    // A null award hides its slot just as a missing one does, without moving the later awards up.
    const bool shown = size_t(i) < awards.size() && awards[size_t(i)];
    // The slot's cell goes with its icon.
    if (Node* slot = node().FindDeep("award" + n)) slot->SetActive(shown);
    if (number) number->SetActive(shown);
    if (icon) icon->SetActive(shown);
    if (!shown) continue;
    const Award& a = *awards[size_t(i)];
    if (number)
      if (Label* l = number->GetComponent<Label>()) l->SetText(GameTool::DisplayValue(a.num));
    if (icon)
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(std::string(GameTool::PREFIX_Props) +
                                                                ChapterHelper::AwardToImg(a, false));
  }
}

void LeagueTaskItem::ShowReceived() {
  receivedSprite->SetActive(true);
  getAwardBtn->node().SetActive(false);
  timeBtn->SetActive(false);
}

// The status is read at the tap, not remembered from init, so a change to the shared entry decides
// between claim and jump.
void LeagueTaskItem::OnClick() {
  LeagueTaskView* view = LeagueTaskView::instance.get();
  if (!view || !leagueTaskDefine || !leagueTaskProgress) return;
  if (leagueTaskProgress->staus == LeagueTaskProgress::CAN_RECEIVE)
    view->ClaimTask(Ref<LeagueTaskItem>(this), leagueTaskProgress->taskId, leagueTaskDefine->type);
  else
    view->gotoModle(*leagueTaskDefine);
}

// ---- the screen -------------------------------------------------------------------------------------------------

void LeagueTaskView::InitView() {
  instance = Ref<LeagueTaskView>(this);
  reqLeagueTask = MakePtr<ReqLeagueTask>();
  ShowTopBar();
  closeButton->OnClick(BackHandler());
  for (Node* t : {personalTaskItem.get(), allTaskItem.get(), protectTaskItem.get(), noTaskPanel.get()})
    t->SetActive(false);
  // The handlers act on the switch to "on" alone, so the tab being left does not draw itself.
  tab1->onChange.Add({this, [this](bool on) {
                        if (on) onClickPersonalTask();
                      }});
  tab2->onChange.Add({this, [this](bool on) {
                        if (on) onClickGroupTask();
                      }});
  tab3->onChange.Add({this, [this](bool on) {
                        if (on) onClickProtectTask();
                      }});
  getAllBtn->OnClick({this, &LeagueTaskView::OnClickGetAll});
  getAllBtn->node().SetActive(false);
  taskNumbers->SetText("");
  reqLeagueTask->QueryTasks({this, &LeagueTaskView::OnTasks});
}

// Any type other than 1 and 2 falls to the protect lists, here and in EntriesOf; the two must
// agree, as BuildTab reads them as a pair.
LeagueTaskRules::Defines& LeagueTaskView::DefinesOf(int32_t type) {
  return type == 1 ? personTaskDefines : type == 2 ? groupTaskDefines : protectTaskDefines;
}
LeagueTaskRules::Entries& LeagueTaskView::EntriesOf(int32_t type) {
  return type == 1 ? personTaskProgress : type == 2 ? groupTaskProgress : protectTaskProgress;
}

void LeagueTaskView::OnTasks(std::vector<Ptr<LeagueTaskProgress>> list, Ptr<League> league, int32_t level) {
  leagueTaskProgress = std::move(list);
  // A reply without a league leaves the held one in place.
  if (league) LeagueInfoMgr::Instacne().SetLeague(league);
  // Set before the loop, because classfiyTask filters the definitions by this level.
  leagueLevel = level;
  for (int32_t t : kTypes) classfiyTask(t);
  setRedPoint();
  curType = 1;
  tab1->Set(true, false);
  ShowTab(1);
}

void LeagueTaskView::classfiyTask(int32_t type) {
  // The definitions come first: Classify adds and removes entries according to them.
  DefinesOf(type) =
      LeagueTaskRules::getLeagueTaskDefineByType(XmlSysConfig::LeagueTaskDefineConfig(), type, leagueLevel);
  EntriesOf(type) = LeagueTaskRules::Classify(leagueTaskProgress, DefinesOf(type), type);
}

// Redraws the tab at each opening, so changes made while it was hidden appear then. curType also
// decides what claim-all asks for.
void LeagueTaskView::ShowTab(int32_t type) {
  curType = type;
  panel1->SetActive(type == 1);
  panel2->SetActive(type == 2);
  panel3->SetActive(type == 3);
  BuildTab(type);
}

// Redraws one tab from its two lists, without asking the server. Old rows are destroyed while
// walking a copy of the child list, as destroying a child changes the list itself. The counter and
// the claim-all button are set here too, so they always belong to the tab drawn last.
void LeagueTaskView::BuildTab(int32_t type) {
  Node* tmpl = type == 1 ? personalTaskItem.get() : type == 2 ? allTaskItem.get() : protectTaskItem.get();
  LayoutGroup& grid = type == 1 ? *personalGrid : type == 2 ? *allGrid : *protectGrid;
  const LeagueTaskRules::Defines& defs = DefinesOf(type);
  const LeagueTaskRules::Entries& entries = EntriesOf(type);
  // An emptied tab loses its old rows too, not only gains the empty notice.
  for (auto& child : std::vector(grid.node().children())) DestroyImmediate(child.get());
  int rows = 0;
  for (const Ptr<LeagueTaskProgress>& p : entries) {
    Ptr<LeagueTaskDefine> d = LeagueTaskRules::DefineOf(defs, p->taskId);
    if (!d) continue;
    Ref<Node> row = Node::Instantiate(*tmpl, &grid.node());
    if (!row) continue;
    row->name = "task" + std::to_string(d->id);
    row->SetActive(true);
    if (auto* item = row->GetComponent<LeagueTaskItem>()) item->init(d, p);
    ++rows;
  }
  // Entries that this league's tasks do not define draw nothing: a tab left with only those is empty too.
  noTaskPanel->SetActive(rows == 0);
  grid.Reposition();
  // The personal and league-wide lists start from their top again.
  if (type != 3)
    if (ScrollView* scroll = grid.node().GetComponentInParent<ScrollView>()) scroll->ResetPosition();
  taskNumbers->SetText(LeagueTaskRules::CountText(defs, entries));
  getAllBtn->node().SetActive(LeagueTaskRules::AnyClaimable(defs, entries));
}

// Reads the three tabs' lists, so it has to run after they change. Besides the tabs' own points it
// updates the shared flag in UserInstance, which is 1 when at least one tab has something to
// claim.
void LeagueTaskView::setRedPoint() {
  const bool t1 = LeagueTaskRules::AnyClaimable(personTaskDefines, personTaskProgress, 1);
  const bool t2 = LeagueTaskRules::AnyClaimable(groupTaskDefines, groupTaskProgress, 2);
  const bool t3 = LeagueTaskRules::AnyClaimable(protectTaskDefines, protectTaskProgress, 3);
  SetTabRedPoint(tab1->node(), t1);
  SetTabRedPoint(tab2->node(), t2);
  SetTabRedPoint(tab3->node(), t3);
  UserInstance::instance().redPoint.hasLeagueTask = t1 || t2 || t3 ? 1 : 0;
}

// The row is updated only in the reply's callback, so the task stays claimable on screen until
// then. Personal tasks have their own request; league-wide and protect tasks share the other.
void LeagueTaskView::ClaimTask(Ref<LeagueTaskItem> row, int32_t taskId, int32_t type) {
  Callback<std::vector<Ptr<Award>>> done{this, [this, row, taskId, type](std::vector<Ptr<Award>> awards) {
                                           MessageItemController::Get().Show(ToAwardItems(awards));
                                           refreshLeagueTaskProgress(taskId, type);
                                           // Tested after the refresh, which destroys the old rows
                                           // when the claimed task's tab is open. If the player
                                           // has moved to another tab, the row may still exist and
                                           // is marked instead.
                                           if (row) row->ShowReceived();
                                         }};
  if (type == LeagueTaskDefine::QUEST_TYPE_PERSON)
    reqLeagueTask->ReceivePersonTaskAward(done, taskId);
  else
    reqLeagueTask->ReceiveLeagueTaskAward(done, taskId);
}

// Applies one claim locally: the entry leaves its tab's list, so a counter of "2/5" becomes "3/5",
// and the open tab and the red points follow.
void LeagueTaskView::refreshLeagueTaskProgress(int32_t taskId, int32_t taskType) {
  // A claimed protect task leaves its list as the others do, so that it is not claimable again.
  LeagueTaskRules::Entries& list = EntriesOf(std::clamp(taskType, 1, 3));
  std::erase_if(list, [taskId](const Ptr<LeagueTaskProgress>& p) { return p && p->taskId == taskId; });
  // The entry is marked in the full list and not removed, because Classify would make a fresh,
  // unclaimed entry for a definition it finds no entry for.
  for (const Ptr<LeagueTaskProgress>& p : leagueTaskProgress)
    if (p && p->taskId == taskId) p->staus = LeagueTaskProgress::ALREADY_RECEIVED;
  if (taskType == curType) BuildTab(curType);
  setRedPoint();
}

// The open tab picks the request, and the league-wide and protect tabs send the same one. That is
// why the reply refreshes the lists of all three types.
void LeagueTaskView::OnClickGetAll() {
  Callback<std::vector<Ptr<Award>>, std::vector<Ptr<LeagueTaskProgress>>> done{this, &LeagueTaskView::OnAllClaimed};
  if (curType == 1)
    reqLeagueTask->ReceiveAllPersonTaskAward(done);
  else
    reqLeagueTask->ReceiveAllLeagueTaskAward(done);
}

void LeagueTaskView::OnAllClaimed(std::vector<Ptr<Award>> awards, std::vector<Ptr<LeagueTaskProgress>> list) {
  MessageItemController::Get().Show(ToAwardItems(awards));
  leagueTaskProgress = std::move(list);
  // The reply is the whole list: every tab is drawn from it again.
  for (int32_t t : kTypes) classfiyTask(t);
  // Only the open tab is drawn; the others are built from their new lists when ShowTab opens them.
  BuildTab(curType);
  setRedPoint();
}

// The mines and dungeons are tested against their unlock rows first, and a refusal there has
// already shown its toast. The beast is opened without a level test here.
void LeagueTaskView::gotoModle(const LeagueTaskDefine& def) {
  using LeagueTaskRules::Jump;
  const int64_t leagueId = LeagueInfoMgr::Instacne().LeagueId();
  switch (LeagueTaskRules::JumpOf(def.jumpModule)) {
    case Jump::MemberPvp:
      goToPersonalPvpView(leagueId);
      return;
    case Jump::Diplomacy:
      goToPvpDiplomaticView(leagueId);
      return;
    case Jump::Chapters:
      goToChapterView(false);
      return;
    case Jump::EliteChapters:
      goToChapterView(true);
      return;
    case Jump::DollHouse:
      goToDollHouse();
      return;
    case Jump::Mine:
      if (LeagueLinks::OpenLevelPasses(LeagueLinks::kMineOpenId)) GotoHelper(this).Go(LeagueLinks::kMine);
      return;
    case Jump::CounterPart:
      if (LeagueLinks::OpenLevelPasses(LeagueLinks::kCopyOpenId)) goToLeagueBossCounterPart();
      return;
    case Jump::Beast:
      GotoHelper(this).Go(LeagueLinks::kBeast);
      return;
    case Jump::Hub:
      // Only the territory key has a level to meet, taken from the task's own openLevel, with no
      // league counting as 0. The other hub keys go straight back.
      if (def.jumpModule == LeagueCollection::Territory) {
        const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague();
        if (auto refusal = LeagueTaskRules::TerritoryRefusal(l ? l->level : 0, def.openLevel)) {
          MsgToastController::Show(*refusal);
          return;
        }
      }
      ClickBack();
      return;
    case Jump::None:
      return;
  }
}

// The open-screen list is searched because it holds the owning pointer to this controller, which
// the member list needs to hand over the chosen member. DoShow then picks that member up.
void LeagueTaskView::goToPersonalPvpView(int64_t leagueId) {
  auto c = MakePtr<LeaguePvpController>();
  c->leagueId = leagueId;
  // The member list hands the chosen member back to this screen's controller.
  for (const Ptr<BaseController>& open : UIManager::UIList())
    if (open.get() == GetController()) c->leagueTaskController = PtrCast<LeagueTaskController>(open).shared();
  UIManager::NextMoudleForNewWin(c);
}

void LeagueTaskView::goToPvpDiplomaticView(int64_t leagueId) {
  auto c = MakePtr<LeagueDiplomacyController>();
  c->leagueId = leagueId;
  UIManager::NextMoudleForNewWin(c);
}

// Both chapter jumps use this one screen, starting from season 1; the flag alone separates normal
// from elite.
void LeagueTaskView::goToChapterView(bool isElite) {
  auto c = MakePtr<ChapterSelectController>();
  c->curSeaonID = 1;
  c->isAutoSelectGate = true;
  c->navFromLeagueTask = true;
  c->isElite = isElite;
  UIManager::NextMoudle(c);
}

void LeagueTaskView::goToDollHouse() { GotoHelper(this).OnClickDollHouse(); }

void LeagueTaskView::goToLeagueBossCounterPart() {
  // The screen is made by name, and a null result means none could be made, so the player gets the
  // toast instead.
  if (Ptr<BaseController> c = Screens::Create("LeagueCounterPartController"))
    UIManager::NextMoudle(c);
  else
    MsgToastController::Show("敬请期待");
}

void LeagueTaskView::StartMemberFight(int64_t friendId) {
  reqLeagueTask->PvpStartFight({this, &LeagueTaskView::OnFight}, friendId);
}

// No battle info means no fight, and the player stays on this screen. Otherwise the shared battle
// state is filled before TurnBattle: the positions come from the reply, while field and gate id
// are reset because this fight belongs to no stage gate.
void LeagueTaskView::OnFight(Ptr<BattlePosInfo> info) {
  if (!info) return;
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto c = MakePtr<BattleBeforeLoadingController>();
  c->battleType = RoleExecuteType::PVP_LEAGUE_FRIEND;
  c->TurnBattle();
}
