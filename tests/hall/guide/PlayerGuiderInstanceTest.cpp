// The guide's progress: the queries that the screens and battles ask, resuming a saved step, forced jumps and the
// chain's start-step override across two logins.
#include "hall/guide/PlayerGuiderInstance.h"

#include "hall/guide/GuideFixture.h"
#include "model/ActivityRecords.h"

namespace {

// Drives the guide session directly and checks the step it ends on, the row it shows and the chain
// it follows. Most tests put a table in first, set a step with Init or a saved record, and then
// move with Next, ForceNext or ResetSmallStep. The chain is built from the table and kept until it
// is reset, so hooks that affect it must be installed before it is first read.
class GuiderStateTest : public GuideFixture {};

TEST_F(GuiderStateTest, QueriesOnTheStep) {
  struct Case {
    int32_t big, small;
    bool notInGuide, helpBattle, functionAppend;
  };
  // The rows sit on the edges of each range. Being out of the guide takes -1 in both parts, or big
  // step 40: (-1,5) still counts as inside. Battle help holds from 0 to 19 and stops at 20. The
  // function query turns true at 10, drops out at (20,2) and returns at (20,3).
  const Case cases[] = {
      {-1, -1, true, false, false}, {-1, 5, false, false, false}, {0, 0, false, true, false},
      {9, 4, false, true, false},   {10, 0, false, true, true},   {19, 0, false, true, true},
      {20, 2, false, false, false}, {20, 3, false, false, true},  {39, 0, false, false, true},
      {40, 0, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.big) + "," + std::to_string(c.small));
    PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
    g.Init(c.big, c.small);
    EXPECT_EQ(g.IsNotInGuide(), c.notInGuide);
    EXPECT_EQ(g.IsNewGuideHelpBattle(), c.helpBattle);
    EXPECT_EQ(g.IsNewFunctionAppend(), c.functionAppend);
    EXPECT_TRUE(g.IsStep(c.big, c.small));
    EXPECT_TRUE(g.IsBigStep(c.big));
    EXPECT_EQ(g.StartBig(), c.big);
  }
}

TEST_F(GuiderStateTest, AnAbsentStateReadsAsOver) {
  // Built directly, without a session or Init, so these are the values a new object starts with.
  PlayerGuiderInstance fresh;
  EXPECT_TRUE(fresh.IsNotInGuide());
  EXPECT_EQ(fresh.BigStep(), -1);
  EXPECT_EQ(fresh.SmallStep(), -1);
}

// Resuming a saved step at login, with and without a feature guide running.
TEST_F(GuiderStateTest, ASavedStepResumesAtAKeyRow) {
  // Big step 24 has no row at small step 0 and its only key row is 6, which separates the two ways
  // of rounding below.
  PutGuide({{3, 1, 0, "3,2,0", true},
            {3, 2, 0, "3,3,0"},
            {3, 3, 0, "", true},
            {39, 0, 0, "39,1,0", true},
            {39, 1, 0, ""},
            {16, 10, 0, "16,13,0", true},
            {16, 13, 0, "16,14,0"},
            {16, 14, 0, ""},
            {24, 5, 0, "24,6,0"},
            {24, 6, 0, "", true},
            {24, 7, 0, "24,8,0"}});
  struct Case {
    const char* name;
    int32_t big, small;
    bool feature;
    int32_t wantBig, wantSmall;
  };
  // For (24,7) a feature guide rounds 7 down to 0, finds no row and ends, while the main guide
  // falls back to the first key row, (24,6). That row names no next step, which ends the guide
  // only when the save is on the row itself, as with (3,3).
  const Case cases[] = {
      {"key row", 3, 1, false, 3, 1},
      {"not key: first key row of the big step", 3, 2, false, 3, 1},
      {"key row that ends the chain", 3, 3, false, -1, -1},
      {"no such row", 3, 9, false, -1, -1},
      {"finished", 40, 0, false, -1, -1},
      {"last big step", 39, 0, false, 39, 0},
      {"feature guide rounds to its tens", 16, 13, true, 16, 10},
      {"feature guide without rounding", 16, 13, false, 16, 10},
      {"feature guide, no row at the tens", 24, 7, true, -1, -1},
      {"not key, main guide", 24, 7, false, 24, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case drops the callback set by an earlier one; the stored table
    // stays.
    UserInstance::Reset();
    PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
    // Having a callback is what makes the session count as a feature guide, so an empty one is
    // enough.
    if (c.feature) g.SetAfterNext([](int32_t) {});
    g.Init(c.big, c.small);
    g.Next(c.big, c.small);
    EXPECT_EQ(g.BigStep(), c.wantBig);
    EXPECT_EQ(g.SmallStep(), c.wantSmall);
  }
}

TEST_F(GuiderStateTest, LoginAppliesTheSavedRecord) {
  PutGuide({{5, 0, 0, "5,1,0", true}, {5, 1, 0, "5,2,0"}, {5, 2, 0, ""}});
  auto pg = MakePtr<PlayerGuide>();
  pg->bigStep = 5;
  pg->smallStep = 1;
  UserInstance::instance().SetPlayerGuide(pg);
  // Row (5,1) is not a key row, so the step goes back to (5,0), while StartSmall keeps the saved
  // 1.
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(5, 0));
  EXPECT_EQ(PlayerGuiderInstance::Session().StartSmall(), 1);
}

