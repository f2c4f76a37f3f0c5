/*
 * Runs the mine map and the detail screen behind it. The map stores the list reply in
 * LeagueMineInfoMgr, and every item and tab draws from there. Clicking a mine makes it the chosen
 * one and opens either the snatch screen or the detail screen, whose information tab offers the
 * progress or the rob button according to status and holder. On both screens a finished count-down
 * waits for the end of the frame, moves the statuses on in the manager and redraws, which may
 * start the next count-down.
 */
#include "league/mines/LeagueMineMain.h"

#include <algorithm>

#include "api/ReqLeagueMine.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "items/rules/AwardImages.h"
#include "league/mines/LeagueMineGuard.h"
#include "league/mines/LeagueMineInfoMgr.h"
#include "league/mines/LeagueSnatchMine.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "social/chat/ChatRules.h"
#include "social/chat/ChatView.h"
#include "ui/MessageController.h"
#include "ui/RemoteTexture.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {
constexpr double kChatDelaySeconds = 1;
// The detail screen's chosen tab stands lit, the others plain.
constexpr const char* kDetailTabOn = "tab_on";
constexpr const char* kDetailTabOff = "tab_off";

LeagueMineInfoMgr& Mines() { return LeagueMineInfoMgr::leagueMineInfoMgr(); }

// Null when the configuration has no such row; callers have to test for it.
Ptr<LeagueMineConf> ConfOf(int32_t mineId) {
  for (const Ptr<LeagueMineConf>& r : XmlSysConfig::LeagueMineConfs())
    if (r && r->id == mineId) return r;
  return {};
}

// The two times of a row's snatch text: the production's end and the snatch battle's.
std::string SnatchPart(const LeagueMineConf& conf, size_t part) {
  // With "18:00; 20:30" part 0 is "18:00" and part 1 is "20:30", the blank trimmed. A missing part
  // gives an empty text, which countDownInit treats as nothing to count.
  const std::vector<std::string> parts = Text::Split(conf.snatcTime, ';');
  return part < parts.size() ? Text::Trim(parts[part]) : std::string();
}

void OpenSnatch(bool replacing) {
  Ptr<BaseController> c = MakePtr<LeagueSnatchMineController>();
  if (replacing)
    UIManager::ToNextMudelRemoveBefore(c);
  else
    UIManager::NextMoudle(c);
}

void ShowContributionBar() {
  // The top bar may not exist yet, and then there is no label to switch.
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
}
}  // namespace

// ---- the map ----------------------------------------------------------------------------------------------------

void LeagueMineMainController::OnShow() {
  EasyBaseController::OnShow();
  // OnMines sets this reference, so a showing before the first list reply draws nothing. Later
  // showings redraw from the list already held.
  if (LeagueMineMainView* v = leagueMineMainView.get()) v->initLeagueMineInfos();
}

void LeagueMineMainView::InitView() {
  // Start of the short span in which the chat button ignores clicks: one at 0.8 seconds after
  // opening does nothing, one at 1.2 seconds opens the league chat.
  laterActive = TimeConfig::GetServerTime();
  rulePanel->SetActive(false);
  // The map hides the top bar, and with it the bar's way back: it has its own.
  btnBack->OnClick({this, [this] { ClickBack(); }});
  ruleBtn->OnClick({this, [this] { rulePanel->SetActive(true); }});
  closeRule->OnClick({this, [this] { rulePanel->SetActive(false); }});
  chatBtn->OnClick({this, [this] {
                      if (double((TimeConfig::GetServerTime() - laterActive).TotalMilliseconds()) / 1000 <=
                          kChatDelaySeconds)
                        return;
                      ChatController c(ChatRules::kLeague);
                      c.ShowView();
                    }});
  ReqLeagueMine().QueryLeagueMines({this, &LeagueMineMainView::OnMines});
}

void LeagueMineMainView::OnMines(std::vector<Ptr<LeagueMine>> list) {
  // Stored before drawing, because the items and the count-down look their mines up in the
  // manager.
  Mines().LeagueMines = std::move(list);
  if (LeagueMineMainController* c = GetController()) c->leagueMineMainView = Ref<LeagueMineMainView>(this);
  initLeagueMineInfos();
}

void LeagueMineMainView::initLeagueMineInfos() {
  // A std::function lets the lambda call itself, so MineItems are found at any depth below the
  // mines node.
  std::function<void(Node&)> walk = [&](Node& n) {
    if (auto* item = n.GetComponent<MineItem>()) item->init();
    for (const auto& c : n.children())
      if (c) walk(*c);
  };
  walk(*mines);
  initSnachTime();
}

