// Super PVP on the stand-in server: a ladder of three-team legions that the player shares with the town's players
// (the cast) and the server's own teams (negative ids, the same teams as the client's table), the player's four
// legions, another player's defence teams, the day's challenges and the wait after each, the top three, the
// super score shop and the fight records. The fights themselves are the battle generator's three-team series.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "api/ReqLeagueTrial.h"
#include "api/ReqRank.h"
#include "api/ReqSuperArenaMall.h"
#include "api/ReqSuperPvp.h"
#include "api/ReqSuperPvpRecord.h"
#include "engine/base/Sort.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/ShopRecords.h"
#include "model/SuperPvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

// The day's base allowance. SuperArenaCheck adds the VIP level to it, so a player at VIP 2 gets 5
// + 2 = 7 challenges.
constexpr int32_t kSuperFreeFights = 5;
constexpr int32_t kSuperWaitSeconds = 600;
constexpr int32_t kSuperClearPrice = 50;
constexpr int32_t kSuperRefreshClovers = 50;
// A smaller number is a better place. A new player stands at 86 but already has 64 as his best, so
// the first entry shows rank 86 and rankMax 64.
constexpr int32_t kSuperFirstPlace = 86, kSuperBestPlace = 64;
constexpr int32_t kSuperWinScore = 40, kSuperLossScore = 12;
constexpr int32_t kSuperOpponents = 7;
constexpr int32_t kSuperWaiting = 30201;    // "挑战冷却中"
constexpr int32_t kSuperNoFights = 30202;   // "今日挑战次数已用完"
constexpr int32_t kSuperNobody = 30204;     // "此人不存在"
constexpr int32_t kSuperSoldOut = 30206;    // "该商品已兑换"
constexpr int32_t kSuperNoScore = 30207;    // "超级积分不足"
constexpr int32_t kSuperNoClovers = 30208;  // "三叶草不足"
constexpr int32_t kCloverItem = 116;        // 幸运四叶草
// Record ids count up from here, and one counter serves the accounts together, so an id names a
// single record on the ladder.
constexpr int32_t kFirstSuperRecord = 9101;

// The server's own teams: the client's team table holds the same rows.
struct NpcTeam {
  // NpcOf finds a team by this id. It is looked up after the cast, so it must differ from every
  // cast member's id.
  int64_t id;
  const char* name;
  int32_t head, level;
  // Each team is a comma list that IdsOf can read, and fighting holds the strength of the team at
  // the same index. The two arrays must be changed together.
  const char* teams[3];
  int64_t fighting[3];
};
// The order matters: SuperDraw offers the first three rows as the opening opponents, and Field
// sets each later row three places further up than the one before.
constexpr NpcTeam kNpcTeams[] = {
    {-1, "镇长的侍卫队", 9, 45, {"9,1,3", "5,2,7", "4,6,8"}, {5360, 5290, 5410}},
    {-2, "星空观测团", 7, 48, {"7,11,2", "10,3,5", "1,19,9"}, {5780, 5710, 5650}},
    {-3, "糖霜护卫", 8, 42, {"8,4,6", "2,9,11", "3,5,10"}, {4980, 5020, 4930}},
    {-4, "月影骑士团", 4, 52, {"4,7,19", "11,1,6", "9,8,2"}, {6240, 6190, 6310}},
    {-5, "花园守望者", 6, 40, {"6,10,1", "3,8,7", "5,11,4"}, {4720, 4660, 4800}},
    {-6, "晨铃乐队", 2, 50, {"2,5,9", "7,4,3", "10,6,1"}, {6020, 5960, 6080}},
};
constexpr int32_t kNpcHeroLevel = 46, kNpcRebirth = 0;  // as the table's team heroes

