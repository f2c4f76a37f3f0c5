// ReqSuperPvpRecord: the server calls of super-PVP fight records and their replays (handler "SuperPvpRecordHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class BattleField;
class PvpArenaRecord;

class ReqSuperPvpRecord : public AbsRequest {
 public:
  static constexpr Remote<"G:SuperPvpRecordHandler.playBack", Args<int64_t>, Reply<BattleField>> kPlayBack{};
  static constexpr Remote<"G:SuperPvpRecordHandler.playBackSecond", Args<int64_t, int64_t>, Reply<BattleField, int64_t>>
      kPlayBackSecond{};
  static constexpr Remote<"G:SuperPvpRecordHandler.queryArenaRecord", Args<>, Reply<List<PvpArenaRecord>>>
      kQueryArenaRecord{};

  void PlayBack(Callback<Ptr<BattleField>> callback, int64_t pvpRecordId);
  void PlayBackSecond(Callback<Ptr<BattleField>, int64_t> callback, int64_t defendId, int64_t battleRecordId);
  void QueryArenaRecord(Callback<std::vector<Ptr<PvpArenaRecord>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
