// The heroes that the stand-in server hands out carry the numbers that the served tables give them: the base of
// their level and grade scaled by their rates, plus their six pieces, the experience bar of their level, and the
// fighting power by the client's own formula, so the hero detail, the tips and every line-up total agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqLogin.h"
#include "api/ReqRole.h"
#include "api/ReqSuperBattle.h"
#include "heroes/rules/FightPower.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "stages/rules/ChapterHelper.h"

namespace {

const std::string kHeroPassword(Accounts::kBuiltinPassword);

struct ServedRows {
  std::vector<Ptr<RoleBase>> bases;
  std::vector<Ptr<RoleEquipConf>> pieces;
  std::vector<Ptr<LvConst>> levels;
  std::vector<Ptr<RoleConfig>> heroes;

  static const ServedRows& Get() {
    static const ServedRows rows = [] {
      ServedRows r;
      std::string error;
      const std::string folder = SandboxDefaults::ContentFolder();
      r.bases = ServedItems::ReadTable<RoleBase>(folder, error);
      r.pieces = ServedItems::ReadTable<RoleEquipConf>(folder, error);
      r.levels = ServedItems::ReadTable<LvConst>(folder, error);
      r.heroes = ServedItems::ReadTable<RoleConfig>(folder, error);
      EXPECT_TRUE(error.empty()) << error;
      return r;
    }();
    return rows;
  }
};

int32_t PieceLevel(const PlayerExtra& extra, int32_t roleId, int32_t type) {
  for (const auto& e : extra.roleEquipList)
    if (e && e->roleId == roleId && e->type == type) return e->level;
  return 1;  // a piece never raised stands at level 1
}

Ptr<RoleConfig> ConfigOf(int32_t roleId) {
  for (const auto& h : ServedRows::Get().heroes)
    if (h && h->id == roleId) return h;
  return nullptr;
}

// What the rows make of a hero that has not been strengthened: the base row of its level and grade, scaled by its
// rates as the grade tab shows it, and its six pieces at the levels `pieceLevel` gives.
std::optional<PlayerRoleAttr> RowAttributes(const RoleConfig& conf, int32_t level, int32_t rebirth,
                                            const std::function<int32_t(int32_t)>& pieceLevel) {
  const ServedRows& rows = ServedRows::Get();
  PlayerRoleAttr want;
  bool baseFound = false;
  for (const auto& b : rows.bases)
    if (b && b->level == level && b->rebirth == rebirth) {
      using ChapterHelper::calRateValue;
      want.attack = calRateValue(b->attack, conf.attackRate);
      want.defence = calRateValue(b->defence, conf.defenceRate);
      want.speed = calRateValue(b->speed, conf.speedRate);
      want.maxhp = calRateValue(b->maxhp, conf.maxHpRate);
      want.hit = calRateValue(b->hit, conf.hitRate);
      want.hitRes = calRateValue(b->hitRes, conf.hitResRate);
      want.crit = calRateValue(b->crit, conf.critRate);
      want.critRes = calRateValue(b->critRes, conf.critResRate);
      baseFound = true;
      break;
    }
  if (!baseFound) return std::nullopt;
  for (int32_t type = 1; type <= 6; ++type) {
    Ptr<RoleEquipConf> row;
    for (const auto& p : rows.pieces)
      if (p && p->type == type && p->level == pieceLevel(type)) row = p;
    if (!row) return std::nullopt;
    want.attack += row->attack, want.defence += row->defence, want.maxhp += row->hp, want.speed += row->speed;
    want.hit += row->hit, want.hitRes += row->hitRes, want.crit += row->crit, want.critRes += row->critRes;
  }
  return want;
}

void ExpectRowNumbers(const PlayerExtra& extra, const PlayerRole& hero, const std::string& who) {
  SCOPED_TRACE(who + ", hero " + std::to_string(hero.roleId) + " at level " + std::to_string(hero.level));
  ASSERT_EQ(hero.strengthen, 0);
  const Ptr<RoleConfig> conf = ConfigOf(hero.roleId);
  ASSERT_TRUE(conf);
  // Its nature is its configuration's: the element the roster and the battle show, the star of its quality.
  EXPECT_EQ(hero.element, conf->element);
  EXPECT_EQ(hero.starType, conf->quality);
  const auto want = RowAttributes(*conf, hero.level, hero.rebirth,
                                  [&](int32_t type) { return PieceLevel(extra, hero.roleId, type); });
  ASSERT_TRUE(want);
  ASSERT_TRUE(hero.attr);
  const PlayerRoleAttr& a = *hero.attr;
  EXPECT_EQ(a.attack, want->attack);
  EXPECT_EQ(a.defence, want->defence);
  EXPECT_EQ(a.speed, want->speed);
  EXPECT_EQ(a.maxhp, want->maxhp);
  EXPECT_EQ(a.hit, want->hit);
  EXPECT_EQ(a.hitRes, want->hitRes);
  EXPECT_EQ(a.crit, want->crit);
  EXPECT_EQ(a.critRes, want->critRes);
  // The server's figure is the one the client's formula gives for the same attributes.
  EXPECT_GT(a.fighting, 1);
  EXPECT_EQ(a.fighting, RoleFightInfo(hero).fighting);
  int32_t barSize = -1;
  for (const auto& l : ServedRows::Get().levels)
    if (l && l->lv == hero.level) barSize = l->exp;
  EXPECT_EQ(hero.levelMaxExp, barSize);
}

void ExpectEveryHero(const PlayerExtra& extra, const std::string& who) {
  ASSERT_FALSE(extra.fighters.empty()) << who;
  for (const auto& hero : extra.fighters) {
    ASSERT_TRUE(hero);
    ExpectRowNumbers(extra, *hero, who);
  }
}

int64_t AccountId(const nlohmann::json& reply) { return std::stoll(reply.at("id").get<std::string>()); }

std::string HeroTempFolder() {
  char pattern[] = "/tmp/mb-sandbox-heroes-XXXXXX";
  return mkdtemp(pattern);
}

}  // namespace

