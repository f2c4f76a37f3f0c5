// The league dungeons' cells and the member and diplomacy lists: unlock texts and go refusals by module (the boss
// names its own level), the once-a-day test, members by position, join dates and head frames.
#include <gtest/gtest.h>

#include "league/counterpart/LeagueCounterPart.h"
#include "league/diplomacy/LeaguePvp.h"
#include "model/LeagueRecords.h"

namespace {

LeagueCopyDefine Copy(const char* module, int32_t openLv) {
  LeagueCopyDefine r;
  r.module = module;
  r.openLv = openLv;
  return r;
}

TEST(CounterPartRules, LockedTextsAndRefusals) {
  struct Case {
    const char* module;
    int32_t openLv;
    bool open;
    std::string locked;
    std::optional<std::string> refusal;
  } cases[] = {
      {"leagueBoss", 3, false, "家族等级3级开启", "家族等级3级开启"},
      {"leagueBoss", 4, false, "家族等级4级开启", "家族等级4级开启"},  // the row's level, not a fixed 3
      {"leagueBoss", 3, true, "家族等级3级开启", std::nullopt},
      {"leagueTrial", 2, false, "家族等级2级后开启", "家族等级2级开启"},
      {"leagueTrial", 2, true, "家族等级2级后开启", std::nullopt},
      {"None", 1, false, "家族等级1级开启", "敬请期待!"},  // whatever the level
      {"None", 9, true, "家族等级9级开启", "敬请期待!"},
  };
  for (const Case& c : cases) {
    const LeagueCopyDefine row = Copy(c.module, c.openLv);
    EXPECT_EQ(CounterPartRules::LockedText(row), c.locked) << c.module << c.openLv;
    EXPECT_EQ(CounterPartRules::GoRefusal(row, c.open), c.refusal) << c.module << c.openLv << c.open;
  }
}

TEST(CounterPartRules, TriesAreAskedOnceADay) {
  const DateTime morning = DateTime::FromParts(2026, 6, 1, 0, 0, 1);
  EXPECT_TRUE(CounterPartRules::SameDay(morning, DateTime::FromParts(2026, 6, 1, 23, 59, 59)));
  EXPECT_FALSE(CounterPartRules::SameDay(morning, DateTime::FromParts(2026, 6, 2, 0, 0, 0)));
  EXPECT_FALSE(CounterPartRules::SameDay(morning, DateTime::FromParts(2027, 6, 1, 0, 0, 1)));  // a year on
}

Ptr<LeaguePlayer> Member(int64_t id, int32_t position) {
  auto m = MakePtr<LeaguePlayer>();
  m->playerId = id;
  m->position = position;
  return m;
}

TEST(LeaguePvpRules, MembersByPositionKeepTheReplyOrderWithinOne) {
  const auto sorted =
      LeaguePvpRules::ByPosition({Member(1, 5), Member(2, 3), nullptr, Member(3, 1), Member(4, 5), Member(5, 3)});
  std::vector<int64_t> ids;
  for (const auto& m : sorted) ids.push_back(m->playerId);
  EXPECT_EQ(ids, (std::vector<int64_t>{3, 2, 5, 1, 4}));
  EXPECT_TRUE(LeaguePvpRules::ByPosition({}).empty());
}

TEST(LeaguePvpRules, JoinDateAndHeadFrames) {
  EXPECT_EQ(LeaguePvpRules::JoinDate(1'700'000'000'000), "2023年11月15日");
  EXPECT_EQ(LeaguePvpRules::JoinDate(1'700'000'000'000 - 6 * 3'600'000), "2023年11月15日");  // 04:13 on the 15th
  EXPECT_EQ(LeaguePvpRules::JoinDate(1'700'000'000'000 - 7 * 3'600'000), "2023年11月14日");
  EXPECT_EQ(LeaguePvpRules::FrameGrade(3, 0), 1);  // grade 0: frame 1, "headframe_01"
  EXPECT_EQ(LeaguePvpRules::FrameGrade(3, 2), 3);
}

}  // namespace
