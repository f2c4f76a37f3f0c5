/*
 * Requests one stored battle by its 64-bit id, with the reply going to the callback.
 */
#include "api/ReqBattleRecord.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"

void ReqBattleRecord::Query(Callback<Ptr<BattleSnap>> callback, int64_t id) { Send(kQuery, std::move(callback), id); }

void ReqBattleRecord::Declare(Declarations& out) { out.Add(kQuery); }
