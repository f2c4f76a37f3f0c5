/*
 * Gives the battle types their own way of getting a wave, while Live keeps playing it.
 * AddDriverFor picks the driver by battle type; GetSummon and GetNextSummon then lead to the
 * driver's Request, which either asks the matching service or hands over the stored field. Replies
 * come back through callbacks that pass the field on to the driver, and some also keep extra
 * results in shared places for later use. AsksNextWave decides whether a driver requests anything
 * after its first wave.
 */
#include "battle/engine/LiveDrivers.h"

#include "api/ReqBattleArena.h"
#include "api/ReqBattleRob.h"
#include "api/ReqLeagueCopy.h"
#include "api/ReqLeagueMonsterBattle.h"
#include "api/ReqLeagueTask.h"
#include "api/ReqLeagueTrial.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPlayerFriend.h"
#include "api/ReqPlayerStar.h"
#include "api/ReqSuperBattle.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/ScenceInit.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "model/BattleRecords.h"
#include "net/RemoteContext.h"

namespace {
// Gives 0 when no position info is set, so the requests below need no check of their own.
int64_t ProgressId() {
  auto info = BattleInstance::PosInfo();
  return info ? info->progressId : 0;
}

// The wave first, then what the family keeps of the reply.
Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> SeriesReply(Live* live) {
  Ref<Live> self = live;
  // The driver may be gone when the reply comes, so it is tested first. The series info is stored
  // outside that test, because its manager does not depend on the driver.
  return {live, [self](Ptr<BattleField> f, Ptr<SuperPvpBattleInfo> info) {
            if (self) self->SetBattleField(std::move(f));
            SuperPvpBattleMgr::superPvpBattleMgr().SetSuperPvpBattleInfo(std::move(info));
          }};
}
}  // namespace

SuperPvpBattleMgr& SuperPvpBattleMgr::superPvpBattleMgr() {
  // Built on the first call and shared from then on, so series info stored by one battle's driver
  // can be read after that driver is gone.
  static SuperPvpBattleMgr instacne;
  return instacne;
}

void LiveByRequest::GetSummon(int32_t summonId) {
  // The failure notice is held only while Request runs. Clearing it afterwards keeps a later
  // wave's request from finding it, so that only a failed first wave offers the way out.
  firstWave_ = MakePtr<FailureNoticeContext>(Callback<>(this, [this] { FirstWaveRefused(); }));
  Request(summonId, true);
  firstWave_ = nullptr;
}

void LiveByRequest::GetNextSummon(int32_t summonId) {
  // For a driver that answers false this call does nothing, and no further wave is requested.
  if (AsksNextWave()) Request(summonId, false);
}

// The chosen pet is ignored, since the wave already exists; SetBattleField still applies its token
// and wave checks.
void LiveOfStoredWave::GetSummon(int32_t) { SetBattleField(BattleInstance::Field()); }

// The first request takes the progress id from the position info and asks for wave 1. Later ones
// go by the field in play: after wave 2 it asks for wave 3 with that field's progress id. Without
// a field it falls back to the first form.
void LiveOfChallenge::Request(int32_t summonId, bool first) {
  const int64_t progress = first || !bf ? ProgressId() : bf->progressId;
  const int32_t wave = first || !bf ? 1 : bf->wave + 1;
  Ask<ReqPVEChallenge>().NextFight(WaveReply(), progress, wave, summonId);
}

Routine LiveOfChallenge::GameOver() {
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(false);
  co_await Seconds(1);
  // The pace is reset before the close-up and the result screens. The time scale is also set
  // directly, as there may be no HUD to do it.
  if (auto hud = BattleScreens::hud) hud->ReSetSpeed(1);
  Time::SetTimeScale(1);
  const bool won = bf && bf->record && bf->record->leftWin;
  if (won) {
    // The victory screen opens only after the close-up has finished; a lost battle goes straight
    // to the fail screen, with a null result if no field ever came.
    co_await CloseupWin();
    if (BattleScreens::slots.openVictory) BattleScreens::slots.openVictory(bf->result);
  } else if (BattleScreens::slots.openFail) {
    BattleScreens::slots.openFail(bf ? bf->result : nullptr);
  }
  // Effects are cleared last, after the close-up has played and a result screen has been asked
  // for.
  ClearFxs();
}

// Picks the progress id as the challenge driver does but sends no wave number. The reply's
// PlayerStar part is not used, and the field goes through SetBattleFieldBefore instead of straight
// to SetBattleField.
void LiveOfStar::Request(int32_t summonId, bool first) {
  const int64_t progress = first || !bf ? ProgressId() : bf->progressId;
  Ref<LiveOfStar> self = this;
  Ask<ReqPlayerStar>().NextFight({this,
                                  [self](Ptr<PlayerStar>, Ptr<BattleField> f) {
                                    if (self) self->SetBattleFieldBefore(std::move(f));
                                  }},
                                 progress, summonId);
}
bool LiveOfStar::AsksNextWave() const { return true; }

