// The line-up saves: the attack and the defence line-ups of heroes, the pet line-up, and the guide's scripted
// saves. A save names only heroes and pets the player owns, each once, and keeps at least one hero.
#include <algorithm>
#include <map>
#include <set>

#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "api/ReqPet.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqPvpSearch.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/BattleGen.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

// Checks the line-ups a client sends, stores them in the player's records, and builds the fight
// that a mail plays back. A list's index is the slot and 0 marks an empty one, which the hero
// checks, the guide's saves and the playback all rely on. Saves that take hero or pet ids from the
// client check them before writing, so a refused list leaves the old line-up in place. MailFight
// reads the same attack line-up that the saves write.
constexpr size_t kHeroSlots = 6, kPetSlots = 4;

// Zeros are skipped before the other tests and may repeat: with heroes 2 and 3 owned, {0, 3, 2}
// passes, {3, 0, 3} is refused as listed twice and {0, 0} as having no hero.
void CheckHeroes(SandboxCall& c, const std::vector<int32_t>& ids) {
  if (ids.size() > kHeroSlots) Refuse(SandboxCode::kBadRequest, "too many slots");
  std::set<int32_t> seen;
  for (int32_t id : ids) {
    if (id == 0) continue;
    const auto& f = c.extra().fighters;
    if (std::none_of(f.begin(), f.end(), [id](const Ptr<PlayerRole>& r) { return r && r->roleId == id; }))
      Refuse(GameCode::kHeroNotOwned, "hero not owned");
    if (!seen.insert(id).second) Refuse(GameCode::kHeroTwice, "hero listed twice");
  }
  if (seen.empty()) Refuse(GameCode::kNoHero, "no hero in the line-up");
}

// Unlike the hero check, this lets an empty list or one of zeros pass, so the pet line-up can be
// cleared.
void CheckPets(SandboxCall& c, const std::vector<int32_t>& ids) {
  if (ids.size() > kPetSlots) Refuse(SandboxCode::kBadRequest, "too many pet slots");
  std::set<int32_t> seen;
  for (int32_t id : ids) {
    if (id == 0) continue;
    const auto& p = c.extra().petList;
    if (std::none_of(p.begin(), p.end(), [id](const Ptr<PlayerPet>& x) { return x && x->petId == id; }))
      Refuse(GameCode::kPetNotOwned, "pet not owned");
    if (!seen.insert(id).second) Refuse(GameCode::kHeroTwice, "pet listed twice");
  }
}

// Creates the record at first use, even for a caller that only reads, so the reference always has
// something behind it.
PlayerDefaultRole& Attack(SandboxCall& c) {
  if (!c.extra().playerDefaultRole) c.extra().playerDefaultRole = MakePtr<PlayerDefaultRole>();
  return *c.extra().playerDefaultRole;
}

// The gems of each account's defence squad (the records keep no place for them).
std::map<int64_t, std::vector<int32_t>>& DefenceGems(SandboxCall& c) {
  return c.kept.Get<std::map<int64_t, std::vector<int32_t>>>();
}

GenFighter SquadHero(const PlayerRole& r, int32_t pos, bool left) {
  GenFighter f;
  // Comes first, so that the fields set below win over whatever it fills in.
  if (r.attr) GenTakeAttr(f, *r.attr);
  // Both sides can hold the same hero, and the offset keeps their ids apart: hero 3 is 3 on the
  // left and 20003 on the right, with model 3 on both.
  f.roleId = left ? r.roleId : 20000 + r.roleId;
  f.modelId = r.roleId;
  f.level = std::max(1, r.level);
  f.pos = pos;
  f.suit = r.suit;
  f.element = r.element;
  // The remainder is taken first, then the sum is compared, so heroes 3, 7 and 11 are among the
  // healers.
  f.healer = 1 + r.roleId % 4 == 4;
  f.roleClass = ServedItems::HeroClass(r.roleId);
  if (f.roleClass <= 0) f.roleClass = 1 + r.roleId % 4;
  f.skillId = 1000 + r.roleId;
  return f;
}

// A mail's fight: the player's saved line-up against a rival made of three of the sample heroes, the record id
// choosing which.
BattleGen MailFight(SandboxCall& c, int32_t recordId) {
  GenSide left, right;
  const auto& ids = Attack(c).rIds;
  for (size_t slot = 0; slot < ids.size(); ++slot)
    for (const auto& r : c.extra().fighters)
      if (r && ids[slot] != 0 && r->roleId == ids[slot]) left.fighters.push_back(SquadHero(*r, int32_t(slot), true));
  // Empty slots and heroes not among the fighters add nothing, so a saved line-up can still end up
  // empty here.
  if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
  const auto& all = c.extra().fighters;
  for (int32_t i = 0; i < 3 && !all.empty(); ++i) {
    // The rival comes from the player's own fighters: record 5 with four of them takes entries 1,
    // 2 and 3. With fewer than three, entries repeat.
    const auto& r = all[size_t((recordId + i) % int32_t(all.size()))];
    if (r) right.fighters.push_back(SquadHero(*r, i, false));
  }
  GenOptions o;
  // Account and record fix the seed, so the same mail gets the same one each time: account 2 and
  // record 5 give 15843.
  o.seed = uint64_t(c.account.id) * 7919u + uint64_t(recordId);
  o.progressId = 900000 + recordId;
  return BattleGen(std::move(left), {std::move(right)}, o);
}

}  // namespace

Ptr<BattleField> MailPlayback(SandboxCall& c, int32_t recordId) {
  // MailFight uses the id in a remainder that picks an index, so a negative one must not get
  // through.
  if (recordId <= 0) Refuse(SandboxCode::kBadRequest, "no such record");
  return MailFight(c, recordId).Fight(1, 0);
}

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
  calls.On(ReqPvpSearch::kQueryDefendRoles, [](SandboxCall& c) {
    std::vector<int32_t> ids;
    // A player who never saved a defence gets an empty list, and no record is created by asking.
    if (c.extra().playerDefendRole) ids = c.extra().playerDefendRole->rIds;
    std::vector<Ptr<Pack>> none;
    return std::tuple(c.extra().fighters, ids, none, DefenceGems(c)[c.account.id]);
  });
  calls.On(ReqPvpSearch::kSaveDefendRoles,
           [](SandboxCall& c, const std::vector<int32_t>& rIds, const std::vector<int32_t>& gIds) {
             CheckHeroes(c, rIds);
             if (!c.extra().playerDefendRole) c.extra().playerDefendRole = MakePtr<PlayerDefendRole>();
             c.extra().playerDefendRole->rIds = rIds;
             DefenceGems(c)[c.account.id] = gIds;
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
    // A saved list may be shorter than six, or empty; growing it with zeros makes the writes below
    // valid and keeps the slots already filled.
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
