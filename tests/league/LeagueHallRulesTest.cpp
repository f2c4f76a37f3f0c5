// The league hall's rules: which tabs and buttons each position sees, the count-down and date texts, the welfare
// condition, the members' order and the officers' buttons, the invitation cool-down, the text checks and the
// donation's held-button stepping.
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/UserInstance.h"
#include "league/RegisterLeagueManage.h"
#include "league/invite/LeagueInviteMgr.h"
#include "league/mall/LeagueMall.h"
#include "league/manage/MyLeagueMgr.h"
#include "league/members/LeagueMemberMgr.h"
#include "league/texts/LeagueTexts.h"
#include "model/LeagueRecords.h"
#include "ui/UiHooks.h"

namespace {

// Checks the rules behind the league hall as plain functions, from what each position may see to
// how a held donation button counts. Times are passed in by the tests, so no real clock is
// involved and every bound can be hit exactly. Most tests are small tables of inputs around a
// limit. The stepping test imitates frames through the Hold helper, and the last one uses the
// shared UserInstance and the tear-down hook.
TEST(LeagueHall, TabsAndButtonsByPosition) {
  using V = std::vector<int>;
  // Position 1 is the master, who can't leave and sees all four buttons. Each step down takes
  // something away: position 4 loses tab 4, the review tab, and position 5 also loses tab 3.
  // Values that are no position, 0 and 9, get only the first two tabs but may still leave.
  struct Case {
    int32_t title;
    V tabs, buttons;
    bool leave;
  } cases[] = {
      {1, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}, false},
      {2, {1, 2, 3, 4, 5, 6}, {4}, true},
      {3, {1, 2, 3, 4, 5, 6}, {}, true},
      {4, {1, 2, 3, 5, 6}, {}, true},
      {5, {1, 2, 5, 6}, {}, true},
      {0, {1, 2}, {}, true},
      {9, {1, 2}, {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueMgrRules::TabsFor(c.title), c.tabs) << c.title;
    EXPECT_EQ(LeagueMgrRules::InfoButtonsFor(c.title), c.buttons) << c.title;
    EXPECT_EQ(LeagueMgrRules::ShowsLeave(c.title), c.leave) << c.title;
  }
  EXPECT_EQ(LeagueMgrRules::TabName(4), "审核");
  EXPECT_EQ(LeagueMgrRules::TabName(7), "tabtext-info");
}

TEST(LeagueHall, CountDownDateAndBarTexts) {
  // The flag chooses between disbanding the league and giving up the post. A full day is written
  // in front of the hours with a point, so 24 hours read 1.00:00:00.
  EXPECT_EQ(LeagueMgrRules::CountDownText(true, TimeSpan::Of(0, 23, 59, 59)),
            "解散倒计时[ffe400]23:59:59[-]点击可取消");
  EXPECT_EQ(LeagueMgrRules::CountDownText(false, TimeSpan::Of(1, 0, 0, 0)),
            "卸任倒计时[ffe400]1.00:00:00[-]点击可取消");
  EXPECT_EQ(LeagueMgrRules::CountDownText(true, TimeSpan()), "解散倒计时[ffe400]00:00:00[-]点击可取消");
  // A reply less than a second ahead starts no count-down.
  EXPECT_EQ(LeagueMgrRules::CountDownSeconds(10'999, 10'000), std::nullopt);
  // Both times are in milliseconds and the difference is cut to whole seconds: 1000 ms gives 1,
  // while the 999 ms above give 0, which counts as no count-down.
  EXPECT_EQ(LeagueMgrRules::CountDownSeconds(11'000, 10'000), std::optional<int>(1));
  EXPECT_EQ(LeagueMgrRules::CountDownSeconds(10'000 + 86'400'000, 10'000), std::optional<int>(86'400));
  EXPECT_EQ(LeagueMgrRules::CountDownSeconds(5'000, 10'000), std::nullopt);  // already past
  // 2026-12-29 20:00 UTC is the 30th from 08:00.
  EXPECT_EQ(LeagueMgrRules::DateText(1798574400000), "2026年12月30日");
  // An empty bar still shows one percent.
  EXPECT_FLOAT_EQ(LeagueMgrRules::ExpFill(0, 1000), 0.01f);
  EXPECT_FLOAT_EQ(LeagueMgrRules::ExpFill(500, 1000), 0.5f);
  EXPECT_FLOAT_EQ(LeagueMgrRules::ExpFill(5, 0), 0.01f);  // no level row: no division
}

TEST(LeagueHall, WelfareConditionPartsMayBeMissing) {
  using V = std::vector<std::string>;
  // There are always three parts, with empty strings for those not given, so a caller can read all
  // three without checking the size.
  EXPECT_EQ(LeagueMgrRules::WelfareExtra("3,5000,300"), (V{"3", "5000", "300"}));
  EXPECT_EQ(LeagueMgrRules::WelfareExtra("3"), (V{"3", "", ""}));
  EXPECT_EQ(LeagueMgrRules::WelfareExtra(""), (V{"", "", ""}));
}

Ptr<LeaguePlayer> P(int64_t id, int32_t position, int32_t week) {
  auto p = MakePtr<LeaguePlayer>();
  p->playerId = id, p->position = position, p->weekContribution = week;
  return p;
}

// Reads every entry without a check, so the list must hold no null pointers. Ordered has dropped
// the null member by then.
std::vector<int64_t> Ids(const std::vector<Ptr<LeaguePlayer>>& list) {
  std::vector<int64_t> out;
  for (const auto& p : list) out.push_back(p->playerId);
  return out;
}

TEST(LeagueHall, MembersOrderMasterAndDeputyFirstThenByTheWeek) {
  // The deputy of 0 still comes second; equal weeks put the elder before the hall master.
  const auto shown = LeagueMemberRules::Ordered(
      {P(5, 5, 5000), P(4, 4, 300), P(2, 2, 0), P(3, 3, 300), P(1, 1, 10), nullptr, P(6, 5, 0)});
  // Players 1 and 2 lead by position, whatever they gave. The rest go by the week: 5 with 5000,
  // then 3 and 4 with 300 each, parted by position, and 6 with 0.
  EXPECT_EQ(Ids(shown), (std::vector<int64_t>{1, 2, 5, 3, 4, 6}));
  EXPECT_EQ(LeagueMemberRules::Holders(shown, 5), 2);
}

TEST(LeagueHall, OfficersButtonsByRank) {
  // Appointing takes position 1 or 2, expelling works down to position 3, and both need a target
  // of lower rank: an elder can't expel an elder. With self set, neither button shows.
  struct Case {
    const char* what;
    int32_t own, other;
    bool self, appoint, expel;
  } cases[] = {
      {"master on a member", 1, 5, false, true, true},     {"deputy on an elder", 2, 3, false, true, true},
      {"deputy on the master", 2, 1, false, false, false}, {"elder on a hall master", 3, 4, false, false, true},
      {"elder on an elder", 3, 3, false, false, false},    {"hall master on a member", 4, 5, false, false, false},
      {"the master himself", 1, 1, true, false, false},
  };
  for (const Case& c : cases) {
    const auto b = LeagueMemberRules::ButtonsFor(c.own, c.other, c.self);
    EXPECT_EQ(b.appoint, c.appoint) << c.what;
    EXPECT_EQ(b.expel, c.expel) << c.what;
  }
  EXPECT_EQ(LeagueMemberRules::AppointPositions(1), (std::vector<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(LeagueMemberRules::AppointPositions(2), (std::vector<int32_t>{3, 4, 5}));
  const std::vector<Ptr<LeaguePlayer>> list{P(1, 1, 0), P(2, 3, 0), P(3, 3, 0)};
  // Counts the holders of the position in the list: two elders of 8. For position 5 the list isn't
  // counted; the text uses the two numbers passed in, 7 and 25.
  EXPECT_EQ(LeagueMemberRules::CountText(list, 3, 3, 25), "2/8");
  EXPECT_EQ(LeagueMemberRules::CountText(list, 2, 3, 25), "0/1");
  EXPECT_EQ(LeagueMemberRules::CountText(list, 4, 3, 25), "0/24");
  EXPECT_EQ(LeagueMemberRules::CountText(list, 5, 7, 25), "7/25");
}

TEST(LeagueHall, WorldInvitationCoolDown) {
  const int64_t t = 1'800'000'000'000;
  // What is stored is the end of the cool-down in milliseconds, as text, so what is left is that
  // time minus now.
  const std::string stored = std::to_string(t + LeagueInviteRules::kCoolDownMs);
  EXPECT_EQ(LeagueInviteRules::SecondsLeft(stored, t), 600);
  EXPECT_EQ(LeagueInviteRules::SecondsLeft(stored, t + 600000 - 500), 0);  // half a second: the button shows
  EXPECT_EQ(LeagueInviteRules::SecondsLeft(stored, t + 540000), 60);
  // Without a stored time, or with text that isn't a number, there is no cool-down and the button
  // is free.
  EXPECT_EQ(LeagueInviteRules::SecondsLeft("", t), 0);
  EXPECT_EQ(LeagueInviteRules::SecondsLeft("soon", t), 0);
  EXPECT_EQ(LeagueInviteRules::CoolDownText(59), "00:59后可再次发送邀请");
  EXPECT_EQ(LeagueInviteRules::CoolDownText(600), "10:00后可再次发送邀请");
  // 3725 s is 1 h 2 min 5 s, of which only 02:05 is shown.
  EXPECT_EQ(LeagueInviteRules::CoolDownText(3725), "02:05后可再次发送邀请");  // the hours dropped
  // The first flag picks the wording. The second decides whether there is a notice at all.
  EXPECT_EQ(LeagueInviteRules::EmptyNotice(true, true), "未搜索到该角色的玩家!");
  EXPECT_EQ(LeagueInviteRules::EmptyNotice(false, true), "未搜索到玩家!");
  EXPECT_EQ(LeagueInviteRules::EmptyNotice(true, false), "");  // a later hit hides the notice
}

TEST(LeagueHall, TextChecksAtTheirLimits) {
  EXPECT_EQ(LeagueTextRules::NameRefusal(""), "家族名输入不能为空,请输入要修改的昵称!");
  EXPECT_EQ(LeagueTextRules::NameRefusal("晨星晨星之家"), "");
  EXPECT_EQ(LeagueTextRules::NameRefusal("晨星晨星之家啊"), "家族名不能超过6个字");
  EXPECT_EQ(LeagueTextRules::SloganRefusal(""), "宣言不能为空,请输入新的宣言!");
  // 140 characters, each three bytes in UTF-8, so the limit counts characters and not bytes. One
  // more letter of any kind is too much.
  std::string notice;
  for (int i = 0; i < 140; ++i) notice += "铃";
  EXPECT_EQ(LeagueTextRules::NoticeRefusal(notice), "");
  EXPECT_EQ(LeagueTextRules::NoticeRefusal(notice + "a"), "不能超过140个字符");
  EXPECT_EQ(LeagueTextRules::NoticeRefusal(""), "内容不能为空");
}

TEST(LeagueHall, DonationRatesAndRefusals) {
  const auto r = LeagueTextRules::ParseRates("10,100,2");
  EXPECT_EQ(r.exp, 10);
  EXPECT_EQ(r.gold, 100);
  EXPECT_EQ(r.contribution, 2);
  // Parts that are missing or not numbers become 0 without spoiling the ones before them.
  const auto bad = LeagueTextRules::ParseRates("10,x");
  EXPECT_EQ(bad.exp, 10);
  EXPECT_EQ(bad.gold, 0);
  EXPECT_EQ(bad.contribution, 0);
  // The amount is tested before the player's diamonds: 0 and below are a wrong parameter, above
  // what is owned is a shortage, and spending exactly everything is allowed.
  EXPECT_EQ(LeagueTextRules::DonationRefusal(0, 100), "钻石参数错误");
  EXPECT_EQ(LeagueTextRules::DonationRefusal(-10, 100), "钻石参数错误");
  EXPECT_EQ(LeagueTextRules::DonationRefusal(101, 100), "钻石不足，无法提升家族等级");
  EXPECT_EQ(LeagueTextRules::DonationRefusal(100, 100), "");
}

// Frames of 1/60 s with a button held from `pressAt` to `releaseAt`; the amounts at which it stepped.
std::vector<std::pair<float, int32_t>> Hold(int32_t step, int32_t diamonds, float pressAt, float releaseAt,
                                            float until) {
  // The stepper's own starting amount is 10, which is why the first step of +10 reads 20.
  LeagueTextRules::Stepper s;
  std::vector<std::pair<float, int32_t>> steps;
  for (int f = 0; f * (1 / 60.f) <= until; ++f) {
    // Computed from the frame number instead of added up, so rounding errors don't pile up over
    // the run.
    const float now = f * (1 / 60.f);
    // A step of 0 means that no button is held. The frame at releaseAt already counts as released.
    s.frameAdd = now >= pressAt && now < releaseAt ? step : 0;
    if (s.Tick(now, diamonds)) steps.push_back({now, s.diamod});
  }
  return steps;
}

TEST(LeagueHall, HeldDonationButtonStepsAfter035ThenEvery011) {
  // Plenty of diamonds: the first step at 0.35 s, the second 0.35 s later, then every 0.11 s (frames round up).
  const auto steps = Hold(10, 100000, 0, 1.2f, 1.3f);
  ASSERT_GE(steps.size(), 4u);
  // Steps can only fall on a frame, so each time may be late by up to one sixtieth of a second;
  // the small extra covers float rounding.
  EXPECT_NEAR(steps[0].first, 0.35f, 1 / 60.f + 1e-4f);
  EXPECT_NEAR(steps[1].first - steps[0].first, 0.35f, 1 / 60.f + 1e-4f);
  EXPECT_NEAR(steps[2].first - steps[1].first, 0.11f, 1 / 60.f + 1e-4f);
  EXPECT_EQ(steps[0].second, 20);
  EXPECT_EQ(steps[1].second, 30);
  // 25 diamonds: 20, then 30 is not below 25 and stays.
  const auto poor = Hold(10, 25, 0, 3, 3);
  // Held for three seconds, yet only one step: once the next amount fails the test against the
  // diamonds, further ticks report nothing.
  ASSERT_EQ(poor.size(), 1u);
  EXPECT_EQ(poor[0].second, 20);
  // Exactly 10 diamonds: +10 does nothing; -10 from 10 reaches 0 and below.
  EXPECT_TRUE(Hold(10, 10, 0, 3, 3).empty());
  const auto down = Hold(-10, 10, 0, 1.0f, 1.2f);
  ASSERT_GE(down.size(), 2u);
  // The comparison with the diamonds doesn't stop the way down, so the amount can pass 0.
  // DonationRefusal answers such amounts with the parameter error.
  EXPECT_EQ(down[0].second, 0);
  EXPECT_EQ(down[1].second, -10);
}

TEST(LeagueHall, MallPriceLabelMovesFromThreeCharacters) {
  // The length of the text decides, not its value: two characters leave the label at 4, three put
  // it at -10 and four at -15.
  EXPECT_FLOAT_EQ(LeagueMallRules::PriceX("99", 4), 4);
  EXPECT_FLOAT_EQ(LeagueMallRules::PriceX("100", 4), -10);
  EXPECT_FLOAT_EQ(LeagueMallRules::PriceX("1200", 4), -15);
  EXPECT_EQ(LeagueMallRules::CurrencySprite(14), "-14");
}

TEST(LeagueHall, ALogoutForgetsTheCachedNotice) {
  // Ties the league hall's clean-up to the hook called below; without it the notice would stay
  // cached.
  RegisterLeagueManage();
  UserInstance::instance().DoCacheLeagueNotice("今晚八点一起打首领！");
  ASSERT_TRUE(UserInstance::instance().IsLeagueNoticeCached());
  UiHooks::onTearDown();
  EXPECT_FALSE(UserInstance::instance().IsLeagueNoticeCached());
  EXPECT_TRUE(UserInstance::instance().cachingNotice.empty());
}
}  // namespace
