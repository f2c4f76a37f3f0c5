// ReqSevenDays: the server calls of seven-day login awards (handler "SevenDaysHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class AwardPack;
class SevenDays;

class ReqSevenDays : public AbsRequest {
 public:
  static constexpr Remote<"G:SevenDaysHandler.query", Args<>, Reply<List<AwardPack>, int32_t>> kQuery{};
  static constexpr Remote<"G:SevenDaysHandler.receiveAward", Args<int32_t, int32_t>, Reply<List<Award>, SevenDays>>
      kReceiveAward{};

  void Query(Callback<std::vector<Ptr<AwardPack>>, int32_t> callback);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>, Ptr<SevenDays>> callback, int32_t day, int32_t recordId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
