/*
 * Runs the league boss screen from opening to the start of a fight. InitView builds the stage,
 * hides what has no data yet and asks the server; the reply lands in OnBoss, which stores the boss
 * and fills the lists, the bar and the timer. The stored boss record and the isBattleStart flag
 * are the shared state: initTimeInfo sets the flag, and initChallengeInfo turns flag, health and
 * defeat count into texts and buttons, so it has to run after it. Pushed results enter through
 * updateLeagueBossRecord and lower the same record. Work that waits runs in static routines that
 * hold a Ref and check it on resuming.
 */
#include "league/boss/LeagueBossBattle.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "api/ReqLeagueCopy.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "heroes/rules/FashionModels.h"
#include "items/rules/PetRoleData.h"
#include "league/widgets/TimeInfoMgr.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "resources/AssetLoading.h"
#include "ui/StageViews.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kMonsterTag = "monster";

std::string OneDecimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}
}  // namespace

namespace BossRules {

std::string GetBloodValueDisplay(int64_t blood) {
  // 9,999 is printed as it is, while 12,345 becomes 1.2345 and reads "1.2万".
  if (blood >= 0 && blood < 10'000) return std::to_string(blood);
  // The upper bound is inclusive: exactly 100,000,000 still reads "10000.0万", and 250,000,000
  // falls through to "2.5亿".
  if (blood >= 10'000 && blood <= 100'000'000) return OneDecimal(double(blood) / 10'000) + "万";
  return OneDecimal(double(blood) / 100'000'000) + "亿";
}

float BarFill(int64_t remaining, int64_t hpMax) {
  // Also keeps a zero maximum out of the division below.
  if (remaining <= 0 || hpMax <= 0) return 0;
  const double share = double(remaining) / double(hpMax);
  // With a maximum of 1,000, 250 left fills 0.25, but 5 left would be 0.005 and is raised to 0.01
  // so a living boss never shows an empty bar. Health above the maximum is capped at a full bar.
  return share > 0.01 ? float(std::min(share, 1.0)) : 0.01f;
}

std::string TimesText(int32_t perDay, int32_t left) {
  // With 3 attacks per day and 1 left, the label reads "挑战2/3".
  return "挑战" + std::to_string(perDay - left) + "/" + std::to_string(perDay);
}

std::optional<Hit> ParsePush(const std::string& text) {
  const std::vector<std::string> parts = Text::Split(text, ';');
  // A name that itself holds a semicolon gives three parts or more and is rejected as a whole, not
  // cut.
  if (parts.size() != 2) return std::nullopt;
  // Only the damage is trimmed: "Ann; 500" gives the name "Ann" and 500, while spaces around a
  // name stay in it.
  const std::optional<int64_t> damage = Text::ParseInt64(Text::Trim(parts[1]));
  if (!damage) return std::nullopt;
  return Hit{parts[0], *damage};
}

}  // namespace BossRules

// ---- rows -------------------------------------------------------------------------------------------------------

void LeagueBossInfoItem::initRankItem(const LeagueChallengeBossRank& rank, int place) {
  nameLabel->SetText(rank.name);
  rankLabel->SetText(std::to_string(place));
  bloodValueLabel->SetText(BossRules::GetBloodValueDisplay(rank.blood));
}

std::string LeagueBossInfoItem::getRecordDesc(const LeagueChallengeBossRank& record) {
  return "[ab7d38]" + record.name + "[-][170c06]战斗完毕，累积伤害" + BossRules::GetBloodValueDisplay(record.blood);
}

void LeagueBossInfoItem::initEventItem(const LeagueChallengeBossRank& record) {
  challengeInfoLabel->SetText(getRecordDesc(record));
}

// ---- the screen -------------------------------------------------------------------------------------------------

void LeagueBossBattleView::InitView() {
  instance = Ref<LeagueBossBattleView>(this);
  // The row comes from whoever opened the screen. Without it initTimeInfo stops early and the
  // window counts as not open.
  if (LeagueBossBattleController* c = GetController()) leagueCopyDefine = c->leagueCopyDefine;
  challengeBtn->OnClick({this, &LeagueBossBattleView::onClickChallengeBtn});
  awardBtn->OnClick({this, &LeagueBossBattleView::onClickAwardBtn});
  closeAward->OnClick({this, &LeagueBossBattleView::onClickCloseBtn});
  closeBtn->OnClick(BackHandler());
  awardPanel->SetActive(false);
  // Both items are templates: FillList copies them and activates the copies, so the originals stay
  // hidden.
  rankItem->SetActive(false);
  eventItem->SetActive(false);
  // Hidden until initChallengeInfo finds the window open, so no fight can be requested before the
  // boss is known.
  challengeBtn->node().SetActive(false);
  std::string error;
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    // LoadBoss hangs the model under this node. If the stage or the node is missing it ends early,
    // and the rest of the screen still works.
    bossPos_ = Ref<Node>(stage->FindDeep("bossPos"));
    bossCamera_ = StageViews::DrawInto(bossView->GetComponent<SceneView>(), stage.get(), "bossCamera");
  } else {
    GLog::LogWarning("league boss: no stage " + error);
  }
  ReqLeagueCopy().QueryLeagueBossNew({this, &LeagueBossBattleView::OnBoss});
}

