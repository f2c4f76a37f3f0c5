/*
 * Sends the query for the award packs and the request to collect one award.
 */
#include "api/ReqSevenDays.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"

void ReqSevenDays::Query(Callback<std::vector<Ptr<AwardPack>>, int32_t> callback) { Send(kQuery, std::move(callback)); }
// Day goes before record id. The reply brings a SevenDays record along with the awards.
void ReqSevenDays::ReceiveAward(Callback<std::vector<Ptr<Award>>, Ptr<SevenDays>> callback, int32_t day,
                                int32_t recordId) {
  Send(kReceiveAward, std::move(callback), day, recordId);
}

void ReqSevenDays::Declare(Declarations& out) { out.Add(kQuery, kReceiveAward); }
