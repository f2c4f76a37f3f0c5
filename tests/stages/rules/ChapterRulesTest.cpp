// Gate arithmetic, progress lookups, sweep counts, the elite reset offer and the jump onto a gate.
#include "RulesTables.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/LeagueRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/UiFrameFixture.h"

namespace {

// Checks chapter arithmetic, progress lookups, stat previews and star-box hints against small
// hand-built tables and player records. The plain tests are pure arithmetic and need no fixture.
// The Campaign tests share one seeded player and one set of energy costs, while CampaignScreens
// adds a running UI and counts what is opened through captured callbacks. Tables, player data and
// config live in process-wide singletons, so the fixtures fill them in SetUp and clear them in
// TearDown.
TEST(GateIds, SplitIntoSeasonChapterAndGate) {
  // Ids start at 1, so the split works on id - 1: 255 gives 254, hence season 2 + 1, chapter 5 + 1
  // and gate 4 + 1. Ids 100 and 101 stand on the two sides of a season boundary.
  const struct {
    int32_t id, season, chapter, gate;
    const char* label;
  } cases[] = {
      {1, 1, 1, 1, "1-1-1"},   {10, 1, 1, 10, "1-1-10"},  {11, 1, 2, 1, "1-2-1"},  {100, 1, 10, 10, "1-10-10"},
      {101, 2, 1, 1, "2-1-1"}, {110, 2, 1, 10, "2-1-10"}, {255, 3, 6, 5, "3-6-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChapterHelper::Season(c.id), c.season) << c.id;
    EXPECT_EQ(ChapterHelper::Chapter(c.id), c.chapter) << c.id;
    EXPECT_EQ(ChapterHelper::GateInChapter(c.id), c.gate) << c.id;
    EXPECT_EQ(ChapterHelper::GateLabel(c.id), c.label);
  }
  EXPECT_EQ(ChapterHelper::ShowRoleCardId(7), 3070);
}

TEST(RateValues, ScaleInSinglePrecisionAndTruncate) {
  // Rates count in ten-thousandths, so 5000 halves the base.
  EXPECT_EQ(ChapterHelper::calRateValue(12345, 5000), 6172) << "1.2345 × 5000 = 6172.5";
  EXPECT_EQ(ChapterHelper::calRateValue(-12345, 5000), -6172) << "toward zero";
  // Floats of this size lie 4096 apart. The exact product, 60000000000, falls halfway between two
  // of them and the tie goes to the even neighbour, 60000002048. Integer or double arithmetic
  // would give the exact product and fail here.
  EXPECT_EQ(ChapterHelper::calRateValue(int64_t(30000000000), 20000), int64_t(60000002048))
      << "a 64-bit base, rounded through single precision";
}

// Seeds records for gate 12 only, which lets gate 13 stand for a gate never fought.
class Campaign : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto career = MakePtr<PlayerCareer>();
    career->careerInfo = {Row<SectionInfo>([](SectionInfo& s) {
      s.gateId = 12;
      s.star = 3;
      s.eliteStar = 2;
    })};
    career->boxInfo = {Row<SectionBoxInfo>([](SectionBoxInfo& b) {
      b.chapterId = 1;
      b.sectionId = 2;
      // The award packs two box stages into one number, elite in the tens and normal in the ones.
      b.award = 21;  // one normal box, two elite boxes
    })};
    UserInstance::instance().SetPlayerCareer(career);
    auto daily = MakePtr<DailyInfo>();
    daily->careerTry = {Row<GateTry>([](GateTry& t) {
      t.gateId = 12;
      t.tryTime = 2;
      t.eliteResetCount = 1;
    })};
    UserInstance::instance().SetDailyInfo(daily);
    // Sweeps cost 6 energy on a normal gate and 12 on an elite one, with three elite tries a day;
    // the sweep and red-dot tests count on these numbers.
    Global::gameWorldConfig = Row<GameWorldConfig>([](GameWorldConfig& w) {
      w.vitNormal = 6;
      w.vitElite = 12;
      w.eliteDaily = 3;
    });
  }
  void TearDown() override {
    // This global outlives the fixture, so it is emptied to keep these costs out of later tests.
    Global::gameWorldConfig = nullptr;
    RulesTest::TearDown();
  }
};