// One count-down stands for the whole map, driven by the status of the reference mine alone. It
// runs again after each status change and picks the texts and the end time anew.
void LeagueMineMainView::initSnachTime() {
  receiptInfoLabel->SetText(std::string("矿场收获时间：") + MineRules::kSettleTime);
  // Fetched anew each time, as a refresh replaces the record in the list; the configuration row is
  // kept once found.
  leagueMine = Mines().MineOf(MineRules::kReferenceMine);
  if (!leagueMineConf) leagueMineConf = ConfOf(MineRules::kReferenceMine);
  if (!leagueMine || !leagueMineConf) {
    GLog::Log("league mines: no reference mine 1004 to count down to");
    StopSnachTime();
    snachTimeLabel->SetText("");
    return;
  }
  int32_t seconds = 0;
  switch (leagueMine->status) {
    // Waiting and snatching share one end, the second time of the snatch text.
    case LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING:
    case LeagueMine::LEAGUE_MINE_STAUS_SNATCING:
      snachInfoLabel->SetText("矿场战斗结束倒计时: ");
      seconds = TimeHelper::getMineTimeByEndTime(SnatchPart(*leagueMineConf, 1));
      break;
    case LeagueMine::LEAGUE_MINE_STAUS_FINISH:
      snachInfoLabel->SetText("奖励结算倒计时: ");
      receiptInfoLabel->SetText("奖励结算中");
      seconds = TimeHelper::getTimeSecondByEndTime(MineRules::kSettleTime);
      break;
    case LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION:
      snachInfoLabel->SetText("矿场生产结束倒计时: ");
      seconds = TimeHelper::getTimeSecondByEndTime(MineRules::kSettleTime);
      break;
    default:
      // An idle reference mine has nothing to count down to: a count-down of an earlier status stops here.
      StopSnachTime();
      return;
  }
  // Written at once, so the label doesn't show an old value until the timer first reports.
  snachTimeLabel->SetText(MineRules::MapCountdown(seconds));
  TimeCountdown t;
  // Both callbacks hold Refs and test them, since the screen may be closed while the timer runs.
  t.initBase(
      [label = snachTimeLabel.ref()](TimeSpan left) {
        if (label) label->SetText(MineRules::MapCountdown(left.TotalSecondsWhole()));
      },
      [self = Ref<LeagueMineMainView>(this)] {
        if (self) self->OnCountdownOver();
      },
      Ref<Node>(&snachTimeLabel->node()));
  t.countdown(seconds);
}

void LeagueMineMainView::StopSnachTime() {
  // Removing the timer also drops its end callback, which would otherwise advance the mines from
  // an outdated status.
  if (auto* t = snachTimeLabel->node().GetComponent<TimerCountDown>()) DestroyImmediate(t);
}

void LeagueMineMainView::OnCountdownOver() {
  // The status is taken now, before the wait, so the step starts from what the mine had when the
  // time ran out.
  if (leagueMine) StartRoutine(AdvanceAfterFrame(Ref<LeagueMineMainView>(this), leagueMine->status));
}

Routine LeagueMineMainView::AdvanceAfterFrame(Ref<LeagueMineMainView> self, int32_t status) {
  // The redraw can remove or restart the timer on this label, so it must not happen inside that
  // timer's own callback.
  co_await EndOfFrame();
  if (!self) co_return;
  Mines().resetLeagueMinesStatus(status);
  self->initLeagueMineInfos();
}

void LeagueMineMainView::ClickBack() {
  EasyBaseView::ClickBack();
  // The map works with the bar hidden, so leaving has to bring it back; only then is its label
  // switched to the league contribution.
  StaticModelController::ShowStaticMoudle();
  ShowContributionBar();
}

// ---- a mine on the map ------------------------------------------------------------------------------------------

void MineItem::ReadAttributes(const Attributes& attrs) { mineId = attrs.Int("mine", mineId); }

void MineItem::Awake() {
  if (auto* b = node().GetComponent<Button>()) {
    b->pressScale = 0.8f;
    b->OnClick({this, &MineItem::onClick});
  }
}

