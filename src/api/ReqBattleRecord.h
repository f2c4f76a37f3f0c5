// ReqBattleRecord: the server calls of a stored battle record by id (handler "LogBattleRecordHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class BattleSnap;

class ReqBattleRecord : public AbsRequest {
 public:
  static constexpr Remote<"G:LogBattleRecordHandler.query", Args<int64_t>, Reply<BattleSnap>> kQuery{};

  void Query(Callback<Ptr<BattleSnap>> callback, int64_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
