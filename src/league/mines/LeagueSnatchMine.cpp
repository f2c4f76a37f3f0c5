/*
 * Runs the fight over a mine in two phases, first a beast and then the holding league's guards.
 * The mine being fought over lives in the shared LeagueMineInfoMgr, and the screen, both panels
 * and the guard cards read it from there. AskPhase hides both panels and asks for the phase that
 * the mine's attackType names; the reply fills the battle records and shows its panel. When a
 * panel's count-down ends, it goes back through the screen's static instance to set the screen up
 * again after a delay. The SnatchRules functions work out texts, sides and orders from the values
 * they are given, without touching a widget.
 */
#include "league/mines/LeagueSnatchMine.h"

#include <algorithm>
#include <functional>

#include "api/ReqLeagueMine.h"
#include "api/ReqLeagueMonsterBattle.h"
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
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/rules/FashionModels.h"
#include "items/rules/PetRoleData.h"
#include "league/mines/LeagueMineInfoMgr.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StageViews.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"

namespace {
constexpr const char* kSnatchMonsterTag = "monster";

LeagueMineInfoMgr& SnatchMines() { return LeagueMineInfoMgr::leagueMineInfoMgr(); }

// Gives 0 when no user data is loaded, so callers can compare league ids without a null check of
// their own.
int64_t OwnLeagueId() {
  const Ptr<UserData> user = UserInstance::UserData();
  return user ? user->leagueId : 0;
}

// The part of a mine row's snatch text that ends the snatch battle.
std::string BattleEndOf(int32_t mineId) {
  // The row's snatcTime is two parts around a semicolon, and the second is the end: "A; B" gives
  // "B", trimmed. A row with no semicolon, or no row for the mine, gives an empty string, which
  // InitView logs and counts as 0 seconds.
  for (const Ptr<LeagueMineConf>& r : XmlSysConfig::LeagueMineConfs())
    if (r && r->id == mineId) {
      const std::vector<std::string> parts = Text::Split(r->snatcTime, ';');
      return parts.size() > 1 ? Text::Trim(parts[1]) : std::string();
    }
  return {};
}

// A per-second count-down on a label that writes the time left and, at its end, calls `over`.
void RunCountdown(Label& label, int64_t seconds, std::function<void()> over) {
  // The first value is written here, so the label does not show its old text until the first tick.
  // Negative seconds count as 0.
  label.SetText(GameTool::DisplayTimeCountdown(TimeSpan::FromSeconds(std::max<int64_t>(0, seconds))));
  TimeCountdown t;
  // The tick holds the label by Ref and checks it, since the label can be destroyed while the
  // count-down is still running.
  t.initBase(
      [l = Ref<Label>(&label)](TimeSpan left) {
        if (l) l->SetText(GameTool::DisplayTimeCountdown(left));
      },
      std::move(over), Ref<Node>(&label.node()));
  // The timer takes an int, so longer times are capped at INT32_MAX instead of wrapping to a
  // negative count.
  t.countdown(int(std::clamp<int64_t>(seconds, 0, INT32_MAX)));
}

// The battle start contract of the mine fights: the reply's line-ups, no gate, and the loading of the fight.
void StartMineBattle(const Ptr<BattlePosInfo>& info, int32_t type) {
  // The line-ups, the empty field and the zeroed gate and model are shared battle state. They are
  // set before TurnBattle, so that nothing from an earlier battle is still there when the loading
  // begins.
  auto& battle = BattleInstance::instance();
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  battle.CURR_BATTLE_GATEID = 0;
  battle.CURR_BATTLE_MODEL = 0;
  auto c = MakePtr<BattleBeforeLoadingController>();
  c->battleType = RoleExecuteType(type);
  c->TurnBattle();
}
}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

