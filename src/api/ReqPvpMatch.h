// ReqPvpMatch: the server calls of the match server: joining, leaving, its players, its battle information and a score
// ranking (handler "PvpMatchHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class PvpMatchPlayer;
class PvpMatchPlayerScoreRank;
class PvpMatchRoom;

class ReqPvpMatch : public AbsRequest {
 public:
  static constexpr Remote<"M:PvpMatchHandler.getAllPlayer", Args<>, Reply<List<PvpMatchPlayer>>> kGetAllPlayer{};
  static constexpr Remote<"M:PvpMatchHandler.getBattleInfo", Args<>, Reply<PvpMatchRoom>> kGetBattleInfo{};
  static constexpr Remote<"M:PvpMatchHandler.getPlayerRanking", Args<int64_t>,
                          Reply<List<PvpMatchPlayerScoreRank>, PvpMatchPlayerScoreRank>>
      kGetPlayerRanking{};
  static constexpr Remote<"M:PvpMatchHandler.join", Args<>, Reply<bool>> kJoin{};
  static constexpr Remote<"M:PvpMatchHandler.playerLeave", Args<int64_t>, Reply<std::string>> kPlayerLeave{};

  void GetAllPlayer(Callback<std::vector<Ptr<PvpMatchPlayer>>> callback);
  void GetBattleInfo(Callback<Ptr<PvpMatchRoom>> callback);
  void GetPlayerRanking(Callback<std::vector<Ptr<PvpMatchPlayerScoreRank>>, Ptr<PvpMatchPlayerScoreRank>> callback,
                        int64_t playerId);
  void Join(Callback<bool> callback);
  void PlayerLeave(Callback<std::string> callback, int64_t playerId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
