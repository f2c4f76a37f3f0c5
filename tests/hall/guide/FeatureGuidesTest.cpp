// The feature lessons' start: once a feature is open, with nothing else taught, at the step its own field keeps;
// never over the main guide or another lesson, never again once saved over, and never re-placed while it runs.
#include "hall/guide/FeatureGuides.h"

#include "TableRows.h"
#include "core/UserData.h"
#include "hall/guide/GuideFixture.h"
#include "model/PlayerRecords.h"

namespace {

// Logs in a player with a chosen level and saved lesson steps, calls FeatureGuides::Begin, then
// reads the outcome from the guide session. A refused lesson is expected to leave the step as it
// was. Player has to run before Begin, because it supplies both the user data and the saved
// record. Calling it again within a test also takes the session out of the step it was on.
class FeatureLessonTest : public GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    PutGuide({{23, 0, 0, "23,1,0", true},
              {23, 1, 0, "23,2,0"},
              {23, 2, 0, "", true},
              {25, 0, 0, "25,1,0", true},
              {25, 1, 0, ""},
              {26, 0, 0, "26,1,0", true},
              {26, 1, 0, ""},
              {20, 1, 0, "20,2,0", true},
              {20, 2, 0, ""}});
    Rows<OpenLevelDefine> rows;
    // Lesson 25 depends on having no level row here: it must open even at level 1.
    for (auto [key, level] : {std::pair{"challenge", 15}, std::pair{"arena", 18}}) {
      auto r = MakePtr<OpenLevelDefine>();
      r->ico = key;
      r->level = level;
      rows.push_back(r);
    }
    PutTable<OpenLevelDefine>(rows);
  }
  // A session at this level whose saved lessons stand at these steps.
  PlayerGuide& Player(int32_t level, int32_t goldFb = 0, int32_t arena = 0) {
    auto p = MakePtr<::Player>();
    p->level = level;
    UserInstance::SetUserData(MakePtr<UserData>(p));
    auto saved = MakePtr<PlayerGuide>();
    // Big step 40 reads as a finished main guide, so by default it does not hold a lesson back.
    saved->bigStep = 40;
    saved->goldFb = goldFb;
    saved->arena = arena;
    UserInstance::instance().SetPlayerGuide(saved);
    // The session shares this record, so a test sees a lesson's writes through the reference.
    // Another Player call replaces the record, so take the new reference then.
    return *saved;
  }
  PlayerGuiderInstance& Guide() { return PlayerGuiderInstance::Session(); }
};

TEST_F(FeatureLessonTest, ADueLessonStartsAtItsSavedStepAndReportsToItsField) {
  PlayerGuide& saved = Player(16);
  ASSERT_TRUE(Guide().IsNotInGuide());
  EXPECT_TRUE(FeatureGuides::Begin(23));
  EXPECT_TRUE(Guide().IsStep(23, 0));
  ASSERT_TRUE(Guide().AfterNext);
  Guide().AfterNext(1);
  EXPECT_EQ(saved.goldFb, 1) << "the lesson's steps go to its own field";
  EXPECT_EQ(saved.arena, 0);
}

TEST_F(FeatureLessonTest, NoLessonStartsWhenItIsNotDue) {
  struct Case {
    const char* what;
    int32_t module, level, goldFb, arena;
  };
  // Level 14 is one short of the 15 set above. Row (23,2) is a key row with no next step, so
  // goldFb 2 means finished. Lesson 26 has rows 0 and 1 only, so 30 matches nothing.
  const Case cases[] = {
      {"below the open level", 23, 14, 0, 0},
      {"saved over at its last row", 23, 30, 2, 0},
      {"the arena saved beyond its resume points", 26, 30, 0, 30},
      {"a big step that is no feature lesson", 16, 30, 0, 0},
      {"a lesson without rows", 34, 30, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player(c.level, c.goldFb, c.arena);
    EXPECT_FALSE(FeatureGuides::Begin(c.module));
    EXPECT_TRUE(Guide().IsNotInGuide());
    EXPECT_FALSE(Guide().AfterNext) << "nothing reports a step of a lesson that does not run";
  }
}

TEST_F(FeatureLessonTest, AFeatureWithoutAnOpenLevelRowIsOpen) {
  Player(1);
  EXPECT_TRUE(FeatureGuides::Begin(25));
  EXPECT_TRUE(Guide().IsStep(25, 0));
}

TEST_F(FeatureLessonTest, TheMainGuideSavedShortOfItsEndComesFirst) {
  PlayerGuide& saved = Player(30);
  saved.bigStep = 35;
  // Setting a copy applies the record again with big step 35. The table has no such row, so no
  // step runs, yet 35 is below 40 and still blocks lessons.
  UserInstance::instance().SetPlayerGuide(MakePtr<PlayerGuide>(saved));
  ASSERT_TRUE(Guide().IsNotInGuide()) << "its saved step has no row to resume at";
  EXPECT_FALSE(FeatureGuides::Begin(23));
  FeatureGuides::MainGuideSavedOver();
  EXPECT_TRUE(FeatureGuides::Begin(23)) << "once it is saved as finished";
}

TEST_F(FeatureLessonTest, TheMainGuideAndOtherLessonsKeepTheirStep) {
  Player(30);
  // The saved record still says 40, so only the running step (20,1) can cause this refusal.
  Guide().Init(20, 1);
  EXPECT_FALSE(FeatureGuides::Begin(26)) << "the main guide comes first";
  EXPECT_TRUE(Guide().IsStep(20, 1));

  Player(30);
  ASSERT_TRUE(FeatureGuides::Begin(23));
  EXPECT_FALSE(FeatureGuides::Begin(26)) << "the hub that the gold lesson leads to does not take it over";
  EXPECT_TRUE(Guide().IsStep(23, 0));
}

TEST_F(FeatureLessonTest, ARunningLessonIsJoinedWhereItIs) {
  PlayerGuide& saved = Player(30);
  ASSERT_TRUE(FeatureGuides::Begin(23));
  // Row (23,1) is not a key row, so resuming afresh from goldFb 1 would land on (23,0). Staying at
  // 1 shows that Begin left the running step alone.
  Guide().Init(23, 1);
  saved.goldFb = 1;
  EXPECT_TRUE(FeatureGuides::Begin(23));
  EXPECT_TRUE(Guide().IsStep(23, 1)) << "a screen the lesson leads to does not send it back to its first row";
}

}  // namespace
