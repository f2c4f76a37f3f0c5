/*
 * Pins the edge cases of the text helpers, the insertion-ordered map, the pointer that throws when
 * empty, and the stable sort. The tests share no state; many walk a table of inputs and print the
 * failing one.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/base/Text.h"

TEST(Text, Utf16LengthAndCut) {
  struct Case {
    // The text is UTF-8 but lengths and cuts count UTF-16 units: four Chinese characters of three
    // bytes each give 4, not 12.
    const char* text;
    int length;
    int cut;
    const char* cutText;
  } cases[] = {
      {"", 0, 3, ""},        {"abc", 3, 2, "ab"}, {"晨铃物语", 4, 2, "晨铃"},
      {"a😀b", 4, 2, "a"},  // the emoji is two units and is not split
      {"a😀b", 4, 3, "a😀"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Text::Utf16Length(c.text), c.length) << c.text;
    EXPECT_EQ(Text::Utf16Cut(c.text, c.cut), c.cutText) << c.text;
  }
}

TEST(Text, StrictNumbers) {
  EXPECT_EQ(Text::ParseInt("42"), 42);
  EXPECT_EQ(Text::ParseInt(" -7 "), -7);
  EXPECT_EQ(Text::ParseInt("+3"), 3);
  // 2147483648 is one more than a 32-bit int holds, so overflow is refused rather than wrapped.
  for (const char* bad : {"", " ", "4x", "1.0", "2147483648", "--1", "0x10", "+-1", "++1", "+"})
    EXPECT_FALSE(Text::ParseInt(bad)) << bad;
  for (const char* bad : {"+-1.5", "++2", "+", "inf", "1e39"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
  // This is 2^53 + 1, which a double cannot hold, so a parse that went through double would be off
  // by one.
  EXPECT_EQ(Text::ParseInt64("9007199254740993"), 9007199254740993LL);
  EXPECT_EQ(Text::ParseDouble("1.5"), 1.5);
  EXPECT_FALSE(Text::ParseDouble("nan"));
  EXPECT_FALSE(Text::ParseFloat("1,5"));
  EXPECT_EQ(Text::FormatFloat(0.1f), "0.1");
}

// Whole numbers are read as the general parser reads them, to the bit: their sign, leading zeros and signs, and
// lengths on both sides of the short way's limit.
TEST(Text, WholeNumbersReadAsTheGeneralParserReadsThem) {
  for (const char* text : {"0", "-0", "7", "-18", "+3", " 42 ", "007", "-0000", "880", "1234567", "9999999", "-9999999",
                           "12345678", "16777217", "123456789012", "0.5", "-3.25", "1e3"}) {
    // std::from_chars takes a leading minus but neither spaces nor a plus, so the reference input
    // is stripped of them first.
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    for (const bool wide : {false, true}) {
      double expected = 0;
      if (wide) {
        std::from_chars(s.data(), s.data() + s.size(), expected);
        const auto got = Text::ParseDouble(text);
        ASSERT_TRUE(got) << text;
        // Comparing bits tells -0 from 0, which compare equal as values.
        EXPECT_EQ(std::bit_cast<uint64_t>(*got), std::bit_cast<uint64_t>(expected)) << text;
      } else {
        float narrow = 0;
        std::from_chars(s.data(), s.data() + s.size(), narrow);
        const auto got = Text::ParseFloat(text);
        ASSERT_TRUE(got) << text;
        EXPECT_EQ(std::bit_cast<uint32_t>(*got), std::bit_cast<uint32_t>(narrow)) << text;
      }
    }
  }
  for (const char* bad : {"-", "--5", "5-", "12 34", "٣"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
}

TEST(Text, FormatDoubleKeepsFifteenSignificantDigits) {
  // The first value has sixteen significant digits, so it rounds to 7. Small values turn to
  // exponent form between 0.0001 and 0.00001.
  const std::pair<double, const char*> cases[] = {
      {7.000000000000001, "7"}, {0.07 * 100, "7"},
      {0.1 + 0.2, "0.3"},       {12.5, "12.5"},
      {-0.25, "-0.25"},         {123456789012345.0, "123456789012345"},
      {1e20, "1E+20"},          {0.00001, "1E-05"},
      {0.0001, "0.0001"},       {0.0, "0"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(Text::FormatDouble(v), text) << text;
}

TEST(Text, SplitKeepsEmptyFieldsAndTrim) {
  EXPECT_EQ(Text::Split("1,,3", ','), (std::vector<std::string>{"1", "", "3"}));
  EXPECT_EQ(Text::Split("", ';'), (std::vector<std::string>{""}));
  // The escaped bytes are U+3000, the ideographic space, so trimming reaches beyond ASCII blanks.
  EXPECT_EQ(Text::Trim("\t 晨铃\xE3\x80\x80 "), "晨铃");
}

TEST(OrderedMap, KeepsInsertionOrderOnReplaceAndErase) {
  OrderedMap<std::string, int> m;
  m.Set("b", 1);
  m.Set("a", 2);
  m.Set("c", 3);
  // Setting b again changes its value but not its place; had it moved to the end, the keys would
  // read c, b.
  m.Set("b", 4);
  m.Erase("a");
  std::vector<std::string> keys;
  for (auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(m.at("b"), 4);
  EXPECT_EQ(m.at("c"), 3);
  EXPECT_THROW(m.at("a"), std::out_of_range);
}

TEST(Ptr, EmptyAccessThrows) {
  Ptr<std::string> p;
  EXPECT_THROW(p->size(), EmptyAccess);
  p = MakePtr<std::string>("x");
  EXPECT_EQ(p->size(), 1u);
}

#include "engine/base/Sort.h"

TEST(StableSort, KeepsEqualKeysInOrder) {
  for (int n : {0, 1, 5, 17, 100, 1000}) {
    std::vector<std::pair<int, int>> v;
    // Keys lie in 0 to 12, so the larger sizes must repeat them: i = 0 and i = 13 both give 0. The
    // second member is the input position, which has to rise within equal keys.
    for (int i = 0; i < n; ++i) v.push_back({(i * 7919) % 13, i});
    StableSort(v, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < v.size(); ++i) {
      ASSERT_LE(v[i - 1].first, v[i].first);
      if (v[i - 1].first == v[i].first) ASSERT_LT(v[i - 1].second, v[i].second);
    }
  }
}