// The super score shop: item, count and price in super score.
struct SuperGood {
  // mallId is the key a purchase is made and remembered by, while goodsId is the item that goes
  // into the bag. Two goods may share an item but not a mallId.
  int32_t mallId, goodsId, num, cost;
  const char* name;
};
constexpr SuperGood kSuperGoods[] = {
    {101, 89, 1, 160, "升阶宝珠"},  {102, 102, 3, 40, "星辉水晶"}, {103, 116, 2, 60, "幸运四叶草"},
    {104, 85, 3, 120, "灵犀之羽"},  {105, 117, 8, 50, "魔法书页"}, {106, 118, 8, 50, "宝石原石"},
    {107, 105, 5, 140, "金冠碎片"}, {108, 114, 5, 45, "经验药水"}, {109, 115, 3, 70, "体力饭团"},
    {110, 111, 4, 30, "草莓蛋糕"},
};

// The state that outlives a single call, held in c.kept. placeOf and bestOf are keyed by playerId,
// the other maps by account id, and mixing the two keys would quietly start a new entry.
struct SuperLadder {
  std::map<int64_t, int32_t> placeOf, bestOf;
  // How many searches the account has made. A missing entry reads as 0, which stands for the
  // opening list.
  std::map<int64_t, int32_t> draws;
  // SuperArenaCheck writes the entry and SuperArenaSettle erases it, so a result is paid once for
  // each accepted challenge. A new check replaces an entry that was left unsettled.
  std::map<int64_t, int64_t> fightOf;  // account to the opponent of its challenge under way
  std::map<int64_t, Ptr<PlayerSuperPvpTeams>> teams;
  // The mallIds bought since the last paid refresh.
  std::map<int64_t, std::vector<int32_t>> bought;
  std::map<int64_t, std::vector<Ptr<PvpArenaRecord>>> records;
  int32_t nextRecord = kFirstSuperRecord;
};
SuperLadder& TheSuper(SandboxCall& c) { return c.kept.Get<SuperLadder>(); }

const NpcTeam* NpcOf(int64_t id) {
  for (const NpcTeam& n : kNpcTeams)
    if (n.id == id) return &n;
  return nullptr;
}

// Gives a reference into the map, so SuperArenaSettle can move the player by assigning to it;
// other insertions into a std::map leave it valid. The first call also seeds bestOf. Reading
// bestOf before this has run would create a 0 there, which would then win each std::min as the
// best place.
int32_t& SuperPlace(SandboxCall& c) {
  SuperLadder& l = TheSuper(c);
  auto [it, fresh] = l.placeOf.try_emplace(c.player().playerId, kSuperFirstPlace);
  if (fresh) l.bestOf[c.player().playerId] = kSuperBestPlace;
  return it->second;
}

// Makes the day's record when it is missing and hands out a reference, so changes to count and
// waitTime are kept without a further store.
DailyArenaInfo& SuperDay(SandboxCall& c) {
  DailyInfo& d = DailyOf(c);
  if (!d.dailySuperArenaInfo) d.dailySuperArenaInfo = MakePtr<DailyArenaInfo>();
  // A role's records start with an empty day: no allowance is never a day's, so it gets the free fights.
  if (d.dailySuperArenaInfo->countMax == 0) d.dailySuperArenaInfo->countMax = kSuperFreeFights;
  return *d.dailySuperArenaInfo;
}

