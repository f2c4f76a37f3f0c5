// ReqLeagueCopy: the server calls of the league boss: its state with the challenge ranking, a fight and its waves
// (handler "LeagueCopyHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class BattleField;
class BattlePosInfo;
class LeagueBoss;
class LeagueChallengeBossRank;

class ReqLeagueCopy : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueCopyHandler.nextFight", Args<int64_t, int32_t>, Reply<BattleField>> kNextFight{};
  static constexpr Remote<"G:LeagueCopyHandler.queryLeagueBoss", Args<>,
                          Reply<List<LeagueChallengeBossRank>, LeagueBoss, int32_t>>
      kQueryLeagueBoss{};
  static constexpr Remote<"G:LeagueCopyHandler.queryLeagueBossNew", Args<>,
                          Reply<List<LeagueChallengeBossRank>, LeagueBoss, int32_t>>
      kQueryLeagueBossNew{};
  static constexpr Remote<"G:LeagueCopyHandler.startFight", Args<int64_t>, Reply<BattlePosInfo>> kStartFight{};

  void NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void QueryLeagueBoss(Callback<std::vector<Ptr<LeagueChallengeBossRank>>, Ptr<LeagueBoss>, int32_t> callback);
  void QueryLeagueBossNew(Callback<std::vector<Ptr<LeagueChallengeBossRank>>, Ptr<LeagueBoss>, int32_t> callback);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t leagueId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