// Called on every redraw of the map. If the mine or its configuration row is missing, the item
// keeps what it showed before.
void MineItem::init() {
  const Ptr<LeagueMine> m = Mines().MineOf(mineId);
  if (!m) return;
  leagueMineConf = ConfOf(m->mineId);
  if (!leagueMineConf) return;
  mineNameLabel->SetText(leagueMineConf->name);
  // The league's own mine is never fought over here: it shows no holder and knows just two states,
  // settling from FINISH upwards and producing below it.
  if (leagueMineConf->type == myMineType) {
    leagueNameLabel->SetText("");
    const bool settling = m->status >= LeagueMine::LEAGUE_MINE_STAUS_FINISH;
    mineStateLabel->SetText(settling ? "结算中" : "生产中");
    flagSprite->SetSprite(settling ? " " : "snach_1");
    return;
  }
  leagueNameLabel->SetText(m->leagueName);
  mineStateLabel->SetText(MineRules::ItemTip(m->status));
  // The status number is part of the sprite's name, so status 3 needs a sprite "snach_3".
  flagSprite->SetSprite("snach_" + std::to_string(m->status));
}

void MineItem::onClick() {
  const Ptr<LeagueMine> m = Mines().MineOf(mineId);
  if (!m) return;
  // Chosen before any screen opens, because the detail tabs read the mine from the manager and are
  // not handed it.
  Mines().LeagueMine_ = m;
  // A mine under attack, with an attacking league or an attack type set, skips the detail screen.
  if (m->status == LeagueMine::LEAGUE_MINE_STAUS_SNATCING && (m->attackLeagueId != 0 || m->attackType != 0)) {
    OpenSnatch(false);
    return;
  }
  auto c = MakePtr<LeagueMineInfoMgrController>();
  // The row is missing here if init has not yet found the mine, so it is looked up again.
  c->conf = leagueMineConf ? leagueMineConf : ConfOf(mineId);
  // The detail picture is found by name: each map sprite needs a partner with "_Big" appended.
  c->spriteName = mineSprite->spriteName() + "_Big";
  c->mineName = c->conf ? c->conf->name : "";
  UIManager::NextMoudle(c);
}

// ---- the detail screen ------------------------------------------------------------------------------------------

void LeagueMineInfoMgrView::InitView() {
  instance = Ref<LeagueMineInfoMgrView>(this);
  ShowContributionBar();
  LeagueMineInfoMgrController* c = GetController();
  mineName->SetText(c ? c->mineName : "");
  // switchPanel compares positions in this list with the tab's number, so the order must stay
  // information, monster, army, like tab0 to tab2.
  panels = {Ref<Node>(node().FindDeep("infoPanel")), Ref<Node>(node().FindDeep("monsterPanel")),
            Ref<Node>(node().FindDeep("armyPanel"))};
  // The league's own mine has no guards to show.
  const bool own = c && c->conf && c->conf->type == MineItem::myMineType;
  tab1->node().SetActive(!own);
  tab2->node().SetActive(!own);
  // Each tab fills its panel again on every click, so it shows the manager's current mine and not
  // what was drawn at opening.
  tab0->OnClick({this, [this] {
                   switchPanel(Infor);
                   if (LeagueMineInfoMgrController* c = GetController()) leagueMineInfoModuleView->init(c->conf);
                 }});
  tab1->OnClick({this, [this] {
                   switchPanel(MONSTER);
                   leagueMineGuardMonsterView->initMonsterData();
                 }});
  tab2->OnClick({this, [this] {
                   switchPanel(ARMY);
                   if (LeagueMineInfoMgrController* c = GetController()) leagueMineGuardArmyView->init(c->conf);
                 }});
  switchPanel(Infor);
  if (c) {
    leagueMineInfoModuleView->init(c->conf);
    iconSprite->SetSprite(c->spriteName);
  }
}

void LeagueMineInfoMgrView::OnDestroy() {
  // A newer view may already have registered itself, so the reference is cleared only if it still
  // points here.
  if (instance.get() == this) instance = {};
  EasyBaseView::OnDestroy();
}

void LeagueMineInfoMgrView::switchPanel(int type) {
  for (int i = 0; i < int(panels.size()); ++i)
    if (panels[size_t(i)]) panels[size_t(i)]->SetActive(i == type);
  Button* tabs[] = {tab0.get(), tab1.get(), tab2.get()};
  for (int i = 0; i < 3; ++i)
    if (tabs[i]) tabs[i]->SetSprite(i == type ? kDetailTabOn : kDetailTabOff);
}

// ---- the information tab ----------------------------------------------------------------------------------------

void LeagueMineInfoModuleView::Awake() { robBtn->OnClick({this, &LeagueMineInfoModuleView::onClickRobBtn}); }

void LeagueMineInfoModuleView::init(const Ptr<LeagueMineConf>& conf) {
  leagueMineConf = conf;
  initCurrentInfos();
  initMineStatusInfos();
}

