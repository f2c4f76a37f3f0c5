// ReqLeaguePlayer: the request class of the league player handler; the server interface keeps it, and it declares no
// calls.
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class ReqLeaguePlayer : public AbsRequest {
 public:
  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
