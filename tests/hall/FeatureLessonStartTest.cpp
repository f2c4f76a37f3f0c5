// The hall starts the feature lessons that begin in it, in the open-level table's order, each once its feature is
// open and while its saved step is not over; with the main guide or another lesson on, it starts none.
#include "HallFixture.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/GuideFixture.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"

namespace {

struct HallLessons : HallTest {
  void SetUp() override {
    HallTest::SetUp();
    PutGuide({{23, 0, 0, "23,1,0", true},
              {23, 1, 0, "23,2,0"},
              {23, 2, 0, "", true},
              {24, 0, 0, "24,1,0", true},
              {24, 1, 0, "24,2,0"},
              {24, 2, 0, "", true},
              {5, 0, 0, "5,1,0", true},
              {5, 1, 0, ""}});
    Rows<OpenLevelDefine> rows;
    // The table's order decides, not the levels: a row that opens later may stand first.
    for (auto [key, level] : {std::pair{"experience", 20}, std::pair{"challenge", 15}, std::pair{"arena", 18}}) {
      auto r = MakePtr<OpenLevelDefine>();
      r->ico = key;
      r->level = level;
      rows.push_back(r);
    }
    PutTable<OpenLevelDefine>(rows);
  }
  // A player of this level, the main guide saved at this big step, the two stage lessons at these steps.
  void Login(int32_t level, int32_t goldFb, int32_t expFb, int32_t bigStep = 40) {
    Session(level);
    auto pg = MakePtr<PlayerGuide>();
    pg->bigStep = bigStep;
    pg->goldFb = goldFb;
    pg->expFb = expFb;
    UserInstance::instance().SetPlayerGuide(pg);
  }
  static std::string Shown() {
    if (!NewbieGuideView::Instance()) return "none";
    Ptr<GuiderInfoLinked> row = NewbieGuideView::current();
    return row ? std::to_string(row->guiderInfo->bigid) + "," + std::to_string(row->guiderInfo->smallid) : "none";
  }
};

TEST_F(HallLessons, TheFirstDueLessonOfTheTableStarts) {
  struct Case {
    const char* what;
    int32_t level, goldFb, expFb, bigStep;
    const char* shown;
  };
  const Case cases[] = {
      {"both open: the table's first row wins", 20, 0, 0, 40, "24,0"},
      {"the experience battle saved over", 20, 0, 2, 40, "23,0"},
      {"only the hub open", 16, 0, 0, 40, "23,0"},
      {"a lesson left half-way starts again at its resume point", 16, 1, 0, 40, "23,0"},
      {"both saved over", 30, 2, 2, 40, "none"},
      {"neither open yet", 14, 0, 0, 40, "none"},
      {"the main guide not finished", 30, 0, 0, 5, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Login(c.level, c.goldFb, c.expFb, c.bigStep);
    EXPECT_EQ(FeatureGuides::StartFromHall(), std::string(c.shown) != "none");
    EXPECT_EQ(Shown(), c.shown);
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->Close();
    NewbieGuideView::SetCurrent(nullptr);
    Wait(0.1);
  }
}

TEST_F(HallLessons, AnOverlayAlreadyShownIsLeftAlone) {
  Login(30, 0, 0, 5);
  PlayerGuiderInstance::Session().Init(5, 0);
  ASSERT_TRUE(NewbieGuideView::Open());
  EXPECT_FALSE(FeatureGuides::StartFromHall());
  EXPECT_EQ(Shown(), "5,0");
}

}  // namespace
