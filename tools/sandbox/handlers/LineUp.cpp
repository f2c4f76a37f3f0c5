// The line-up saves: the attack and the defence line-ups of heroes, the pet line-up, and the guide's scripted
// saves. A save names only heroes and pets the player owns, each once, and keeps at least one hero.
#include <algorithm>
#include <set>

#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "api/ReqPet.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

namespace {

constexpr size_t kHeroSlots = 6, kPetSlots = 4;

void CheckHeroes(SandboxCall& c, const std::vector<int32_t>& ids) {
  if (ids.size() > kHeroSlots) Refuse(SandboxCode::kBadRequest, "too many slots");
  std::set<int32_t> seen;
  for (int32_t id : ids) {
    if (id == 0) continue;
    const auto& f = c.extra().fighters;
    if (std::none_of(f.begin(), f.end(), [id](const Ptr<PlayerRole>& r) { return r && r->roleId == id; }))
      Refuse(SandboxCode::kBadRequest, "hero not owned");
    if (!seen.insert(id).second) Refuse(SandboxCode::kBadRequest, "hero listed twice");
  }
  if (seen.empty()) Refuse(SandboxCode::kBadRequest, "no hero in the line-up");
}

void CheckPets(SandboxCall& c, const std::vector<int32_t>& ids) {
  if (ids.size() > kPetSlots) Refuse(SandboxCode::kBadRequest, "too many pet slots");
  std::set<int32_t> seen;
  for (int32_t id : ids) {
    if (id == 0) continue;
    const auto& p = c.extra().petList;
    if (std::none_of(p.begin(), p.end(), [id](const Ptr<PlayerPet>& x) { return x && x->petId == id; }))
      Refuse(SandboxCode::kBadRequest, "pet not owned");
    if (!seen.insert(id).second) Refuse(SandboxCode::kBadRequest, "pet listed twice");
  }
}

PlayerDefaultRole& Attack(SandboxCall& c) {
  if (!c.extra().playerDefaultRole) c.extra().playerDefaultRole = MakePtr<PlayerDefaultRole>();
  return *c.extra().playerDefaultRole;
}

}  // namespace

void AddLineUpHandlers(GameCalls& calls) {
  calls.On(ReqBattle::kSaveBattleArray,
           [](SandboxCall& c, const std::vector<int32_t>& rIds, const std::vector<int32_t>& gIds) {
             CheckHeroes(c, rIds);
             Attack(c).rIds = rIds;
             Attack(c).gIds = gIds;
             return true;
           });
  calls.On(ReqBattle::kSaveBattleDefendTeam, [](SandboxCall& c, const std::vector<int32_t>& rIds) {
    CheckHeroes(c, rIds);
    if (!c.extra().playerDefendRole) c.extra().playerDefendRole = MakePtr<PlayerDefendRole>();
    c.extra().playerDefendRole->rIds = rIds;
    return true;
  });
  calls.On(ReqPet::kSaveBattleArray, [](SandboxCall& c, const std::vector<int32_t>& pIds) {
    CheckPets(c, pIds);
    Attack(c).pIds = pIds;
    return true;
  });
  // The guide's scripted line-ups: heroes 3 and 2 on slots 1 and 2, and later hero 4 on slot 4.
  calls.On(ReqGuide::kSaveBattleArray, [](SandboxCall& c) {
    auto& ids = Attack(c).rIds;
    ids.resize(kHeroSlots, 0);
    ids[1] = 3;
    ids[2] = 2;
    return true;
  });
  calls.On(ReqGuide::kSaveBattleDorvyn, [](SandboxCall& c) {
    auto& ids = Attack(c).rIds;
    ids.resize(kHeroSlots, 0);
    ids[4] = 4;
    return true;
  });
  calls.On(ReqGuide::kFirstSavePetBattleArray, [](SandboxCall& c, const std::vector<int32_t>& pIds) {
    CheckPets(c, pIds);
    Attack(c).pIds = pIds;
    return true;
  });
}
