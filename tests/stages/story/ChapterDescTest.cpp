// The chapter story pop-up on its real template: a tap during the typing shows the whole text, a tap soon after
// the end does nothing and a later one closes; a chapter without a story closes on the first tap.
#include "RulesTables.h"
#include "model/StageRecords.h"
#include "stages/story/ChapterDesc.h"
#include "ui/UiFrameFixture.h"

namespace {

// Drives the story pop-up through its singleton controller with timed waits and simulated taps. A
// test shows a chapter, waits for the pop-up to open and then reads the view through goView. The
// controller outlives a single test, so SetUp empties that handle.
struct Story : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    Templates::RegisterComponent<ChapterDescView>("ChapterDescView");
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    // Only chapter 2 of season 1 has a story, which makes chapter 9 the case without one.
    PutTable<SectionDefine>({Row<SectionDefine>([](SectionDefine& s) {
      s.chapterId = 1, s.sectionId = 2, s.name = "樱花小径",
      s.description = "樱花小径的花瓣本该粉粉嫩嫩，如今却一片片染上了灰色。听说有谁在花树下偷偷吹着走调的笛子。";
    })});
    ChapterDescController::Get().goView = {};
  }
  void TearDown() override {
    XmlSysConfig::Reset();
    DbUtil::ClearStore();
    UiFrameTest::TearDown();
  }
  // Null means that the pop-up is gone or hidden. TapMask uses the result unchecked, so a test has
  // to be sure the pop-up is up before tapping.
  static ChapterDescView* Shown() {
    ChapterDescView* v = ChapterDescController::Get().goView.get();
    return v && v->node().activeInHierarchy() ? v : nullptr;
  }
  void TapMask() { Tap(Shown()->node().FindDeep("mask")->GetComponent<Button>()->node()); }
};

TEST_F(Story, TapsSkipTheTypingAndCloseOnlyAfterASecond) {
  ChapterDescController::Get().Show(1, 2, nullptr);
  Wait(0.6);
  ASSERT_TRUE(Shown());
  Label* text = Shown()->node().FindDeep("label_desc")->GetComponent<Label>();
  Wait(0.3);
  EXPECT_FALSE(Shown()->typeDone) << "still typing";
  TapMask();
  Frames(2);
  EXPECT_TRUE(Shown()->speedDone);
  EXPECT_TRUE(Shown()->typeDone) << "the whole text at once";
  EXPECT_EQ(Shown()->node().FindDeep("label_name")->GetComponent<Label>()->text(), "樱花小径");
  EXPECT_NE(text->text().find("走调的笛子"), std::string::npos);
  TapMask();
  Frames(2);
  EXPECT_TRUE(Shown()) << "a tap within a second of the end does nothing";
  // Passes the one-second guard that swallowed the last tap, so the next one closes.
  Wait(1.2);
  TapMask();
  Wait(1);
  EXPECT_FALSE(Shown());
}

TEST_F(Story, AChapterWithoutAStoryClosesOnTheFirstTap) {
  ChapterDescController::Get().Show(1, 9, nullptr);
  Wait(0.6);
  ASSERT_TRUE(Shown());
  TapMask();
  Wait(1);
  EXPECT_FALSE(Shown()) << "nothing types, so nothing would ever end the typing";
}

TEST_F(Story, ASecondStoryReplacesTheFirst) {
  ChapterDescController::Get().Show(1, 2, nullptr);
  Wait(0.6);
  // The Ref does not keep the view alive, so its turning empty shows that the first pop-up was
  // destroyed, not just covered by the second.
  Ref<ChapterDescView> first = ChapterDescController::Get().goView;
  ChapterDescController::Get().Show(1, 2, nullptr);
  Wait(0.6);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Shown());
}

}  // namespace