void LeagueBossBattleView::OnDestroy() {
  if (stage_) Destroy(stage_);
  // Cleared only while it still points here, so a newer view that has already registered itself is
  // not wiped by the old one's end.
  if (instance.get() == this) instance = {};
  EasyBaseView::OnDestroy();
}

void LeagueBossBattleView::OnBoss(std::vector<Ptr<LeagueChallengeBossRank>> ranks, Ptr<LeagueBoss> boss, int32_t left) {
  if (!boss) {
    GLog::LogWarning("league boss: the reply holds no boss");
    return;
  }
  surplyAttackTimes = left;
  // The daily allowance comes from the player's league info, the remaining count from the reply;
  // without the info the allowance counts as 0.
  const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo;
  challengeTimesLabel->SetText(BossRules::TimesText(info ? info->attackBossTimes : 0, left));
  // Both lists start from the same reply but part afterwards: the ranking stays as sent, while the
  // fight results grow with each push.
  leagueChallengeBossRanks = ranks;
  leagueBattleRecords = ranks;
  leagueBoss = boss;
  // The boss's line-up is the first role of its gate; its pet row, if any, gives the model's scale.
  const Rows<NpcRole>* roles = XmlSysConfig::ShowNpcRole(boss->gateId, 0);
  if (roles && !roles->empty() && roles->front()) {
    const int32_t modelId = roles->front()->modelId;
    float scale = kDefaultScale;
    // The first pet row with this model decides, and its x scale is later used on all three axes.
    // With no match kDefaultScale stays.
    for (const Ptr<PetConfig>& p : XmlSysConfig::PetConfig())
      if (p && p->modelId == modelId) {
        scale = PetRoleData(*p).petScale.x;
        break;
      }
    StartRoutine(LoadBoss(Ref<LeagueBossBattleView>(this), modelId, scale));
  } else {
    GLog::LogWarning("league boss: gate " + std::to_string(boss->gateId) + " has no line-up");
  }
  initRankInfo(leagueChallengeBossRanks);
  initBattleRecords(leagueBattleRecords);
  // Zero damage draws the bar from the health just received. This call also runs initChallengeInfo
  // with the flag's former value, which is why it is run again after initTimeInfo below.
  initBloodStrip(0);
  initTimeInfo();
  initChallengeInfo();
}

Routine LeagueBossBattleView::LoadBoss(Ref<LeagueBossBattleView> self, int32_t modelId, float scale) {
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback("M" + std::to_string(modelId), GameTool::KeepIn(model));
  // The view may have been destroyed while the model loaded, so nothing of it is touched before
  // this check.
  if (!self || !self->bossPos_) co_return;
  Node* pos = self->bossPos_.get();
  // Walks a copy of the child list, because destroying a child changes the list itself.
  for (const auto& c : std::vector(pos->children())) DestroyImmediate(c.get());
  Ref<Node> copy = GameTool::Spawn(model, pos);
  if (!copy) {
    GLog::LogWarning("league boss: no model M" + std::to_string(modelId));
    co_return;
  }
  copy->name = "M" + std::to_string(modelId);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, kModelYaw, 0});
  copy->SetLocalScale({scale, scale, scale});
  if (self->stage_) GameTool::HideEffects(*self->stage_);
  pos->tag = kMonsterTag;
  copy->SetActive(true);
  pos->SetActive(true);
  // Idle gets the model rather than the view, so its loop ends when this copy is destroyed.
  self->StartRoutine(Idle(copy));
}

