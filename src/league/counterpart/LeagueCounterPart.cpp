/*
 * Lists the league's dungeons, one cell per configured row, and leads from a cell into its screen.
 * The view copies a template for each row and hands the row over; the cell then compares the
 * league's level with the row's unlock level, keeps the answer in isCountPartOpen and shows the
 * matching parts. A click relies on that stored answer. The trial's remaining tries live in a
 * shared data manager, so a cell asks the server only when today's record is not there. A small
 * panel with the declaration text closes the file.
 */
#include "league/counterpart/LeagueCounterPart.h"

#include "api/ReqLeagueTrial.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/rules/LeagueLinks.h"
#include "league/widgets/TimeInfoMgr.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "pvp/rules/TrialRules.h"
#include "pvp/trial/LeagueTrial.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

constexpr float kResetDelay = 0.1f;
constexpr const char* kPictureFolder = "LeagueFB/";

void ContributionTopBar() {
  // Called from InitView and again from OnShow, so the top bar is set each time the screen comes
  // back; without a top bar it does nothing.
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
}

// The device's clock as a calendar reading, for the once-a-day question of the trial's tries.
DateTime DeviceNow() { return GameTool::GetNowTime(GameTool::TimeStamp() * 1000); }

}  // namespace

namespace CounterPartRules {

std::string LockedText(const LeagueCopyDefine& row) {
  const std::string lv = "家族等级" + std::to_string(row.openLv);
  // For unlock level 5 the trial reads "家族等级5级后开启" and other modules "家族等级5级开启".
  return row.module == LeagueCollection::LeagueTrial ? lv + "级后开启" : lv + "级开启";
}

std::optional<std::string> GoRefusal(const LeagueCopyDefine& row, bool open) {
  // Tested before the level, so a dungeon without a module gets the "coming soon" answer even when
  // the cell counts as locked.
  if (row.module == LeagueCollection::None) return "敬请期待!";
  if (!open) return "家族等级" + std::to_string(row.openLv) + "级开启";
  return std::nullopt;
}

// Compares calendar days, not elapsed time: 23:59 and 00:01 are two minutes apart but not the same
// day.
bool SameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

}  // namespace CounterPartRules

// ---- the screen -------------------------------------------------------------------------------------------------

void LeagueCounterPartController::OnShow() { ContributionTopBar(); }

void LeagueCounterPartView::InitView() {
  ContributionTopBar();
  closeButton->OnClick(BackHandler());
  counterPartItem->SetActive(false);
  // Emptied first, so running InitView again does not double the rows.
  leagueCopyDefineList.clear();
  for (const Ptr<LeagueCopyDefine>& r : XmlSysConfig::LeagueCopyDefineConfig())
    if (r) leagueCopyDefineList.push_back(r);
  // Iterates over a copy, because each destroyed child leaves the grid's own list.
  for (auto& child : std::vector(grid->node().children())) DestroyImmediate(child.get());
  for (const Ptr<LeagueCopyDefine>& r : leagueCopyDefineList) {
    Ref<Node> cell = Node::Instantiate(*counterPartItem, &grid->node());
    if (!cell) continue;
    cell->name = "copy" + std::to_string(r->gateId);
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<LeagueCounterPartItem>()) {
      // The row has to be set before initItemView, which returns at once without one.
      item->leagueCopyDefine = r;
      item->initItemView();
    }
  }
  grid->Reposition();
}

// ---- a cell -----------------------------------------------------------------------------------------------------

void LeagueCounterPartItem::init(Ptr<LeagueCopyDefine> row) {
  leagueCopyDefine = std::move(row);
  initItemView();
}

void LeagueCounterPartItem::initItemView() {
  if (!leagueCopyDefine) return;
  const LeagueCopyDefine& row = *leagueCopyDefine;
  titleLabel->SetText(row.name);
  iconTexture->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(
      GameTool::GetBigBackground(kPictureFolder + row.icon1));
  openLevel->SetText("家族等级" + std::to_string(row.openLv) + "级开启");
  const Ptr<League>& league = LeagueInfoMgr::Instacne().GetLeague();
  // A player without a league counts as level 0, so each boss or trial row with an unlock level
  // above 0 stays locked.
  const int32_t level = league ? league->level : 0;
  // Hidden up front; the boss and trial branches below switch on just the label they need.
  openTimeLabel->node().SetActive(false);
  trialNumLabel->node().SetActive(false);
  stayTuned->SetActive(false);
  if (row.module == LeagueCollection::LeagueBoss) {
    initTimeLabel();
    // Reaching the level is enough: level 5 opens a row with unlock level 5.
    isCountPartOpen = level >= row.openLv;
    openLevel->node().SetActive(!isCountPartOpen);
    // The cell names the row's own unlock level.
    openLevel->SetText(CounterPartRules::LockedText(row));
    lockedMask->SetActive(!isCountPartOpen);
    infoGo->SetActive(true);
    infoTrialGo->SetActive(false);
  } else if (row.module == LeagueCollection::LeagueTrial) {
    isCountPartOpen = level >= row.openLv;
    openLevel->node().SetActive(!isCountPartOpen);
    openLevel->SetText(CounterPartRules::LockedText(row));
    lockedMask->SetActive(!isCountPartOpen);
    infoGo->SetActive(false);
    infoTrialGo->SetActive(true);
    ShowTrialTries();
  } else {
    // Any other module stays locked at every league level, and its unlock text is hidden because
    // no level would open it.
    isCountPartOpen = false;
    openLevel->node().SetActive(false);
    lockedMask->SetActive(true);
    stayTuned->SetActive(true);
    unOpened->SetActive(false);
    // Nothing to say under a dungeon still to come.
    if (Node* plate = node().FindDeep("statePlate")) plate->SetActive(false);
    infoGo->SetActive(false);
    infoTrialGo->SetActive(false);
  }
  goToLeagueBossBattleBtn->parameter = row.module;
  // The cell can be set up more than once, and without this each pass would add another handler to
  // the same click.
  goToLeagueBossBattleBtn->onClick.Clear();
  // Copied into the handler by value, since the local reference to the row ends with this method.
  const std::string module = row.module;
  goToLeagueBossBattleBtn->OnClick({this, [this, module] { onClickGoToModuleBtn(module); }});
}

