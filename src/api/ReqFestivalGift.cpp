/*
 * Sends the two gift calls: Query delivers AwardPack records, while ReceiveAward takes an int32_t
 * id and delivers a list of Award.
 */
#include "api/ReqFestivalGift.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"

void ReqFestivalGift::Query(Callback<std::vector<Ptr<AwardPack>>> callback) { Send(kQuery, std::move(callback)); }
void ReqFestivalGift::ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t id) {
  Send(kReceiveAward, std::move(callback), id);
}

void ReqFestivalGift::Declare(Declarations& out) { out.Add(kQuery, kReceiveAward); }