std::string Joined(const std::vector<int32_t>& ids) {
  std::string s;
  for (size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + std::to_string(ids[i]);
  return s;
}

// Keeps positions, so an empty piece becomes 0 instead of being dropped: "4,,7" gives 4, 0, 7.
// Text that atoi can't read also gives 0, and an empty string gives an empty list.
std::vector<int32_t> IdsOf(const std::string& text) {
  std::vector<int32_t> ids;
  size_t start = 0;
  // The <= lets the loop run once more when the text ends in a comma: for "5," start equals the
  // size, the piece is empty and the result is 5, 0.
  while (start <= text.size() && !text.empty()) {
    const size_t comma = text.find(',', start);
    const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    ids.push_back(piece.empty() ? 0 : std::atoi(piece.c_str()));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ids;
}

// A cast member's three defence teams: his defence line-up first, then two more of his heroes' companions, each
// with one of his pets where he has them.
std::array<std::vector<CastHero>, 3> CastTeams(const CastMember& m) {
  // Teams two and three are worked out from the first on each call, not stored, so the card, the
  // strength and the fight agree as long as they all come through here.
  std::array<std::vector<CastHero>, 3> t;
  t[0] = m.defence;
  for (int32_t k = 1; k < 3; ++k)
    for (const CastHero& h : m.defence) {
      CastHero other = h;
      constexpr int32_t kHeroIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19};
      const size_t at = std::find(std::begin(kHeroIds), std::end(kHeroIds), h.roleId) - std::begin(kHeroIds);
      // Moves four places along the table for the second team and eight for the third, wrapping at
      // twelve. Hero 3 at index 2 becomes 7 and then 11; hero 19 at index 11 wraps to 4 and then
      // 8. A hero outside the table counts as index 12 and becomes 5, then 9.
      other.roleId = kHeroIds[(at + size_t(k) * 4) % std::size(kHeroIds)];
      // The companions are one and two levels below the hero they stand for, with 1 as the floor.
      // Rebirth comes over unchanged with the copy.
      other.level = std::max(1, h.level - k);
      t[size_t(k)].push_back(other);
    }
  return t;
}

int64_t TeamFighting(const std::vector<CastHero>& heroes) {
  int64_t f = 0;
  for (const CastHero& h : heroes) f += OtherHeroFighting(h.roleId, h.level, h.rebirth);
  return f;
}

Ptr<ArenaTopInfo> SuperEntryOf(const CastMember& m, int32_t place) {
  auto a = MakePtr<ArenaTopInfo>();
  a->playerId = m.id;
  a->name = m.name;
  a->level = m.level;
  a->vipLevel = m.vip;
  a->rank = place;
  a->rankMax = place;
  a->head = m.head;
  for (const auto& team : CastTeams(m)) a->totalDefendFighting += TeamFighting(team);
  // A cast member's attack strength is his defence strength plus an eighth, in whole numbers: 8000
  // gives 9000. The server's own teams use the same figure for both.
  a->totalAttackFighting = a->totalDefendFighting + a->totalDefendFighting / 8;
  return a;
}

Ptr<ArenaTopInfo> SuperEntryOf(const NpcTeam& n, int32_t place) {
  auto a = MakePtr<ArenaTopInfo>();
  a->playerId = n.id;
  a->name = n.name;
  a->level = n.level;
  a->rank = place;
  a->rankMax = place;
  a->head = n.head;
  a->totalDefendFighting = n.fighting[0] + n.fighting[1] + n.fighting[2];
  a->totalAttackFighting = a->totalDefendFighting;
  return a;
}

// The player's own legions, made the first time: team A his line-up, teams B and C the next of his heroes.
PlayerSuperPvpTeams& TeamsOf(SandboxCall& c) {
  Ptr<PlayerSuperPvpTeams>& t = TheSuper(c).teams[c.account.id];
  if (!t) {
    t = MakePtr<PlayerSuperPvpTeams>();
    std::vector<int32_t> heroes;
    for (PlayerRole* r : LineUpHeroes(c.extra())) heroes.push_back(r->roleId);
    // The line-up was put in first, so its heroes fill team A; the search keeps them from being
    // added a second time.
    for (const Ptr<PlayerRole>& r : c.extra().fighters)
      if (r && std::find(heroes.begin(), heroes.end(), r->roleId) == heroes.end()) heroes.push_back(r->roleId);
    std::array<std::vector<int32_t>, 3> teams;
    // Deals the first nine heroes out in threes. With seven heroes the third team has one, and the
    // resize below pads it with zeros so that each text still has three slots.
    for (size_t i = 0; i < heroes.size() && i < 9; ++i) teams[i / 3].push_back(heroes[i]);
    for (auto& team : teams) team.resize(3, 0);
    t->heroAttackTeams1 = t->heroDefendTeams1 = Joined(teams[0]);
    t->heroAttackTeams2 = t->heroDefendTeams2 = Joined(teams[1]);
    t->heroAttackTeams3 = t->heroDefendTeams3 = Joined(teams[2]);
    // "0" means no pet. Team k takes the pet at index k of the list, and a missing or null pet
    // leaves the "0" standing.
    std::array<std::string, 3> pets{"0", "0", "0"};
    for (size_t i = 0; i < c.extra().petList.size() && i < 3; ++i)
      if (c.extra().petList[i]) pets[i] = std::to_string(c.extra().petList[i]->petId);
    t->petAttackTeams1 = t->petDefendTeams1 = pets[0];
    t->petAttackTeams2 = t->petDefendTeams2 = pets[1];
    t->petAttackTeams3 = t->petDefendTeams3 = pets[2];
  }
  return *t;
}

PlayerRole* OwnHero(SandboxCall& c, int32_t roleId) {
  for (const Ptr<PlayerRole>& r : c.extra().fighters)
    if (r && r->roleId == roleId) return r.get();
  return nullptr;
}

// Adds up the heroes' present strength, so the total follows their growth without the legions
// being saved again. Empty slots, heroes he doesn't own and heroes without attributes add nothing.
int64_t OwnTeamsFighting(SandboxCall& c, const std::array<const std::string*, 3>& teams) {
  int64_t f = 0;
  for (const std::string* t : teams)
    for (int32_t id : IdsOf(*t))
      if (PlayerRole* r = OwnHero(c, id)) f += r->attr ? r->attr->fighting : 0;
  return f;
}

Ptr<ArenaTopInfo> OwnEntry(SandboxCall& c) {
  const Player& p = c.player();
  auto a = MakePtr<ArenaTopInfo>();
  a->playerId = p.playerId;
  a->name = p.name;
  a->level = p.level;
  a->vipLevel = p.vipLevel;
  a->rank = SuperPlace(c);
  // Relies on the SuperPlace call just above having seeded bestOf for a new player.
  a->rankMax = std::min(a->rank, TheSuper(c).bestOf[p.playerId]);
  a->head = p.head;
  PlayerSuperPvpTeams& t = TeamsOf(c);
  a->totalAttackFighting = OwnTeamsFighting(c, {&t.heroAttackTeams1, &t.heroAttackTeams2, &t.heroAttackTeams3});
  a->totalDefendFighting = OwnTeamsFighting(c, {&t.heroDefendTeams1, &t.heroDefendTeams2, &t.heroDefendTeams3});
  return a;
}

// Everyone on the ladder but the player: the cast and the server's teams, each at a place of its own near the
// player's, the server's teams just above him.
std::vector<Ptr<ArenaTopInfo>> Field(SandboxCall& c) {
  // The places are worked out from the player's current one on each call and are not stored, so
  // the whole field moves with him.
  const int32_t own = SuperPlace(c);
  std::vector<Ptr<ArenaTopInfo>> all;
  int32_t k = 0;
  for (const CastMember& m : Cast()) {
    // The first nine go upwards in steps of four and the next nine do the same from 40 places
    // lower. With the player at 86, the first stands at 83 and the ninth at 51, while the tenth
    // comes out at 123. The max keeps the result from going above first place.
    const int32_t place = std::max(1, own - 3 - 4 * (k % 9) + (k >= 9 ? 40 : 0));
    // A place at or below the player's moves down by one, so that no cast member lands on his own:
    // the 123 above becomes 124.
    all.push_back(SuperEntryOf(m, place + (place >= own ? 1 : 0)));
    ++k;
  }
  k = 0;
  for (const NpcTeam& n : kNpcTeams) all.push_back(SuperEntryOf(n, std::max(1, own - 1 - 3 * k++)));
  return all;
}

// The rank in the entry depends on where the player stands at this moment, so look an opponent up
// before moving the player.
Ptr<ArenaTopInfo> EntryById(SandboxCall& c, int64_t id) {
  for (const Ptr<ArenaTopInfo>& a : Field(c))
    if (a->playerId == id) return a;
  return nullptr;
}

// The opponents of a draw: the player's own entry first, as the real server lists it, then the opponents. The first
// list of an account holds the three teams of the server's just above the player; each search brings
// kSuperOpponents of the whole field, a different set each time.
std::vector<Ptr<ArenaTopInfo>> SuperDraw(SandboxCall& c, int32_t draw) {
  std::vector<Ptr<ArenaTopInfo>> list{OwnEntry(c)};
  if (draw == 0) {
    const int32_t own = SuperPlace(c);
    // Uses the same formula as Field, so the rank shown here is the one that SuperArenaSettle
    // finds for a win. From place 86 the three stand at 85, 82 and 79.
    for (int32_t k = 0; k < 3; ++k) list.push_back(SuperEntryOf(kNpcTeams[k], std::max(1, own - 1 - 3 * k)));
    return list;
  }
  std::vector<Ptr<ArenaTopInfo>> field = Field(c);
  const int32_t n = static_cast<int32_t>(field.size());
  // The draw number shifts the start by five and the opponents are three apart, wrapping at the
  // end of the field. With a field of 16, draw 1 takes indexes 5, 8, 11, 14, 1, 4 and 7.
  for (int32_t i = 0; i < kSuperOpponents && i < n; ++i) list.push_back(field[size_t((draw * 5 + i * 3) % n)]);
  return list;
}

// Another player's three defence teams as the card shows them.
Ptr<SuperPvpTeamInfo> TeamInfoOf(SandboxCall& c, int64_t id) {
  auto info = MakePtr<SuperPvpTeamInfo>();
  if (const CastMember* m = CastById(id)) {
    info->name = m->name;
    const auto teams = CastTeams(*m);
    // The record has numbered fields instead of arrays; these pointers let one loop fill all three
    // teams.
    std::array<std::string*, 3> heroes{&info->heroTeams1, &info->heroTeams2, &info->heroTeams3};
    std::array<std::string*, 3> pets{&info->petTeams1, &info->petTeams2, &info->petTeams3};
    std::array<int64_t*, 3> fighting{&info->fighting1, &info->fighting2, &info->fighting3};
    for (size_t k = 0; k < 3; ++k) {
      std::vector<int32_t> ids;
      for (const CastHero& h : teams[k]) {
        ids.push_back(h.roleId);
        auto t = MakePtr<SuperTinyRole>();
        t->roleId = h.roleId;
        t->level = h.level;
        t->rebirth = h.rebirth;
        // One flat list takes the heroes of all three teams, in team order. It carries the level
        // and rebirth that the id texts leave out.
        info->superTinyRoles.push_back(t);
      }
      // Padding comes after the heroes are listed, so an empty slot shows up as 0 in the text but
      // not as a hero in superTinyRoles.
      ids.resize(3, 0);
      *heroes[k] = Joined(ids);
      *pets[k] = k < m->pets.size() ? std::to_string(m->pets[k].petId) : "0";
      *fighting[k] = TeamFighting(teams[k]);
    }
    for (const CastPet& p : m->pets) {
      auto pet = MakePtr<PlayerPet>();
      pet->petId = p.petId;
      pet->growth = p.growth;
      pet->quality = p.quality;
      info->playerPets.push_back(pet);
    }
    return info;
  }
  if (const NpcTeam* n = NpcOf(id)) {
    info->name = n->name;
    info->heroTeams1 = n->teams[0];
    info->heroTeams2 = n->teams[1];
    info->heroTeams3 = n->teams[2];
    info->petTeams1 = info->petTeams2 = info->petTeams3 = "0";
    info->fighting1 = n->fighting[0];
    info->fighting2 = n->fighting[1];
    info->fighting3 = n->fighting[2];
    return info;
  }
  (void)c;
  // Refuse must not return: nothing follows it here that could serve as a result.
  Refuse(kSuperNobody, "no such player");
}

Ptr<Mall> SuperGoodOf(const SuperGood& g) {
  auto m = MakePtr<Mall>();
  m->mallId = g.mallId;
  m->name = g.name;
  m->goodsId = g.goodsId;
  m->num = g.num;
  m->cost = g.cost;
  m->costType = FuncMall::BUY_TYPE_SUPER_SCORE;
  // One of each good until the next refresh; the bought list in the purchase handler enforces it.
  m->limitNum = 1;
  return m;
}

// The records of an account, the newest first.
std::vector<Ptr<PvpArenaRecord>>& SuperRecords(SandboxCall& c) { return TheSuper(c).records[c.account.id]; }

}  // namespace

