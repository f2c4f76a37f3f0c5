// ReqPvpRecord: the server calls of arena fight records and replays (handler "PvpRecordHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// The names alone are enough for the declarations below; code that reads the members of a record
// needs its model header.
class BattleField;
class PvpArenaRecord;

// A constant fixes the remote name, argument types and reply types, and the method of the same
// name sends it. Change both together, and keep the list in Declare in step.
class ReqPvpRecord : public AbsRequest {
 public:
  static constexpr Remote<"G:PvpRecordHandler.playback", Args<int32_t>, Reply<BattleField>> kPlayback{};
  static constexpr Remote<"G:PvpRecordHandler.pvpMatchPlayback", Args<int32_t>, Reply<BattleField>> kPvpMatchPlayback{};
  static constexpr Remote<"G:PvpRecordHandler.queryArenaRecord", Args<int32_t>, Reply<List<PvpArenaRecord>>>
      kQueryArenaRecord{};
  static constexpr Remote<"G:PvpRecordHandler.quest", Args<int64_t>, Reply<BattleField>> kQuest{};

  // Reply<BattleField> in the constant becomes Ptr<BattleField> in the callback: records arrive
  // through Ptr, plain numbers by value.
  void Playback(Callback<Ptr<BattleField>> callback, int32_t pvpRecordId);
  void PvpMatchPlayback(Callback<Ptr<BattleField>> callback, int32_t pvpRecordId);
  void QueryArenaRecord(Callback<std::vector<Ptr<PvpArenaRecord>>> callback, int32_t type);
  void Quest(Callback<Ptr<BattleField>> callback, int64_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