namespace SnatchRules {

// The holder is tested first, so a league that is both holder and attacker counts as defending. A
// player of neither league only views.
AttackType SideOf(const LeagueMine& m, int64_t ownLeague) {
  if (m.leagueId == ownLeague) return AttackType::DEFEND;
  if (m.attackLeagueId == ownLeague) return AttackType::ATTACK;
  return AttackType::View;
}

std::string StatusLine(AttackType side) {
  switch (side) {
    case AttackType::DEFEND:
      return "矿产守护中...";
    case AttackType::ATTACK:
      return "矿产攻击中...";
    default:
      return "您不是军团进攻成员";
  }
}

// An attackType below 1 means the beast still stands. A holder whose mine has no attacking league
// (attackLeagueId 0) gets the attacker's wording, because the holder's own rows speak of guarding
// against one.
PhaseRow BeastRow(AttackType side, const LeagueMine& m) {
  const bool running = m.attackType < 1;
  if (side == AttackType::DEFEND && m.attackLeagueId == 0) side = AttackType::ATTACK;
  switch (side) {
    case AttackType::View:
      return running ? PhaseRow{"攻击神兽中", "进行中", "status_default"}
                     : PhaseRow{"神兽已击败", "已结束", "status_fail"};
    case AttackType::ATTACK:
      return running ? PhaseRow{"攻击神兽中", "进行中", "status_default"}
                     : PhaseRow{"挑战防守军团", "战胜", "status_win"};
    default:
      return running ? PhaseRow{"神兽守护中", "进行中", "status_default"}
                     : PhaseRow{"挑战防守军团", "守护失败", "status_fail"};
  }
}

PhaseRow ArmyRow(AttackType side, const LeagueMine& m) {
  // The second phase has not opened while the beast stands. The last field, keepMinerals, tells
  // settingArmyResultUI to leave the minerals label as it is; the viewer's rows below have an
  // empty text without that flag and so clear it.
  if (m.attackType < 1) return PhaseRow{"", "[d19f79]待开启", "status_wait", true};
  const bool over = m.attackType == LeagueMine::LEAGUE_MINE_DEFAULT_ARMY_FAIL;
  if (side == AttackType::DEFEND && m.attackLeagueId == 0) side = AttackType::ATTACK;
  const std::string score = ScoreText(&m);
  switch (side) {
    case AttackType::View:
      return over ? PhaseRow{"", "[000000]战斗结束", "status_fail"} : PhaseRow{"", "[000000]进行中", "status_default"};
    case AttackType::ATTACK:
      return over ? PhaseRow{score, "[000000]战胜", "status_win"}
                  : PhaseRow{score, "[000000]攻击军团中", "status_default"};
    default:
      return over ? PhaseRow{score, "[000000]守护失败", "status_fail"}
                  : PhaseRow{score, "[000000]守护军团中", "status_default"};
  }
}

// Puts the bracketed part of the league name on a second line: "Abc(1)" becomes "Abc", a line
// break, then "(1)". A null mine or an empty name gives an empty text.
std::string ScoreText(const LeagueMine* m) {
  if (!m || m->leagueName.empty()) return "";
  return Text::Replace(m->leagueName, "(", "\n(");
}

// Reads "mine id;health;text", so "12;500;won" gives mine 12, 500 and "won". Exactly three parts
// are accepted, which means a further semicolon inside the text makes the whole report unreadable.
// The numbers are trimmed before parsing, the text is kept as it came.
std::optional<BattleResult> ParseBattleResult(const std::string& text) {
  const std::vector<std::string> parts = Text::Split(text, ';');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int32_t> mineId = Text::ParseInt(Text::Trim(parts[0]));
  const std::optional<int64_t> hp = Text::ParseInt64(Text::Trim(parts[1]));
  if (!mineId || !hp) return std::nullopt;
  return BattleResult{*mineId, *hp, parts[2]};
}

// Works out the health left and the bar's fill from one report. With 100 of 200 left, removing 30
// gives 70 and a fill of 0.35; removing 150 gives 0 and 0.
Health TakeHp(int64_t hp, int64_t maxHp, int64_t removed) {
  // A report of more than is left, or of a negative amount, leaves the health between 0 and what it was.
  const int64_t left = std::max<int64_t>(0, hp - std::max<int64_t>(0, removed));
  // A maximum of 0 or less gives an empty bar instead of a division by zero. The division is done
  // in double, because the health values are 64 bits wide.
  const float fill = maxHp > 0 ? float(std::clamp(double(left) / double(maxHp), 0.0, 1.0)) : 0.0f;
  return {left, fill};
}

// Shows the attacks left over the maximum: 5 allowed and 2 used gives "攻击3/5".
std::string AttackCount(int64_t maxTimes, int64_t used) {
  return "攻击" + std::to_string(maxTimes - used) + "/" + std::to_string(maxTimes);
}

// Puts the guards who can still be fought first, highest level first, and the spent ones behind
// them. The sort is stable, so guards of equal level keep the order of the reply.
void OrderGuards(std::vector<Ptr<LeagueDefendInfor>>& guards) {
  StableSort(guards, [](const Ptr<LeagueDefendInfor>& a, const Ptr<LeagueDefendInfor>& b) {
    return (a ? a->level : 0) > (b ? b->level : 0);
  });
  // An empty entry counts as spent, so it sinks to the back with the guards who have used up their
  // fights.
  const auto spent = [](const Ptr<LeagueDefendInfor>& g) { return !g || g->defendTimes >= kGuardFights; };
  for (size_t i = 0; i < guards.size(); ++i) {
    if (!spent(guards[i])) continue;
    for (size_t j = i + 1; j < guards.size(); ++j)
      if (!spent(guards[j])) {
        // Each spent guard changes places with the next unspent one. Levels 30 (spent), 20
        // (spent), 10 become 10, 20, 30: the unspent guards keep their level order among
        // themselves, but the spent ones may lose theirs.
        std::swap(guards[i], guards[j]);
        break;
      }
  }
}

// The stored wins are the guard's, so they are losses from the attacker's side. A guard with 3
// fights and 1 win gives {2, 1} to an attacker and {1, 2} to others.
GuardScore ScoreOf(const LeagueDefendInfor& g, bool attacker) {
  const int32_t w = g.defendWinTimes, l = g.defendTimes - g.defendWinTimes;
  return attacker ? GuardScore{l, w} : GuardScore{w, l};
}

// The first rule that applies picks the message, so a member of the holding league with no fights
// left is told about being a guard, not about the fights. An empty result means the attack may be
// asked for.
std::optional<std::string> RefuseGuardAttack(const LeagueMine& m, int64_t ownLeague, int64_t fightsLeft) {
  if (m.leagueId == ownLeague) return "您是军团守护成员！";
  if (m.attackLeagueId != ownLeague) return "您不是进攻军团成员！";
  if (m.attackType == LeagueMine::LEAGUE_MINE_DEFAULT_ARMY_FAIL) return "今日军团已防守成功,请明日再来抢夺!!!";
  if (fightsLeft == 0) return "您已没有攻击次数！";
  return std::nullopt;
}

}  // namespace SnatchRules