void LiveOfRob::Request(int32_t summonId, bool) { Ask<ReqBattleRob>().NextFight(WaveReply(), ProgressId(), summonId); }
bool LiveOfRob::AsksNextWave() const { return false; }

void LiveOfArena::Request(int32_t summonId, bool) {
  const int32_t type = BattleInstance::instance().TypeValue();
  // These two types play the field already held by BattleInstance, so of the three arena types
  // only 13 sends a request. StoredFirstWave in Live.cpp lists the same two and must stay in step.
  if (type == 15 || type == 17) {
    SetBattleField(BattleInstance::Field());
    return;
  }
  Ask<ReqBattleArena>().NextFight({this, &LiveOfArena::GetBattleFiel}, ProgressId(), summonId);
}

void LiveOfArena::GetBattleFiel(Ptr<BattleField> field, Ptr<ArenaTopChange> atc) {
  SetBattleField(std::move(field));
  // Stored whether or not SetBattleField accepted the wave, so a reply that was dropped still
  // replaces the earlier value.
  ArenaResults::arenaTopChane = std::move(atc);
}
bool LiveOfArena::AsksNextWave() const { return false; }

void LiveOfFriend::Request(int32_t summonId, bool) {
  // The friend-fight starter put the friend's player id in the progress id.
  Ask<ReqPlayerFriend>().NextFight(WaveReply(), ProgressId(), summonId);
}
bool LiveOfFriend::AsksNextWave() const { return false; }

// First and later waves send the same request: the progress id stays that of the position info,
// and no wave number goes along.
void LiveOfPatrol::Request(int32_t summonId, bool) {
  Ask<ReqLeagueTask>().NextFight(WaveReplyBefore(), ProgressId(), summonId);
}
bool LiveOfPatrol::AsksNextWave() const { return true; }

void LiveOfLeagueFriendPvp::Request(int32_t summonId, bool) {
  Ask<ReqLeagueTask>().PvpNextFight(WaveReply(), ProgressId(), summonId);
}
bool LiveOfLeagueFriendPvp::AsksNextWave() const { return false; }

void LiveOfDiplomatic::Request(int32_t summonId, bool) {
  Ask<ReqLeagueTask>().DiplomaticPvpNextFight(WaveReply(), ProgressId(), summonId);
}
bool LiveOfDiplomatic::AsksNextWave() const { return false; }

// Works like the patrol driver, with one request form for each wave, but through the territory
// call of the same service.
void LieveOfLeagueProtectTerritory::Request(int32_t summonId, bool) {
  Ask<ReqLeagueTask>().TerritoryNextFight(WaveReplyBefore(), ProgressId(), summonId);
}
bool LieveOfLeagueProtectTerritory::AsksNextWave() const { return true; }

void LiveOfLeagueBoss::Request(int32_t summonId, bool) {
  Ask<ReqLeagueCopy>().NextFight(WaveReplyBefore(), ProgressId(), summonId);
}
bool LiveOfLeagueBoss::AsksNextWave() const { return false; }

void LiveOfMineMonster::Request(int32_t summonId, bool) {
  Ask<ReqLeagueMonsterBattle>().PvpNextFight(WaveReply(), ProgressId(), summonId);
}
bool LiveOfMineMonster::AsksNextWave() const { return false; }

void LiveOfMineDefaultTeam::Request(int32_t summonId, bool) {
  Ask<ReqLeagueMonsterBattle>().NextFightDefaultArmy(WaveReply(), ProgressId(), summonId);
}
bool LiveOfMineDefaultTeam::AsksNextWave() const { return false; }

void LiveOfMineTeam::Request(int32_t summonId, bool) {
  Ask<ReqLeagueMonsterBattle>().NextFightPlayertArmy(WaveReply(), ProgressId(), summonId);
}
bool LiveOfMineTeam::AsksNextWave() const { return false; }

// The series fights leave the pet parameter unnamed because their requests carry only the progress
// id. The A, B and C drivers differ in the call they make.
void LiveOfSuperArenaA::Request(int32_t, bool) { Ask<ReqSuperBattle>().NextFightA(SeriesReply(this), ProgressId()); }
bool LiveOfSuperArenaA::AsksNextWave() const { return false; }
void LiveOfSuperArenaB::Request(int32_t, bool) { Ask<ReqSuperBattle>().NextFightB(SeriesReply(this), ProgressId()); }
bool LiveOfSuperArenaB::AsksNextWave() const { return false; }

