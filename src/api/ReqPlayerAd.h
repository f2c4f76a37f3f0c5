// ReqPlayerAd: the server calls of the daily advert gifts (handler "PlayerAdHandle").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// These are named but not defined here; ReqPlayerAd.cpp includes the item and recharge records
// before using them in Send.
class Award;
class AwardPack;
class GameITN;

class ReqPlayerAd : public AbsRequest {
 public:
  // This remote name and the next two start their function part with a capital, while queryGift
  // does not. The case belongs to the string, so do not even it out.
  static constexpr Remote<"G:PlayerAdHandle.ReceiveGift", Args<int32_t>,
                          Reply<List<Award>, List<AwardPack>, List<GameITN>>>
      kReceiveGift{};
  static constexpr Remote<"G:PlayerAdHandle.RecordEveryGiftAd", Args<int32_t, int32_t>, Reply<bool>>
      kRecordEveryGiftAd{};
  // The reply is the bool of RecordEveryGiftAd followed by the three lists of ReceiveGift, in the
  // same order.
  static constexpr Remote<"G:PlayerAdHandle.RecordEveryGiftAdAndReceive", Args<int32_t, int32_t>,
                          Reply<bool, List<Award>, List<AwardPack>, List<GameITN>>>
      kRecordEveryGiftAdAndReceive{};
  // Has no Award list, so its callback starts with the AwardPack list, unlike that of ReceiveGift.
  static constexpr Remote<"G:PlayerAdHandle.queryGift", Args<>, Reply<List<AwardPack>, List<GameITN>>> kQueryGift{};

  void ReceiveGift(Callback<std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> callback,
                   int32_t id);
  void RecordEveryGiftAd(Callback<bool> callback, int32_t recordId, int32_t adId);
  void RecordEveryGiftAdAndReceive(
      Callback<bool, std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> callback,
      int32_t recordId, int32_t adId);
  void QueryGift(Callback<std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
