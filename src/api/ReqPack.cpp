/*
 * Turns each bag operation into one Send, made of the descriptor, the moved callback and the
 * arguments in the order of the descriptor's Args. Ids, counts and lists are not checked on the
 * way, so the caller decides what is sensible to send. The outcome comes back through the
 * callback, and these methods do not change any bag data held by the client.
 */
#include "api/ReqPack.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"

void ReqPack::Buy(Callback<bool> callback, int32_t goodsId, int32_t num) {
  Send(kBuy, std::move(callback), goodsId, num);
}
void ReqPack::CloseItemLock(Callback<bool> callback) { Send(kCloseItemLock, std::move(callback)); }
void ReqPack::Combine(Callback<bool> callback, int32_t id, int32_t num) {
  Send(kCombine, std::move(callback), id, num);
}
void ReqPack::GetAwardConfigInfor(Callback<bool, Ptr<AwardConfig>> callback, int32_t packId) {
  Send(kGetAwardConfigInfor, std::move(callback), packId);
}
// An empty goodsIds gets no special case: Send is still called with it.
void ReqPack::Lock(Callback<bool> callback, const std::vector<int32_t>& goodsIds) {
  Send(kLock, std::move(callback), goodsIds);
}
void ReqPack::Loudspeaker(Callback<bool> callback, int32_t color, const std::string& words) {
  Send(kLoudspeaker, std::move(callback), color, words);
}
void ReqPack::OpenItemLock(Callback<bool> callback) { Send(kOpenItemLock, std::move(callback)); }
void ReqPack::QueryPackListByType(Callback<std::vector<Ptr<Pack>>> callback, int32_t goodsType) {
  Send(kQueryPackListByType, std::move(callback), goodsType);
}
void ReqPack::QueryUserPack(Callback<std::vector<Ptr<Pack>>> callback) { Send(kQueryUserPack, std::move(callback)); }
void ReqPack::Sold(Callback<bool> callback, int32_t goodsId, int32_t num) {
  Send(kSold, std::move(callback), goodsId, num);
}
void ReqPack::Unlock(Callback<bool> callback, const std::vector<int32_t>& goodsIds) {
  Send(kUnlock, std::move(callback), goodsIds);
}
void ReqPack::Use(Callback<std::vector<Ptr<UseEffect>>> callback, int32_t goodsId, int32_t num) {
  Send(kUse, std::move(callback), goodsId, num);
}
void ReqPack::UseAdTicket(Callback<int64_t> callback) { Send(kUseAdTicket, std::move(callback)); }
// goodsId is 64 bits wide here, while Use, Buy and Sold take 32 bits, so do not pass it through an
// int32_t first.
void ReqPack::UseDecoration(Callback<bool> callback, int64_t goodsId, int32_t num) {
  Send(kUseDecoration, std::move(callback), goodsId, num);
}
void ReqPack::UseSpecialPack(Callback<std::vector<Ptr<UseEffect>>> callback, int32_t packId, int32_t selectId,
                             int32_t selectNum, int32_t selectType) {
  Send(kUseSpecialPack, std::move(callback), packId, selectId, selectNum, selectType);
}

// Keep this list in step with the header when adding or removing a descriptor; the calls above do
// not depend on it, so a gap would not show there.
void ReqPack::Declare(Declarations& out) {
  out.Add(kBuy, kCloseItemLock, kCombine, kGetAwardConfigInfor, kLock, kLoudspeaker, kOpenItemLock,
          kQueryPackListByType, kQueryUserPack, kSold, kUnlock, kUse, kUseAdTicket, kUseDecoration, kUseSpecialPack);
}
