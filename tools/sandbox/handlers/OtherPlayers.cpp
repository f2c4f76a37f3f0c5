#include "sandbox/handlers/OtherPlayers.h"

#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/PlayerRules.h"

const std::vector<CastMember>& Cast() {
  static const std::vector<CastMember> cast = [] {
    std::vector<CastMember> v;
    v.push_back({900001,
                 "星河小铃",
                 62,
                 7,
                 1002,
                 3,
                 0,
                 4,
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
                 3,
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
                 5,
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
                 3,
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
                 2,
                 1200,
                 57,
                 "",
                 0,
                 0,
                 {{5, 39, 1}, {19, 38, 0}},
                 {{19, 38, 0}, {5, 39, 1}},
                 {{3, 3, 1}},
                 {false, false, false, false, false, false}});
    return v;
  }();
  return cast;
}

const CastMember* CastById(int64_t id) {
  for (const CastMember& m : Cast())
    if (m.id == id) return &m;
  return nullptr;
}

namespace {
Ptr<TinyPlayerRole> Tiny(const CastHero& h) {
  auto t = MakePtr<TinyPlayerRole>();
  t->roleId = h.roleId;
  t->level = h.level;
  t->rebirth = h.rebirth;
  t->fighting = OtherHeroFighting(h.roleId, h.level, h.rebirth);
  return t;
}
}  // namespace

Ptr<OtherPlayer> CardOf(SandboxCall& c, int64_t id, bool defence) {
  auto o = MakePtr<OtherPlayer>();
  if (id == c.player().playerId) {
    Player& p = c.player();
    o->playerId = p.playerId;
    o->name = p.name;
    o->level = p.level;
    o->head = p.head;
    o->vipLevel = p.vipLevel;
    o->sex = p.sex;
    o->faceLevel = p.faceLevel;
    o->leagueName = p.leagueName;
    o->leagueId = p.leagueId;
    o->title = p.title;
    o->cardList = {false, false, false, false, false, false};
    for (PlayerRole* r : LineUpHeroes(c.extra())) {
      auto t = MakePtr<TinyPlayerRole>();
      t->roleId = r->roleId;
      t->level = r->level;
      t->rebirth = r->rebirth;
      t->fighting = r->attr ? r->attr->fighting : 0;
      o->fighting += t->fighting;
      o->list.push_back(t);
    }
    for (const auto& pet : c.extra().petList)
      if (pet && o->petList.size() < 4) o->petList.push_back(pet);
    return o;
  }
  const CastMember* m = CastById(id);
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
  for (const CastHero& h : defence ? m->defence : m->attack) {
    o->list.push_back(Tiny(h));
    o->fighting += o->list.back()->fighting;
  }
  for (const CastPet& p : m->pets) {
    auto pet = MakePtr<PlayerPet>();
    pet->petId = p.petId;
    pet->growth = p.growth;
    pet->quality = p.quality;
    o->petList.push_back(pet);
  }
  return o;
}