// The team index runs from 0 to 2, and another value gives an empty team. The fight uses the
// attack legions; the defence ones don't enter here.
SeriesTeam OwnSeriesTeam(SandboxCall& c, int32_t team) {
  PlayerSuperPvpTeams& t = TeamsOf(c);
  const std::array<const std::string*, 3> heroes{&t.heroAttackTeams1, &t.heroAttackTeams2, &t.heroAttackTeams3};
  const std::array<const std::string*, 3> pets{&t.petAttackTeams1, &t.petAttackTeams2, &t.petAttackTeams3};
  SeriesTeam out;
  if (team < 0 || team > 2) return out;
  // A hero that the player doesn't own becomes 0 instead of being left out, so the others keep
  // their positions.
  for (int32_t id : IdsOf(*heroes[size_t(team)])) out.heroes.push_back(id > 0 && OwnHero(c, id) ? id : 0);
  const std::vector<int32_t> pet = IdsOf(*pets[size_t(team)]);
  out.pet = pet.empty() ? 0 : pet.front();
  return out;
}

// The defending side, built from the same CastTeams and table rows that TeamInfoOf shows. Unlike
// that card, an unknown id gives an empty list here and no refusal.
std::vector<Ptr<TinyPlayerRole>> RivalSeriesTeam(SandboxCall& c, int64_t enemyId, int32_t team) {
  std::vector<Ptr<TinyPlayerRole>> out;
  if (team < 0 || team > 2) return out;
  auto add = [&out](int32_t roleId, int32_t level, int32_t rebirth) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = roleId;
    t->level = level;
    t->rebirth = rebirth;
    out.push_back(t);
  };
  if (const CastMember* m = CastById(enemyId)) {
    const auto teams = CastTeams(*m);
    for (const CastHero& h : teams[size_t(team)]) add(h.roleId, h.level, h.rebirth);
  } else if (const NpcTeam* n = NpcOf(enemyId)) {
    // The table's heroes fight at the shared hero level, not at the level shown on the team's
    // entry.
    for (int32_t id : IdsOf(n->teams[team])) add(id, kNpcHeroLevel, kNpcRebirth);
  } else {
    (void)c;
  }
  return out;
}

