// Horn messages: the queue that the pushes fill and the banner empties, and the scroll's duration by width.
#include <gtest/gtest.h>

#include "core/UserInstance.h"
#include "model/SocialRecords.h"
#include "social/chat/UserSpeak.h"

namespace {

// Queues horn messages through UserSpeakController and takes them back one at a time as a pair of
// name and text, then checks the scroll's duration at four widths.
TalkMessage Talk(const std::string& name, const std::string& text) {
  TalkMessage tm;
  tm.playerTalkInfo = MakePtr<PlayerTalkInfo>();
  tm.playerTalkInfo->name = name;
  tm.msg = text;
  return tm;
}

TEST(HornQueue, FirstInFirstOutAndEmptyTextsDropped) {
  UserInstance::Reset();
  auto& c = UserSpeakController::Get();
  c.InitUserSpeakData(Talk("甲", "一"));
  c.InitUserSpeakData(Talk("乙", ""));
  c.InitUserSpeakData(Talk("丙", "三"));
  auto first = UserSpeakController::GetUserSpeakContent();
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (std::vector<std::string>{"甲", "一"}));
  auto second = UserSpeakController::GetUserSpeakContent();
  ASSERT_TRUE(second);
  // The message without text was never queued, so the second take gives the third message, and the
  // next finds no value.
  EXPECT_EQ((*second)[0], "丙");
  EXPECT_FALSE(UserSpeakController::GetUserSpeakContent());
  c.InitUserSpeakData(Talk("丁", "四"));
  UserInstance::Reset();  // a logout drops what was queued
  EXPECT_FALSE(UserSpeakController::GetUserSpeakContent());
}

TEST(HornQueue, ScrollSecondsByWidth) {
  EXPECT_EQ(UserSpeakRules::ScrollSeconds(300), 8);
  // Width 1000 still gets the flat 8 seconds, not 10. The wider cases fit a hundredth of the width
  // rounded down: 1250 gives 12.
  EXPECT_EQ(UserSpeakRules::ScrollSeconds(1000), 8);
  EXPECT_EQ(UserSpeakRules::ScrollSeconds(1250), 12);
  EXPECT_EQ(UserSpeakRules::ScrollSeconds(2500), 25);
}

}  // namespace