void LeagueCounterPartItem::ShowTrialTries() {
  trialNumLabel->node().SetActive(true);
  if (!isCountPartOpen) {
    trialNumLabel->SetText(std::to_string(leagueCopyDefine->openLv) + "级家族可开启");
    return;
  }
  LeagueTrialDataMgr& data = LeagueTrialDataMgr::Ins();
  const DateTime now = DeviceNow();
  // The stored record serves only if it exists and was requested on the same day of the device's
  // clock; otherwise the count is asked for again.
  if (data.dailyLeagueTrialInfo && CounterPartRules::SameDay(data.reqDate, now)) {
    trialNumLabel->SetText(TrialRules::ChallengesLeftText(data.GetTrialTimes()));
    return;
  }
  data.reqDate = now;
  // Stands in until OnTrialTries puts the count in its place.
  trialNumLabel->SetText("等待挑战开启");
  ReqLeagueTrial().IndexView({this, &LeagueCounterPartItem::OnTrialTries});
}

void LeagueCounterPartItem::OnTrialTries(std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>,
                                         Ptr<DailyLeagueTrialInfo> daily) {
  // Stored before the count is read, so the label is built from the new record and other cells can
  // reuse it.
  LeagueTrialDataMgr::Ins().dailyLeagueTrialInfo = daily;
  trialNumLabel->SetText(TrialRules::ChallengesLeftText(LeagueTrialDataMgr::Ins().GetTrialTimes()));
}

void LeagueCounterPartItem::initTimeLabel() {
  openTimeLabel->node().SetActive(true);
  TimeInfoMgr* t = timeInfoMgr();
  if (!t) return;
  t->timeLabel = openTimeLabel.ref();
  t->type = TimeType::CounterPartItem;
  // When the timer calls this, ResetTime waits kResetDelay and starts it again with the same
  // opening times.
  t->timeOverAction = {this, &LeagueCounterPartItem::resetTimeInfo};
  t->initTimeInfo(leagueCopyDefine->openTimes);
}

TimeInfoMgr* LeagueCounterPartItem::timeInfoMgr() const {
  return const_cast<Node&>(node()).GetComponent<TimeInfoMgr>();
}

void LeagueCounterPartItem::resetTimeInfo() { StartRoutine(ResetTime(Ref<LeagueCounterPartItem>(this))); }

Routine LeagueCounterPartItem::ResetTime(Ref<LeagueCounterPartItem> self) {
  co_await Seconds(kResetDelay);
  // The cell may be gone after the wait, so the Ref is checked before its row and timer are used.
  if (self && self->leagueCopyDefine)
    if (TimeInfoMgr* t = self->timeInfoMgr()) t->initTimeInfo(self->leagueCopyDefine->openTimes);
}

void LeagueCounterPartItem::onClickGoToModuleBtn(const std::string& module) {
  if (!leagueCopyDefine) return;
  // The lock is the one found by the last initItemView; a league level gained since then counts
  // only after the cell is set up again.
  if (std::optional<std::string> refusal = CounterPartRules::GoRefusal(*leagueCopyDefine, isCountPartOpen)) {
    MsgToastController::Show(*refusal);
    return;
  }
  if (module == LeagueCollection::LeagueBoss) {
    GotoHelper(this).Go(LeagueLinks::kBoss, leagueCopyDefine);
  } else if (module == LeagueCollection::LeagueTrial) {
    // The trial is asked for anew on each click, even if today's record is stored, and its screen
    // opens only from the reply.
    ReqLeagueTrial().IndexView(
        {this, [](std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, Ptr<DailyLeagueTrialInfo> daily) {
           LeagueTrialDataMgr::Ins().dailyLeagueTrialInfo = daily;
           if (Ptr<BaseController> c = Screens::Create(LeagueTrialController::kName)) UIManager::NextMoudle(c);
         }});
  }
}

// ---- the declaration panel --------------------------------------------------------------------------------------

void LeagueDeclaration::InitPanel() {
  // Looked up by name, and a missing node or component is skipped, so the text and the button work
  // independently of each other.
  if (Node* n = node().FindDeep("declar"))
    if (auto* l = n->GetComponent<Label>()) l->SetText(kText);
  if (Node* n = node().FindDeep("enterbtn"))
    if (auto* b = n->GetComponent<Button>()) b->OnClick({this, &LeagueDeclaration::OnClick_Enter});
}

// Only hides the panel; the node stays and can be activated again.
void LeagueDeclaration::OnClick_Enter() { node().SetActive(false); }
