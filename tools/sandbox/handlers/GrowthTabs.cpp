// Hero growth, the wardrobe, the transformation and the rings: the garments on sale, buying and wearing a garment,
// transforming a hero, and a hero's ring (opening slots, rolling candidates, picking among them and confirming the
// pick). Costs mirror the sample content's function-mall rows; the player, hero and bag pushes follow from the
// changes, and a bought garment is pushed with the hero's everyday garment, which every hero owns.
#include <algorithm>
#include <map>
#include <utility>

#include "api/PushDefault.h"
#include "api/ReqRole.h"
#include "api/ReqRoleGarment.h"
#include "api/ReqRoleRing.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Guide.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

// A namespace of its own: the folder's handler files compile as one unit in some builds.
namespace growth_tabs {

constexpr int32_t kGoldShort = 10007;
constexpr int32_t kDiamondShort = 10009;

// The sample garments: every hero's everyday garment (suit 0) and one more (suit 1), for diamonds; hero 2's is
// sold for money.
constexpr int32_t kGarmentBase = 20000;
constexpr int32_t kGarmentDiamonds = 680;
constexpr int32_t kGarmentFace = 20;
constexpr int32_t kMoneyGarmentHero = 2;
constexpr int32_t kMoneyGarmentYuan = 30;
int32_t GarmentId(int32_t roleId, int32_t suit) { return kGarmentBase + 10 * roleId + suit; }

// The sample transformation, slot, refresh and pick prices.
constexpr int32_t kShiftGold = 1000;
constexpr int32_t kShiftLevel = 12;
constexpr int32_t kDockDiamonds[4] = {50, 100, 200, 400};
int32_t FreshGold(int32_t playerLevel) { return playerLevel / 10 == 0 ? 10 : 20 * (playerLevel / 10); }
constexpr int32_t kSelectDiamonds[4] = {10, 20, 40, 80};  // by 4 − the candidates shown

bool OwnsGarment(PlayerExtra& extra, int32_t garmentId) {
  return std::any_of(extra.roleGarmentList.begin(), extra.roleGarmentList.end(),
                     [garmentId](const auto& g) { return g && g->garmentId == garmentId; });
}

Ptr<RoleGarment> Garment(int32_t roleId, int32_t garmentId) {
  auto g = MakePtr<RoleGarment>();
  g->roleId = roleId;
  g->garmentId = garmentId;
  return g;
}

// What the stand-in keeps of a hero's ring: its four slots, the candidates shown, and the pick not yet confirmed.
struct Ring {
  std::vector<Ptr<RingPassiveSkill>> slots;
  std::vector<Ptr<RingPassiveSkill>> candidates;
  Ptr<RingPassiveSkill> pick;
  int32_t pickSlot = -1;
  int32_t rolls = 0, picks = 0;
};

Ptr<RingPassiveSkill> Effect(int32_t effectId, double val) {
  auto r = MakePtr<RingPassiveSkill>();
  r->effectId = effectId;
  r->val = val;
  return r;
}

Ring& RingOf(SandboxCall& c, int32_t roleId) {
  auto& rings = c.kept.Get<std::map<std::pair<int64_t, int32_t>, Ring>>();
  Ring& ring = rings[{c.account.id, roleId}];
  if (ring.slots.empty()) {
    ring.slots.push_back(Effect(RingPassiveSkill::SKILL_NONE, 0));
    for (int i = 1; i < 4; ++i) ring.slots.push_back(Effect(RingPassiveSkill::SKILL_LOCK, 0));
  }
  return ring;
}

// The roll's attributes in turn; the flat ones scale with the player's level band, the others are chances.
constexpr int32_t kRollEffects[] = {32001, 32005, 32003, 32010, 32002, 32007, 32004,
                                    32012, 32006, 32011, 32008, 32013, 32014};
std::vector<Ptr<RingPassiveSkill>> Roll(Ring& ring, int32_t playerLevel) {
  const int32_t band = std::min(35, (std::max(playerLevel, 1) - 1) / 10 + 1);
  std::vector<Ptr<RingPassiveSkill>> out;
  for (int i = 0; i < 4; ++i) {
    const int k = (ring.rolls * 4 + i) % static_cast<int>(std::size(kRollEffects));
    const int32_t effect = kRollEffects[k];
    const double step = (ring.rolls * 7 + i * 3) % 10 / 10.0;  // where in the range, 0 to 0.9
    // The first refresh of a ring holds one attribute at the top of its range, the rarest kind.
    const double p = (ring.rolls == 0 && i == 0) ? 1.0 : step;
    if (effect <= 32004)
      out.push_back(Effect(effect, 5.0 * band + p * 35.0 * band));
    else if (effect <= 32008)
      out.push_back(Effect(effect, 0.01 + p * 0.05));
    else
      out.push_back(Effect(effect, 0.02 + p * 0.08));
  }
  ring.rolls += 1;
  return out;
}

void Add(GameCalls& calls) {
  // The shop lists the garment of every hero, owned or not: the client asks once a login, so a hero gained later
  // finds its garment priced too.
  calls.On(ReqRoleGarment::kQuerayMallGarment, [](SandboxCall& c) {
    std::vector<int32_t> heroes = ServedItems::HeroIds();
    if (heroes.empty())
      for (const auto& r : c.extra().fighters)
        if (r) heroes.push_back(r->roleId);
    std::vector<Ptr<RoleGarmentMallConf>> rows;
    for (int32_t roleId : heroes) {
      auto row = MakePtr<RoleGarmentMallConf>();
      row->garmentId = GarmentId(roleId, 1);
      row->mallId = 9000 + roleId;
      row->rmb = roleId == kMoneyGarmentHero ? kMoneyGarmentYuan : 0;
      row->diamond = kGarmentDiamonds;
      row->display = 1;
      rows.push_back(row);
    }
    return rows;
  });

  calls.On(ReqRole::kBuyRoleGarment, [](SandboxCall& c, int32_t roleId, int32_t suit) {
    OwnedHero(c, roleId);
    if (suit != 1) Refuse(GameCode::kOffSale, "not on sale");
    PlayerExtra& extra = c.extra();
    const bool gift = GuideGivesGarment(extra);
    if (roleId == kMoneyGarmentHero && !gift) Refuse(GameCode::kOffSale, "sold for money");
    const int32_t id = GarmentId(roleId, suit);
    if (OwnsGarment(extra, id)) Refuse(GameCode::kGarmentOwned, "owned already");
    Player& p = c.player();
    if (!gift) {
      if (p.diamond < kGarmentDiamonds) Refuse(kDiamondShort, "diamonds");
      p.diamond -= kGarmentDiamonds;
    }
    p.face += kGarmentFace;
    p.faceLevel = FaceLevelOf(p.face);
    std::vector<Ptr<RoleGarment>> added{Garment(roleId, id)};
    if (!OwnsGarment(extra, GarmentId(roleId, 0))) added.push_back(Garment(roleId, GarmentId(roleId, 0)));
    for (const auto& g : added) extra.roleGarmentList.push_back(g);
    c.Push(PushDefault::kPushRoleGarmentUpdate, {added});
    return true;
  });

  calls.On(ReqRoleGarment::kDressing, [](SandboxCall& c, int32_t roleId, int32_t garmentId) {
    PlayerRole& r = OwnedHero(c, roleId);
    const int32_t suit = garmentId - GarmentId(roleId, 0);
    if (suit < 0 || suit > 1) Refuse(GameCode::kNoGarment, "not this hero's garment");
    PlayerExtra& extra = c.extra();
    if (suit != 0 && !OwnsGarment(extra, garmentId)) Refuse(GameCode::kGarmentNotOwned, "garment not owned");
    if (!OwnsGarment(extra, GarmentId(roleId, 0)))
      extra.roleGarmentList.push_back(Garment(roleId, GarmentId(roleId, 0)));
    r.suit = suit;
    return extra.roleGarmentList;
  });

  calls.On(ReqRole::kShapeShifting, [](SandboxCall& c, int32_t roleId) {
    PlayerRole& r = OwnedHero(c, roleId);
    if (r.level < kShiftLevel) Refuse(GameCode::kLevelShort, "below the transformation level");
    if (r.shapeShifting || r.angerMax > 0) Refuse(SandboxCode::kBadRequest, "transformed already");
    Player& p = c.player();
    if (p.gold < kShiftGold) Refuse(kGoldShort, "gold");
    p.gold -= kShiftGold;
    r.shapeShifting = true;
    r.angerMax = 100;
    return true;
  });

  calls.On(ReqRoleRing::kView, [](SandboxCall& c, int32_t roleId) {
    OwnedHero(c, roleId);
    const Ring& ring = RingOf(c, roleId);
    return std::make_tuple(ring.slots, ring.candidates);
  });

  calls.On(ReqRoleRing::kUnlock, [](SandboxCall& c, int32_t roleId, int32_t index) {
    OwnedHero(c, roleId);
    Ring& ring = RingOf(c, roleId);
    if (index < 0 || index >= 4) Refuse(SandboxCode::kBadRequest, "slot");
    if (ring.slots[size_t(index)]->effectId != RingPassiveSkill::SKILL_LOCK)
      Refuse(SandboxCode::kBadRequest, "open already");
    Player& p = c.player();
    if (p.diamond < kDockDiamonds[index]) Refuse(kDiamondShort, "diamonds");
    p.diamond -= kDockDiamonds[index];
    ring.slots[size_t(index)] = Effect(RingPassiveSkill::SKILL_NONE, 0);
    return true;
  });

  calls.On(ReqRoleRing::kRandomFresh, [](SandboxCall& c, int32_t roleId) {
    OwnedHero(c, roleId);
    Ring& ring = RingOf(c, roleId);
    Player& p = c.player();
    const int32_t gold = FreshGold(p.level);
    if (p.gold < gold) Refuse(kGoldShort, "gold");
    p.gold -= gold;
    ring.candidates = Roll(ring, p.level);
    ring.pick = nullptr;
    ring.pickSlot = -1;
    return ring.candidates;
  });

  calls.On(ReqRoleRing::kRandomSelect, [](SandboxCall& c, int32_t roleId, int32_t index) {
    OwnedHero(c, roleId);
    Ring& ring = RingOf(c, roleId);
    if (index < 0 || index >= 4) Refuse(SandboxCode::kBadRequest, "slot");
    if (ring.slots[size_t(index)]->effectId == RingPassiveSkill::SKILL_LOCK)
      Refuse(GameCode::kSlotLocked, "slot locked");
    if (ring.candidates.empty()) Refuse(GameCode::kNoTableRow, "nothing to pick from");
    const int shown = static_cast<int>(ring.candidates.size());
    const int32_t diamonds = kSelectDiamonds[4 - shown];
    Player& p = c.player();
    if (p.diamond < diamonds) Refuse(kDiamondShort, "diamonds");
    p.diamond -= diamonds;
    // A pick not confirmed gives way to this one, among the candidates left.
    const int32_t picked = ring.picks % shown;
    ring.picks += 1;
    ring.pick = ring.candidates[size_t(picked)];
    ring.pickSlot = index;
    ring.candidates.erase(ring.candidates.begin() + picked);
    if (ring.candidates.empty()) {
      // Nothing is left to roll again: the pick stands at once.
      ring.slots[size_t(index)] = ring.pick;
    }
    return std::make_tuple(picked, ring.pick, ring.candidates);
  });

  calls.On(ReqRoleRing::kConfirm, [](SandboxCall& c, int32_t roleId) {
    OwnedHero(c, roleId);
    Ring& ring = RingOf(c, roleId);
    if (!ring.pick || ring.pickSlot < 0) Refuse(SandboxCode::kBadRequest, "no pick to confirm");
    ring.slots[size_t(ring.pickSlot)] = ring.pick;
    ring.pick = nullptr;
    ring.pickSlot = -1;
    ring.candidates.clear();
    return ring.slots;
  });
}

}  // namespace growth_tabs

void AddGrowthTabHandlers(GameCalls& calls) { growth_tabs::Add(calls); }