// ---- the screen -------------------------------------------------------------------------------------------------

void LeagueSnatchMineView::Awake() { eventItem->SetActive(false); }

// The toast's depth is a static setting shared with other screens, which is why OnDisable puts it
// back to 0.
void LeagueSnatchMineView::OnEnable() { MsgToastView::SetMoveZ(kToastDepth); }

void LeagueSnatchMineView::OnDisable() { MsgToastView::SetMoveZ(0); }

void LeagueSnatchMineView::OnDestroy() {
  // The instance is cleared only while it still points to this screen. A newer screen that has
  // already taken it over keeps it.
  if (instance.get() == this) instance = {};
  EasyBaseView::OnDestroy();
}

void LeagueSnatchMineView::InitView() {
  // Set before the phase is asked for, because the panels reach the screen through it once their
  // replies arrive. InitLater runs this whole method again, so what is added here must bear being
  // repeated.
  instance = Ref<LeagueSnatchMineView>(this);
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
  const Ptr<LeagueMine> m = SnatchMines().LeagueMine_;
  if (!m) {
    GLog::LogWarning("league mines: the snatch screen opened with no mine chosen");
    return;
  }
  for (const Ptr<LeagueMineConf>& r : XmlSysConfig::LeagueMineConfs())
    if (r && r->id == m->mineId) mineName->SetText(r->name);
  countDownStatusLabel->SetText("矿场战斗结束倒计时：");
  const std::string end = BattleEndOf(m->mineId);
  if (end.empty()) GLog::LogWarning("league mines: mine " + std::to_string(m->mineId) + " has no snatch battle end");
  // The configured end is turned into the seconds that remain. This count-down is for the whole
  // snatch battle; the panels run their own for their phase.
  const int32_t seconds = end.empty() ? 0 : TimeHelper::getMineTimeByEndTime(end);
  RunCountdown(*countDownLabel, seconds, [self = Ref<LeagueSnatchMineView>(this)] {
    if (self) self->OnBattleOver();
  });
  AskPhase();
}