void LiveOfSuperArenaC::Request(int32_t, bool) {
  Ref<Live> self = this;
  // SeriesReply does not fit here, as this reply has a third part, the arena change. Both extra
  // parts are stored even if the driver is gone.
  Ask<ReqSuperBattle>().NextFightC({this,
                                    [self](Ptr<BattleField> f, Ptr<SuperPvpBattleInfo> info, Ptr<ArenaTopChange> atc) {
                                      if (self) self->SetBattleField(std::move(f));
                                      ArenaResults::arenaTopChane = std::move(atc);
                                      SuperPvpBattleMgr::superPvpBattleMgr().SetSuperPvpBattleInfo(std::move(info));
                                    }},
                                   ProgressId());
}
bool LiveOfSuperArenaC::AsksNextWave() const { return false; }

void LiveOfLeagueTrialFightA::Request(int32_t, bool) {
  Ask<ReqLeagueTrial>().NextFightA(SeriesReply(this), ProgressId());
}
bool LiveOfLeagueTrialFightA::AsksNextWave() const { return false; }
void LiveOfLeagueTrialFightB::Request(int32_t, bool) {
  Ask<ReqLeagueTrial>().NextFightB(SeriesReply(this), ProgressId());
}
bool LiveOfLeagueTrialFightB::AsksNextWave() const { return false; }
// Unlike the super arena's C fight, this reply has no arena change, so the shared SeriesReply is
// enough.
void LiveOfLeagueTrialFightC::Request(int32_t, bool) {
  Ask<ReqLeagueTrial>().NextFightC(SeriesReply(this), ProgressId());
}
bool LiveOfLeagueTrialFightC::AsksNextWave() const { return false; }

// Adds one driver component per call. The cases are the numeric values of RoleExecuteType, so
// renumbering that enum would silently pick other drivers.
Live& AddDriverFor(Node& node, RoleExecuteType type) {
  switch (static_cast<int32_t>(type)) {
    case 7:
      return node.AddComponent<LiveOfChallenge>();
    case 8:
      return node.AddComponent<LiveOfStar>();
    // A prop search fight is asked as a rob is, and its waves come the same way; a battle of that type that
    // comes whole (the guide's first battle) plays as it is.
    case 3:
      if (BattleInstance::instance().BATTLE_FIELD) return node.AddComponent<Live>();
      return node.AddComponent<LiveOfRob>();
    // These types take the rob driver without looking for a held field, unlike type 3 above.
    case 11:
    case 16:
      return node.AddComponent<LiveOfRob>();
    // One driver serves all three; its Request tells them apart by reading the battle type again.
    case 13:
    case 15:
    case 17:
      return node.AddComponent<LiveOfArena>();
    case 14:
      return node.AddComponent<LiveOfFriend>();
    case 18:
      return node.AddComponent<LiveOfPatrol>();
    case 19:
      return node.AddComponent<LiveOfLeagueFriendPvp>();
    case 20:
      return node.AddComponent<LiveOfDiplomatic>();
    case 21:
      return node.AddComponent<LieveOfLeagueProtectTerritory>();
    case 22:
      return node.AddComponent<LiveOfLeagueBoss>();
    case 23:
      return node.AddComponent<LiveOfMineMonster>();
    case 24:
      return node.AddComponent<LiveOfMineDefaultTeam>();
    case 25:
      return node.AddComponent<LiveOfMineTeam>();
    case 26:
      return node.AddComponent<LiveOfSuperArenaA>();
    case 27:
      return node.AddComponent<LiveOfSuperArenaB>();
    case 28:
      return node.AddComponent<LiveOfSuperArenaC>();
    // Types 29 to 31, like 35 to 37 below, are also listed in StoredFirstWave in Live.cpp.
    case 29:
      return node.AddComponent<LiveOfSuperArenaReplayA>();
    case 30:
      return node.AddComponent<LiveOfSuperArenaReplayB>();
    case 31:
      return node.AddComponent<LiveOfSuperArenaReplayC>();
    case 32:
      return node.AddComponent<LiveOfLeagueTrialFightA>();
    case 33:
      return node.AddComponent<LiveOfLeagueTrialFightB>();
    case 34:
      return node.AddComponent<LiveOfLeagueTrialFightC>();
    case 35:
      return node.AddComponent<LiveOfLeagueTrialFightReplayA>();
    case 36:
      return node.AddComponent<LiveOfLeagueTrialFightReplayB>();
    case 37:
      return node.AddComponent<LiveOfLeagueTrialFightReplayC>();
    // Types without a case get the plain driver. Types 1 and 12 end up here, and Live::GetSummon
    // plays their first wave from the stored field; others ask for it.
    default:
      return node.AddComponent<Live>();
  }
}