// Call this before a fight and SuperArenaSettle after it. Nothing is charged here: the count and
// the wait change when the fight is settled.
void SuperArenaCheck(SandboxCall& c, int64_t enemyId) {
  DailyArenaInfo& day = SuperDay(c);
  // waitTime is a moment in server seconds, not a length. A fight settled at 1000 sets it to 1600,
  // and a challenge at 1600 passes.
  if (day.waitTime > c.nowSeconds) Refuse(kSuperWaiting, "still waiting");
  if (day.count >= day.countMax + c.player().vipLevel) Refuse(kSuperNoFights, "no fights left today");
  TheSuper(c).fightOf[c.account.id] = enemyId;
}

Ptr<ArenaTopChange> SuperArenaSettle(SandboxCall& c, bool won, int64_t firstRecord, int64_t secondRecord) {
  auto atc = MakePtr<ArenaTopChange>();
  int32_t& place = SuperPlace(c);
  atc->oldRank = atc->nowRank = place;
  SuperLadder& l = TheSuper(c);
  auto fight = l.fightOf.find(c.account.id);
  // Without a challenge under way the reply has equal old and new ranks, and no score, try or
  // record is added.
  if (fight == l.fightOf.end()) return atc;
  const int64_t enemy = fight->second;
  // Erased before anything is paid, so settling the same fight again ends at the check above.
  l.fightOf.erase(fight);
  // Must come before the place changes, as the field is laid out around it.
  Ptr<ArenaTopInfo> them = EntryById(c, enemy);
  // A win takes the opponent's place when it is better: beating 79 from 86 moves the player to 79,
  // while beating someone at 124 leaves him at 86. A loss doesn't lower him.
  if (won && them && them->rank < place) place = them->rank;
  int32_t& best = l.bestOf[c.player().playerId];
  best = std::min(best, place);
  atc->nowRank = place;
  atc->awardNum = won ? kSuperWinScore : kSuperLossScore;
  c.player().superScore += atc->awardNum;
  DailyArenaInfo& day = SuperDay(c);
  // A loss uses up a try and starts the wait just as a win does.
  day.count += 1;
  day.waitTime = static_cast<int32_t>(c.nowSeconds) + kSuperWaitSeconds;
  auto rec = MakePtr<PvpArenaRecord>();
  rec->id = l.nextRecord++;
  rec->attackId = c.player().playerId;
  rec->defendId = enemy;
  rec->head = them ? them->head : 1;
  rec->name = them ? them->name : "";
  rec->level = them ? them->level : 1;
  rec->type = PvpRecord::TYPE_SUPER_ARENA_ATTACK;
  rec->result = won ? PvpRecord::RESULT_WIN : PvpRecord::RESULT_LOSE;
  rec->battleRecordId = firstRecord;
  // battleRecordId holds one fight's id, so the second travels as text in this field.
  rec->secondExtra = std::to_string(secondRecord);
  rec->createTime = c.nowSeconds * 1000;
  // The record gets a copy of its own, so a later change to the returned object doesn't alter the
  // history.
  rec->atc = MakePtr<ArenaTopChange>(*atc);
  std::vector<Ptr<PvpArenaRecord>>& list = SuperRecords(c);
  list.insert(list.begin(), rec);
  return atc;
}

