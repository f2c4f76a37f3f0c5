/*
 * Passes the tower calls to Send with their constants. All three replies contain a DreamPagoda,
 * but Battle delivers it second, after the BattleField, so its callback cannot be shared with
 * Query or Reset.
 */
#include "api/ReqDreamPagoda.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/StageRecords.h"

void ReqDreamPagoda::Battle(Callback<Ptr<BattleField>, Ptr<DreamPagoda>> callback,
                            const std::vector<int32_t>& roleIds) {
  Send(kBattle, std::move(callback), roleIds);
}
void ReqDreamPagoda::Query(Callback<Ptr<DreamPagoda>> callback) { Send(kQuery, std::move(callback)); }
void ReqDreamPagoda::Reset(Callback<Ptr<DreamPagoda>> callback) { Send(kReset, std::move(callback)); }

void ReqDreamPagoda::Declare(Declarations& out) { out.Add(kBattle, kQuery, kReset); }
