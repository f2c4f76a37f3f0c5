// ReqLeaguePlayer: the request class of the league player handler; the server interface keeps it, and it declares no
// calls.
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class ReqLeaguePlayer : public AbsRequest {
 public:
  // Adds the functions this class declares to the call catalog.
  static void Declare(CallCatalog& out);
};
