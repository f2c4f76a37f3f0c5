/*
 * Compares number, time and name formatting, asset addresses and random helpers with literal
 * expected results. Much of it is tables of inputs chosen at the edges where a rule changes, with
 * the input printed when a row fails. There is no fixture; the process-wide state touched here is
 * the time zone, which is put back, and the random seed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/Formats.h"
#include "core/LaunchSettings.h"

// One table row: an input and the exact text it must produce, used for both amounts and file
// sizes.
struct ValueCase {
  int64_t value;
  const char* shown;
};

// Values below 10000, negative ones included, stay as they are. From there two decimals are kept
// (12355 becomes 1.24万), from 1000000 one (123.4567 becomes 123.5万), and in 亿 three below ten and
// two above; trailing zeros are dropped. The unit is chosen before rounding, so 99999999 shows as
// 10000万 and not as 1亿.
TEST(Formats, LargeNumbersShortenWithWanAndYi) {
  const ValueCase cases[] = {{0, "0"},
                             {-12345, "-12345"},
                             {9999, "9999"},
                             {10000, "1万"},
                             {15000, "1.5万"},
                             {12345, "1.23万"},
                             {12355, "1.24万"},
                             {999999, "100万"},
                             {1000000, "100万"},
                             {1234567, "123.5万"},
                             {99999999, "10000万"},
                             {150000000, "1.5亿"},
                             {123456789, "1.235亿"},
                             {1500000000, "15亿"},
                             {2147483647, "21.47亿"}};
  for (const auto& c : cases) EXPECT_EQ(GameTool::DisplayValue(c.value), c.shown) << c.value;
  // Resource amounts are written out in full for one more digit: shortening starts at 100000, not
  // at 10000.
  EXPECT_EQ(GameTool::DisplayValueResource(99999), "99999");
  EXPECT_EQ(GameTool::DisplayValueResource(100000), "10万");
}

// KB are whole and rounded down, so 1048575 bytes, one short of a MB, show as 1023KB. MB always
// carry two decimals in these cases, as in 1572864 / 1048576 = 1.50.
TEST(Formats, FileSizes) {
  const ValueCase cases[] = {{0, "0B"},           {1023, "1023B"},     {1024, "1KB"},
                             {1048575, "1023KB"}, {1048576, "1.00MB"}, {1572864, "1.50MB"}};
  for (const auto& c : cases) EXPECT_EQ(GameTool::GetDisplaySize(c.value), c.shown) << c.value;
}

TEST(Formats, CountdownsAndRelativeTimes) {
  // The arguments are days, hours, minutes and seconds. The day part appears only when it is not
  // zero, and the clock part keeps its leading zeros.
  EXPECT_EQ(GameTool::DisplayTimeCountdown(TimeSpan::Of(1, 2, 3, 4)), "1天 02:03:04");
  EXPECT_EQ(GameTool::DisplayTimeCountdown(TimeSpan::Of(0, 23, 59, 59)), "23:59:59");
  EXPECT_EQ(GameTool::DisplayTimeCountdown(TimeSpan::Of(12, 0, 0, 5)), "12天 00:00:05");
  // Each unit is rounded down: 90 minutes are 1 hour and 47 hours are 1 day. The first row sits
  // one second below the two minutes at which counting starts.
  struct {
    TimeSpan ago;
    const char* shown;
  } readable[] = {{TimeSpan::FromSeconds(119), "刚刚"},
                  {TimeSpan::Of(0, 0, 2, 0), "2分钟前"},
                  {TimeSpan::Of(0, 0, 90, 0), "1小时前"},
                  {TimeSpan::Of(0, 47, 0, 0), "1天前"}};
  for (const auto& c : readable) EXPECT_EQ(GameTool::ShowTimeSpanReadable(c.ago), c.shown);
}

// Dates show the UTC+8 wall clock from the game's epoch whatever the device's zone.
TEST(Formats, DatesAreShownAtUtcPlusEight) {
  for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
    setenv("TZ", zone, 1);
    // Changing the variable is not enough by itself; tzset makes the C library take up the new
    // zone.
    tzset();
    EXPECT_EQ(GameTool::GetTimeStr(0), "1970年01月01日08时00分") << zone;
    // 07:30 UTC is 15:30 at UTC+8, shown on the 12-hour clock.
    EXPECT_EQ(GameTool::GetTimeStr(1772350200000), "2026年03月01日03时30分") << zone;
    EXPECT_EQ(GameTool::GetActivityDisplayTime(0, 3600000), "活动时间：1970年01月01日08:00-1970年01月01日09:00");
  }
  // The zone belongs to the whole process, so later tests would otherwise run in the last one of
  // the list.
  unsetenv("TZ");
  tzset();
}

TEST(Formats, Names) {
  // Ids of 0 and below have no name, while 7 gets the same name as 4, the last element. Phases and
  // classes differ: a phase past the end, such as 6, gives an empty text.
  const std::pair<int, const char*> elements[] = {{-1, ""},  {0, ""},   {1, "地"}, {2, "水"},
                                                  {3, "火"}, {4, "风"}, {7, "风"}};
  for (auto [id, name] : elements) EXPECT_EQ(GameTool::GetElementNameById(id), name) << id;
  EXPECT_EQ(GameTool::GetPhaseStrByPhase(0), "白色");
  EXPECT_EQ(GameTool::GetPhaseStrByPhase(5), "金色");
  EXPECT_EQ(GameTool::GetPhaseStrByPhase(6), "");
  EXPECT_EQ(GameTool::GetClassStrByClass(4), "治疗");
  EXPECT_EQ(GameTool::GetClassStrByClass(0), "");
}

TEST(Formats, TextTools) {
  EXPECT_EQ(GameTool::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(GameTool::Md5("晨铃"), GameTool::Md5("晨铃"));
  EXPECT_EQ(GameTool::GetXmlNameByPath("a/b/Item.xml"), "Item.xml");
  EXPECT_EQ(GameTool::GetXmlNameByPath("Item.xml"), "Item.xml");
  const std::string typed = "我的名字";
  // Compares addresses, not contents: the function hands back a reference to its argument, so the
  // caller's string must outlive the result.
  EXPECT_EQ(&GameTool::getSpecialText(typed), &typed);
  EXPECT_FALSE(GameTool::checkSpecialWord("任何话"));
}

TEST(Formats, RandomHelpers) {
  Random::Seed(7);
  // Asks for five different numbers from 1 up to but not including 8. The size is asserted first
  // because front and back need a filled list, and sorting puts equal values side by side, where
  // adjacent_find can see them.
  auto picks = RandomHepler::getNoRepeateNumList(5, 8);
  ASSERT_EQ(picks.size(), 5u);
  std::sort(picks.begin(), picks.end());
  EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end());
  EXPECT_GE(picks.front(), 1);
  EXPECT_LE(picks.back(), 7);
  std::vector<int> none, one{3};
  GameTool::Shuffle(none);
  GameTool::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{3});
  // With no weight at all the first element is chosen. With weights 0 and 4 the whole weight lies
  // on the second, so the result does not depend on the seed.
  EXPECT_EQ(GameTool::xran(std::vector<int>{5, 6}, {0, 0}), 5);
  EXPECT_EQ(GameTool::xran(std::vector<int>{5, 6}, {0, 4}), 6);
}

TEST(AssetPaths, AddressesFollowTheCatalogueScheme) {
  // Ids 13 to 30 are addressed without the "bundle/" prefix; 12 and 31 are the nearest ids on
  // either side that have it.
  EXPECT_EQ(GameTool::GetChargeIconByItemId(12), "bundle/Icos/Charge/12");
  EXPECT_EQ(GameTool::GetChargeIconByItemId(13), "Icos/Charge/13");
  EXPECT_EQ(GameTool::GetChargeIconByItemId(30), "Icos/Charge/30");
  EXPECT_EQ(GameTool::GetChargeIconByItemId(31), "bundle/Icos/Charge/31");
  // The last number fits the value divided by ten and held between 0 and 15: 9 gives 0, 160 would
  // give 16 and is held at 15, and -30 is raised to 0.
  EXPECT_EQ(GameTool::GetFaceTitle(1, 9), "bundle/Icos/Title/face_1_0");
  EXPECT_EQ(GameTool::GetFaceTitle(1, 160), "bundle/Icos/Title/face_1_15");
  EXPECT_EQ(GameTool::GetFaceTitle(1, -30), "bundle/Icos/Title/face_1_0");
  // Id 0 falls back to picture 1001, and the big variant adds "Plus" to the name.
  EXPECT_EQ(GameTool::GetPlayerHeadBgBig(0), "MainBg/1001Plus");
  EXPECT_EQ(GameTool::GetPlayerHeadBgSmall(1005), "MainBg/1005");
  EXPECT_EQ(GameTool::GetRoleModelPath("M12S3"), "Assets/RoleModel/M12S3.prefab");
  EXPECT_EQ(GameTool::GetHeadIconByItemId(-4), "bundle/Icos/HeadIco/-4");
  EXPECT_EQ(GameTool::VoiceSoundri(101, 2, 3), "Voice/C101_2_3.mp3");
  EXPECT_FALSE(GameTool::ExistenceSprite(nullptr, "btn_gold"));
  EXPECT_EQ(GameTool::GetTextureByItemId(3001), "bundle/Icos/Props/3001");
}
