/*
 * Holds a fixed cast of fifteen players and builds the player card that other screens show. Cast
 * makes the list once, CastById searches it, and CardOf turns an entry into a fresh OtherPlayer
 * record. CardOf also serves the caller, from his live data, and league members outside the cast,
 * through LeagueWorld. The cast is constant after it is built, so pointers and references into it
 * stay good while the program runs.
 */
#include "sandbox/handlers/OtherPlayers.h"

#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/PlayerRules.h"

// The order matters as well as the ids: the seeded plunder records in Mail.cpp pick their
// opponents by position (1, 3 and 4). Add new members at the end.
const std::vector<CastMember>& Cast() {
  static const std::vector<CastMember> cast = [] {
    std::vector<CastMember> v;
    // The values fill CastMember by position: id, name, level, head, headFrame, vip, sex,
    // faceTotal, rank, league name, id and title, attack, defence, pets, badges. Moving a field in
    // the struct would shift them, often without a compile error. faceLevel comes last and is left
    // out, as it is worked out below.
    v.push_back({900001,
                 "星河小铃",
                 62,
                 7,
                 1002,
                 3,
                 0,
                 5200,
                 12,
                 "晨星之家",
                 7001,
                 1,
                 {{7, 62, 3}, {2, 60, 2}, {5, 58, 2}},
                 {{9, 61, 2}, {7, 62, 3}, {3, 57, 1}},
                 {{1, 8, 3}, {3, 6, 2}},
                 {true, false, true, false, true, false}});
    v.push_back({900002,
                 "晚风糖",
                 48,
                 9,
                 0,
                 1,
                 0,
                 2600,
                 35,
                 "",
                 0,
                 0,
                 {{9, 48, 1}, {4, 45, 1}, {1, 47, 1}},
                 {{4, 45, 1}, {1, 47, 1}, {9, 48, 1}},
                 {{2, 5, 2}},
                 {false, false, false, true, false, false}});
    v.push_back({900003,
                 "月光小兔",
                 71,
                 3,
                 1002,
                 6,
                 0,
                 8800,
                 4,
                 "月影花园",
                 7002,
                 3,
                 {{3, 71, 4}, {6, 70, 4}, {11, 69, 3}},
                 {{6, 70, 4}, {11, 69, 3}, {3, 71, 4}},
                 {{4, 9, 4}, {5, 7, 3}, {6, 6, 2}, {1, 5, 1}},
                 {true, true, true, true, true, true}});
    v.push_back({900004,
                 "糖果骑士",
                 55,
                 11,
                 0,
                 2,
                 1,
                 3100,
                 21,
                 "",
                 0,
                 0,
                 {{11, 55, 2}, {8, 54, 2}, {10, 53, 1}},
                 {{8, 54, 2}, {10, 53, 1}, {11, 55, 2}},
                 {},
                 {false, true, false, false, false, false}});
    v.push_back({900005,
                 "雾岛铃音",
                 39,
                 5,
                 0,
                 0,
                 0,
                 1200,
                 57,
                 "",
                 0,
                 0,
                 {{5, 39, 1}, {19, 38, 0}},
                 {{19, 38, 0}, {5, 39, 1}},
                 {{3, 3, 1}},
                 {false, false, false, false, false, false}});
    // Players met in friends lists and rankings: three heroes of their level, one pet at most, no league.
    struct Plain {
      // The rows leave out headFrame, rank and league, which keep CastMember's defaults. A pet of
      // 0 stands for none.
      int64_t id;
      const char* name;
      int32_t level, head, vip, sex, face;
      int32_t heroes[3];
      int32_t pet;
    };
    const Plain plain[] = {
        {900006, "樱桃汽水", 58, 2, 4, 0, 3400, {2, 6, 10}, 2},  {900007, "青柠夏日", 44, 8, 2, 1, 1900, {8, 1, 4}, 0},
        {900008, "奶油泡芙", 66, 4, 7, 0, 6100, {4, 11, 7}, 4},  {900009, "小熊软糖", 35, 10, 1, 0, 900, {10, 3, 5}, 1},
        {900010, "流星信笺", 52, 6, 3, 1, 2800, {6, 9, 2}, 3},   {900011, "薄荷微风", 47, 7, 2, 0, 2100, {7, 5, 8}, 0},
        {900012, "云朵棉花", 61, 1, 5, 0, 4700, {1, 7, 11}, 5},  {900013, "向日葵", 40, 9, 0, 0, 1300, {9, 2, 6}, 0},
        {900014, "琥珀猫咪", 69, 11, 6, 1, 7600, {11, 4, 3}, 6}, {900015, "蓝莓果酱", 33, 3, 0, 0, 700, {3, 8, 1}, 0},
    };
    for (const Plain& p : plain) {
      CastMember m;
      m.id = p.id;
      m.name = p.name;
      m.level = p.level;
      m.head = p.head;
      m.vip = p.vip;
      m.sex = p.sex;
      m.faceTotal = p.face;
      // Integer division gives one rebirth for each full 20 levels: level 58 has 2, level 35 has
      // 1.
      for (int32_t roleId : p.heroes) m.attack.push_back({roleId, p.level, p.level / 20});
      m.defence = m.attack;
      // Growth is a tenth of the level, rounded down, so the level 66 player's pet has growth 6.
      if (p.pet > 0) m.pets.push_back({p.pet, p.level / 10, 2});
      m.badges = {false, false, false, false, false, false};
      v.push_back(std::move(m));
    }
    // Runs after both groups are in the list, so detailed and plain members alike get their level
    // from faceTotal and none keeps the default 1.
    for (CastMember& m : v) m.faceLevel = FaceLevelOf(m.faceTotal);
    return v;
  }();
  return cast;
}

