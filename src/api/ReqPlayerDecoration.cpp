/*
 * Passes the two head frame and background calls to Send, each with two numbers and a bool reply.
 */
#include "api/ReqPlayerDecoration.h"

#include "api/RemoteCodec.h"

void ReqPlayerDecoration::BuyHeadFrameOrBackGround(Callback<bool> callback, int32_t id, int32_t sortRank) {
  Send(kBuyHeadFrameOrBackGround, std::move(callback), id, sortRank);
}
// Here type comes before id, while the buying call starts with id.
void ReqPlayerDecoration::UpdateHeadFrameOrBackGround(Callback<bool> callback, int32_t type, int32_t id) {
  Send(kUpdateHeadFrameOrBackGround, std::move(callback), type, id);
}

void ReqPlayerDecoration::Declare(Declarations& out) {
  out.Add(kBuyHeadFrameOrBackGround, kUpdateHeadFrameOrBackGround);
}