TEST_F(Campaign, ProgressLookupsAnswerZeroForAGateNeverFought) {
  EXPECT_TRUE(ChapterHelper::IsFightCurGate(12));
  EXPECT_EQ(ChapterHelper::FindNormalGateStar(12), 3);
  EXPECT_EQ(ChapterHelper::FindGateStar(12, true), 2);
  EXPECT_EQ(ChapterHelper::FindGateTryTime(12), 2);
  EXPECT_EQ(ChapterHelper::GetEliteCopyResetTimes(12), 1);
  EXPECT_FALSE(ChapterHelper::IsFightCurGate(13));
  EXPECT_EQ(ChapterHelper::FindNormalGateStar(13), 0);
  EXPECT_EQ(ChapterHelper::FindGateTryTime(13), 0);
  EXPECT_EQ(ChapterHelper::GetEliteCopyResetTimes(13), 0);
  // The lookup hands back a blank record for an unknown gate, not null, so a caller may read its
  // fields without a check.
  const auto none = ChapterHelper::FindSectionInfo(13);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->gateId + none->star + none->eliteStar, 0);
  EXPECT_EQ(ChapterHelper::BoxStage(1, 2, false), 1);
  EXPECT_EQ(ChapterHelper::BoxStage(1, 2, true), 2);
  // Chapter 3 has no box record, which counts as stage 0: no box received yet.
  EXPECT_EQ(ChapterHelper::BoxStage(1, 3, false), 0);
}

TEST_F(Campaign, SweepCountsTestEnergyFirstThenEliteTriesAndCapAtTen) {
  // A positive answer is the smallest of energy / cost, the cap of 10 and, for elite gates, the
  // tries left. Negative answers are reasons: -2 for energy, -3 for tries. In the fourth row 100 /
  // 12 allows 8 sweeps, but 3 - 2 tries leave 1.
  const struct {
    int32_t energy, gate;
    bool elite;
    int32_t tries, want;
    const char* why;
  } cases[] = {
      {25, 13, false, 0, 4, "25 / 6"},
      {200, 13, false, 0, 10, "the cap"},
      {5, 13, false, 0, -2, "not enough energy"},
      {100, 12, true, 2, 1, "three tries a day, two used"},
      {100, 12, true, 3, -3, "no tries left"},
      {11, 12, true, 3, -2, "energy is tested first"},
      {100, 13, true, 0, 3, "a gate without tries today"},
  };
  for (const auto& c : cases) {
    user().energy = c.energy;
    // The only try record belongs to gate 12, so the rows for gate 13 ignore this value. That is
    // why the last row gets all three tries.
    UserInstance::instance().GetDailyInfo()->careerTry[0]->tryTime = c.tries;
    EXPECT_EQ(ChapterHelper::FindMaxWipeTime(c.gate, c.elite), c.want) << c.why;
  }
  // Energy is still 100 from the last row, so the zero cost alone causes the -2. The cost has to
  // be tested before dividing, as an integer division by zero is undefined.
  Global::gameWorldConfig->vitNormal = 0;
  EXPECT_EQ(ChapterHelper::FindMaxWipeTime(13, false), -2) << "a cost of 0 gives 0 sweeps";
}

TEST_F(Campaign, TheTableLookupsIndexGatesAndChapters) {
  auto gate = [](int32_t id) {
    return Row<GateDefine>([=](GateDefine& g) {
      g.gateId = id;
      // The record's chapterId holds the season and its sectionId the chapter, one level away from
      // the names the helper uses.
      g.chapterId = ChapterHelper::Season(id);
      g.sectionId = ChapterHelper::Chapter(id);
    });
  };
  // Gates 1 and 2 share chapter 1-1, 11 opens 1-2 and 101 opens 2-1, so a grouping that ignored
  // the season would mix 101 in with the first two.
  PutTable<GateDefine>({gate(1), gate(2), gate(11), gate(101)});
  ASSERT_NE(ChapterHelper::GetSingleGateDefine(11), nullptr);
  EXPECT_EQ(ChapterHelper::GetSingleGateDefine(11)->sectionId, 2);
  EXPECT_EQ(ChapterHelper::GetSingleGateDefine(50), nullptr);
  auto chapter = ChapterHelper::GetSingleSectionDefine(1, 1);
  ASSERT_EQ(chapter.size(), 2u);
  EXPECT_EQ(chapter[1]->gateId, 2);
  chapter.clear();
  EXPECT_EQ(ChapterHelper::GetSingleSectionDefine(1, 1).size(), 2u) << "a copy";
  EXPECT_EQ(ChapterHelper::GetSingleSectionDefine(2, 1).size(), 1u);
  EXPECT_TRUE(ChapterHelper::GetSingleSectionDefine(4, 4).empty());
}

