// ReqArenaTop: the request class of the arena top list handler; the server interface keeps it, and it declares no
// calls.
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class ReqArenaTop : public AbsRequest {
 public:
  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
