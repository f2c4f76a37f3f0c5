// ReqSuperBattle: the server calls of the three fights of a super-PVP challenge and their waves (handler
// "SuperBattleArenaHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

// These records are only named here; the source file includes the battle and PVP model headers
// that it needs.
class ArenaTopChange;
class BattleField;
class BattlePosInfo;
class SuperPvpBattleInfo;

// Splits the fights by remote name instead of by an argument. Choosing fight A, B or C therefore
// means choosing a method, and a caller that handles them in a loop needs its own branch.
class ReqSuperBattle : public AbsRequest {
 public:
  // Shares its argument and reply types with kNextFightB, so only the remote name separates the
  // two.
  static constexpr Remote<"G:SuperBattleArenaHandler.nextFightA", Args<int64_t>, Reply<BattleField, SuperPvpBattleInfo>>
      kNextFightA{};
  static constexpr Remote<"G:SuperBattleArenaHandler.nextFightB", Args<int64_t>, Reply<BattleField, SuperPvpBattleInfo>>
      kNextFightB{};
  // The ranking change is the last value of the reply and is declared for fight C alone.
  static constexpr Remote<"G:SuperBattleArenaHandler.nextFightC", Args<int64_t>,
                          Reply<BattleField, SuperPvpBattleInfo, ArenaTopChange>>
      kNextFightC{};
  // All three start calls have this shape: one enemy id in, one BattlePosInfo out.
  static constexpr Remote<"G:SuperBattleArenaHandler.startFightA", Args<int64_t>, Reply<BattlePosInfo>> kStartFightA{};
  static constexpr Remote<"G:SuperBattleArenaHandler.startFightB", Args<int64_t>, Reply<BattlePosInfo>> kStartFightB{};
  static constexpr Remote<"G:SuperBattleArenaHandler.startFightC", Args<int64_t>, Reply<BattlePosInfo>> kStartFightC{};

  void NextFightA(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId);
  void NextFightB(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId);
  void NextFightC(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>, Ptr<ArenaTopChange>> callback,
                  int64_t progressId);
  void StartFightA(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);
  void StartFightB(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);
  void StartFightC(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
