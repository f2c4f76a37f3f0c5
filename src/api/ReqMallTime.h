// ReqMallTime: the server calls of buying a time-limited offer (handler "MallTimeLimitHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class ReqMallTime : public AbsRequest {
 public:
  static constexpr Remote<"G:MallTimeLimitHandler.buy", Args<int32_t>, Reply<bool>> kBuy{};

  void Buy(Callback<bool> callback, int32_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
