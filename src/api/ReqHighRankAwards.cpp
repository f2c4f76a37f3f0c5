/*
 * Forwards the single rank award call to Send and lists its one constant in Declare.
 */
#include "api/ReqHighRankAwards.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"

void ReqHighRankAwards::Query(Callback<std::vector<Ptr<AwardPack>>> callback) { Send(kQuery, std::move(callback)); }

void ReqHighRankAwards::Declare(Declarations& out) { out.Add(kQuery); }
