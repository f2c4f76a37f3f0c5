// The newbie guide's calls: each step saved as the guide reaches it, its scripted draws, line-up and first battle.
// What the guide grants comes once: a replayed step (the guide resumes at its row after a new login) gets the same
// answer and nothing more.
#include <algorithm>

#include "api/ReqGuide.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/Accounts.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Guide.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kGuideOver = 40;
// The big step that teaches fashion.
constexpr int32_t kFashionLesson = 8;
// The first hero, revealed after the first battle, and the two that the guide's draws bring.
constexpr int32_t kFirstHero = 1, kFirstDrawHero = 3, kSecondDrawHero = 2;
// The big step that reveals the hero who comes after the first chapter's boss, and that hero.
constexpr int32_t kNewHeroLesson = 20, kNewHero = 4;
// The line-up that the guide has the player build: the first hero in the middle, the drawn ones beside her.
const std::vector<int32_t> kGuideLineUp = {kFirstHero, kFirstDrawHero, kSecondDrawHero, 0, 0, 0};

struct Prize {
  int32_t type, itemId, num;
};
// Ten cards a draw; the hero comes last, after the other nine have turned.
const std::vector<Prize> kFirstDraw = {
    {Award::TYPE_ITEM, 101, 3},   {Award::TYPE_GOLD, 0, 5000}, {Award::TYPE_ITEM, 114, 2}, {Award::TYPE_ITEM, 103, 5},
    {Award::TYPE_ITEM, 3061, 5},  {Award::TYPE_ITEM, 117, 3},  {Award::TYPE_ITEM, 120, 5}, {Award::TYPE_ITEM, 116, 1},
    {Award::TYPE_DIAMOND, 0, 50}, {Award::TYPE_ROLE, 3030, 1},
};
const std::vector<Prize> kSecondDraw = {
    {Award::TYPE_ITEM, 102, 2},    {Award::TYPE_ITEM, 105, 1},  {Award::TYPE_GOLD, 0, 8000}, {Award::TYPE_ITEM, 112, 1},
    {Award::TYPE_ITEM, 3081, 5},   {Award::TYPE_ITEM, 118, 2},  {Award::TYPE_ITEM, 101, 5},  {Award::TYPE_ITEM, 89, 2},
    {Award::TYPE_DIAMOND, 0, 100}, {Award::TYPE_ROLE, 3020, 1},
};

bool GuideOwnsHero(const PlayerExtra& extra, int32_t roleId) {
  return std::any_of(extra.fighters.begin(), extra.fighters.end(),
                     [roleId](const Ptr<PlayerRole>& h) { return h && h->roleId == roleId; });
}

void GuideJoinHero(PlayerExtra& extra, int32_t roleId) {
  if (GuideOwnsHero(extra, roleId)) return;
  auto hero = MakePtr<PlayerRole>();
  FillRecords(*hero);
  hero->roleId = roleId;
  hero->level = 1;
  SetHeroNature(*hero);
  extra.fighters.push_back(hero);
  AddHeroPieces(extra, roleId);
  RecomputeHeroes(extra);
}

// A scripted draw: its cards the first time, the same cards shown again without a second grant.
std::vector<Ptr<Award>> ScriptedDraw(SandboxCall& c, const std::vector<Prize>& prizes, int32_t hero) {
  const bool granted = GuideOwnsHero(c.extra(), hero);
  std::vector<Ptr<Award>> out;
  for (const Prize& p : prizes) {
    out.push_back(MakeAward(p.type, p.itemId, p.num));
    if (granted) continue;
    if (p.type == Award::TYPE_ROLE)
      GuideJoinHero(c.extra(), hero);
    else if (p.type == Award::TYPE_GOLD)
      c.player().gold += p.num;
    else if (p.type == Award::TYPE_DIAMOND)
      c.player().diamond += p.num;
    else
      c.GiveItem(p.itemId, p.num);
  }
  return out;
}

PlayerGuide& GuideOf(SandboxCall& c) {
  PlayerExtra& extra = c.extra();
  if (!extra.playerGuide) {
    extra.playerGuide = MakePtr<PlayerGuide>();
    FillRecords(*extra.playerGuide);
  }
  return *extra.playerGuide;
}

