// The stand-in's invitation ladders, first-place likes and share allowances: a pack is paid once and only with
// enough invited friends of its days; the first place is liked once a day; a shared arena clearing spends the
// day's arena shares and is refused once they are gone.
#include <gtest/gtest.h>

#include "SandboxRig.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqInvitationCode.h"
#include "api/ReqRank.h"
#include "api/ReqSuperPvp.h"
#include "engine/base/Text.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"

TEST(SandboxInvitations, APackIsPaidOnceAndOnlyWithEnoughFriendsOfItsDays) {
  EnteredPlayer v("veteran1");
  auto query = v.c->Call(ReqInvitationCode::kQueryAccountInvitationInfo, {});
  ASSERT_TRUE(query && query->ok);
  auto [claimed, friends, packs] = v.c->Results(ReqInvitationCode::kQueryAccountInvitationInfo, *query);
  EXPECT_EQ(packs.size(), 25u);
  EXPECT_EQ(packs.at(15)->id, 501);  // the fourth ladder asks five days of login
  const int32_t diamonds = v.account->player->diamond;

  auto first = v.c->Call(ReqInvitationCode::kReceiveAccountInviteAward, {1, 3});
  ASSERT_TRUE(first && first->ok);
  auto [awards, ids] = v.c->Results(ReqInvitationCode::kReceiveAccountInviteAward, *first);
  ASSERT_FALSE(awards.empty());
  EXPECT_NE(std::find(ids.begin(), ids.end(), 103), ids.end());
  EXPECT_GT(v.account->player->diamond, diamonds);

  auto again = v.c->Call(ReqInvitationCode::kReceiveAccountInviteAward, {1, 3});
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->ok);
  // Seven days of login: one friend only, so the pack of two is out of reach.
  auto short_ = v.c->Call(ReqInvitationCode::kReceiveAccountInviteAward, {7, 2});
  ASSERT_TRUE(short_);
  EXPECT_FALSE(short_->ok);
}

TEST(SandboxFirstRank, TheFirstPlaceIsLikedOnceADay) {
  EnteredPlayer v("veteran1");
  auto query = v.c->Call(ReqRank::kQueryFirstRank, {});
  ASSERT_TRUE(query && query->ok);
  auto [text] = v.c->Results(ReqRank::kQueryFirstRank, *query);
  const auto fields = Text::Split(text, ',');
  ASSERT_EQ(fields.size(), 5u);
  const int64_t first = std::stoll(fields[0]);
  const int32_t likes = std::stoi(fields[4]);

  auto like = v.c->Call(ReqSuperPvp::kSupportFirstRank, {first});
  ASSERT_TRUE(like && like->ok);
  auto [awards, times] = v.c->Results(ReqSuperPvp::kSupportFirstRank, *like);
  EXPECT_FALSE(awards.empty());
  EXPECT_EQ(times, likes + 1);
  auto twice = v.c->Call(ReqSuperPvp::kSupportFirstRank, {first});
  ASSERT_TRUE(twice);
  EXPECT_FALSE(twice->ok);
}

TEST(SandboxShares, TheArenaSharesOfTheDayRunOut) {
  EnteredPlayer v("veteran1");
  for (int i = 0; i < 3; ++i) {
    auto clear = v.c->Call(ReqDailyInviteInfo::kClearWaitTime, {0});
    ASSERT_TRUE(clear && clear->ok) << i;
  }
  auto spent = v.c->Call(ReqDailyInviteInfo::kClearWaitTime, {0});
  ASSERT_TRUE(spent);
  EXPECT_FALSE(spent->ok);
  auto info = v.c->Call(ReqDailyInviteInfo::kGetUserDailyInviteInfo, {});
  ASSERT_TRUE(info && info->ok);
  auto [daily] = v.c->Results(ReqDailyInviteInfo::kGetUserDailyInviteInfo, *info);
  ASSERT_TRUE(daily);
  EXPECT_NE(daily->arenaInfo.find("\"arenaCount\":0"), std::string::npos);
}