TEST_F(Campaign, BeastAndHeroPreviewsScaleTheFirstMatchingBaseRow) {
  // The rows around the wanted one are decoys. The first differs only in rebirth, the last repeats
  // the same rebirth and level with attack 1. Getting 6172, half of 12345, shows that both keys
  // are compared and that the first match wins.
  PutTable<LeagueMonsterBase>({Row<LeagueMonsterBase>([](LeagueMonsterBase& b) {
                                 b.rebirth = 1;
                                 b.level = 5;
                                 b.attack = 9999;
                               }),
                               Row<LeagueMonsterBase>([](LeagueMonsterBase& b) {
                                 b.rebirth = 2;
                                 b.level = 5;
                                 b.attack = 12345;
                                 b.maxhp = 30000000000;
                                 b.crit = 100;
                               }),
                               Row<LeagueMonsterBase>([](LeagueMonsterBase& b) {
                                 b.rebirth = 2;
                                 b.level = 5;
                                 b.attack = 1;
                               })});
  LeagueMonsterConfig beast;
  beast.attackRate = 5000;
  beast.maxHpRate = 20000;
  // A rate of 10000 leaves the base as it is, so crit stays 100. Rates not set here remain 0 and
  // wipe out their stat.
  beast.critRate = 10000;
  const auto m = ChapterHelper::showMonsterBase(2, 5, beast);
  EXPECT_EQ(m->attack, 6172);
  EXPECT_EQ(m->maxhp, int64_t(60000002048));
  EXPECT_EQ(m->crit, 100);
  EXPECT_EQ(m->defence, 0) << "a rate of 0";
  const auto none = ChapterHelper::showMonsterBase(3, 5, beast);
  EXPECT_EQ(none->attack + none->maxhp, 0) << "no row: an empty record";
  PutTable<RoleBase>({Row<RoleBase>([](RoleBase& b) {
    b.rebirth = 0;
    b.level = 1;
    b.attack = 200;
    b.maxhp = 4000;
  })});
  RoleConfig role;
  // 200 × 1.05 gives 210.
  role.attackRate = 10500;
  role.maxHpRate = 10000;
  const auto r = ChapterHelper::ShowRoleBase(0, 1, role);
  EXPECT_EQ(r->attack, 210);
  EXPECT_EQ(r->maxhp, 4000);
}

TEST_F(Campaign, StarBoxesFallDueAtNineTwentyOneAndThirtyStars) {
  GateCommData& data = GlobalManager::gateInstance();
  // Both calls must yield the same object, since the accessor stands for one shared state.
  EXPECT_EQ(&data, &GlobalManager::gateInstance());
  // The box stage comes from the player's record and picks the threshold. Chapter 3 has no record,
  // so it is at stage 0 and needs 9 stars, while chapter 2 is at normal stage 1 and elite stage 2
  // and needs 21 and 30.
  EXPECT_FALSE(data.CanGetReward(1, 3, 8, false));
  EXPECT_TRUE(data.CanGetReward(1, 3, 9, false)) << "stage 0";
  EXPECT_FALSE(data.CanGetReward(1, 2, 20, false)) << "stage 1 waits for 21";
  EXPECT_TRUE(data.CanGetReward(1, 2, 21, false));
  EXPECT_TRUE(data.CanGetReward(1, 2, 30, true)) << "elite stage 2";
  // 33 puts both the normal and the elite digit at 3, past the last box, so even 30 stars earn
  // nothing more.
  UserInstance::instance().GetPlayerCareer()->boxInfo[0]->award = 33;
  EXPECT_FALSE(data.CanGetReward(1, 2, 30, false)) << "every box received";
  // 5 and 6 lie on either side of the normal energy cost from SetUp.
  user().energy = 5;
  EXPECT_FALSE(data.GetCopyRedDot());
  user().energy = 6;
  EXPECT_TRUE(data.GetCopyRedDot());
  EXPECT_FALSE(data.GetCurChapterRedDotState(1, 1, false));
}

