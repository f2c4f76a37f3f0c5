// The driver classes of the battle types: each obtains its waves with its own request; the challenge battles also
// end in their own way. SuperPvpBattleMgr holds the state of a three-team series and the ids of its replays.
#pragma once
#include <cstdint>
#include <memory>

#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"

class ArenaTopChange;
class SuperPvpBattleInfo;
class CallPolicy;

struct SuperPvpReplay {
  int64_t defendId = 0;
  int64_t battleId = 0;
};

class SuperPvpBattleMgr {
 public:
  static SuperPvpBattleMgr& superPvpBattleMgr();
  const Ptr<SuperPvpBattleInfo>& superPvpBattleInfo() const { return _superPvpBattleInfo; }
  void SetSuperPvpBattleInfo(Ptr<SuperPvpBattleInfo> info) { _superPvpBattleInfo = std::move(info); }
  void initSecondReplay(int64_t defendId, int64_t battleId) { superPvpReplayFirst = {defendId, battleId}; }
  void initThirdReplay(int64_t defendId, int64_t battleId) { superPvpReplayTwo = {defendId, battleId}; }
  const SuperPvpReplay& GetSecondSuperPvpReplay() const { return superPvpReplayFirst; }
  const SuperPvpReplay& GetThirdSuperPvpReplay() const { return superPvpReplayTwo; }

  Ptr<SuperPvpBattleInfo> _superPvpBattleInfo;
  SuperPvpReplay superPvpReplayFirst;
  SuperPvpReplay superPvpReplayTwo;
};

// The arena rank change that came with the last arena wave, for the end screens.
namespace ArenaResults {
inline Ptr<ArenaTopChange> arenaTopChane;
}

// A driver that asks for each wave with one request of its family; `next` says whether the next wave repeats it.
class LiveByRequest : public Live {
 public:
  void GetSummon(int32_t summonId) override;
  void GetNextSummon(int32_t summonId) override;

 protected:
  virtual void Request(int32_t summonId, bool first) = 0;
  virtual bool AsksNextWave() const { return false; }
  Callback<Ptr<BattleField>> WaveReply() { return {static_cast<Live*>(this), &Live::SetBattleField}; }
  // The reply handler of the star, patrol, territory and league boss fights: it hands the wave on.
  void SetBattleFieldBefore(Ptr<BattleField> field) { SetBattleField(std::move(field)); }
  Callback<Ptr<BattleField>> WaveReplyBefore() { return {this, &LiveByRequest::SetBattleFieldBefore}; }
  // A request of the family `R`; the first wave's carries the context that tells the battle of a failure.
  template <class R>
  R Ask() const {
    R r;
    if (firstWave_) r.SetContext(firstWave_);
    return r;
  }

 private:
  Ptr<CallPolicy> firstWave_;
};

#define MB_LIVE_DRIVER(Name)                             \
  class Name : public LiveByRequest {                    \
   protected:                                            \
    void Request(int32_t summonId, bool first) override; \
    bool AsksNextWave() const override;                  \
  };

MB_LIVE_DRIVER(LiveOfStar)
MB_LIVE_DRIVER(LiveOfRob)
MB_LIVE_DRIVER(LiveOfFriend)
MB_LIVE_DRIVER(LiveOfPatrol)
MB_LIVE_DRIVER(LiveOfLeagueFriendPvp)
MB_LIVE_DRIVER(LiveOfDiplomatic)
MB_LIVE_DRIVER(LieveOfLeagueProtectTerritory)
MB_LIVE_DRIVER(LiveOfLeagueBoss)
MB_LIVE_DRIVER(LiveOfMineMonster)
MB_LIVE_DRIVER(LiveOfMineDefaultTeam)
MB_LIVE_DRIVER(LiveOfMineTeam)
MB_LIVE_DRIVER(LiveOfSuperArenaA)
MB_LIVE_DRIVER(LiveOfSuperArenaB)
MB_LIVE_DRIVER(LiveOfSuperArenaC)
MB_LIVE_DRIVER(LiveOfLeagueTrialFightA)
MB_LIVE_DRIVER(LiveOfLeagueTrialFightB)
MB_LIVE_DRIVER(LiveOfLeagueTrialFightC)
#undef MB_LIVE_DRIVER

// The arena fights: a challenge asks for its wave; a record replay plays the stored one.
class LiveOfArena : public LiveByRequest {
 public:
  // The wave, then the rank change that the end screens show.
  void GetBattleFiel(Ptr<BattleField> field, Ptr<ArenaTopChange> atc);

 protected:
  void Request(int32_t summonId, bool first) override;
  bool AsksNextWave() const override;
};

// The replays of a series play the stored wave.
class LiveOfStoredWave : public Live {
 public:
  void GetSummon(int32_t summonId) override;
  void GetNextSummon(int32_t) override {}
};
class LiveOfSuperArenaReplayA : public LiveOfStoredWave {};
class LiveOfSuperArenaReplayB : public LiveOfStoredWave {};
class LiveOfSuperArenaReplayC : public LiveOfStoredWave {};
class LiveOfLeagueTrialFightReplayA : public LiveOfStoredWave {};
class LiveOfLeagueTrialFightReplayB : public LiveOfStoredWave {};
class LiveOfLeagueTrialFightReplayC : public LiveOfStoredWave {};

// The gold and experience battles: they end without the guide dialogue, the gate dialogue and the revival.
class LiveOfChallenge : public LiveByRequest {
 public:
  Routine GameOver() override;

 protected:
  void Request(int32_t summonId, bool first) override;
  bool AsksNextWave() const override { return true; }
};

// Adds the driver class of a battle type to a scene object.
Live& AddDriverFor(Node& node, RoleExecuteType type);