// Draws the award and then chooses the lower part. The own mine, and others while producing or
// settling, show progress with a count-down; the holder's members see a full bar while waiting or
// snatching; everyone else gets the rob button.
void LeagueMineInfoModuleView::initCurrentInfos() {
  const Ptr<LeagueMine>& m = Mines().LeagueMine_;
  if (!leagueMineConf) return;
  // The view is filled repeatedly, so the score mode of the previous draw must not carry over to
  // setProgress.
  useScoreDisplay = false;
  double multiplier = 1;
  if (m && !m->leagueName.empty()) {
    // The holder text doubles as a score text: if it contains "积分" it carries a multiplier,
    // otherwise it is a league's name.
    if (m->leagueName.find("积分") != std::string::npos) {
      topLabelInfo->SetText("当前积分：");
      multiplier = MineRules::ScoreMultiplier(m->leagueName);
      useScoreDisplay = true;
    } else {
      topLabelInfo->SetText("所属家族：");
    }
  }
  const auto award = MineRules::AwardOf(leagueMineConf->extra);
  const int32_t count = award ? award->count : 0;
  awardNumLabel->SetText(std::to_string(count));
  // A multiplier of 1.5 on an award of 200 reads "300/200"; the total stays the plain award.
  localProgressTips = std::to_string(int64_t(std::llround(multiplier * count))) + "/" + std::to_string(count);
  progerssLabel->SetText(localProgressTips);
  progressBar->SetValue(1);
  if (award) {
    Award a;
    a.type = award->type;
    a.itemId = award->itemId;
    a.num = award->count;
    const std::string picture = std::string(GameTool::PREFIX_Props) + ChapterHelper::AwardToImg(a, false);
    for (Node* n : {generateTexture.get(), getTexture.get()})
      n->GetOrAddComponent<RemoteTexture>().mainTextureLater(picture);
  }
  robGameobject->SetActive(false);
  bottomObject->SetActive(false);
  // Stopped before the branches, as only one of them starts a new count-down.
  StopCountDown();
  const Ptr<UserData> user = UserInstance::UserData();
  const bool own = leagueMineConf->type == MineItem::myMineType;
  const int32_t status = m ? m->status : LeagueMine::LEAGUE_MINE_STAUS_IDLE;
  if (own || status == LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION || status == LeagueMine::LEAGUE_MINE_STAUS_FINISH) {
    bottomObject->SetActive(true);
    // Comes before setProgress, because it can set the own mine's status to producing, which
    // setProgress then reads.
    countDownInit();
    setProgress(count);
  } else if ((status == LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING ||
              status == LeagueMine::LEAGUE_MINE_STAUS_SNATCING) &&
             m && user && m->leagueId == user->leagueId) {
    mineStatusLabel->SetText("矿场资源守护中");
    bottomObject->SetActive(true);
    setProgress(count);
  } else {
    robGameobject->SetActive(true);
  }
}

void LeagueMineInfoModuleView::initMineStatusInfos() {
  const Ptr<LeagueMine>& m = Mines().LeagueMine_;
  if (!leagueMineConf || !m) return;
  if (leagueMineConf->type == MineItem::myMineType) {
    mineStatusLabel->SetText(m->status == LeagueMine::LEAGUE_MINE_STAUS_FINISH ? "奖励结算中" : "生产中");
    const Ptr<UserData> user = UserInstance::UserData();
    leagueNameLabel->SetText(user ? user->leagueName : "");
    return;
  }
  // Drops only the score prefix: "积分:50(1.5倍)" is shown as "50(1.5倍)".
  leagueNameLabel->SetText(Text::Replace(m->leagueName, "积分:", ""));
  mineStatusLabel->SetText(MineRules::DetailTip(m->status));
}

// A count-down still running from an earlier status would, at its end, move every mine on from that status.
void LeagueMineInfoModuleView::StopCountDown() {
  auto* t = timeCountDownLabel->node().GetComponent<TimerCountDown>();
  if (!t || t->totalSeconds < 1) return;
  DestroyImmediate(t);
  timeCountDownLabel->node().SetActive(false);
}