TEST(SandboxHeroes, TheBuiltinPlayersHeroesCarryTheNumbersOfTheirRows) {
  SandboxRig rig;
  for (const char* name : {"starter1", "veteran1"}) ExpectEveryHero(*rig.sandbox.accounts().Find(name)->extra, name);
}

// The heroes that friends lend show the fighting power that a hero of their level and grade has, pieces at level 1.
// A helper is offered as his card shows him: his level and head, the first hero of his line-up.
TEST(SandboxHeroes, ALentHeroShowsTheFightingPowerOfItsLevelAndGrade) {
  SandboxRig rig;
  const auto& helpers = rig.sandbox.accounts().Find("veteran1")->extra->helpList;
  ASSERT_FALSE(helpers.empty());
  for (const auto& h : helpers) {
    ASSERT_TRUE(h && h->role);
    const CastMember* card = CastById(h->playerId);
    ASSERT_TRUE(card && !card->attack.empty()) << h->name;
    EXPECT_EQ(h->level, card->level) << h->name;
    EXPECT_EQ(h->head, card->head) << h->name;
    EXPECT_EQ(h->role->roleId, card->attack.front().roleId) << h->name;
    EXPECT_EQ(h->role->level, card->attack.front().level) << h->name;
    const Ptr<RoleConfig> conf = ConfigOf(h->role->roleId);
    ASSERT_TRUE(conf);
    const auto attr = RowAttributes(*conf, h->role->level, h->role->rebirth, [](int32_t) { return 1; });
    ASSERT_TRUE(attr) << h->name;
    PlayerRole lent;
    lent.attr = MakePtr<PlayerRoleAttr>(*attr);
    EXPECT_EQ(h->role->fighting, RoleFightInfo(lent).fighting) << h->name;
  }
}

