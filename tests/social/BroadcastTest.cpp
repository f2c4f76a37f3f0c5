// Rolling broadcasts: how the server's notices merge into the queue, which entry the roll picks, on the server's
// clock, and how events take turns.
#include <gtest/gtest.h>

#include "model/SocialRecords.h"
#include "social/chat/Broadcast.h"

namespace {

constexpr int64_t kNow = 1'767'225'600'000, kSecond = 1000, kHour = 3'600'000;

Ptr<Notice> N(int32_t id, int64_t start, int64_t end, int32_t delay, int32_t xtype = Notice::XTYPE_IMMEDIATELY,
              std::string body = "公告") {
  auto n = MakePtr<Notice>();
  n->noticeId = id;
  n->startTime = start;
  n->endTime = end;
  n->delaySecond = delay;
  n->xtype = xtype;
  n->body = std::move(body);
  return n;
}

class Broadcasts : public ::testing::Test {
 protected:
  // The queues belong to a session shared by all tests, and notices merge by id, so leftovers from
  // one test would change the next.
  void SetUp() override { BroadcastQueues::Session().Reset(); }
  static auto& System() { return BroadcastQueues::Session().BroadcastNotice; }
  static auto& Events() { return BroadcastQueues::Session().EventNoticeList; }
};

TEST_F(Broadcasts, ASystemNoticeRepeatsItsDelayAfterEachShowingUntilItsEnd) {
  BroadcastController::InitSystemNoticeData({N(1, kNow - kHour, kNow + kHour, 300)}, kNow);
  Ptr<LocalNotice> s = BroadcastController::FindMostShowNotice(kNow);
  ASSERT_TRUE(s);
  // The delay runs from the end of a showing, not its start: over at 10 s plus 300 s makes it due
  // at 310 s, that second included.
  s->PlayOver(kNow + 10 * kSecond);
  EXPECT_FALSE(BroadcastController::FindMostShowNotice(kNow + 309 * kSecond));
  EXPECT_EQ(BroadcastController::FindMostShowNotice(kNow + 310 * kSecond), s);
  // The end time itself already counts as expired.
  EXPECT_FALSE(BroadcastController::FindMostShowNotice(kNow + kHour));
  EXPECT_TRUE(System().empty());  // expired: gone at the look
}

TEST_F(Broadcasts, MergingByIdAndTheWindowsStart) {
  BroadcastController::InitSystemNoticeData({N(1, kNow - kHour, kNow + kHour, 300)}, kNow);
  // This showing puts the next one at 300 s. The merge below replaces the text and moves the time
  // to the new start, 60 s, without adding a second entry.
  BroadcastController::FindMostShowNotice(kNow)->PlayOver(kNow);
  BroadcastController::InitSystemNoticeData({N(1, kNow + 60 * kSecond, kNow + kHour, 300, 1, "新")}, kNow);
  ASSERT_EQ(System().size(), 1u);
  EXPECT_EQ(System()[0]->Text(), "新");
  EXPECT_EQ(System()[0]->NextPlayTime, kNow + 60 * kSecond);
  // A login notice is not queued here, so the two entries counted below are notices 1 and 3.
  // Notice 1 also shows that a later list lacking an id does not remove it.
  BroadcastController::InitSystemNoticeData({N(2, 0, kNow + kHour, 0, Notice::XTYPE_LOGIN)}, kNow);
  BroadcastController::InitSystemNoticeData({N(3, 0, kNow - 1, 0)}, kNow);  // ended: kept without a time
  ASSERT_EQ(System().size(), 2u);
  EXPECT_FALSE(System()[1]->NextPlayTime);
  // Notice 1 is not due for another 60 s, so nothing is found, but the look still clears out the
  // ended notice 3.
  EXPECT_FALSE(BroadcastController::FindMostShowNotice(kNow));
  EXPECT_EQ(System().size(), 1u);
}

TEST_F(Broadcasts, EventsTakeTurnsByFewestShowingsThreeTimesEach) {
  for (const char* e : {"A", "B", "C"}) BroadcastController::InitEventNoticeData(e);
  std::string order;
  // Ties go to the entry added first, which gives the rounds A, B, C. PlayOver records each
  // showing; after its third an entry leaves the queue, and that ends the loop.
  while (Ptr<LocalNotice> e = BroadcastController::FindCurShowEventNotice()) {
    order += e->Text();
    e->PlayOver(kNow);
  }
  EXPECT_EQ(order, "ABCABCABC");
  EXPECT_TRUE(Events().empty());
}

TEST_F(Broadcasts, TheFiftyFirstEventTakesTheFirstPlace) {
  // Fifty events fill the queue. The next one overwrites index 0, so "0" is lost, the size stays
  // at 50 and the others keep their places.
  for (int i = 0; i < 50; ++i) BroadcastController::InitEventNoticeData(std::to_string(i));
  BroadcastController::InitEventNoticeData("new");
  ASSERT_EQ(Events().size(), 50u);
  EXPECT_EQ(Events().front()->Text(), "new");
  EXPECT_EQ(Events()[1]->Text(), "1");
}

TEST_F(Broadcasts, ScrollSecondsByWidth) {
  // At a hundred units a second 1500 takes 15 s, but 900 takes 10 and not 9.
  EXPECT_EQ(BroadcastRules::ScrollSeconds(900), 10);
  EXPECT_EQ(BroadcastRules::ScrollSeconds(1500), 15);
}

}  // namespace
