#include "battle/actors/Team.h"

#include "battle/actors/Charactor.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "model/BattleRecords.h"

Routine Team::CreatChara(Ptr<TeamPosInfo> info, std::vector<Ref<Node>> stands) {
  if (!info) co_return;
  for (const auto& a : info->attackers) {
    if (!a) continue;
    if (a->pos < 0 || static_cast<size_t>(a->pos) >= stands.size() || !stands[static_cast<size_t>(a->pos)]) {
      Log::e("battle: no stand " + std::to_string(a->pos) + " for role " + std::to_string(a->roleId));
      continue;
    }
    Ref<Node> n = Node::Create(std::to_string(a->roleId), &node());
    auto& c = n->AddComponent<Charactor>();
    c.team = this;
    c.index = a->pos;
    c.roleId = a->roleId;
    c.isLeft = a->isLeft;
    c.roleInfo = a->roleInfo;
    c.hpMax = static_cast<float>(a->hpMax);
    c.hp = static_cast<float>(a->hp);
    c.barHp = c.hp;
    c.anger = static_cast<float>(a->anger) / 100.0f;
    c.stagePosition = stands[static_cast<size_t>(a->pos)];
    n->SetPosition(c.stagePosition->position());
    charactors.emplace_back(&c);
  }
}

void Team::ClearBuff() {
  for (auto& c : charactors)
    if (c) c->ClearAllBuff();
}

void Team::ClearShift() {
  for (auto& c : charactors)
    if (c && c->IsShift() && c->model) {
      c->model->SetActive(true);
      if (c->modelShift) c->modelShift->SetActive(false);
    }
}

void Team::ClearHpBars() {
  for (auto& bar : hpBars)
    if (bar) ::Destroy(bar.get());
  hpBars.clear();
}
