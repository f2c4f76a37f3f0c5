// ReqHighRankAwards: the server calls of the rank awards (handler "HighRankAwardsHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class AwardPack;

class ReqHighRankAwards : public AbsRequest {
 public:
  static constexpr Remote<"G:HighRankAwardsHandler.query", Args<>, Reply<List<AwardPack>>> kQuery{};

  void Query(Callback<std::vector<Ptr<AwardPack>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
