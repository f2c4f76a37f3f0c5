// The league mines: every league's own mine (1001) and five mines held by the sample leagues or by no league, each
// in a stage of its cycle (producing, waiting to be snatched, being snatched, settling). A league's chief orders a
// snatch of a mine that another league or no league holds; the mine is then being snatched by his league, and the
// change goes out as the mine push.
#include <algorithm>
#include <map>

#include "api/PushDefault.h"
#include "api/ReqLeagueMine.h"
#include "model/AllRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kOwnMine = 1001;
// The guards of a mine no league holds, as the served table lists them.
constexpr int64_t kDefaultGuards[] = {-1, -2, -3};
constexpr int32_t kChiefOnly = 201952, kTakenByOther = 201953, kOneMine = 201955, kBusy = 201960;

// id, holder (0: the default guards), status, attacker
struct MineSeed {
  int32_t mineId;
  int64_t holder;
  int32_t status;
  int64_t attacker;
};
constexpr MineSeed kMineSeeds[] = {
    {1002, 7002, LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING, 0},
    {1003, 0, LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING, 0},
    {1004, 7004, LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION, 0},
    {1005, 7005, LeagueMine::LEAGUE_MINE_STAUS_SNATCING, 7003},
    {1006, 7003, LeagueMine::LEAGUE_MINE_STAUS_FINISH, 0},
};

std::map<int32_t, Ptr<LeagueMine>>& SharedMines() {
  static std::map<int32_t, Ptr<LeagueMine>> mines;
  return mines;
}

std::string HolderName(int64_t leagueId) {
  if (leagueId <= 0) return "矿山守卫";
  const LeagueWorld::Book* b = LeagueWorld::OfLeague(leagueId);
  return b && b->league ? b->league->name : "";
}

std::map<int32_t, Ptr<LeagueMine>>& Seeded() {
  auto& mines = SharedMines();
  if (mines.empty())
    for (const MineSeed& s : kMineSeeds) {
      auto m = MakePtr<LeagueMine>();
      m->mineId = s.mineId;
      m->leagueId = s.holder;
      m->leagueName = HolderName(s.holder);
      m->status = s.status;
      m->attackLeagueId = s.attacker;
      m->playerCount = 20;
      mines[s.mineId] = m;
    }
  return mines;
}

Ptr<LeagueMine> OwnMine(SandboxCall& c) {
  const LeagueWorld::Book& b = LeagueWorld::Own(c);
  auto m = MakePtr<LeagueMine>();
  m->mineId = kOwnMine;
  m->leagueId = b.league->id;
  m->leagueName = b.league->name;
  m->status = LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION;
  return m;
}

}  // namespace

void AddLeagueMineHandlers(GameCalls& calls) {
  calls.On(ReqLeagueMine::kQueryLeagueMines, [](SandboxCall& c) {
    std::vector<Ptr<LeagueMine>> out{OwnMine(c)};
    for (auto& [id, m] : Seeded()) out.push_back(MakePtr<LeagueMine>(*m));
    return out;
  });
  calls.On(ReqLeagueMine::kQueryLeagueMineDefaultArmy, [](SandboxCall& c, int32_t mineId) {
    LeagueWorld::Own(c);
    std::vector<Ptr<LeagueArmy>> out;
    for (int64_t id : kDefaultGuards) {
      auto a = MakePtr<LeagueArmy>();
      a->playerId = id;
      a->defendMineId = mineId;
      out.push_back(a);
    }
    return out;
  });
  calls.On(ReqLeagueMine::kQueryLeagueMineInfoArmy, [](SandboxCall& c, int32_t mineId) {
    LeagueWorld::Own(c);
    std::vector<Ptr<LeagueDefendInfor>> out;
    auto it = Seeded().find(mineId);
    const int64_t holder = it != Seeded().end() ? it->second->leagueId : LeagueWorld::Own(c).league->id;
    if (const LeagueWorld::Book* b = LeagueWorld::OfLeague(holder))
      for (const LeagueWorld::Member& m : b->members) {
        auto d = MakePtr<LeagueDefendInfor>();
        d->playerId = m.id;
        d->leagueId = holder;
        d->name = m.name;
        // The sample heads are the heroes 1 to 11.
        d->headIcon = (std::max(1, m.head) - 1) % 11 + 1;
        d->level = m.level;
        out.push_back(d);
      }
    return out;
  });
  calls.On(ReqLeagueMine::kRobMine, [](SandboxCall& c, int32_t mineId) {
    const int64_t league = LeagueWorld::Own(c).league->id;
    if (c.player().title != LeaguePlayer::LEAGUE_MASTER) Refuse(kChiefOnly, "只有家族族长才可以开矿");
    auto& mines = Seeded();
    auto it = mines.find(mineId);
    if (it == mines.end()) Refuse(GameCode::kNoTableRow, "没有这座矿场");
    Ptr<LeagueMine>& m = it->second;
    for (const auto& [id, other] : mines) {
      if (other->leagueId == league) Refuse(kOneMine, "一个家族只能占有一个矿场");
      if (other->attackLeagueId == league) Refuse(kBusy, "您的家族目前正在挑战其他矿场中！");
    }
    if (m->attackLeagueId != 0) Refuse(kTakenByOther, "该矿场已被其它家族占领");
    m->status = LeagueMine::LEAGUE_MINE_STAUS_SNATCING;
    m->attackLeagueId = league;
    m->attackType = LeagueMine::LEAGUE_MINE_DEFAULT_MONSTER_IDLE;
    c.Push(PushDefault::kPushLeagueMine, {MakePtr<LeagueMine>(*m)});
    return MakePtr<LeagueMine>(*m);
  });
}