Routine LeagueBossBattleView::Idle(Ref<Node> model) {
  // The Ref turns false once the node is gone. A missing or disabled animator only skips one
  // round, and the next try comes after kIdleSeconds.
  while (model) {
    if (Animator* a = model->GetComponent<Animator>(); a && a->isActiveAndEnabled()) a->Play("f_Idle");
    co_await Seconds(kIdleSeconds);
  }
}

void LeagueBossBattleView::FillList(Node* grid, Node* item, const std::vector<Ptr<LeagueChallengeBossRank>>& list,
                                    bool ranking) {
  if (!grid || !item) return;
  for (const auto& c : std::vector(grid->children()))
    if (c.get() != item) DestroyImmediate(c.get());
  const Ptr<UserData> user = UserInstance::UserData();
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    Ref<Node> row = Node::Instantiate(*item, grid);
    if (!row) continue;
    // Names and places follow the index in the list, so a null entry leaves a gap: with the second
    // of three null, the rows are rank1 and rank3.
    row->name = (ranking ? "rank" : "event") + std::to_string(i + 1);
    row->SetActive(true);
    auto* cell = row->GetComponent<LeagueBossInfoItem>();
    if (!cell) continue;
    if (ranking) {
      cell->initRankItem(*list[i], int(i) + 1);
      // The player's own place and damage are picked up in passing, by player id rather than by
      // name.
      if (user && list[i]->playerId == user->playerId) {
        myRankLabel->SetText(std::to_string(i + 1));
        myBloodLabel->SetText(BossRules::GetBloodValueDisplay(list[i]->blood));
      }
    } else {
      cell->initEventItem(*list[i]);
    }
  }
  // Done once after the loop, when the old rows are gone and the new ones are in place.
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void LeagueBossBattleView::initRankInfo(const std::vector<Ptr<LeagueChallengeBossRank>>& list) {
  noRank->SetActive(false);
  if (list.empty()) {
    noRank->SetActive(true);
    myRankLabel->SetText("暂无排名");
    myBloodLabel->SetText("");
    return;
  }
  FillList(rankGrid.get(), rankItem.get(), list, true);
}

void LeagueBossBattleView::initBattleRecords(const std::vector<Ptr<LeagueChallengeBossRank>>& list) {
  noEvent->SetActive(list.empty());
  FillList(eventGrid.get(), eventItem.get(), list, false);
}

// Damage beyond what is left ends at 0: the bar empties and the boss counts as beaten, rather than going negative.
void LeagueBossBattleView::initBloodStrip(int64_t damage) {
  if (!leagueBoss) return;
  // Negative damage counts as 0. With 500 left, a hit of 800 gives 0 and a hit of 200 gives 300.
  const int64_t remaining = std::max<int64_t>(0, leagueBoss->hp - std::max<int64_t>(0, damage));
  bloodBar->SetValue(BossRules::BarFill(remaining, leagueBoss->hpMax));
  bloodLabel->SetText(GameTool::DisplayValue(remaining) + "/" + GameTool::DisplayValue(leagueBoss->hpMax));
  // Written back so that hits add up: from 1,000, pushes of 300 and 200 leave 700 and then 500.
  // Calling this twice for one hit would therefore subtract it twice.
  leagueBoss->hp = remaining;
  initChallengeInfo();
}

TimeInfoMgr* LeagueBossBattleView::timeInfoMgr() const { return timeRoot->GetComponent<TimeInfoMgr>(); }

void LeagueBossBattleView::initTimeInfo() {
  // Reset first, so that the early return below and the states other than Open leave the window
  // shut.
  isBattleStart = false;
  timeLabel->node().SetActive(true);
  TimeInfoMgr* t = timeInfoMgr();
  if (!t || !leagueCopyDefine) return;
  t->timeLabel = timeLabel.ref();
  t->type = TimeType::BossBattle;
  // Closes the loop: the timer's action leads through resetTimeInfo and ResetTime back to this
  // method, which reads the state anew.
  t->timeOverAction = {this, &LeagueBossBattleView::resetTimeInfo};
  t->initTimeInfo(leagueCopyDefine->openTimes);
  switch (t->state) {
    case OpenState::Open:
      isBattleStart = true;
      introduceLabel->SetText("剩余时间:");
      break;
    case OpenState::Closed:
      introduceLabel->SetText("开启时间:");
      break;
    case OpenState::Wait:
      introduceLabel->SetText("开启倒计时:");
      break;
  }
}

