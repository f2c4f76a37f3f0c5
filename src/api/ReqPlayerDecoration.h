// ReqPlayerDecoration: the server calls of buying and choosing a head frame or background (handler
// "PlayerDecorationHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class ReqPlayerDecoration : public AbsRequest {
 public:
  static constexpr Remote<"G:PlayerDecorationHandler.BuyHeadFrameOrBackGround", Args<int32_t, int32_t>, Reply<bool>>
      kBuyHeadFrameOrBackGround{};
  static constexpr Remote<"G:PlayerDecorationHandler.updateHeadFrameOrBackGround", Args<int32_t, int32_t>, Reply<bool>>
      kUpdateHeadFrameOrBackGround{};

  void BuyHeadFrameOrBackGround(Callback<bool> callback, int32_t id, int32_t sortRank);
  void UpdateHeadFrameOrBackGround(Callback<bool> callback, int32_t type, int32_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
