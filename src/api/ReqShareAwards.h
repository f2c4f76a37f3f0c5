// ReqShareAwards: the server calls of account invitations once more, through the invitation class's own declarations,
// so the reply is read in the one shape the server sends (handler "PlayerInviteHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"
#include "api/ReqInvitationCode.h"

class Award;
class AwardPack;
class PlayerInvitation;

class ReqShareAwards : public AbsRequest {
 public:
  void Query(Callback<std::vector<int32_t>, std::vector<Ptr<PlayerInvitation>>, std::vector<Ptr<AwardPack>>> callback);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>, std::vector<int32_t>> callback, int32_t count, int32_t day);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
