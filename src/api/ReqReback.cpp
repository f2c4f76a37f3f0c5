/*
 * Sends the two calls for returning-player awards: one fetches the state with an integer and a
 * Mall, the other takes a type and answers with the state and the awards.
 */
#include "api/ReqReback.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

void ReqReback::GetRebackAwards(Callback<Ptr<PlayerRebackAwards>, std::vector<Ptr<Award>>> callback, int32_t type) {
  Send(kGetRebackAwards, std::move(callback), type);
}
void ReqReback::QueryRebackAwards(Callback<Ptr<PlayerRebackAwards>, int32_t, Ptr<Mall>> callback) {
  Send(kQueryRebackAwards, std::move(callback));
}

void ReqReback::Declare(Declarations& out) { out.Add(kGetRebackAwards, kQueryRebackAwards); }
