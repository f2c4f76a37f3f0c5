// ReqBattlePvpMatch: the server calls of the match mode: apply times, rewards, a reward claim, broadcasts and a fight
// between two line-ups with their hit points (handler "BattlePvpMatchHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class PvpMatchInfo;

// The constants describe the calls for Send, and the functions below carry the callback and the
// arguments in matching order. Text lists reach the callback as std::vector<std::string>, while
// the one record reply arrives as Ptr<PvpMatchInfo>.
class ReqBattlePvpMatch : public AbsRequest {
 public:
  // The reply is a list of plain strings, which this class hands on without interpreting them.
  // kGetPvpMatchReward has the same types and differs only in the server method.
  static constexpr Remote<"G:BattlePvpMatchHandler.getPvpMatchApplyTime", Args<>, Reply<List<std::string>>>
      kGetPvpMatchApplyTime{};
  static constexpr Remote<"G:BattlePvpMatchHandler.getPvpMatchReward", Args<>, Reply<List<std::string>>>
      kGetPvpMatchReward{};
  static constexpr Remote<"G:BattlePvpMatchHandler.sendApplyBroadCast", Args<>, Reply<bool>> kSendApplyBroadCast{};
  static constexpr Remote<"G:BattlePvpMatchHandler.sendStartBroadCast", Args<>, Reply<bool>> kSendStartBroadCast{};
  static constexpr Remote<"G:BattlePvpMatchHandler.sPvpMatchReward", Args<>, Reply<bool>> kSPvpMatchReward{};
  // Six arguments in two groups of three. Role ids are 32-bit and hit points 64-bit, so exchanging
  // the two lists within one side does not compile.
  static constexpr Remote<"G:BattlePvpMatchHandler.startFight",
                          Args<int64_t, List<int32_t>, List<int64_t>, int64_t, List<int32_t>, List<int64_t>>,
                          Reply<PvpMatchInfo>>
      kStartFight{};

  void GetPvpMatchApplyTime(Callback<std::vector<std::string>> callback);
  void GetPvpMatchReward(Callback<std::vector<std::string>> callback);
  void SendApplyBroadCast(Callback<bool> callback);
  void SendStartBroadCast(Callback<bool> callback);
  void SPvpMatchReward(Callback<bool> callback);
  void StartFight(Callback<Ptr<PvpMatchInfo>> callback, int64_t playerId, const std::vector<int32_t>& playerRolesId,
                  const std::vector<int64_t>& playerRolesHp, int64_t enemyId, const std::vector<int32_t>& enemyRolesId,
                  const std::vector<int64_t>& enemyRolesHp);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