void LeagueBossBattleView::resetTimeInfo() {
  // Drops a refresh that is still waiting, so several calls within kResetDelay end in a single
  // one.
  resetTime_.Stop();
  resetTime_ = StartRoutine(ResetTime(Ref<LeagueBossBattleView>(this)));
}

Routine LeagueBossBattleView::ResetTime(Ref<LeagueBossBattleView> self) {
  co_await Seconds(kResetDelay);
  if (!self) co_return;
  // The flag must be renewed before initChallengeInfo reads it.
  self->initTimeInfo();
  self->initChallengeInfo();
}

void LeagueBossBattleView::initChallengeInfo() {
  if (!leagueBoss) return;
  Node& info = challengeInfoLabel->node();
  // Only the height differs between the open and closed layouts; x and z are carried over.
  const Vec3 p = info.localPosition();
  if (isBattleStart) {
    info.SetActive(false);
    challengeOver->node().SetActive(false);
    challengeBtn->node().SetActive(true);
    // A boss already beaten today can still be fought while the window is open: the button stays,
    // and the notice and the win stamp are added.
    if (leagueBoss->defeatToday >= 1) {
      challengeOver->SetSprite("win");
      challengeInfoLabel->SetText("可以继续挑战BOSS残影");
      info.SetLocalPosition({p.x, kOpenInfoY, p.z});
      info.SetActive(true);
      challengeOver->node().SetActive(true);
    }
    return;
  }
  std::string sprite;
  // Full health is tested before the defeat count, so an untouched boss reads as not yet opened
  // whatever the count is. With 400 of 1,000 left, a count of 0 gives the lose stamp and a count
  // of 1 the win stamp.
  if (leagueBoss->hp == leagueBoss->hpMax) {
    challengeInfoLabel->SetText("BOSS挑战未开启");
  } else if (leagueBoss->defeatToday < 1) {
    challengeInfoLabel->SetText("Boss挑战失败");
    sprite = "lose";
  } else {
    challengeInfoLabel->SetText("BOSS已被击败，请等待下一次挑战");
    sprite = "win";
  }
  challengeOver->SetSprite(sprite);
  info.SetLocalPosition({p.x, kClosedInfoY, p.z});
  info.SetActive(true);
  // An empty sprite name shows no stamp.
  challengeOver->node().SetActive(!sprite.empty());
  challengeBtn->node().SetActive(false);
}

void LeagueBossBattleView::onClickChallengeBtn() { StartRoutine(SendFight(Ref<LeagueBossBattleView>(this))); }

Routine LeagueBossBattleView::SendFight(Ref<LeagueBossBattleView> self) {
  co_await EndOfFrame();
  // Checked after the wait, since the screen may have closed by the end of the frame.
  if (!self || !self->leagueBoss) co_return;
  ReqLeagueCopy().StartFight({self.get(), &LeagueBossBattleView::OnFight}, self->leagueBoss->leagueId);
}

void LeagueBossBattleView::OnFight(Ptr<BattlePosInfo> info) {
  if (!info || !leagueBoss) return;
  auto& battle = BattleInstance::instance();
  // The shared battle state is filled before TurnBattle starts the change to the battle, and it
  // replaces what an earlier battle left there.
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  battle.CURR_BATTLE_GATEID = leagueBoss->gateId;
  battle.CURR_BATTLE_MODEL = 0;
  auto c = MakePtr<BattleBeforeLoadingController>();
  c->battleType = RoleExecuteType(kBattleType);
  c->TurnBattle();
}

void LeagueBossBattleView::updateLeagueBossRecord(const std::string& name, int64_t hp) {
  auto record = MakePtr<LeagueChallengeBossRank>();
  record->name = name;
  // Despite its name, hp is the damage of one fight: it is shown as such in the row and taken off
  // the boss's health below.
  record->blood = hp;
  // Put in front, so the newest result is the first row.
  leagueBattleRecords.insert(leagueBattleRecords.begin(), record);
  initBattleRecords(leagueBattleRecords);
  initBloodStrip(hp);
}

void LeagueBossBattleView::onClickAwardBtn() { awardPanel->SetActive(true); }
void LeagueBossBattleView::onClickCloseBtn() { awardPanel->SetActive(false); }
