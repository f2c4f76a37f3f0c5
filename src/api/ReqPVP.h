// ReqPVP: the server calls of the older PVP calls: opponents, locking one, start and finish report of a fight, and the
// fight history (handler "PVPHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations are enough here because the records appear only as template arguments;
// ReqPVP.cpp includes model/PvpRecords.h before it calls Send.
class OppFighter;
class OppPlayer;
class PVPBattleAward;
class TinyPvpLog;

class ReqPVP : public AbsRequest {
 public:
  // Args has the order in which Finish passes its values. Star and score are neighbours of the
  // same type, so swapping them would still compile and send each as the other.
  static constexpr Remote<"G:PVPHandler.finish",
                          Args<int64_t, int32_t, bool, int32_t, int32_t, std::string, int32_t, int32_t, std::string>,
                          Reply<PVPBattleAward>>
      kFinish{};
  static constexpr Remote<"G:PVPHandler.lockFighter", Args<int64_t, int32_t, int32_t>, Reply<OppFighter>>
      kLockFighter{};
  static constexpr Remote<"G:PVPHandler.queryPvpHistory", Args<>, Reply<List<TinyPvpLog>>> kQueryPvpHistory{};
  // The list stands between two plain numbers, and the callback of ShowPlayer takes its three
  // parameters in that same order.
  static constexpr Remote<"G:PVPHandler.showPlayer", Args<>, Reply<int32_t, List<OppPlayer>, int32_t>> kShowPlayer{};
  // The reply is the int64_t itself, so the callback gets a number and not a Ptr.
  static constexpr Remote<"G:PVPHandler.start", Args<int64_t, int32_t, int32_t, std::string>, Reply<int64_t>> kStart{};

  void Finish(Callback<Ptr<PVPBattleAward>> callback, int64_t battleId, int32_t second, bool win, int32_t star,
              int32_t score, const std::string& achInfo, int32_t combo, int32_t bomb, const std::string& sumCheck);
  void LockFighter(Callback<Ptr<OppFighter>> callback, int64_t playerId, int32_t oppRank, int32_t myFighterId);
  void QueryPvpHistory(Callback<std::vector<Ptr<TinyPvpLog>>> callback);
  void ShowPlayer(Callback<int32_t, std::vector<Ptr<OppPlayer>>, int32_t> callback);
  void Start(Callback<int64_t> callback, int64_t oppPlayerId, int32_t gold, int32_t diamond, const std::string& info);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
