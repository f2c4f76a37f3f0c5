/*
 * Sends two requests with the Remote constants of ReqInvitationCode, so a change to those
 * signatures also affects the callbacks here.
 */
#include "api/ReqShareAwards.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"

void ReqShareAwards::Query(
    Callback<std::vector<int32_t>, std::vector<Ptr<PlayerInvitation>>, std::vector<Ptr<AwardPack>>> callback) {
  Send(ReqInvitationCode::kQueryAccountInvitationInfo, std::move(callback));
}
void ReqShareAwards::ReceiveAward(Callback<std::vector<Ptr<Award>>, std::vector<int32_t>> callback, int32_t count,
                                  int32_t day) {
  Send(ReqInvitationCode::kReceiveAccountInviteAward, std::move(callback), count, day);
}

// Adds nothing, because this class has no Remote constants of its own.
void ReqShareAwards::Declare(Declarations&) {}