// A role made by a new account reaches the client through the snapshot with its heroes' numbers.
TEST(SandboxHeroes, ANewRolesSnapshotCarriesItsHeroesNumbers) {
  SandboxRig rig;
  nlohmann::json login = rig.Login("newcomer", kHeroPassword);
  const int64_t id = AccountId(login);
  GameClient c(rig, id);
  ASSERT_TRUE(c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "newcomer", "0000", "d", "linux", "x"}));
  auto made = c.Call(ReqLogin::kCreatePlayer, {1, "小铃", "newcomer", 3, "0000", "d", "linux", "x"});
  ASSERT_TRUE(made && made->ok);
  auto extra = c.Call(ReqLogin::kQueryPlayerExtra, {});
  ASSERT_TRUE(extra && extra->ok);
  const auto snapshot = std::get<0>(c.Results(ReqLogin::kQueryPlayerExtra, *extra));
  ASSERT_TRUE(snapshot);
  ExpectEveryHero(*snapshot, "the new role");
}

// A bottle that holds more than the levels asked for: the rest goes on as experience, up to the player's level, where
// the bar fills and stops; the bar never shows more than its size. Heroes 3 levels below the team take the rest on.
TEST(SandboxHeroes, WhatABottleHoldsBeyondTheLevelsAskedForNeverOverfillsTheBar) {
  struct Case {
    int32_t teamLevel, heroLevel, heroExp, wantLevel;
  };
  for (const Case& k : {Case{4, 3, 190, 4}, Case{8, 3, 190, 5}}) {
    SandboxRig rig;
    nlohmann::json login = rig.Login("starter1", kHeroPassword);
    const int64_t id = AccountId(login);
    GameClient c(rig, id);
    ASSERT_TRUE(c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "starter1", "0000", "d", "linux", "x"}));
    SandboxAccount& a = *rig.sandbox.accounts().Find("starter1");
    a.player->level = k.teamLevel;
    PlayerRole& hero = *a.extra->fighters.front();
    hero.level = k.heroLevel;
    hero.exp = k.heroExp;
    hero.levelMaxExp = HeroLevelExp(hero.level);
    auto bottle = MakePtr<Pack>();
    bottle->goodsId = 13;  // 500 experience, where the hero needs 18 for its next level
    bottle->goodsCount = 1;
    a.extra->packList = {bottle};
    auto raised = c.Call(ReqRole::kLevelUpBy, {hero.roleId, 1});
    ASSERT_TRUE(raised && raised->ok) << k.teamLevel;
    EXPECT_EQ(hero.level, k.wantLevel) << k.teamLevel;
    EXPECT_EQ(hero.levelMaxExp, HeroLevelExp(hero.level)) << k.teamLevel;
    EXPECT_LE(hero.exp, hero.levelMaxExp) << k.teamLevel;
    if (hero.level < k.teamLevel) EXPECT_LT(hero.exp, hero.levelMaxExp) << "a full bar below the top rises";
    if (hero.level == k.teamLevel) EXPECT_EQ(hero.exp, hero.levelMaxExp) << "at the top the bar is full";
  }
}

// A players file saved while heroes lacked their numbers gives them back on the next start.
TEST(SandboxHeroes, HeroesSavedWithoutTheirNumbersGetThemBackOnLoad) {
  const std::string data = HeroTempFolder();
  {
    SandboxRig rig(data);
    PlayerExtra& extra = *rig.sandbox.accounts().Find("starter1")->extra;
    for (auto& hero : extra.fighters) {
      hero->attr = MakePtr<PlayerRoleAttr>();
      hero->levelMaxExp = 0;
    }
    rig.sandbox.accounts().Save();
  }
  SandboxRig again(data);
  ExpectEveryHero(*again.sandbox.accounts().Find("starter1")->extra, "the reloaded starter");
  std::filesystem::remove_all(data);
}

// A players file from when the team's bar had a fixed size (100 for a new role, 90000 for the veteran) gives each
// role the bar of its level on the next start, so the bar and the experience that lifts the team agree.
TEST(SandboxHeroes, ATeamBarSavedAtAFixedSizeTakesItsLevelsSizeOnLoad) {
  const std::string data = HeroTempFolder();
  const std::pair<const char*, int32_t> saved[] = {{"starter1", 100}, {"veteran1", 90000}};
  {
    SandboxRig rig(data);
    for (auto [name, bar] : saved) {
      Player& p = *rig.sandbox.accounts().Find(name)->player;
      if (p.level == 1) p.level = 4;  // a role that rose levels while the bar stayed at 100
      p.levelMaxExp = bar;
    }
    rig.sandbox.accounts().Save();
  }
  SandboxRig again(data);
  for (auto [name, bar] : saved) {
    const Player& p = *again.sandbox.accounts().Find(name)->player;
    EXPECT_EQ(p.levelMaxExp, TeamLevelExp(p.level)) << name;
    EXPECT_NE(p.levelMaxExp, bar) << name;
  }
  std::filesystem::remove_all(data);
}

