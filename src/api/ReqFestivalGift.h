// ReqFestivalGift: the server calls of holiday gifts (handler "FestivalGiftHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class AwardPack;

class ReqFestivalGift : public AbsRequest {
 public:
  static constexpr Remote<"G:FestivalGiftHandler.query", Args<>, Reply<List<AwardPack>>> kQuery{};
  static constexpr Remote<"G:FestivalGiftHandler.receiveAward", Args<int32_t>, Reply<List<Award>>> kReceiveAward{};

  void Query(Callback<std::vector<Ptr<AwardPack>>> callback);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