// Null for an id outside the cast, which covers the caller and league members too; CardOf handles
// those itself.
const CastMember* CastById(int64_t id) {
  for (const CastMember& m : Cast())
    if (m.id == id) return &m;
  return nullptr;
}

namespace {
// The fighting power is computed from role, level and rebirth at each call, so a cast entry has no
// power of its own to keep in step.
Ptr<TinyPlayerRole> Tiny(const CastHero& h) {
  auto t = MakePtr<TinyPlayerRole>();
  t->roleId = h.roleId;
  t->level = h.level;
  t->rebirth = h.rebirth;
  t->fighting = OtherHeroFighting(h.roleId, h.level, h.rebirth);
  return t;
}
}  // namespace

// Looks for the id in three places in turn: the caller, the cast, then the league's members. An id
// found in none of them is refused. The defence flag matters for cast members only.
Ptr<OtherPlayer> CardOf(SandboxCall& c, int64_t id, bool defence) {
  auto o = MakePtr<OtherPlayer>();
  // The caller comes first, since his card is read from the live player and his current line-up
  // and not from stored cast data.
  if (id == c.player().playerId) {
    Player& p = c.player();
    o->playerId = p.playerId;
    o->name = p.name;
    o->level = p.level;
    o->head = p.head;
    o->vipLevel = p.vipLevel;
    o->sex = p.sex;
    o->faceLevel = p.faceLevel;
    o->faceTotal = p.face;
    o->leagueName = p.leagueName;
    o->leagueId = p.leagueId;
    o->title = p.title;
    o->cardList = {false, false, false, false, false, false};
    for (PlayerRole* r : LineUpHeroes(c.extra())) {
      auto t = MakePtr<TinyPlayerRole>();
      t->roleId = r->roleId;
      t->level = r->level;
      t->rebirth = r->rebirth;
      // A hero without computed attributes counts as 0 in the total instead of being dereferenced.
      t->fighting = r->attr ? r->attr->fighting : 0;
      o->fighting += t->fighting;
      o->list.push_back(t);
    }
    // Takes the first four pets that are not null, in the order of the player's list.
    for (const auto& pet : c.extra().petList)
      if (pet && o->petList.size() < 4) o->petList.push_back(pet);
    return o;
  }
  const CastMember* m = CastById(id);
  if (!m)
    if (Ptr<OtherPlayer> member = LeagueWorld::MemberCard(c, id)) return member;
  // Reached with m null only when the league had no card either. Refuse must not return, as m is
  // dereferenced right after it.
  if (!m) Refuse(99005, "没有这个玩家");
  o->playerId = m->id;
  o->name = m->name;
  o->level = m->level;
  o->head = m->head;
  o->headFrame = m->headFrame;
  o->vipLevel = m->vip;
  o->sex = m->sex;
  o->faceLevel = m->faceLevel;
  o->faceTotal = m->faceTotal;
  o->rank = m->rank;
  o->leagueName = m->leagueName;
  o->leagueId = m->leagueId;
  o->title = m->title;
  o->cardList = m->badges;
  // List and total cover the chosen line-up alone. Player 900001 attacks with roles 7, 2 and 5 but
  // defends with 9, 7 and 3, so the flag changes both; for the plain members the two line-ups are
  // equal.
  for (const CastHero& h : defence ? m->defence : m->attack) {
    o->list.push_back(Tiny(h));
    o->fighting += o->list.back()->fighting;
  }
  // Each card gets new pet records, so changing a card's pet leaves the cast as it was.
  for (const CastPet& p : m->pets) {
    auto pet = MakePtr<PlayerPet>();
    pet->petId = p.petId;
    pet->growth = p.growth;
    pet->quality = p.quality;
    o->petList.push_back(pet);
  }
  return o;
}
