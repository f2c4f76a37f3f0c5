// ReqLevelAwards: the server calls of player-level awards (handler "LevelAwardsHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class AwardPack;

class ReqLevelAwards : public AbsRequest {
 public:
  static constexpr Remote<"G:LevelAwardsHandler.query", Args<>, Reply<List<AwardPack>>> kQuery{};
  static constexpr Remote<"G:LevelAwardsHandler.receiveAward", Args<int32_t>, Reply<List<Award>>> kReceiveAward{};

  void Query(Callback<std::vector<Ptr<AwardPack>>> callback);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t level);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
