// Stands a generated battle's two sides on the ground for the tests that play whole records.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"

// A driver of the current battle type on `liveNode`, with both sides of `bf` at stands in two rows; `dress`
// finishes each combatant (its model, its points) before it joins its team.
inline Live& StandGeneratedSides(Ref<Node>& liveNode, const BattleField& bf,
                                 const std::function<void(Charactor&, const Attacker&, bool isLeft)>& dress) {
  liveNode = Node::Create("Live");
  Live& l = AddDriverFor(*liveNode, BattleInstance::instance().BATTLE_TYPE());
  for (auto* side : {bf.left.get(), bf.right.get()}) {
    const bool isLeft = side == bf.left.get();
    Ref<Node> n = Node::Create(isLeft ? "teamleft" : "teamright");
    Team& t = n->AddComponent<Team>();
    t.isLeft = isLeft;
    t.index = isLeft ? 0 : 1;
    t.live = l;
    for (const auto& a : side->attackerSnap) {
      Ref<Node> stand = Node::Create("stand");
      stand->SetPosition(Vec3(static_cast<float>(a->pos) * 1.5f, 0, isLeft ? -2.0f : 2.0f));
      Ref<Node> cn = Node::Create(std::to_string(a->roleId), n.get());
      auto& c = cn->AddComponent<Charactor>();
      c.roleId = a->roleId;
      c.isLeft = isLeft;
      c.team = t;
      c.index = a->pos;
      c.roleInfo = a->roleInfo;
      c.stagePosition = stand;
      if (dress) dress(c, *a, isLeft);
      t.charactors.emplace_back(&c);
    }
    l.teams.push_back(&t);
  }
  return l;
}

// The combatant of one side with this role id, as the driver finds it.
inline Charactor* GeneratedCharaOf(Live& l, bool isLeft, int32_t roleId) {
  auto s = MakePtr<AttackerSnap>();
  s->roleId = roleId;
  s->isLeft = isLeft;
  return l.GetChara(s);
}

// Runs frames of 1/30 s until `done` holds or `limit` frames passed; whether it held.
template <class F>
bool RunGeneratedUntil(F done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    World::Get().Tick(1.0 / 30);
  }
  return done();
}

// The combatants whose bar is not the hp of their last snapshot in the record, in words ("" when all are).
inline std::string BarsOffTheirLastSnapshots(Live& l, const BattleField& bf) {
  std::map<std::pair<bool, int32_t>, int64_t> last;
  for (const auto& line : bf.record->list) {
    for (const auto& d : line->defencers) last[{d->isLeft, d->roleId}] = d->hp;
    if (line->attacker) last[{line->attacker->isLeft, line->attacker->roleId}] = line->attacker->hp;
  }
  std::string off;
  for (const auto& [key, hp] : last) {
    Charactor* c = GeneratedCharaOf(l, key.first, key.second);
    if (!c)
      off += " role " + std::to_string(key.second) + " missing;";
    else if (c->hp != static_cast<float>(hp))
      off += " role " + std::to_string(key.second) + " shows " + std::to_string(c->hp) + ", not " + std::to_string(hp) +
             ";";
  }
  return off;
}