// An arena series shows both teams' fighting power: the player's that of its line-up, the opponent's that of its
// heroes at their level (the veteran's line-up is heroes 1 to 3, as is the first opponent's).
TEST(SandboxHeroes, AnArenaFightsStartShowsBothTeamsFightingPower) {
  SandboxRig rig;
  GameClient c(rig, AccountId(rig.Login("veteran1", kHeroPassword)));
  const PlayerExtra& extra = *rig.sandbox.accounts().Find("veteran1")->extra;
  auto start = c.Call(ReqSuperBattle::kStartFightA, {int64_t{77}});
  ASSERT_TRUE(start && start->ok);
  const auto info = std::get<0>(c.Results(ReqSuperBattle::kStartFightA, *start));
  ASSERT_TRUE(info);
  ASSERT_EQ(info->left.size(), 1u);
  ASSERT_EQ(info->right.size(), 1u);
  int32_t ours = 0;
  for (const auto& a : info->left[0]->attackers)
    for (const auto& hero : extra.fighters)
      if (hero && hero->roleId == a->roleId) ours += hero->attr->fighting;
  EXPECT_GT(ours, 0);
  EXPECT_EQ(info->left[0]->fighting, ours);
  // The first opponent is the same trio two levels up: a little stronger, never a bare 0.
  EXPECT_GT(info->right[0]->fighting, ours);
  EXPECT_LT(info->right[0]->fighting, ours * 11 / 10);
}

namespace {

// A fighter wears in battle the class of its card: the head bars' badges agree with the roster's, on the player's
// side and the opponent's alike.
TEST(SandboxHeroes, FightersWearTheClassOfTheirCard) {
  SandboxRig rig;
  GameClient c(rig, AccountId(rig.Login("veteran1", kHeroPassword)));
  PlayerExtra& extra = *rig.sandbox.accounts().Find("veteran1")->extra;
  // A line-up whose made-up classes would differ from the table's: support, tank and damage.
  extra.playerDefaultRole->rIds = {1, 2, 9};
  auto start = c.Call(ReqBattle::kStartFight, {1, 0, 0, 0});
  ASSERT_TRUE(start && start->ok);
  auto [info] = c.Results(ReqBattle::kStartFight, *start);
  ASSERT_TRUE(info);
  auto next = c.Call(ReqBattle::kPveNext, {info->progressId, 1, 0});
  ASSERT_TRUE(next && next->ok);
  auto [bf] = c.Results(ReqBattle::kPveNext, *next);
  ASSERT_TRUE(bf && bf->left);
  std::set<int32_t> seen;
  for (const auto& a : bf->left->attackerSnap) {
    ASSERT_TRUE(a && a->roleInfo);
    const Ptr<RoleConfig> card = ConfigOf(a->roleId);
    ASSERT_TRUE(card) << a->roleId;
    EXPECT_EQ(a->roleInfo->roleClass, card->roleClass) << card->name;
    seen.insert(a->roleId);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 9}));

  auto arena = c.Call(ReqSuperBattle::kStartFightA, {int64_t{77}});
  ASSERT_TRUE(arena && arena->ok);
  const auto pos = std::get<0>(c.Results(ReqSuperBattle::kStartFightA, *arena));
  ASSERT_TRUE(pos && !pos->right.empty());
  for (const auto& a : pos->right[0]->attackers) {
    ASSERT_TRUE(a);
    if (!a->roleInfo) continue;
    const Ptr<RoleConfig> card = ConfigOf(a->roleId);
    if (card) EXPECT_EQ(a->roleInfo->roleClass, card->roleClass) << card->name;
  }
}

}  // namespace