// The jump onto a gate and the reset offer open real screens and dialogs.
class CampaignScreens : public UiFrameTest {
 protected:
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    UserInstance::SetUserData(MakePtr<UserData>());
    UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
    UserInstance::instance().SetPlayerCareer(MakePtr<PlayerCareer>());
    // Gate 1 is the only row, put in after the stores are cleared so that nothing from an earlier
    // test is left beside it.
    PutTable<GateDefine>({Row<GateDefine>([](GateDefine& g) {
      g.gateId = 1;
      g.chapterId = 1;
      g.sectionId = 1;
    })});
    // Replaces the real gate screen with a plain one that records how it was called. The any_cast
    // throws unless the argument holds exactly a GateJump, so a changed argument type fails
    // loudly.
    Navigator::Register(ChapterHelper::kGateSelectKey, {.make = [this](const std::any& arg) {
                          jumps.push_back(std::any_cast<ChapterHelper::GateJump>(arg));
                          return Ptr<BaseController>(Screen("GateSlectController", "Bag"));
                        }});
  }
  void TearDown() override {
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    // The tests' openers capture locals by reference, and those locals are gone by now, so the
    // callbacks must not stay installed.
    GlobalManager::openers = {};
    UiFrameTest::TearDown();
  }
  std::vector<ChapterHelper::GateJump> jumps;
};

TEST_F(CampaignScreens, AJumpOpensOnlyTheNextGateToClearAndOnlyAKnownOne) {
  std::vector<std::string> toasts;
  GlobalManager::openers.toast = [&](const std::string& t) { toasts.push_back(t); };
  // With nothing cleared the next gate is 1, so gate 2 is refused with a toast and no screen.
  EXPECT_FALSE(ChapterHelper::GotoFB(2, false));
  EXPECT_EQ(toasts, (std::vector<std::string>{"该关卡尚未解锁"}));
  EXPECT_TRUE(jumps.empty());

  EXPECT_TRUE(ChapterHelper::GotoFB(1, true));
  Frames(5);
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_TRUE(jumps[0].isElite);
  EXPECT_EQ(jumps[0].gatteId, 1);
  EXPECT_EQ(jumps[0].ChapterId, 1);
  EXPECT_EQ(jumps[0].curSeason, 1);
  EXPECT_TRUE(jumps[0].isGoto && jumps[0].canTurnBack);
  EXPECT_EQ(Current(), "GateSlectController");

  // Gate 5 is no longer ahead of the player's progress, so what stops this jump is the missing
  // table row.
  UserInstance::instance().GetPlayerCareer()->maxGateId = 10;
  EXPECT_FALSE(ChapterHelper::GotoFB(5, false)) << "an unknown gate opens nothing and says so";
  EXPECT_EQ(jumps.size(), 1u);
}

TEST_F(CampaignScreens, TheResetOfferNamesThePriceOfTheNextResetThenOffersVip) {
  PutTable<VipConst>({Row<VipConst>([](VipConst& v) {
    v.vipLevel = 0;
    v.resetElitePve = 2;
  })});
  // Prices are looked up by the number of the coming reset. One reset used today leads to
  // RESET_PVE-2 and its price of 100, and 2 allowed - 1 used leaves the one reset that the dialog
  // names.
  PutTable<FuncMall>({Row<FuncMall>([](FuncMall& m) {
                        m.name = "RESET_PVE-1";
                        m.price = 50;
                      }),
                      Row<FuncMall>([](FuncMall& m) {
                        m.name = "RESET_PVE-2";
                        m.price = 100;
                      })});
  auto daily = MakePtr<DailyInfo>();
  // The pointer is kept because the daily record shares this row: raising its count further down
  // changes what the helper sees.
  auto tries = Row<GateTry>([](GateTry& t) {
    t.gateId = 1;
    t.eliteResetCount = 1;
  });
  daily->careerTry = {tries};
  UserInstance::instance().SetDailyInfo(daily);
  int resets = 0, charges = 0;
  GlobalManager::openers.openCharge = [&](int) { ++charges; };

  ChapterHelper::ResetEliteTimesOrUpgradeVip(1, [&] { ++resets; });
  Frames(20);
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("挑战次数已达今日上限,是否花费100钻重置,今日可重置1次"));
  TapText("重置");
  Wait(1);
  EXPECT_EQ(resets, 1);

  // Both resets of VIP 0 are now spent, so the dialog's button leads to the charge screen and the
  // reset callback must not run again.
  tries->eliteResetCount = 2;
  ChapterHelper::ResetEliteTimesOrUpgradeVip(1, [&] { ++resets; });
  Frames(20);
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("今日重置次数不足，提升VIP获得更多重置次数"));
  TapText("vip");
  Wait(1);
  EXPECT_EQ(charges, 1);
  EXPECT_EQ(resets, 1);
}

}  // namespace
