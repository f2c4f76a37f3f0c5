#include "api/ReqLevelAwards.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"

void ReqLevelAwards::Query(Callback<std::vector<Ptr<AwardPack>>> callback) { Send(kQuery, std::move(callback)); }
void ReqLevelAwards::ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t level) {
  Send(kReceiveAward, std::move(callback), level);
}

void ReqLevelAwards::Declare(Declarations& out) { out.Add(kQuery, kReceiveAward); }