void LeagueSnatchMineView::OnBattleOver() { StartRoutine(AfterBattleOver(Ref<LeagueSnatchMineView>(this))); }

// The mine is read after the wait, not before it, so a phase change that arrives in the meantime
// still counts.
Routine LeagueSnatchMineView::AfterBattleOver(Ref<LeagueSnatchMineView> self) {
  co_await Seconds(kAskAgainSeconds);
  if (!self) co_return;
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  // The beast was never beaten: the snatch is lost and there is nothing left to watch.
  if (m && m->attackType < 1) self->ClickBack();
}

void LeagueSnatchMineView::AskPhase() {
  // Both panels stay hidden until a reply shows the one it belongs to, so a change of phase cannot
  // leave the old panel beside the new one.
  leagueMineBattleMonster->node().SetActive(false);
  leagueMineBattleTeam->node().SetActive(false);
  const Ptr<LeagueMine> m = SnatchMines().LeagueMine_;
  if (!m) return;
  if (m->attackType != 0)
    ReqLeagueMine().QueryLeagueMineArmy({this, &LeagueSnatchMineView::OnArmyPhase}, m->leagueId, m->mineId);
  else
    ReqLeagueMine().QueryLeagueMonsterBattleInfo({this, &LeagueSnatchMineView::OnBeastPhase}, m->mineId);
  // Draws the side's rows from the stored mine without waiting for the reply. For an attacker, the
  // army panel later writes the fights left over the status line set here.
  refreshTipsUI();
}

void LeagueSnatchMineView::OnBeastPhase(int32_t monsterId, std::vector<Ptr<LeagueMineBattleRecord>> records,
                                        Ptr<LeagueMineBossRecord> boss, Ptr<LeagueMineUiInfo> ui) {
  // The records are stored even when the reply has none. From then on the list exists, and
  // resreshRecords accepts live reports.
  addBattleRecordList(records);
  leagueMineBattleMonster->node().SetActive(true);
  leagueMineBattleMonster->init(monsterId, records, boss, ui);
}

void LeagueSnatchMineView::OnArmyPhase(std::vector<Ptr<LeagueDefendInfor>> guards,
                                       std::vector<Ptr<LeagueMineBattleRecord>> records, Ptr<LeagueMineUiInfo> ui,
                                       Ptr<LeagueMine> mine) {
  // The reply's mine replaces the shared one before the panel is filled, because
  // LeagueMineBattleTeam reads its failures and leagues from there. A reply without a mine keeps
  // the stored one.
  if (mine) SnatchMines().LeagueMine_ = mine;
  addBattleRecordList(records);
  leagueMineBattleTeam->node().SetActive(true);
  leagueMineBattleTeam->init(std::move(guards), ui);
}

void LeagueSnatchMineView::addBattleRecordList(const std::vector<Ptr<LeagueMineBattleRecord>>& records) {
  std::vector<Ptr<LeagueMineBattleRecord>> list;
  // Inserting at the front reverses the reply, so its last record is shown on top. This matches
  // resreshRecords, which also puts a new record at the front.
  for (const Ptr<LeagueMineBattleRecord>& r : records)
    if (r) list.insert(list.begin(), r);
  leagueMineCurrentBattleRecords = std::move(list);
  initLeagueBattleRecords();
}