// The field that keeps a feature guide's small step, or none for the main guide's big steps.
int32_t* FeatureField(PlayerGuide& g, int32_t bigStep) {
  switch (bigStep) {
    case PlayerGuide::BIG_RADAR:
      return &g.radar;
    case PlayerGuide::BIG_COMBINE:
      return &g.combine;
    case PlayerGuide::BIG_ARENA:
      return &g.arena;
    case PlayerGuide::BIG_DOLLHOUSE:
      return &g.dollhouse;
    case PlayerGuide::BIG_HOUSEITEM:
      return &g.houseItem;
    case PlayerGuide::BIG_EXPFB:
      return &g.expFb;
    case PlayerGuide::BIG_GOLDFB:
      return &g.goldFb;
    case PlayerGuide::BIG_STARFB:
      return &g.starFb;
    case PlayerGuide::BIG_RELATION:
      return &g.relation;
    default:
      return nullptr;
  }
}

// The guide's scripted helpers, as the friend-help chooser offers them at the guide's gates.
struct ScriptedHelper {
  int64_t playerId;
  GuideHelperHero hero;
};
constexpr ScriptedHelper kScriptedHelpers[] = {{-8, {6, 10, 0}}, {-9, {5, 10, 0}}, {-10, {21, 10, 5}}};

}  // namespace

bool GuideGivesGarment(const PlayerExtra& extra) {
  return extra.playerGuide && extra.playerGuide->bigStep == kFashionLesson;
}

bool GuideHelper(int64_t helperId, GuideHelperHero& out) {
  for (const ScriptedHelper& h : kScriptedHelpers)
    if (h.playerId == helperId) {
      out = h.hero;
      return true;
    }
  return false;
}

void StartNewRoleGuide(PlayerExtra& extra) {
  extra.playerGuide = MakePtr<PlayerGuide>();
  FillRecords(*extra.playerGuide);
  // The guide brings the other heroes; a new role has its first alone.
  std::erase_if(extra.fighters, [](const Ptr<PlayerRole>& h) { return !h || h->roleId != kFirstHero; });
  std::erase_if(extra.roleEquipList, [](const auto& e) { return !e || e->roleId != kFirstHero; });
  if (extra.playerDefaultRole) extra.playerDefaultRole->rIds = {kFirstHero, 0, 0, 0, 0, 0};
  RecomputeHeroes(extra);
}

void SaveGuideStep(PlayerExtra& extra, int32_t bigStep, int32_t smallStep) {
  if (!extra.playerGuide) {
    extra.playerGuide = MakePtr<PlayerGuide>();
    FillRecords(*extra.playerGuide);
  }
  PlayerGuide& g = *extra.playerGuide;
  if (int32_t* field = FeatureField(g, bigStep)) {
    *field = smallStep;
    return;
  }
  if (g.bigStep >= kGuideOver && bigStep < kGuideOver) return;
  g.bigStep = bigStep;
  g.smallStep = smallStep;
  if (bigStep == kNewHeroLesson) GuideJoinHero(extra, kNewHero);
  // A guide ended early leaves nobody out of the line-up it would have built.
  if (bigStep >= kGuideOver)
    for (int32_t hero : kGuideLineUp)
      if (hero) GuideJoinHero(extra, hero);
}

void AddGuideHandlers(GameCalls& calls) {
  calls.On(ReqGuide::kUpdateStep, [](SandboxCall& c, int32_t bigStep, int32_t smallStep) {
    SaveGuideStep(c.extra(), bigStep, smallStep);
    return true;
  });
  calls.On(ReqGuide::kPhaseOneEnd, [](SandboxCall& c) {
    GuideOf(c);
    return true;
  });
  calls.On(ReqGuide::kNewbieBattleOneEnd, [](SandboxCall& c) {
    GuideJoinHero(c.extra(), kFirstHero);
    return true;
  });
  calls.On(ReqGuide::kMagicShopBuy1, [](SandboxCall& c) { return ScriptedDraw(c, kFirstDraw, kFirstDrawHero); });
  calls.On(ReqGuide::kMagicShopBuy2, [](SandboxCall& c) { return ScriptedDraw(c, kSecondDraw, kSecondDrawHero); });
  // The guided line-up: the drawn heroes beside the first, whatever the editor held.
  calls.On(ReqGuide::kSaveBattleArray, [](SandboxCall& c) {
    PlayerExtra& extra = c.extra();
    for (int32_t hero : kGuideLineUp)
      if (hero && !GuideOwnsHero(extra, hero)) Refuse(40002, "未解锁该角色");
    if (!extra.playerDefaultRole) extra.playerDefaultRole = MakePtr<PlayerDefaultRole>();
    extra.playerDefaultRole->rIds = kGuideLineUp;
    if (extra.playerDefaultRole->gIds.size() < kGuideLineUp.size()) extra.playerDefaultRole->gIds.assign(6, 0);
    return true;
  });
}
