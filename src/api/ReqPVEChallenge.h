// ReqPVEChallenge: the server calls of the challenge battles of the campaign: gate state, start and next fight,
// sweeping and wave recovery (handler "PVEChallengeHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class BattleField;
class BattlePosInfo;
class ChallengeInfo;

class ReqPVEChallenge : public AbsRequest {
 public:
  static constexpr Remote<"G:PVEChallengeHandler.nextFight", Args<int64_t, int32_t, int32_t>, Reply<BattleField>>
      kNextFight{};
  static constexpr Remote<"G:PVEChallengeHandler.pveWaveRecover", Args<int64_t>, Reply<bool>> kPveWaveRecover{};
  static constexpr Remote<"G:PVEChallengeHandler.queryChallengeInfo", Args<int32_t>, Reply<ChallengeInfo>>
      kQueryChallengeInfo{};
  static constexpr Remote<"G:PVEChallengeHandler.startFight", Args<int32_t, int32_t, int64_t>, Reply<BattlePosInfo>>
      kStartFight{};
  static constexpr Remote<"G:PVEChallengeHandler.wipe", Args<int32_t, int32_t>, Reply<BattleField>> kWipe{};

  void NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t wave, int32_t petId);
  void PveWaveRecover(Callback<bool> callback, int64_t snapId);
  void QueryChallengeInfo(Callback<Ptr<ChallengeInfo>> callback, int32_t gateId);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t gateId, int32_t mode, int64_t friendId);
  void Wipe(Callback<Ptr<BattleField>> callback, int32_t gateId, int32_t mode);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