TEST_F(GuiderStateTest, ForceNextMovesTheStepAndTheShownRowOnce) {
  PutGuide({{21, 1, 0, "21,2,0"}, {21, 2, 0, "21,3,0"}, {21, 3, 5, "21,3,6"}, {21, 3, 6, ""}});
  PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
  g.Init(21, 1);
  auto& chain = XmlSysConfig::GuiderLinkedListInfo();
  // This only records the jump; the following Next carries it out in place of the row it is given.
  g.ForceNext(21, 3, 0);
  EXPECT_TRUE(g.Next(*chain[1]->guiderInfo));
  EXPECT_TRUE(g.IsStep(21, 3));
  EXPECT_EQ(g.TinyStep(), 0);
  EXPECT_EQ(PlayerGuiderInstance::Current(), chain[2]) << "first row of (21, 3) whatever its tiny step";
  // The jump is used up, so the same call now goes to its own row, (21,2), and returns false.
  EXPECT_FALSE(g.Next(*chain[1]->guiderInfo));
  EXPECT_TRUE(g.IsStep(21, 2));
  // Unlike the forced jump, this lookup matches the tiny step too: 6 gives the second (21,3) row,
  // not the first.
  EXPECT_EQ(g.NextSmall(21, 3, 6), chain[3]);
  EXPECT_EQ(g.NextSmall(21, 4, 0), nullptr);
}

TEST_F(GuiderStateTest, ResetSmallStepMovesTheShownRowToTheBigStepsStart) {
  PutGuide({{7, 0, 0, "7,1,0"}, {7, 1, 0, ""}});
  PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
  g.Init(7, 1);
  auto& chain = XmlSysConfig::GuiderLinkedListInfo();
  // The shown row is kept apart from the step, so it is set here to prove that the reset moves
  // both.
  PlayerGuiderInstance::SetCurrent(chain[1]);
  g.ResetSmallStep();
  EXPECT_TRUE(g.IsStep(7, 0));
  EXPECT_EQ(PlayerGuiderInstance::Current(), chain[0]);
}

// The start-step override of activity 26 belongs to one login: the rows stay as loaded, and after a logout the
// next account's chain follows its own activities.
TEST_F(GuiderStateTest, TheStartOverrideDoesNotOutliveTheLogin) {
  PutGuide({{5, 1, 0, "5,2,0"}, {5, 2, 0, "5,3,0"}, {5, 3, 0, ""}, {2, 8, 0, ""}});
  // The last three numbers pick out row (5,2,0), at index 1, whose next step becomes 2,8,0 in the
  // chain. The table needs a (2,8,0) row as the target.
  std::string description = "1,5,2,0";
  // Description is captured by reference, so the later assignment changes what the next chain
  // build reads.
  ConfigHooks::activities = [&] {
    auto a = MakePtr<ActivityControl>();
    a->id = 26;
    a->isActive = true;
    a->description = description;
    return std::vector<Ptr<ActivityControl>>{a};
  };
  auto& first = XmlSysConfig::GuiderLinkedListInfo();
  EXPECT_EQ(first.at(1)->guiderInfo->nextStep, "2,8,0");
  EXPECT_EQ(XmlSysConfig::GuiderInfo().at(1)->nextStep, "5,3,0") << "the table keeps its rows";

  // Without this the chain built for the first login would be returned again, override included.
  XmlSysConfig::ResetGuideChain();
  description = "0,0,0,0";
  auto& second = XmlSysConfig::GuiderLinkedListInfo();
  EXPECT_EQ(second.at(1)->guiderInfo->nextStep, "5,3,0");
  // The link between nodes has to follow the restored text, not just the text itself.
  EXPECT_EQ(second.at(1)->next(), second.at(2));
}

}  // namespace
