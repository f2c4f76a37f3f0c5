// The driver's start and end: the banner and the first pet window, the boss camera, the routing to the end
// screen of the battle type, the revival replay and the end statistics.
#include <algorithm>
#include <cstdlib>

#include "api/ReqBattle.h"
#include "api/ReqDailyInviteInfo.h"
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"

#include "battle/actors/closeup/CloseCamera.h"
#include "battle/actors/fly/FlyNumber.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/DeviceSettings.h"
#include "core/Strategies.h"
#include "engine/scene/Clock.h"
#include "model/BattleRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"

namespace {
constexpr float kBannerSeconds = 2.5f;
constexpr int32_t kVictoryTalkWave = 4;

// Series fights that GameOver sends to the series end screen. 34 is not among them: it takes the
// plain arena branch, where IsWinByScore can still turn a lost record into a victory.
bool SeriesType(int32_t t) {
  return t == 26 || t == 27 || t == 29 || t == 30 || t == 32 || t == 33 || t == 35 || t == 36;
}

// A linear scan of the configured talks. Null entries are skipped, and a gate without a talk for
// that wave gives false.
bool HasTalk(int32_t gateId, int32_t wave) {
  for (const auto& t : XmlSysConfig::GateTalkInfo())
    if (t && t->gateId == gateId && t->waveId == wave) return true;
  return false;
}
}  // namespace

void Live::BeginBattle() { StartRoutine(Battle()); }

// The opening in order: wait for the battle screen, show the banner, run the boss shot if there is
// one, then reveal the HUD and the pet window. The first pet choice goes to GetSummonWrapper.
Routine Live::Battle() {
  co_await Until([] { return static_cast<bool>(BattleScreens::hud); });
  BattleScreens::hud->BeginBattle();
  co_await Seconds(kBannerSeconds);
  co_await BossClose();
  co_await EndOfFrame();
  // Taken again after the waits, because the battle screen can have closed meanwhile; the opening
  // then simply ends.
  auto hud = BattleScreens::hud;
  if (!hud) co_return;
  hud->ShowHud();
  // The pet window can outlive the driver, so its callback holds a Ref and does nothing once the
  // driver is destroyed.
  Ref<Live> self = this;
  hud->OpenSummon(*this, [self](int32_t pet) {
    if (self) self->GetSummonWrapper(pet);
  });
}

namespace {
constexpr float kBossBannerWait = 0.5f;
constexpr double kBossCloseupLongest = 6;
constexpr float kBossCloseupCheck = 0.2f;
constexpr float kBossAfterCloseup = 0.5f;
constexpr float kAfterVictorySlew = 1.5f;
}  // namespace

// Runs the boss shot and leaves the main camera at the boss spot. Without a boss it costs one
// frame and moves nothing. The shot needs the level 2 effects and the close-up setting, but the
// camera move and the bar update further down happen for every boss fight.
Routine Live::BossClose() {
  if (!IsBoss()) {
    co_await NextFrame();
    co_return;
  }
  if (Global::graphicStrategy && Global::graphicStrategy->ShowLevel2FX()) {
    if (auto hud = BattleScreens::hud) hud->HideBeginBanner();
    co_await Seconds(kBossBannerWait);
    if (Global::ShowBossCloseup()) {
      // bossCloseEnd does double duty: it holds the start time while the shot runs, and
      // DoBossCloseUp sets it to 0 when done. It must be set before that routine starts, which may
      // zero it at once. Started at 100 s, the loop looks every 0.2 s and gives up at 106 s.
      bossCloseEnd = static_cast<float>(Time::realtimeSinceStartup());
      StartRoutine(DoBossCloseUp());
      while (bossCloseEnd != 0 && Time::realtimeSinceStartup() - bossCloseEnd < kBossCloseupLongest)
        co_await RealSeconds(kBossCloseupCheck);
      // Needed for the timeout: a shot that ran past the limit has not released the close camera
      // itself.
      if (CloseCamera* cc = CloseCamera::Scene()) cc->UnPlay();
      co_await Seconds(kBossAfterCloseup);
    }
  }
  if (auto* init = ScenceInit::instance; init && init->carmerPos2) {
    init->currCamerPos = init->carmerPos2;
    if (Node* cam = MainCameraNode()) {
      cam->SetPosition(init->carmerPos2->position());
      cam->SetRotation(init->carmerPos2->rotation());
    }
  }
  // The head bars are placed from the camera's view, so they have to be placed again once the
  // camera has moved.
  UpdateHpBarPos();
  co_await NextFrame();
}

