/*
 * Sends the calls for the search state, the search itself and the two rosters. Query and Search
 * share one callback type, as do the two roster queries, so a caller can handle either pair with
 * the same code.
 */
#include "api/ReqPvpSearch.h"

#include "api/RemoteCodec.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"

void ReqPvpSearch::Query(Callback<bool, Ptr<PvpSearch>> callback) { Send(kQuery, std::move(callback)); }
void ReqPvpSearch::QueryAttackRoles(
    Callback<std::vector<Ptr<PlayerRole>>, std::vector<int32_t>, std::vector<Ptr<Pack>>, std::vector<int32_t>>
        callback) {
  Send(kQueryAttackRoles, std::move(callback));
}
void ReqPvpSearch::QueryDefendRoles(
    Callback<std::vector<Ptr<PlayerRole>>, std::vector<int32_t>, std::vector<Ptr<Pack>>, std::vector<int32_t>>
        callback) {
  Send(kQueryDefendRoles, std::move(callback));
}
// Both lists have the same type, so only their position tells roles from gems: roleIds must stay
// first, here and in the Send call. Empty lists are passed on as they are.
void ReqPvpSearch::SaveDefendRoles(Callback<bool> callback, const std::vector<int32_t>& roleIds,
                                   const std::vector<int32_t>& gemIds) {
  Send(kSaveDefendRoles, std::move(callback), roleIds, gemIds);
}
void ReqPvpSearch::Search(Callback<bool, Ptr<PvpSearch>> callback, int32_t goodsId) {
  Send(kSearch, std::move(callback), goodsId);
}

void ReqPvpSearch::Declare(Declarations& out) {
  out.Add(kQuery, kQueryAttackRoles, kQueryDefendRoles, kSaveDefendRoles, kSearch);
}