void LeagueSnatchMineView::initLeagueBattleRecords() {
  battleNotBegin->SetActive(false);
  if (!leagueMineCurrentBattleRecords || leagueMineCurrentBattleRecords->empty()) {
    battleNotBegin->SetActive(true);
    return;
  }
  // Walks a copy of the children, since destroying a row changes the list being walked. The
  // template row is a child of the same grid and must stay, or no further rows could be made.
  for (const auto& c : std::vector(eventGrid->children()))
    if (c.get() != eventItem.get()) DestroyImmediate(c.get());
  const auto& list = *leagueMineCurrentBattleRecords;
  for (size_t i = 0; i < list.size(); ++i) {
    Ref<Node> row = Node::Instantiate(*eventItem, eventGrid.get());
    if (!row) continue;
    row->name = "record" + std::to_string(i + 1);
    if (auto* l = row->GetComponent<Label>()) l->SetText(list[i]->extral);
    // The template is switched off in Awake, so the copy has to be switched on here to be seen.
    row->SetActive(true);
  }
  if (auto* layout = eventGrid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void LeagueSnatchMineView::SetStatusLine(const std::string& text) { sanchStatusLabel->SetText(text); }

void LeagueSnatchMineView::refreshTipsUI() {
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  if (!m) return;
  const SnatchRules::AttackType side = SnatchRules::SideOf(*m, OwnLeagueId());
  settingMonsterResultUI(side);
  settingArmyResultUI(side);
  sanchStatusLabel->SetText(SnatchRules::StatusLine(side));
}

// Reads the shared mine without a null check; refreshTipsUI, which calls this and
// settingArmyResultUI, has made sure there is one.
void LeagueSnatchMineView::settingMonsterResultUI(SnatchRules::AttackType side) {
  const SnatchRules::PhaseRow row = SnatchRules::BeastRow(side, *SnatchMines().LeagueMine_);
  monsterGetMineralsLabel->SetText(row.minerals);
  monsterPhaseStatusLabel->SetText(row.status);
  monsterPhaseStatusSprite->SetSprite(row.sprite);
}

void LeagueSnatchMineView::settingArmyResultUI(SnatchRules::AttackType side) {
  const SnatchRules::PhaseRow row = SnatchRules::ArmyRow(side, *SnatchMines().LeagueMine_);
  if (!row.keepMinerals) teamGetMineralsLabel->SetText(row.minerals);
  teamPhaseStatusLabel->SetText(row.status);
  teamPhaseStatusSprite->SetSprite(row.sprite);
}

// Takes one live report of a fight. The hp is the amount removed, not the amount left, since it
// goes to initBloodStrip as a deduction. Reports for another mine are dropped.
void LeagueSnatchMineView::resreshRecords(int32_t mineId, int64_t hp, const std::string& content) {
  const Ptr<LeagueMine> m = SnatchMines().LeagueMine_;
  if (!m || mineId != m->mineId) return;
  if (!leagueMineCurrentBattleRecords) return;  // no phase reply yet
  auto record = MakePtr<LeagueMineBattleRecord>();
  record->mineId = mineId;
  record->extral = content;
  leagueMineCurrentBattleRecords->insert(leagueMineCurrentBattleRecords->begin(), record);
  initLeagueBattleRecords();
  leagueMineBattleMonster->initBloodStrip(hp);
  // Checked after initBloodStrip on purpose of order: that call may have just changed the status
  // of this same shared mine, when the beast's health reached 0.
  if (m->status > 0) StartRoutine(AskPhaseLater(Ref<LeagueSnatchMineView>(this)));
}

Routine LeagueSnatchMineView::AskPhaseLater(Ref<LeagueSnatchMineView> self) {
  co_await Seconds(kAskAgainSeconds);
  if (self) self->AskPhase();
}

// Called by the panels when their phase count-down ends; the delay comes before the mine and its
// phase are read again.
void LeagueSnatchMineView::InitViewLater() { StartRoutine(InitLater(Ref<LeagueSnatchMineView>(this))); }

Routine LeagueSnatchMineView::InitLater(Ref<LeagueSnatchMineView> self) {
  co_await Seconds(kAskAgainSeconds);
  if (self) self->InitView();
}

// ---- the beast panel --------------------------------------------------------------------------------------------

void LeagueMineBattleMonster::Awake() {
  attackObj->OnClick({this, &LeagueMineBattleMonster::onClickAttack});
  std::string error;
  // The stage is created without a parent, so it is not removed with this panel and OnDestroy has
  // to destroy it. If it cannot be created, bossPos_ stays empty and LoadModel gives up without
  // placing a model.
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    bossPos_ = Ref<Node>(stage->FindDeep("bossPos"));
    bossCamera_ = StageViews::DrawInto(bossView->GetComponent<SceneView>(), stage.get(), "bossCamera");
  } else {
    GLog::LogWarning("league mines: no snatch stage " + error);
  }
}

void LeagueMineBattleMonster::OnDestroy() {
  idle_.Stop();
  if (stage_) Destroy(stage_);
}

void LeagueMineBattleMonster::init(int32_t monsterId, const std::vector<Ptr<LeagueMineBattleRecord>>&,
                                   const Ptr<LeagueMineBossRecord>& bossRecord, const Ptr<LeagueMineUiInfo>& ui) {
  leagueMineBossRecord = bossRecord;
  // Removing 0 draws the bar from the record as it came. The record must be set first, because
  // initBloodStrip does nothing without one.
  initBloodStrip(0);
  if (const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(monsterId))
    StartRoutine(LoadModel(Ref<LeagueMineBattleMonster>(this), conf->modelId));
  else
    GLog::LogWarning("league mines: no beast row " + std::to_string(monsterId));
  const int64_t maxTimes = ui ? ui->maxTimes : 0, used = ui ? ui->attackTimes : 0;
  numLabel->SetText(SnatchRules::AttackCount(maxTimes, used));
  if (ui && ui->minutes > 0) {
    countDownStatusLabel->SetText("神兽战斗倒计时：");
    RunCountdown(*countDownLabel, ui->minutes, [self = Ref<LeagueMineBattleMonster>(this)] {
      if (self)
        if (LeagueSnatchMineView* v = LeagueSnatchMineView::instance.get()) v->InitViewLater();
    });
  }
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  // The attack button is offered only to the attacking league; holders and viewers just see the
  // beast.
  attackObj->node().SetActive(m && m->attackLeagueId == OwnLeagueId());
}

// Takes the amount off the record itself, so successive reports add up: 100 less 30 and then 20
// leaves 50. The text and the bar are drawn from the same result.
void LeagueMineBattleMonster::initBloodStrip(int64_t removed) {
  if (!leagueMineBossRecord) return;
  const SnatchRules::Health h = SnatchRules::TakeHp(leagueMineBossRecord->hp, leagueMineBossRecord->maxHp, removed);
  progressbar->SetValue(h.fill);
  hpLabel->SetText(std::to_string(h.left) + "/" + std::to_string(leagueMineBossRecord->maxHp));
  leagueMineBossRecord->hp = h.left;
  if (h.left == 0)
    if (const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_) m->status = LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION;
}

void LeagueMineBattleMonster::ClearModel() {
  idle_.Stop();
  // The idle routine is stopped first, as it plays on the model that is destroyed here. The
  // children are copied because destroying them changes the list.
  if (bossPos_)
    for (const auto& c : std::vector(bossPos_->children())) DestroyImmediate(c.get());
}

Routine LeagueMineBattleMonster::LoadModel(Ref<LeagueMineBattleMonster> self, int32_t modelId) {
  // A later load (the phase asked again) replaces this one: only the newest load places its model.
  const int32_t load = ++self->loads_;
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback("M" + std::to_string(modelId), GameTool::KeepIn(model));
  if (!self || !self->bossPos_ || load != self->loads_) co_return;
  // The old model is cleared only now that the new load has finished, so the stage is not empty
  // while loading.
  self->ClearModel();
  Node* pos = self->bossPos_.get();
  Ref<Node> copy = GameTool::Spawn(model, pos);
  if (!copy) {
    GLog::LogWarning("league mines: no beast model M" + std::to_string(modelId));
    co_return;
  }
  copy->name = "M" + std::to_string(modelId);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, kModelYaw, 0});
  for (const Ptr<PetConfig>& p : XmlSysConfig::PetConfig())
    if (p && p->modelId == modelId) {
      self->petRoleData = MakePtr<PetRoleData>(*p);
      // The pet row's x scale is used on all three axes. The first row with this model id decides;
      // without one the copy keeps its own scale.
      const float s = self->petRoleData->petScale.x;
      copy->SetLocalScale({s, s, s});
      break;
    }
  if (self->stage_) GameTool::HideEffects(*self->stage_);
  pos->tag = kSnatchMonsterTag;
  copy->SetActive(true);
  pos->SetActive(true);
  // The handle is kept so that ClearModel and OnDestroy can stop the animation.
  self->idle_ = self->StartRoutine(Idle(copy));
}

