/*
 * Checks the login road's text and number rules with plain tests, without a scene or a fixture.
 * Most tests walk a table of inputs with the expected answer and print the failing input. A
 * refusal is a text and an accepted input gives null or an empty optional, which the loops turn
 * into an empty string before comparing. The spending limit test also changes state that outlives
 * it: the one AntiAddictionMgr and its static showRefusal hook.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "login/NoticeInfo.h"
#include "login/realname/RealName.h"
#include "login/role/ServerController.h"
#include "login/rules/AntiAddiction.h"
#include "login/rules/StartGameNameFont.h"

TEST(RandomNames, TablesHaveTheirShape) {
  StartGameNameFont f;
  const auto& s = f.getAdj();
  const auto& g = f.getName();
  // The sizes are asserted because front, back and at below need filled tables.
  ASSERT_EQ(s.size(), 495u);
  ASSERT_EQ(g.size(), 3050u);
  std::map<std::string, int> sc, gc;
  int twoCharSurnames = 0;
  for (const auto& x : s) {
    ++sc[x];
    const int n = Text::Utf16Length(x);
    EXPECT_TRUE(n == 1 || n == 2) << x;
    twoCharSurnames += n == 2;
  }
  for (const auto& x : g) ++gc[x];
  // Repeats are part of the tables: 495 entries hold 469 different surnames, so a repeated one
  // takes up several places. The map sizes are read before sc["安"], since operator[] would add a
  // missing key.
  EXPECT_EQ(sc.size(), 469u);
  EXPECT_EQ(gc.size(), 3027u);
  EXPECT_EQ(twoCharSurnames, 48);
  EXPECT_EQ(sc["安"], 3);
  EXPECT_EQ(sc["和"], 3);
  EXPECT_EQ(s.front() + g.front(), "赵之玉");
  EXPECT_EQ(s.back() + g.back(), "福嘉颖");
  EXPECT_EQ(s.at(405), "上官");
  EXPECT_EQ(s.at(484), "南宫");
  EXPECT_EQ(g.at(313), "五");
  // Entry 313 is the one given name of a single character. With surnames of one or two characters,
  // full names run from 1+1=2 to 2+2=4.
  for (size_t i = 0; i < g.size(); ++i)
    if (i != 313) EXPECT_EQ(Text::Utf16Length(g[i]), 2) << i;
}

TEST(RandomNames, DrawsAreTwoToFourCharactersAndReachBothEnds) {
  // A fixed seed starts the run; 20000 draws over 495 surnames average about 40 per entry, so
  // missing either end points to wrong bounds.
  Random::Seed(7);
  StartGameNameFont f;
  bool first = false, last = false;
  for (int i = 0; i < 20000; ++i) {
    const std::string w = StartGameNameFont::getRandomWord(f.getAdj());
    first |= w == f.getAdj().front();
    last |= w == f.getAdj().back();
    const int n = Text::Utf16Length(f.getNameByRandom());
    ASSERT_GE(n, 2);
    ASSERT_LE(n, 4);
  }
  EXPECT_TRUE(first && last) << "the upper bound is exclusive and the last entry is drawn";
  EXPECT_EQ(StartGameNameFont::getRandomWord({}), "");
}

TEST(RoleNames, TheRuleOfANewName) {
  struct {
    const char* name;
    const char* refusal;
  } cases[] = {
      {"", EnterHall::kEmptyName},
      {"   ", EnterHall::kEmptyName},
      {"晨铃星光六字", nullptr},
      {"晨铃星光七个字", EnterHall::kTooLong},
      {"abcdefghijkl", nullptr},
      {"abcdefghijklm", EnterHall::kTooLong},
      {"abcdef晨铃星", nullptr},
      {"ab12晨铃星光", nullptr},
      {"a晨铃星光闪耀", EnterHall::kTooLong},
  };
  // The cases fit a width of 12 in which a Chinese character counts 2 and a Latin letter or digit
  // 1: "ab12晨铃星光" is 4+8=12 and passes, "a晨铃星光闪耀" is 1+12=13 and is refused.
  for (const auto& c : cases) {
    const char* got = EnterHall::NameRefusal(c.name);
    EXPECT_STREQ(got ? got : "", c.refusal ? c.refusal : "") << c.name;
  }
}

TEST(SpendingLimit, RefusalsByAgeAndPrice) {
  using M = AntiAddictionMgr;
  struct {
    int age, cost;
    const char* refusal;
  } cases[] = {
      {0, 1, M::kUnder8}, {7, 1, M::kUnder8},     {8, 50, nullptr},   {8, 51, M::kOver50},
      {15, 50, nullptr},  {15, 51, M::kOver50},   {16, 100, nullptr}, {16, 101, M::kOver100},
      {17, 100, nullptr}, {17, 101, M::kOver100}, {18, 648, nullptr},
  };
  // The price bounds are inclusive: at 15 a cost of 50 passes and 51 is refused.
  for (const auto& c : cases) {
    auto r = M::RefusalFor(c.age, c.cost);
    EXPECT_EQ(r.value_or(""), c.refusal ? c.refusal : "") << c.age << " " << c.cost;
  }
}

TEST(SpendingLimit, LoginReplyKeysAndWhenTheLimitApplies) {
  AntiAddictionMgr& m = AntiAddictionMgr::antiAddictionMgr();
  std::vector<std::string> shown;
  AntiAddictionMgr::showRefusal = [&](const std::string& t) { shown.push_back(t); };
  m.InitAntiAddictionInfo({"12", "2", "1", "请实名", "20140101"});
  EXPECT_EQ(m.antiAddictionInfo->age, 12);
  EXPECT_FALSE(m.antiAddictionInfo->isBind) << "only 1 counts as bound";
  EXPECT_TRUE(m.antiAddictionInfo->openVerity);
  EXPECT_EQ(m.antiAddictionInfo->birthday, 20140101);
  EXPECT_FALSE(m.LimitApplies(true));
  m.InitAntiAddictionInfo({"12", "1", "1", std::nullopt, std::nullopt});
  EXPECT_TRUE(m.LimitApplies(true));
  EXPECT_FALSE(m.LimitApplies(false));
  // At age 12, 68 is over 50 and shows its refusal, while 30 shows nothing, so exactly one text is
  // collected.
  EXPECT_FALSE(m.isConsumable(68));
  EXPECT_TRUE(m.isConsumable(30));
  EXPECT_EQ(shown, std::vector<std::string>{AntiAddictionMgr::kOver50});
  // An empty reply resets the fields; the age of 12 does not linger.
  m.InitAntiAddictionInfo({});
  EXPECT_EQ(m.antiAddictionInfo->age, 0);
  EXPECT_FALSE(m.antiAddictionInfo->openVerity);
  EXPECT_EQ(m.antiAddictionInfo->content, "");
  m.InitAntiAddictionInfo({"x", "one", " 1 ", std::nullopt, std::nullopt});
  EXPECT_EQ(m.antiAddictionInfo->age, 0) << "a value that is no number counts as 0";
  EXPECT_TRUE(m.antiAddictionInfo->openVerity);
  // The hook captured the local list by reference and must not outlive it.
  AntiAddictionMgr::showRefusal = nullptr;
}

TEST(Notices, RechargePassages) {
  struct {
    const char* text;
    bool show;
    const char* out;
  } cases[] = {
      {"a<CHARGE>充值</CHARGE>b", true, "a充值b"},
      {"a<CHARGE>充值</CHARGE>b", false, "ab"},
      {"a<CHARGE>x\ny</CHARGE>b<CHARGE>z</CHARGE>c", false, "abc"},
      {"a<CHARGE>x</CHARGE>b<CHARGE>open", false, "ab<CHARGE>open"},
      {"</CHARGE>a<CHARGE>", true, "a"},
      {"plain", false, "plain"},
  };
  // Showing drops only the tags, even unpaired ones. Hiding removes each closed passage up to its
  // nearest end tag, across line breaks, and leaves an unclosed one standing.
  for (const auto& c : cases) EXPECT_EQ(NoticeInfo::HideChargeInfo(c.text, c.show), c.out) << c.text << c.show;
}

TEST(RealNameInputs, ChecksInOrderOnTheTrimmedNumber) {
  struct {
    const char* name;
    const char* number;
    const char* refusal;
  } cases[] = {
      {"  ", "110101199003071234", RealNameView::kNoName},
      {"张三", "   ", RealNameView::kNoNumber},
      {"张三", "11010119900307123", RealNameView::kBadNumber},
      {"张三", "11010119900307123 ", RealNameView::kBadNumber},
      {"张三", "11010119900307123X", nullptr},
      {"张三", " 110101900307123 ", nullptr},
      {"张三", "abcdefghijklmnopqr", nullptr},
  };
  // Only the trimmed length counts, 15 or 18: 17 digits plus a space are refused, 18 letters pass.
  for (const auto& c : cases) {
    const char* got = RealNameView::InputRefusal(c.name, c.number);
    EXPECT_STREQ(got ? got : "", c.refusal ? c.refusal : "") << c.name << "|" << c.number;
  }
}
