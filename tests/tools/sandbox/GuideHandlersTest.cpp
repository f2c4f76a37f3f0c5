#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "SandboxRig.h"
#include "api/ReqGuide.h"
#include "api/ReqLogin.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/handlers/Guide.h"

namespace {

// The built-in beginner on the game socket: a role at the guide's very start.
struct GuidePlayer : EnteredPlayer {
  GuidePlayer() : EnteredPlayer("beginner1") {}
  bool Owns(int32_t roleId) const {
    const auto& f = account->extra->fighters;
    return std::any_of(f.begin(), f.end(), [roleId](const Ptr<PlayerRole>& h) { return h && h->roleId == roleId; });
  }
  std::vector<int32_t> LineUp() const { return account->extra->playerDefaultRole->rIds; }
  const PlayerGuide& Guide() const { return *account->extra->playerGuide; }
};

std::vector<std::string> Cards(const std::vector<Ptr<Award>>& list) {
  std::vector<std::string> out;
  for (const auto& a : list)
    out.push_back(std::to_string(a->type) + ":" + std::to_string(a->itemId) + "x" + std::to_string(a->num));
  return out;
}

}  // namespace

// A new role stands at the story with its first hero alone; the guide's draws bring one hero each, a replayed draw
// shows the same cards again and grants nothing more, and the guided line-up puts the drawn heroes beside the first.
TEST(SandboxGuide, TheScriptedDrawsGrantOnceAndTheLineUpFollows) {
  GuidePlayer p;
  EXPECT_EQ(p.Guide().bigStep, 0);
  EXPECT_EQ(p.Guide().smallStep, 0);
  EXPECT_TRUE(p.Owns(1));
  EXPECT_FALSE(p.Owns(2));
  EXPECT_FALSE(p.Owns(3));
  EXPECT_EQ(p.LineUp(), (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));

  auto refused = p.c->Call(ReqGuide::kSaveBattleArray, {});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok) << "the guided line-up waits for the drawn heroes";

  auto first = p.c->Call(ReqGuide::kMagicShopBuy1, {});
  ASSERT_TRUE(first && first->ok);
  const auto cards = Cards(std::get<0>(p.c->Results(ReqGuide::kMagicShopBuy1, *first)));
  ASSERT_EQ(cards.size(), 10u);
  EXPECT_EQ(cards.back(), "8:3030x1") << "the hero comes last";
  EXPECT_TRUE(p.Owns(3));
  const int64_t gold = p.account->player->gold;
  const size_t heroes = p.account->extra->fighters.size();

  auto again = p.c->Call(ReqGuide::kMagicShopBuy1, {});
  ASSERT_TRUE(again && again->ok);
  EXPECT_EQ(Cards(std::get<0>(p.c->Results(ReqGuide::kMagicShopBuy1, *again))), cards);
  EXPECT_EQ(p.account->player->gold, gold) << "a replayed draw grants nothing";
  EXPECT_EQ(p.account->extra->fighters.size(), heroes);

  auto second = p.c->Call(ReqGuide::kMagicShopBuy2, {});
  ASSERT_TRUE(second && second->ok);
  EXPECT_TRUE(p.Owns(2));
  auto saved = p.c->Call(ReqGuide::kSaveBattleArray, {});
  ASSERT_TRUE(saved && saved->ok);
  EXPECT_EQ(p.LineUp(), (std::vector<int32_t>{1, 3, 2, 0, 0, 0}));

  auto end = p.c->Call(ReqGuide::kNewbieBattleOneEnd, {});
  ASSERT_TRUE(end && end->ok);
  EXPECT_EQ(p.account->extra->fighters.size(), heroes + 1) << "the first hero is not granted twice";
}

// A saved step goes to the main guide, or to its feature's own field for the feature guides' big steps; a finished
// guide is never lowered, and finishing it early brings the heroes of the line-up it would have built.
TEST(SandboxGuide, SavedStepsAreFiledByGuideAndAFinishedGuideStays) {
  struct Case {
    int32_t big, small;
    int32_t mainBig, mainSmall, dollhouse, arena;
  };
  PlayerExtra extra;
  FillRecords(extra);
  extra.playerDefaultRole = MakePtr<PlayerDefaultRole>();
  extra.playerDefaultRole->rIds = {1, 0, 0, 0, 0, 0};
  StartNewRoleGuide(extra);
  const Case steps[] = {
      {3, 5, 3, 5, 0, 0},      // the main guide
      {10, 12, 3, 5, 12, 0},   // the doll house's feature guide
      {26, 21, 3, 5, 12, 21},  // the arena's
      {13, 2, 13, 2, 12, 21},  // big step 13 is the main guide's again
      {40, 0, 40, 0, 12, 21},  // finished
      {5, 3, 40, 0, 12, 21},   // and never lowered
      {14, 3, 40, 0, 12, 21},  // while the feature guides go on in their fields
  };
  for (const Case& c : steps) {
    SaveGuideStep(extra, c.big, c.small);
    const PlayerGuide& g = *extra.playerGuide;
    EXPECT_EQ(g.bigStep, c.mainBig) << c.big << "," << c.small;
    EXPECT_EQ(g.smallStep, c.mainSmall) << c.big << "," << c.small;
    EXPECT_EQ(g.dollhouse, c.dollhouse) << c.big << "," << c.small;
    EXPECT_EQ(g.arena, c.arena) << c.big << "," << c.small;
  }
  EXPECT_EQ(extra.playerGuide->houseItem, 3);
  std::vector<int32_t> heroes;
  for (const auto& h : extra.fighters) heroes.push_back(h->roleId);
  std::sort(heroes.begin(), heroes.end());
  EXPECT_EQ(heroes, (std::vector<int32_t>{1, 2, 3}));
}

// The hero revealed after the first chapter's boss joins when the guide saves that lesson, once, whatever repeats.
TEST(SandboxGuide, TheNewHerosLessonBringsHerOnce) {
  PlayerExtra extra;
  FillRecords(extra);
  StartNewRoleGuide(extra);
  auto owned = [&extra] {
    return std::count_if(extra.fighters.begin(), extra.fighters.end(), [](const auto& h) { return h->roleId == 4; });
  };
  SaveGuideStep(extra, 19, 0);
  EXPECT_EQ(owned(), 0);
  SaveGuideStep(extra, 20, 0);
  SaveGuideStep(extra, 20, 1);
  EXPECT_EQ(owned(), 1);
}
