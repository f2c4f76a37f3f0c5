/*
 * Saves battle, pet and defence line-ups through the game client and checks which ones the server
 * accepts and what it keeps. A line-up is a list of ids where the position is the slot and 0
 * leaves it empty. Accepted saves are checked by starting a fight or querying the squad, refused
 * ones by the answer's flag or failure code. Each test builds its own rig and logs in afresh.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqLogin.h"
#include "api/ReqPet.h"
#include "api/ReqPvpSearch.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

// Members are initialised in the order declared, and each needs the ones above it: the rig makes
// the login, the login gives the id, and the client takes both.
struct Veteran {
  SandboxRig rig;
  nlohmann::json login = rig.Login("veteran1", "sandbox1");
  int64_t id = std::stoll(login.at("id").get<std::string>());
  GameClient c{rig, id};
  Veteran() {
    auto entry = c.Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "veteran1", "0000", "d", "linux", "x"});
    EXPECT_TRUE(entry && entry->ok);
  }
};

// Heroes 1 and 3 are saved at indexes 2 and 3, so the fight must report the pairs {1, 2} and {3,
// 3}: slots count from 0 and the empty ones yield no attacker.
TEST(SandboxLineUp, TheNextFightStandsTheHeroesOnTheirSavedSlots) {
  Veteran v;
  auto saved = v.c.Call(ReqBattle::kSaveBattleArray, {std::vector<int32_t>{0, 0, 1, 3, 0, 0}, std::vector<int32_t>{}});
  ASSERT_TRUE(saved && saved->ok);
  auto start = v.c.Call(ReqBattle::kStartFight, {1, 0, 0, 0});
  ASSERT_TRUE(start && start->ok);
  auto [info] = v.c.Results(ReqBattle::kStartFight, *start);
  ASSERT_TRUE(info && !info->left.empty());
  std::vector<std::pair<int32_t, int32_t>> stands;
  for (const auto& a : info->left.front()->attackers) stands.push_back({a->roleId, a->pos});
  EXPECT_EQ(stands, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {3, 3}}));
}

TEST(SandboxLineUp, SavesRefuseHeroesAndPetsThePlayerLacksOrNamesTwice) {
  Veteran v;
  using Ids = std::vector<int32_t>;
  struct Case {
    Ids heroes;
    bool ok;
  };
  // The refused rows cover, in turn, no hero, a repeated hero, an unowned one and seven entries
  // instead of six.
  for (const Case& c : std::vector<Case>{{{1, 0, 0, 0, 0, 0}, true},
                                         {{0, 0, 0, 0, 0, 0}, false},  // at least one hero
                                         {{1, 1, 0, 0, 0, 0}, false},
                                         {{1, 99, 0, 0, 0, 0}, false},
                                         {{1, 2, 3, 4, 5, 6, 7}, false}}) {
    auto r = v.c.Call(ReqBattle::kSaveBattleArray, {c.heroes, Ids{}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ok, c.ok) << c.heroes.size() << " " << c.heroes[1];
  }
  auto pets = v.c.Call(ReqPet::kSaveBattleArray, {Ids{2, 0, 5, 0}});
  ASSERT_TRUE(pets && pets->ok);
  // A repeated pet is refused with the same code as a repeated hero.
  auto twice = v.c.Call(ReqPet::kSaveBattleArray, {Ids{2, 2, 0, 0}});
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->FailureCode(), GameCode::kHeroTwice);
}

TEST(SandboxLineUp, TheDefenceSquadReadsBackWhatWasSaved) {
  Veteran v;
  using Ids = std::vector<int32_t>;
  auto saved = v.c.Call(ReqPvpSearch::kSaveDefendRoles, {Ids{4, 7, 0, 0, 0, 0}, Ids{81}});
  ASSERT_TRUE(saved && saved->ok);
  auto query = v.c.Call(ReqPvpSearch::kQueryDefendRoles, {});
  ASSERT_TRUE(query && query->ok);
  auto [heroes, rIds, packs, gIds] = v.c.Results(ReqPvpSearch::kQueryDefendRoles, *query);
  // The first result is longer than the squad: 12 heroes come back although only 4 and 7 were
  // saved.
  EXPECT_EQ(heroes.size(), 12u);
  EXPECT_EQ(rIds, (Ids{4, 7, 0, 0, 0, 0}));
  EXPECT_EQ(gIds, (Ids{81}));
}

}  // namespace