// Films the first combatant present in the right team. Every way out sets bossCloseEnd to 0, since
// BossClose would otherwise wait for its full limit.
Routine Live::DoBossCloseUp() {
  if (ScenePosField* pos = ScenePosField::Ins(); pos && pos->cameras) pos->cameras->SetEulerAngles(Vec3::Zero());
  Team* right = TeamAt(1);
  Charactor* boss = nullptr;
  if (right)
    for (auto& c : right->charactors)
      if (c) {
        boss = c.get();
        break;
      }
  if (!boss) {
    bossCloseEnd = 0;
    co_return;
  }
  auto shot = std::make_shared<CloseupL8>(*boss);
  shot->Closeup1();
  co_await Seconds(shot->WaitOverTime());
  shot->Closeup2();
  if (CloseCamera* cc = CloseCamera::Scene()) cc->UnPlay();
  bossCloseEnd = 0;
}

// Stops the fight, restores normal speed and picks the end by battle type: guide, gate battle,
// three-team series, or arena and type 1. The order of the tests matters, as a series is also PVP
// and would otherwise reach the plain arena screens.
Routine Live::GameOver() {
  auto hud = BattleScreens::hud;
  // This guide step ends in a dialogue alone: no close-up, statistics or end screen follow. The
  // time scale is reset here because the general reset below is not reached.
  if (BattleGuide::IsBigStep(0)) {
    Time::SetTimeScale(1);
    isOver = true;
    if (BattleScreens::slots.openDialogue) BattleScreens::slots.openDialogue(1, false, nullptr);
    co_return;
  }
  for (auto& t : teams)
    if (t) t->ClearBuff();
  isOver = true;
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(false);
  co_await EndOfFrame();
  if (hud) hud->ReSetSpeed(1);
  Time::SetTimeScale(1);
  AudioPlay::GetInstance().ChangeAudioSpeed(1);
  // The statistics are gathered before an end screen opens, since they start from an emptied list.
  // Gate battles clear their effects in their own branches instead.
  if (BattleInstance::IsPVP()) {
    GetBattleEndData();
    ClearFxs();
  }
  const int32_t type = BattleInstance::instance().TypeValue();
  const bool won = bf && bf->record && bf->record->leftWin;
  auto& s = BattleScreens::slots;
  if (BattleInstance::IsPVE()) {
    const int32_t gate = BattleInstance::instance().CURR_BATTLE_GATEID;
    if (won) {
      ClearFxs();
      // The victory talk plays only while the gate has no star yet. The victory then waits for the
      // dialogue's callback; in the other case it is awaited here directly.
      if (BattleStars::FindGateStar(gate) < 1 && HasTalk(gate, kVictoryTalkWave) && s.openDialogue) {
        isOver = true;
        Ref<Live> self = this;
        s.openDialogue(kVictoryTalkWave, true, [self] {
          if (self) self->StartRoutine(self->BattleVictory());
        });
      } else {
        co_await BattleVictory();
      }
    } else if (bf && bf->revive && type == 2 && hud) {
      Ref<Live> self = this;
      // The battle stays over while the player chooses. Going on or sharing sends a request whose
      // reply restarts the fight in RevieCreatTeam; giving up opens the fail screen.
      hud->OpenRevive(
          [self] {
            if (self) self->GoOnRevive();
          },
          [self] {
            if (self) self->GiveUpRevive();
          });
      hud->OpenShare([self] {
        if (self) self->ShareRevive();
      });
    } else {
      GiveUpRevive();
    }
  } else if (BattleInstance::IsPVP() && SeriesType(type)) {
    if (won) co_await CloseupWin();
    if (s.openSuperPvpEnd) s.openSuperPvpEnd(won);
  } else if (BattleInstance::IsPVP() || type == 1) {
    // A lost record can still be a victory here: in type 34 with two wins scored, IsWinByScore
    // holds. Type 1 goes by the record alone.
    if (won || (type != 1 && IsWinByScore())) {
      co_await CloseupWin();
      if (s.openVictory) s.openVictory(nullptr);
    } else if (s.openFail) {
      s.openFail(nullptr);
    }
  }
}