Routine LeagueMineBattleMonster::Idle(Ref<Node> model) {
  // Plays the idle animation again at each interval and ends by itself once the model is
  // destroyed. While the animator is disabled the play is skipped, but the loop goes on.
  while (model) {
    if (Animator* a = model->GetComponent<Animator>(); a && a->isActiveAndEnabled()) a->Play("f_Idle");
    co_await Seconds(kIdleSeconds);
  }
}

void LeagueMineBattleMonster::onClickAttack() {
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  if (!m) return;
  ReqLeagueMonsterBattle().StartFight({this, &LeagueMineBattleMonster::OnFight}, m->mineId, m->leagueId);
}

void LeagueMineBattleMonster::OnFight(Ptr<BattlePosInfo> info) {
  if (!info) return;
  // Raising the counter makes a model load still under way out of date, so it cannot put the beast
  // back after ClearModel while the battle is being opened.
  ++loads_;
  ClearModel();
  StartMineBattle(info, kBattleType);
}

// ---- the army panel ---------------------------------------------------------------------------------------------

void LeagueMineBattleTeam::init(std::vector<Ptr<LeagueDefendInfor>> guards, const Ptr<LeagueMineUiInfo>& ui) {
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo;
  battleNumbers->SetText("进攻胜利 : " + std::to_string(m ? m->defendFailTimes : 0) + "/" +
                         std::to_string(info ? info->armyWinTimes : 0));
  leagueDefendInfors = std::move(guards);
  // The 64-bit count is clamped to fit the 32-bit field. It has to be set before
  // initLeagueMineTeam, which hands it to every card.
  attackTimes = ui ? int32_t(std::clamp<int64_t>(ui->attackTimes, INT32_MIN, INT32_MAX)) : 0;
  if (m && m->attackLeagueId == OwnLeagueId())
    if (LeagueSnatchMineView* v = LeagueSnatchMineView::instance.get())
      v->SetStatusLine("剩余战斗次数 : " + std::to_string(attackTimes));
  if (ui && ui->minutes > 0) {
    countDownStatusLabel->SetText("军团战斗倒计时：");
    RunCountdown(*countDownLabel, ui->minutes, [self = Ref<LeagueMineBattleTeam>(this)] {
      if (self)
        if (LeagueSnatchMineView* v = LeagueSnatchMineView::instance.get()) v->InitViewLater();
    });
  }
  // Ordered before the cards are made, because the cards and their numbered names follow the
  // list's order.
  SnatchRules::OrderGuards(leagueDefendInfors);
  initLeagueMineTeam();
}

