// The league trial on the stand-in server: the week's league ranking, three opponents a day from the town's
// players, the day's outcomes and the player's trial points, the point awards, and the four kits bought with
// diamonds for the week.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "api/ReqLeagueTrial.h"
#include "api/ReqRank.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

constexpr int32_t kTrialWinScore = 30, kTrialLossScore = 10;
constexpr int32_t kTrialKits = 4;
constexpr int32_t kTrialKitPrices[kTrialKits] = {50, 50, 80, 80};
constexpr const char* kTrialBuffs = "0.5,1,1.5,2";
constexpr int32_t kTrialNoKit = 30301;  // "没有这种加成"
// The opponents of a day: three of the town's players, a different three each day.
constexpr int64_t kTrialFirstRival = 900003;
constexpr int32_t kTrialRivals = 13;

struct TrialLeague {
  const char* name;
  int32_t points;
};
constexpr TrialLeague kTrialLeagues[] = {{"晨星之家", 5820}, {"月影花园", 4960}, {"糖霜城堡", 4310}, {"星河铃队", 3770},
                                         {"云朵驿站", 2980}, {"琥珀小镇", 2150}, {"薄荷茶会", 1460}, {"向日葵田", 820}};
constexpr int32_t kTrialOwnRank = 4;

struct TrialDay {
  int64_t day = -1;
  Ptr<DailyLeagueTrialInfo> info;
  int32_t score = 0;
};
std::map<int64_t, TrialDay>& TrialDays(SandboxCall& c) { return c.kept.Get<std::map<int64_t, TrialDay>>(); }

TrialDay& TrialOf(SandboxCall& c) {
  TrialDay& t = TrialDays(c)[c.account.id];
  const int64_t today = ServerDayOf(c.nowSeconds);
  if (!t.info) {
    t.info = MakePtr<DailyLeagueTrialInfo>();
    t.info->addGain = "0,0,0,0";
  }
  if (t.day != today) {
    t.day = today;
    t.info->countMax = 3;
    t.info->count = 0;
    t.info->enemyIds.clear();
  }
  return t;
}

Ptr<ArenaTopInfo> TrialRival(const CastMember& m, int64_t day) {
  auto a = MakePtr<ArenaTopInfo>();
  a->playerId = m.id;
  a->name = m.name;
  a->score = 60 + int32_t((m.id + day) % 9) * 30;
  a->vipLevel = m.vip;
  a->head = m.head;
  a->suit = m.sex;
  a->rank = m.faceLevel;
  a->rankMax = m.level;
  for (const CastHero& h : m.attack) a->totalDefendFighting += OtherHeroFighting(h.roleId, h.level, h.rebirth);
  // Each rival fights with some of the kits: his id picks which.
  std::string kits;
  for (int32_t k = 0; k < kTrialKits; ++k) kits += std::string(k ? "," : "") + (((m.id >> k) & 1) ? "1" : "0");
  a->exral = kits;
  return a;
}

std::vector<Ptr<ArenaTopInfo>> TrialRivals(SandboxCall& c) {
  const int64_t day = ServerDayOf(c.nowSeconds);
  std::vector<Ptr<ArenaTopInfo>> out;
  for (int32_t k = 0; k < 3; ++k) {
    const int64_t id = kTrialFirstRival + (day * 3 + k) % kTrialRivals;
    if (const CastMember* m = CastById(id)) out.push_back(TrialRival(*m, day));
  }
  return out;
}

Ptr<LeagueTrialArenaRank> TrialRankOf(int32_t place) {
  auto r = MakePtr<LeagueTrialArenaRank>();
  const TrialLeague& l = kTrialLeagues[place - 1];
  r->rank = place;
  r->name = l.name;
  r->leagueId = 7000 + place;
  r->leagueName = l.name;
  r->totalIntegral = l.points;
  return r;
}

Ptr<AwardConfig> TrialAward(const std::string& points, const std::string& loot) {
  auto a = MakePtr<AwardConfig>();
  a->numInfo = points;
  a->lootInfo = loot;
  return a;
}

}  // namespace

void AddTrialHandlers(GameCalls& calls) {
  calls.On(ReqRank::kLeagueTrialArenaRank, [](SandboxCall&) {
    std::vector<Ptr<LeagueTrialArenaRank>> list;
    for (int32_t place = 1; place <= int32_t(std::size(kTrialLeagues)); ++place) list.push_back(TrialRankOf(place));
    return std::tuple{list, TrialRankOf(kTrialOwnRank)};
  });
  calls.On(ReqLeagueTrial::kIndexView, [](SandboxCall& c) {
    TrialDay& t = TrialOf(c);
    auto own = MakePtr<ArenaTopInfo>();
    own->playerId = c.player().playerId;
    own->name = c.player().name;
    own->score = t.score;
    own->rankMax = c.player().level;
    own->head = c.player().head;
    return std::tuple{TrialRivals(c), own, t.info};
  });
  calls.On(ReqLeagueTrial::kQueryAwardConfigs, [](SandboxCall&) {
    return std::vector<Ptr<AwardConfig>>{
        TrialAward("6000", "2,0,600;0,89,2;0,85,3"), TrialAward("4000,5999", "2,0,400;0,89,1;0,85,2"),
        TrialAward("2500,3999", "2,0,300;0,102,5;0,85,1"), TrialAward("1000,2499", "2,0,200;0,102,3"),
        TrialAward("300,999", "2,0,100;0,114,3")};
  });
  calls.On(ReqLeagueTrial::kQueryLeagueTrialIncreaseBuff, [](SandboxCall&) {
    std::string prices;
    for (int32_t k = 0; k < kTrialKits; ++k) prices += (k ? "," : "") + std::to_string(kTrialKitPrices[k]);
    return std::tuple{std::string(kTrialBuffs), prices};
  });
  calls.On(ReqLeagueTrial::kActivateBrannokKits, [](SandboxCall& c, int32_t type) {
    if (type < 1 || type > kTrialKits) Refuse(kTrialNoKit, "no such kit");
    TrialDay& t = TrialOf(c);
    std::vector<std::string> flags;
    size_t start = 0;
    for (int32_t k = 0; k < kTrialKits; ++k) {
      const size_t comma = t.info->addGain.find(',', start);
      flags.push_back(t.info->addGain.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      start = comma == std::string::npos ? t.info->addGain.size() : comma + 1;
    }
    if (flags[size_t(type - 1)] != "1") {
      const int32_t price = kTrialKitPrices[type - 1];
      if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
      c.player().diamond -= price;
      flags[size_t(type - 1)] = "1";
    }
    std::string gain;
    for (int32_t k = 0; k < kTrialKits; ++k)
      gain += (k ? "," : "") + (flags[size_t(k)].empty() ? "0" : flags[size_t(k)]);
    t.info->addGain = gain;
    return t.info;
  });
  // The last team's fight settles the challenge: the opponent's outcome for the day and the points.
  calls.After([](SandboxCall& c, const std::string& function, const std::string&) {
    if (function != ReqLeagueTrial::kNextFightC.kName) return;
    int64_t enemy = 0;
    bool won = false;
    if (!SeriesOver(c, enemy, won)) return;
    TrialDay& t = TrialOf(c);
    const std::string entry = std::to_string(won ? enemy : -enemy);
    if (t.info->enemyIds.find(std::to_string(enemy)) != std::string::npos) return;
    t.info->enemyIds += (t.info->enemyIds.empty() ? "" : ",") + entry;
    t.info->count += 1;
    t.info->weekCount += 1;
    t.score += won ? kTrialWinScore : kTrialLossScore;
  });
}