Routine Live::BattleVictory() {
  isOver = true;
  co_await CloseupWin();
  if (BattleScreens::slots.openVictory) BattleScreens::slots.openVictory(bf ? bf->result : nullptr);
}

// Decides on the share button, then plays the victory shot. The button is settled first because
// callers open the victory screen as soon as this routine returns.
Routine Live::CloseupWin() {
  auto& bi = BattleInstance::instance();
  const std::string gate = std::to_string(bi.CURR_BATTLE_GATEID);
  // Model 1 has its own list of shared gates; other models look in the ordinary one. For a type 2
  // boss gate 12 in model 0, the button shows unless "12" is in the ordinary list.
  const auto& shared = bi.CURR_BATTLE_MODEL == 1 ? BattleShares::eliteDungeonInfo : BattleShares::ordinaryDungeonInfo;
  const bool sharedToday = std::find(shared.begin(), shared.end(), gate) != shared.end();
  showShareBtn =
      IsBoss() && bi.TypeValue() == 2 && (bi.CURR_BATTLE_MODEL == 0 || bi.CURR_BATTLE_MODEL == 1) && !sharedToday;
  ::CloseupWin shot;
  // The shot is a local of this routine, so it stays alive through the wait below, which covers
  // its slew and 1.5 seconds more.
  shot.Closeup1();
  co_await Seconds(shot.slewTime + kAfterVictorySlew);
}

// More than one win is needed: winTimes of 1 gives false, 2 gives true. Without series info the
// answer is false.
bool Live::IsWinByScore() const {
  return BattleInstance::instance().TypeValue() == 34 && SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo() &&
         SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo()->winTimes > 1;
}

// Also the end of a gate battle lost without a revival on offer. The fail screen gets null when
// there is no battle field.
void Live::GiveUpRevive() {
  ClearFxs();
  if (BattleScreens::slots.openFail) BattleScreens::slots.openFail(bf ? bf->result : nullptr);
}

// Asks for a revival of the battle named by progressId. Nothing changes on the stage until
// RevieCreatTeam gets the reply.
void Live::GoOnRevive() {
  if (!bf) return;
  ReqBattle().PveRevive({this, &Live::RevieCreatTeam}, bf->progressId);
}

void Live::ShareRevive() {
  if (!bf) return;
  ReqDailyInviteInfo().BattleFailShareRevive({this, &Live::RevieCreatTeam}, bf->progressId);
}

