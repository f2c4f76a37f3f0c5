/*
 * Sends the advert gift calls and hands their replies, several of them made of more than one list,
 * to the callback. Recording an advert and receiving its gift can be two calls or the combined
 * one.
 */
#include "api/ReqPlayerAd.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/RechargeRecords.h"

void ReqPlayerAd::ReceiveGift(
    Callback<std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> callback, int32_t id) {
  Send(kReceiveGift, std::move(callback), id);
}
void ReqPlayerAd::RecordEveryGiftAd(Callback<bool> callback, int32_t recordId, int32_t adId) {
  Send(kRecordEveryGiftAd, std::move(callback), recordId, adId);
}
// Takes the same arguments as RecordEveryGiftAd, but its callback has the three gift lists after
// the bool.
void ReqPlayerAd::RecordEveryGiftAdAndReceive(
    Callback<bool, std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> callback,
    int32_t recordId, int32_t adId) {
  Send(kRecordEveryGiftAdAndReceive, std::move(callback), recordId, adId);
}
void ReqPlayerAd::QueryGift(Callback<std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> callback) {
  Send(kQueryGift, std::move(callback));
}

void ReqPlayerAd::Declare(Declarations& out) {
  out.Add(kReceiveGift, kRecordEveryGiftAd, kRecordEveryGiftAdAndReceive, kQueryGift);
}
