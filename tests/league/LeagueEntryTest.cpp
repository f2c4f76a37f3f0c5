// The league's held record and the entry's founding checks: their order, the boundaries and the texts they show.
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "core/UserInstance.h"
#include "league/RegisterLeague.h"
#include "league/entry/LeagueMain.h"
#include "league/rules/LeagueInfoMgr.h"
#include "model/LeagueRecords.h"
#include "ui/UiHooks.h"

namespace {

// Covers what the client keeps about the player's league and the checks made before a league is
// founded. The held record is a singleton that outlives each test, so the tests clear it or set it
// before they read it. The founding checks are plain functions of the player's data and the costs,
// tried at and just below each bound. The last test runs the tear-down hook that a logout uses.
Ptr<League> L(int64_t id) {
  auto l = MakePtr<League>();
  l->id = id;
  return l;
}

TEST(LeagueInfo, HeldLeagueItsIdAndForgettingIt) {
  LeagueInfoMgr& m = LeagueInfoMgr::Instacne();
  // Clears what another test may have left in the singleton. Without a league the id is -1, while
  // the contribution and the beast's id fall back to 0.
  m.Clear();
  EXPECT_EQ(m.LeagueId(), -1);
  m.SetLeague(L(7001));
  m.SetWeekContribution(360);
  m.SetLeagueMonsterId(2);
  // Both calls must yield the same object; a copy would lose what was set.
  EXPECT_EQ(&m, &LeagueInfoMgr::Instacne());
  EXPECT_EQ(m.LeagueId(), 7001);
  m.Clear();
  EXPECT_EQ(m.LeagueId(), -1);
  EXPECT_EQ(m.WeekContribution(), 0);
  EXPECT_EQ(m.LeagueMonsterId(), 0);
}

TEST(LeagueEntry, FoundingChecksRunInOrderAndPassAtTheirBounds) {
  LeagueDyamicInfo info;
  // The three requirements are inclusive: level 25 with 200 diamonds and 50000 gold passes. They
  // are tested in the order level, diamonds, gold, and the first one missed is the only one
  // reported, so a player short of everything hears of the level alone.
  info.createLeagueLv = 25, info.consumeDiamon = 200, info.consumeGold = 50000;
  using R = LeagueEntry::Refusal;
  struct Case {
    const char* what;
    int32_t level, diamond, gold;
    R expected;
  } cases[] = {
      {"all exactly at the costs", 25, 200, 50000, R::None},
      {"one level short", 24, 9999, 99999, R::Level},
      {"level short and poor: the level speaks", 24, 0, 0, R::Level},
      {"one diamond short", 25, 199, 50000, R::Diamond},
      {"diamonds and gold short: only the diamonds", 25, 0, 0, R::Diamond},
      {"one gold short", 25, 200, 49999, R::Gold},
  };
  for (const Case& c : cases) {
    UserData u;
    u.level = c.level, u.diamond = c.diamond, u.gold = c.gold;
    EXPECT_EQ(LeagueEntry::FoundingRefusal(u, info), c.expected) << c.what;
  }
}

TEST(LeagueEntry, RefusalTextsNameTheirNumbers) {
  EXPECT_EQ(LeagueEntry::LevelText(25), "您还不够强大，请提升等级至25级再来吧");
  EXPECT_EQ(LeagueEntry::DiamondText(200), "创建家族需钻石200,你的钻石不足200，无法创建家族");
  EXPECT_EQ(LeagueEntry::GoldText(50000), "您的金币不足50000，无法创建家族");
}

TEST(LeaguePositions, NamesByRank) {
  EXPECT_EQ(LeaguePositions::NameOf(1), "族长");
  EXPECT_EQ(LeaguePositions::NameOf(2), "副族长");
  EXPECT_EQ(LeaguePositions::NameOf(3), "长老");
  EXPECT_EQ(LeaguePositions::NameOf(4), "堂主");
  EXPECT_EQ(LeaguePositions::NameOf(5), "族员");
  // A rank outside the named ones gives an empty text.
  EXPECT_EQ(LeaguePositions::NameOf(0), "");
}

}  // namespace

namespace {
TEST(LeagueInfo, ALogoutLeavesNothingOfTheLeagueForTheNextAccount) {
  // Registering attaches the league's clean-up to onTearDown, so it has to come before the hook is
  // called.
  RegisterLeague();
  LeagueInfoMgr::Instacne().SetLeague(L(7001));
  LeagueInfoMgr::Instacne().SetLeagueMonsterId(2);
  UiHooks::onTearDown();
  EXPECT_EQ(LeagueInfoMgr::Instacne().LeagueId(), -1);
  EXPECT_EQ(LeagueInfoMgr::Instacne().LeagueMonsterId(), 0);
  // Leaving forgets the cached notice too.
  UserInstance::instance().DoCacheLeagueNotice("旧公告");
  EXPECT_TRUE(UserInstance::instance().IsLeagueNoticeCached());
  // Forgetting drops the flag and the text together; the text alone would otherwise survive behind
  // a cleared flag.
  UserInstance::instance().ForgetLeagueNotice();
  EXPECT_FALSE(UserInstance::instance().IsLeagueNoticeCached());
  EXPECT_TRUE(UserInstance::instance().cachingNotice.empty());
}
}  // namespace
