// ReqAd: the server calls of rewarded adverts: registering a watched advert, its award or cleared waiting time, and the
// advert turntable (handler "AdHandle").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class DailyInfo;

class ReqAd : public AbsRequest {
 public:
  static constexpr Remote<"G:AdHandle.ChannelTest", Args<std::string>, Reply<int32_t>> kChannelTest{};
  static constexpr Remote<"G:AdHandle.GetAdLotteryAwards", Args<>, Reply<List<std::string>>> kGetAdLotteryAwards{};
  static constexpr Remote<"G:AdHandle.GetSeeAdSuccessAward", Args<int32_t, int32_t>, Reply<Award>>
      kGetSeeAdSuccessAward{};
  static constexpr Remote<"G:AdHandle.GetSeeAdSuccessForClearingCD", Args<int32_t, int32_t>, Reply<bool>>
      kGetSeeAdSuccessForClearingCD{};
  static constexpr Remote<"G:AdHandle.RecordPlayerAdRecord", Args<>, Reply<int64_t>> kRecordPlayerAdRecord{};
  static constexpr Remote<"G:AdHandle.StartLottery", Args<>, Reply<Award, int32_t, DailyInfo>> kStartLottery{};

  void ChannelTest(Callback<int32_t> callback, const std::string& channel);
  void GetAdLotteryAwards(Callback<std::vector<std::string>> callback);
  void GetSeeAdSuccessAward(Callback<Ptr<Award>> callback, int32_t recordId, int32_t type);
  void GetSeeAdSuccessForClearingCD(Callback<bool> callback, int32_t recordId, int32_t type);
  void RecordPlayerAdRecord(Callback<int64_t> callback);
  void StartLottery(Callback<Ptr<Award>, int32_t, Ptr<DailyInfo>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