// Picks the end time by status: the settle time while settling, the first snatch time while
// producing. With any other status a mine that isn't the league's own gets no end time and the
// clock is hidden.
void LeagueMineInfoModuleView::countDownInit() {
  const Ptr<LeagueMine>& m = Mines().LeagueMine_;
  if (!leagueMineConf || !m) return;
  std::string end;
  if (m->status == LeagueMine::LEAGUE_MINE_STAUS_FINISH) {
    timeTipsLabel->SetText("矿场奖励发放倒计时:");
    end = MineRules::kSettleTime;
  } else if (m->status == LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION) {
    end = SnatchPart(*leagueMineConf, 0);
    timeTipsLabel->SetText("矿场生产结束倒计时:");
  }
  // Outside settling the own mine always counts as producing. That status is written into the
  // shared record, so the map sees it too, and the count runs to the second time instead of the
  // first.
  if (leagueMineConf->type == MineItem::myMineType && m->status != LeagueMine::LEAGUE_MINE_STAUS_FINISH) {
    m->status = LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION;
    end = SnatchPart(*leagueMineConf, 1);
    timeTipsLabel->SetText("矿场生产结束倒计时:");
  }
  // No end time counts as zero seconds, which hides the clock and starts no timer.
  const int32_t seconds = end.empty() ? 0 : TimeHelper::getTimeSecondByEndTime(end);
  if (seconds < 1) {
    timeCountDownLabel->node().SetActive(false);
    return;
  }
  timeCountDownLabel->node().SetActive(true);
  timeTipsLabel->node().SetActive(true);
  timeCountDownLabel->SetText(MineRules::Clock(seconds));
  // The end callback keeps the status from the start of the count, so a record changed meanwhile
  // doesn't alter which step is taken.
  TimeCountdown t;
  t.initBase(
      [label = timeCountDownLabel.ref()](TimeSpan left) {
        if (label) label->SetText(MineRules::Clock(left.TotalSecondsWhole()));
      },
      [self = Ref<LeagueMineInfoModuleView>(this), status = m->status] {
        if (self) self->StartRoutine(RedrawAfterFrame(self, status));
      },
      Ref<Node>(&timeCountDownLabel->node()));
  t.countdown(seconds);
}

Routine LeagueMineInfoModuleView::RedrawAfterFrame(Ref<LeagueMineInfoModuleView> self, int32_t status) {
  // Redrawing destroys the timer through StopCountDown, so it waits until that timer's callback
  // has returned.
  co_await EndOfFrame();
  if (!self) co_return;
  Mines().resetLeagueMinesStatus(status);
  // The status text is written first, so that initCurrentInfos can put its guarding text over it
  // for the holder's members.
  self->initMineStatusInfos();
  self->initCurrentInfos();
}

// Score texts and statuses other than producing show a full bar; only a producing mine gets the
// hourly estimate.
void LeagueMineInfoModuleView::setProgress(int32_t count) {
  if (useScoreDisplay) {
    progerssLabel->SetText(localProgressTips);
    progressBar->SetValue(1);
    return;
  }
  const Ptr<LeagueMine>& m = Mines().LeagueMine_;
  if (m && m->status == LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION && leagueMineConf) {
    const std::string end = SnatchPart(*leagueMineConf, 0);
    // Only the hour counts: "18:30" gives 18, and a text without a readable number gives 0.
    const int32_t endHour = Text::ParseInt(Text::Split(end, ':').front()).value_or(0);
    const MineRules::Progress p = MineRules::Producing(count, endHour, TimeConfig::GetServerTime().Hour());
    progerssLabel->SetText(std::to_string(p.shown) + "/" + std::to_string(count));
    progressBar->SetValue(p.fill);
    return;
  }
  progerssLabel->SetText(std::to_string(count) + "/" + std::to_string(count));
  progressBar->SetValue(1);
}

void LeagueMineInfoModuleView::onClickRobBtn() {
  const Ptr<LeagueMine>& m = Mines().LeagueMine_;
  if (!m) return;
  const Ptr<UserData> user = UserInstance::UserData();
  // Members of the holding league have nothing to rob and go straight to the snatch screen without
  // a question.
  if (user && m->leagueId == user->leagueId) {
    OpenSnatch(false);
    return;
  }
  // Copied now, so the confirmation robs the mine that was asked about even if the chosen mine
  // changes while the question is open.
  const int32_t mineId = m->mineId;
  MessageController::Get().Show(
      "提示", "确认家族抢夺这座矿产吗?",
      Callback<>(this,
                 [this, mineId] { ReqLeagueMine().RobMine({this, &LeagueMineInfoModuleView::OnRobbed}, mineId); }),
      Callback<>());
}

void LeagueMineInfoModuleView::OnRobbed(Ptr<LeagueMine> mine) {
  if (!mine) return;
  // Merged before the screen changes, so the list and the chosen mine already hold the server's
  // new record when the snatch screen opens.
  Mines().refresLeagueMines(mine);
  OpenSnatch(true);
}