// Restarts the fight from the revival's field with the combatants already on stage, instead of
// building new ones. An empty reply changes nothing, so the revive panel stays open for another
// choice.
void Live::RevieCreatTeam(Ptr<BattleField> field) {
  if (!field) return;
  isSkipped = false;
  isEnding = false;
  if (auto hud = BattleScreens::hud) hud->HideRevivePanel();
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(true);
  BattleInstance::SetField(field);
  isOver = false;
  totalRound = CountRounds(*field);
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/PevraShow", false, 0);
  if (Team* left = TeamAt(0)) {
    const auto* snaps = field->left ? &field->left->attackerSnap : nullptr;
    // Combatants and snapshots are paired by their place in the lists, not by role id. A combatant
    // without a snapshot gets no health, but still enters and idles.
    for (size_t i = 0; i < left->charactors.size(); ++i) {
      Charactor* c = left->charactors[i].get();
      if (!c) continue;
      if (snaps && i < snaps->size() && (*snaps)[i]) c->ChangeHp(static_cast<float>((*snaps)[i]->hpMax), true);
      BattleFx::Spawn("fb_battle_enter", c->node().position());
      ActorStates::Get().Idle(*c);
    }
  }
  // What the lost fight left on both teams has to go before the new record's first line is played.
  for (auto& t : teams)
    if (t) {
      t->ClearBuff();
      t->ClearShift();
    }
  if (TeamAt(0) && TeamAt(1)) {
    TeamAt(0)->rivalTeam = TeamAt(1);
    TeamAt(1)->rivalTeam = TeamAt(0);
  }
  bf = field;
  // The new record is played from its first round, and WaitNext takes up the loop again. The
  // flags, field and round count must all be set by then.
  roundIndex = 0;
  StartRoutine(WaitNext());
}

void Live::ClearFxs() {
  if (BattleLoads::clearFxs) BattleLoads::clearFxs();
  Unload();
}

void Live::Unload() {
  CreatImageNum::ClearSmallCache();
  if (BattleLoads::afterBattleFinish) BattleLoads::afterBattleFinish();
}

// Builds one zero row per combatant and kind, then adds the record's amounts to them. With five
// fighters on each side that makes 30 rows. The rows must exist first, since UpdateBattleValue
// only adds to rows it finds.
void Live::GetBattleEndData() {
  BattleEnd::BATTLE_END_DATA.clear();
  auto field = BattleInstance::Field();
  if (!field) return;
  for (int32_t kind : {BattleEnd::BATTLE_DATA_TYPE_DAMAGE, BattleEnd::BATTLE_DATA_TYPE_HATRED,
                       BattleEnd::BATTLE_DATA_TYPE_TREATMENT}) {
    if (field->left) AddBattleEndItem(kind, field->left->attackerSnap);
    if (field->right) AddBattleEndItem(kind, field->right->attackerSnap);
  }
  CountBattleEnd(BattleEnd::BATTLE_DATA_TYPE_DAMAGE);
}

void Live::AddBattleEndItem(int32_t type, const std::vector<Ptr<Attacker>>& list) {
  for (const auto& a : list)
    if (a) BattleEnd::BATTLE_END_DATA.push_back({BattleTempTinyRole(*a), 0, type});
}

void Live::CountBattleEnd(int32_t) {
  auto field = BattleInstance::Field();
  if (!field || !field->record) return;
  for (const auto& line : field->record->list) {
    if (!line) continue;
    for (const auto& e : line->list)
      if (e)
        UpdateBattleValue(e, e->magicId == 1001 || e->magicId == 1002 ? BattleEnd::BATTLE_DATA_TYPE_TREATMENT
                                                                      : BattleEnd::BATTLE_DATA_TYPE_DAMAGE);
  }
}

// Credits the effect to its attacker's row. The side is compared too, because the same role id can
// stand on both sides. The hits are summed before the sign is dropped: -120 and -80 add 200, while
// -100 and 40 add 60. An effect without a matching row is ignored.
void Live::UpdateBattleValue(const Ptr<AttackEffect>& ae, int32_t type) {
  if (!ae) return;
  int64_t sum = 0;
  for (int32_t v : ae->hp) sum += v;
  for (auto& entry : BattleEnd::BATTLE_END_DATA)
    if (entry.type == type && entry.role.roleId == ae->attackerRoleId && entry.role.isLeft == ae->attackLeft) {
      entry.value += std::llabs(sum);
      return;
    }
}
