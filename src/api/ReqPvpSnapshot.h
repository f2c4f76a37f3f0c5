// ReqPvpSnapshot: the server calls of single and three-part snapshot fights with their waves, inserting the player's
// information, and a test call (handler "PvpSnapshotHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

// Used below only as template arguments, so the header does not pull in the battle model.
class BattleField;
class BattleStartInfo;

// Describes and sends the snapshot fight calls. It adds no data members, so nothing here records
// which fight is running or which part comes next; that order is up to the caller.
class ReqPvpSnapshot : public AbsRequest {
 public:
  static constexpr Remote<"G:PvpSnapshotHandler.insertPlayerInfo", Args<>, Reply<bool>> kInsertPlayerInfo{};
  // The argument order is part of the description: the 64-bit battleId comes first, then the
  // 32-bit petId, as in the Send call of NextSingleFight.
  static constexpr Remote<"G:PvpSnapshotHandler.nextSingleFight", Args<int64_t, int32_t>, Reply<BattleField>>
      kNextSingleFight{};
  // The remote name is a template argument and so part of the type. The A, B and C constants
  // therefore have three different types, although their Args and Reply are equal.
  static constexpr Remote<"G:PvpSnapshotHandler.nextSingleFightA", Args<int64_t>, Reply<BattleField, int32_t, int32_t>>
      kNextSingleFightA{};
  static constexpr Remote<"G:PvpSnapshotHandler.nextSingleFightB", Args<int64_t>, Reply<BattleField, int32_t, int32_t>>
      kNextSingleFightB{};
  static constexpr Remote<"G:PvpSnapshotHandler.nextSingleFightC", Args<int64_t>, Reply<BattleField, int32_t, int32_t>>
      kNextSingleFightC{};
  // Gives the same Args and Reply as the three triple-fight starts, so one callback type serves
  // all four start calls.
  static constexpr Remote<"G:PvpSnapshotHandler.startSingleFight", Args<int64_t>, Reply<BattleStartInfo, bool>>
      kStartSingleFight{};
  static constexpr Remote<"G:PvpSnapshotHandler.startTripleFightA", Args<int64_t>, Reply<BattleStartInfo, bool>>
      kStartTripleFightA{};
  static constexpr Remote<"G:PvpSnapshotHandler.startTripleFightB", Args<int64_t>, Reply<BattleStartInfo, bool>>
      kStartTripleFightB{};
  static constexpr Remote<"G:PvpSnapshotHandler.startTripleFightC", Args<int64_t>, Reply<BattleStartInfo, bool>>
      kStartTripleFightC{};
  // The two reply values are both int32_t, so only their position tells them apart.
  static constexpr Remote<"G:PvpSnapshotHandler.test", Args<>, Reply<int32_t, int32_t>> kTest{};

  void InsertPlayerInfo(Callback<bool> callback);
  void NextSingleFight(Callback<Ptr<BattleField>> callback, int64_t battleId, int32_t petId);
  // The two integers follow the BattleField in the order of the Reply. Their types give no hint if
  // a callback names them the wrong way round.
  void NextSingleFightA(Callback<Ptr<BattleField>, int32_t, int32_t> callback, int64_t battleId);
  void NextSingleFightB(Callback<Ptr<BattleField>, int32_t, int32_t> callback, int64_t battleId);
  void NextSingleFightC(Callback<Ptr<BattleField>, int32_t, int32_t> callback, int64_t battleId);
  void StartSingleFight(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId);
  // A call starts one part only; the A, B and C parts are separate requests with separate
  // callbacks.
  void StartTripleFightA(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId);
  void StartTripleFightB(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId);
  void StartTripleFightC(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId);
  void Test(Callback<int32_t, int32_t> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
