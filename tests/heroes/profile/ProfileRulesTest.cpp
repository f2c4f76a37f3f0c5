// The profile window's rules: the rename price and length rule, the experience bar's floor, the chooser grids'
// heights, the beauty bonus texts and the scroll row, and the beauty breakdown.
#include "RulesTables.h"
#include "heroes/profile/ProfileRules.h"

// Pins ProfileRules with fixed inputs and exact results; the tests share no state and only the
// titles' test builds a table. The price depends on the renames already made: 0 is free, 1 costs
// 300.
TEST(ProfileRename, FreeOnceThenThreeHundred) {
  EXPECT_EQ(ProfileRules::RenamePrice(0), 0);
  EXPECT_EQ(ProfileRules::RenamePrice(1), 300);
  // The comparison is exact, down to the ASCII question mark here and the full-width one below.
  EXPECT_EQ(ProfileRules::RenameQuestion(0), "首次免费修改昵称，是否更换?");
  EXPECT_EQ(ProfileRules::RenameQuestion(2), "更换昵称需要300钻石，是否更换？");
}

TEST(ProfileRename, LettersAndDigitsCountHalf) {
  // The limit is six, with a Chinese character counting one: twelve letters make 6 and pass,
  // thirteen make 6.5 and fail, and six letters with four characters make 7. The empty name passes
  // this rule.
  const std::pair<const char*, bool> cases[] = {
      {"abcdefghijkl", true},
      {"abcdefghijklm", false},
      {"七个中文字名字", false},
      {"六个中文字名", true},
      {"abcdef中文字", true},
      {"ab12cd中文字字", false},
      {"", true},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(ProfileRules::NameLengthOk(name), ok) << name;
}

TEST(ProfileBar, NeverBelowATenth) {
  EXPECT_FLOAT_EQ(ProfileRules::ExperienceBar(0, 1000), 0.1f);
  EXPECT_FLOAT_EQ(ProfileRules::ExperienceBar(500, 1000), 0.5f);
  // A need of 0 gives the floor instead of a division by zero.
  EXPECT_FLOAT_EQ(ProfileRules::ExperienceBar(5, 0), 0.1f);
}

TEST(ProfileGrids, HeadRowsOfFourAndFrameRowsOfTwo) {
  // Rows round up: 8 heads fill two rows and a ninth starts a third, adding 100. The lock drop
  // stays 20 below the backing's height.
  EXPECT_FLOAT_EQ(ProfileRules::HeadGetBgHeight(8), 240);
  EXPECT_FLOAT_EQ(ProfileRules::HeadLockDrop(8), 260);
  EXPECT_FLOAT_EQ(ProfileRules::HeadGetBgHeight(9), 340);
  EXPECT_FLOAT_EQ(ProfileRules::HeadLockDrop(9), 360);
  EXPECT_FLOAT_EQ(ProfileRules::HeadGetBgHeight(0), 40);
  EXPECT_FLOAT_EQ(ProfileRules::FrameBgHeight(3), 420);
  EXPECT_FLOAT_EQ(ProfileRules::FrameBgHeight(4), 420);
  EXPECT_FLOAT_EQ(ProfileRules::FrameBgHeight(5), 600);
}

TEST(ProfileTitles, BonusTextsRowValuesAndTheRowToScrollTo) {
  auto row = [](int32_t lv, int32_t face, float bonus) {
    return Row<FaceConst>([&](FaceConst& f) {
      f.lv = lv;
      f.face = face;
      f.missionBonusMulti = bonus;
    });
  };
  const std::vector<Ptr<FaceConst>> table = {row(1, 100, 150), row(2, 300, 200), row(3, 600, 250)};
  // The table's bonus is in hundredths of a percent, so 150 reads 1.5%.
  for (auto [bonus, text] : {std::pair{150.f, "1.5%"}, {1.05f, "0.0105%"}, {0.f, "0%"}, {33.3f, "0.333%"}})
    EXPECT_EQ(ProfileRules::BonusText(bonus), text) << bonus;
  EXPECT_EQ(ProfileRules::CurAddProperty(table, 2), "2%");
  // A level without a row reads as no bonus.
  EXPECT_EQ(ProfileRules::CurAddProperty(table, 9), "0%");
  EXPECT_EQ(ProfileRules::RowValue(table, 0), 0);
  EXPECT_EQ(ProfileRules::RowValue(table, 2), 300);
  EXPECT_EQ(ProfileRules::ScrollRow(3, 41), -1);
  // -1 means no scrolling; near the end the row is held at 37 of 41.
  EXPECT_EQ(ProfileRules::ScrollRow(40, 41), 37);
  EXPECT_EQ(ProfileRules::ScrollRow(10, 41), 10);
}

TEST(ProfileBeauty, ThePlacementCarriesWhatTheOtherPartsDoNotExplain) {
  const ProfileRules::Breakdown b = ProfileRules::Split(10000, 200, 300, 3, 50);
  EXPECT_EQ(b.topGrade, 4500);
  EXPECT_EQ(b.houses, 0);
  // The remainder is 4950 here.
  EXPECT_EQ(b.placement, 10000 - 200 - 300 - 4500 - 50);
}