void LeagueMineBattleTeam::initLeagueMineTeam() {
  teamMemberItem->SetActive(false);
  for (const auto& c : std::vector(grid->children()))
    if (c.get() != teamMemberItem.get()) DestroyImmediate(c.get());
  for (size_t i = 0; i < leagueDefendInfors.size(); ++i) {
    const Ptr<LeagueDefendInfor>& g = leagueDefendInfors[i];
    if (!g) continue;
    Ref<Node> card = Node::Instantiate(*teamMemberItem, grid.get());
    if (!card) continue;
    card->name = "defender" + std::to_string(i + 1);
    if (auto* cell = card->GetComponent<MineDefendPlayer>()) {
      // A negative id marks a default guard, whose icon, level and name come from the
      // configuration; a player's come from the reply.
      if (g->playerId < 0)
        cell->initDefaultTeam(attackTimes, g);
      else
        cell->initGuardTeam(attackTimes, g);
    }
    card->SetActive(true);
  }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  if (auto* s = scroll->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
  StartRoutine(ScrollHomeLater(Ref<LeagueMineBattleTeam>(this)));
}

// The panel has only just been shown: its scroll view places its content at its first frame, so the cards go back
// to the start once more after it.
Routine LeagueMineBattleTeam::ScrollHomeLater(Ref<LeagueMineBattleTeam> self) {
  co_await NextFrame();
  if (!self) co_return;
  if (auto* s = self->scroll->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
}

// ---- a guard's card ---------------------------------------------------------------------------------------------

void MineDefendPlayer::Awake() { card->OnClick({this, &MineDefendPlayer::onClickAttack}); }

void MineDefendPlayer::Fill(int32_t headIcon, int32_t lv, const std::string& text) {
  headIconTexture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(headIcon));
  level->SetText("Lv." + std::to_string(lv));
  name->SetText(text);
}

void MineDefendPlayer::initGuardTeam(int32_t ownAttackTimes, const Ptr<LeagueDefendInfor>& guard) {
  leagueDefendInfor = guard;
  if (!guard) return;
  Fill(guard->headIcon, guard->level, guard->name);
  attack->SetSprite(ownAttackTimes != 0 ? "attack" : "attack_finish");
  FinishCard(ownAttackTimes);
}

void MineDefendPlayer::initDefaultTeam(int32_t ownAttackTimes, const Ptr<LeagueDefendInfor>& guard) {
  leagueDefendInfor = guard;
  if (!guard) return;
  // Without a configuration row the card keeps the template's icon, level, name and attack sprite,
  // but FinishCard still runs, so its fights and result are handled like those of other cards.
  bool found = false;
  for (const Ptr<LeagueDefaultArmy>& r : XmlSysConfig::LeagueDefaultArmys())
    if (r && r->playerId == guard->playerId) {
      Fill(r->headIcon, r->level, r->name);
      found = true;
      break;
    }
  if (found)
    attack->SetSprite(ownAttackTimes != 0 ? "attack" : "attack_finish");
  else
    GLog::LogWarning("league mines: no default guard row " + std::to_string(guard->playerId));
  FinishCard(ownAttackTimes);
}

// Needs leagueDefendInfor to be set; both callers return early when the guard is null. A guard
// with fights left stays tappable and shows no score, while a spent one shows the result from the
// player's side.
void MineDefendPlayer::FinishCard(int32_t ownAttackTimes) {
  attackOver->SetActive(false);
  fightsLeft = ownAttackTimes;
  tappable_ = leagueDefendInfor->defendTimes < totalTimes;
  if (tappable_) return;
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  const bool attacker = m && m->attackLeagueId == OwnLeagueId();
  const SnatchRules::GuardScore s = SnatchRules::ScoreOf(*leagueDefendInfor, attacker);
  winTimes->SetText(std::to_string(s.win));
  failTimes->SetText(std::to_string(s.fail));
  attackOver->SetActive(true);
}

void MineDefendPlayer::onClickAttack() {
  const Ptr<LeagueMine>& m = SnatchMines().LeagueMine_;
  if (!tappable_ || !m || !leagueDefendInfor) return;
  // The rules are checked at the tap against the shared mine as it is now, since it may have
  // changed after the card was drawn.
  if (const auto refusal = SnatchRules::RefuseGuardAttack(*m, OwnLeagueId(), fightsLeft)) {
    MsgToastController::Show(*refusal);
    return;
  }
  const int64_t id = leagueDefendInfor->playerId;
  // A default guard is asked for by its id alone, a player's guard by mine and id. The battle type
  // is bound to each reply here, because the reply itself carries only the line-ups.
  if (id < 1)
    ReqLeagueMonsterBattle().StartFightDefaultArmy(
        {this,
         [this](Ptr<BattlePosInfo> info) { OnFight(int32_t(RoleExecuteType::PVP_LEAGUE_MINE_DEFAULT_TEAM), info); }},
        id);
  else
    ReqLeagueMonsterBattle().StartFightPlayerArmy(
        {this, [this](Ptr<BattlePosInfo> info) { OnFight(int32_t(RoleExecuteType::PVP_LEAGUE_MINE_TEAM), info); }},
        m->mineId, id);
}

void MineDefendPlayer::OnFight(int32_t type, Ptr<BattlePosInfo> info) {
  // A reply without line-ups starts no battle and leaves the card as it is.
  if (info) StartMineBattle(info, type);
}