void AddSuperPvpHandlers(GameCalls& calls) {
  calls.On(ReqSuperPvp::kIndexView, [](SandboxCall& c) {
    const int32_t wait = SuperDay(c).waitTime;
    // Reading the draw number without raising it means that opening the view again shows the same
    // selection, with ranks fitted to the current place.
    return std::tuple{SuperDraw(c, TheSuper(c).draws[c.account.id]), OwnEntry(c), wait};
  });
  // Raised before use, so the first search is draw 1 and the opening list of draw 0 doesn't come
  // back.
  calls.On(ReqSuperPvp::kSearch, [](SandboxCall& c) { return SuperDraw(c, ++TheSuper(c).draws[c.account.id]); });
  calls.On(ReqSuperPvp::kClearWaitTime, [](SandboxCall& c) {
    if (c.player().diamond < kSuperClearPrice) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= kSuperClearPrice;
    // Zero lies before any server time, so the next check passes the wait. The day's count stays,
    // and so a cleared wait gives no extra try.
    SuperDay(c).waitTime = 0;
    return true;
  });
  // The top three: the strongest of the cast, first to third.
  calls.On(ReqRank::kSuperArenaRankTop3, [](SandboxCall&) {
    std::vector<Ptr<ArenaTopInfo>> all;
    // The place of 0 is a filler that is overwritten after the sort.
    for (const CastMember& m : Cast()) all.push_back(SuperEntryOf(m, 0));
    // The stable sort keeps members of equal strength in cast order, so the list is the same on
    // each call.
    StableSort(all, [](const Ptr<ArenaTopInfo>& a, const Ptr<ArenaTopInfo>& b) {
      return a->totalAttackFighting > b->totalAttackFighting;
    });
    all.resize(std::min<size_t>(all.size(), 3));
    for (size_t k = 0; k < all.size(); ++k) {
      all[k]->rank = all[k]->rankMax = static_cast<int32_t>(k) + 1;
      all[k]->totalAttackFighting *= 3;
    }
    return all;
  });
  // Sends a copy, so the stored legions change through kSaveTeams and not through the reply.
  calls.On(ReqSuperPvp::kQuerySelfTeams, [](SandboxCall& c) { return MakePtr<PlayerSuperPvpTeams>(TeamsOf(c)); });
  calls.On(ReqSuperPvp::kSaveTeams, [](SandboxCall& c, std::string a, std::string b, std::string cc, int32_t type) {
    PlayerSuperPvpTeams& t = TeamsOf(c);
    std::array<std::string*, 3> slot;
    switch (type) {
      case PlayerSuperPvpTeams::TEAM_TYPE_HERO_ATTACK:
        slot = {&t.heroAttackTeams1, &t.heroAttackTeams2, &t.heroAttackTeams3};
        break;
      case PlayerSuperPvpTeams::TEAM_TYPE_HERO_DEFEND:
        slot = {&t.heroDefendTeams1, &t.heroDefendTeams2, &t.heroDefendTeams3};
        break;
      case PlayerSuperPvpTeams::TEAM_TYPE_PET_ATTACK:
        slot = {&t.petAttackTeams1, &t.petAttackTeams2, &t.petAttackTeams3};
        break;
      case PlayerSuperPvpTeams::TEAM_TYPE_PET_DEFEND:
        slot = {&t.petDefendTeams1, &t.petDefendTeams2, &t.petDefendTeams3};
        break;
      default:
        // An unknown type has to leave here, since slot would otherwise hold no targets for the
        // writes below.
        return false;
    }
    // A hero team keeps a hero, and no id stands twice in a legion.
    const bool heroes = type <= PlayerSuperPvpTeams::TEAM_TYPE_HERO_DEFEND;
    // Shared by the three texts, so a repeat across teams is caught as well: "1,2,3", "4,5,6",
    // "1,7,8" is turned down. The stored texts are written after all the checks, so a failed save
    // changes nothing.
    std::vector<int32_t> seen;
    for (const std::string* text : {&a, &b, &cc}) {
      int32_t held = 0;
      for (int32_t id : IdsOf(*text)) {
        // Zeros are empty slots and may repeat. For hero teams they don't count as held, so
        // "0,0,0" is turned down, while a pet team may be empty.
        if (id <= 0) continue;
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) return false;
        seen.push_back(id);
        ++held;
      }
      if (heroes && held == 0) return false;
    }
    *slot[0] = a;
    *slot[1] = b;
    *slot[2] = cc;
    return true;
  });
  calls.On(ReqSuperPvp::kQueryTeams, [](SandboxCall& c, int64_t id) { return TeamInfoOf(c, id); });
  calls.On(ReqLeagueTrial::kQueryTeams, [](SandboxCall& c, int64_t id) { return TeamInfoOf(c, id); });
  calls.On(ReqSuperArenaMall::kQuerySuperArenaList, [](SandboxCall& c) {
    std::vector<Ptr<Mall>> goods;
    for (const SuperGood& g : kSuperGoods) goods.push_back(SuperGoodOf(g));
    // The bought ids go along with the goods so that the client can tell which are used up.
    return std::tuple{goods, TheSuper(c).bought[c.account.id]};
  });
  calls.On(ReqSuperArenaMall::kRefreshSuperArena, [](SandboxCall& c) {
    if (c.ItemCount(kCloverItem) < kSuperRefreshClovers) Refuse(kSuperNoClovers, "not enough clovers");
    c.TakeItem(kCloverItem, kSuperRefreshClovers);
    // Emptying the list makes each good available again, and the empty reply is the new state of
    // that list.
    TheSuper(c).bought[c.account.id].clear();
    return std::vector<int32_t>{};
  });
  calls.On(ReqSuperArenaMall::kBuySuperArena, [](SandboxCall& c, int32_t mallId) {
    const SuperGood* good = nullptr;
    for (const SuperGood& g : kSuperGoods)
      if (g.mallId == mallId) good = &g;
    if (!good) Refuse(GameCode::kOffSale, "no such good");
    std::vector<int32_t>& bought = TheSuper(c).bought[c.account.id];
    // All refusals come before the score is taken, so a refused purchase leaves the score, the bag
    // and the list untouched.
    if (std::find(bought.begin(), bought.end(), mallId) != bought.end()) Refuse(kSuperSoldOut, "bought already");
    if (c.player().superScore < good->cost) Refuse(kSuperNoScore, "not enough super score");
    c.player().superScore -= good->cost;
    c.GiveItem(good->goodsId, good->num);
    bought.push_back(mallId);
    return std::vector<Ptr<Award>>{MakeAward(Award::TYPE_ITEM, good->goodsId, good->num)};
  });
  calls.On(ReqSuperPvpRecord::kQueryArenaRecord, [](SandboxCall& c) { return SuperRecords(c); });
}
