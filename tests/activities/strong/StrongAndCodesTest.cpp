// The becoming-stronger guide's tab order and description text, and the gift code that goes out.
#include <gtest/gtest.h>

#include "activities/gift/ConvertCode.h"
#include "activities/strong/Strong.h"
#include "model/GuideRecords.h"

namespace {

TEST(StrongRules, TheDescriptionTabComesFirstOnlyWhenTheSwitchShowsIt) {
  using T = STRONG_TYPE;
  const std::vector<T> plain = {T::TYPEOFROLE, T::TYPEOFFACE, T::TYPEOFFIGHT};
  // A missing switch record counts as switched off, so the guide opens on the role tab.
  EXPECT_EQ(StrongView::classifyTabs(nullptr), plain);
  MoudleSwitch s;
  s.display = 0;
  EXPECT_EQ(StrongView::classifyTabs(&s), plain);
  // Only the value 1 adds the description tab; 2 is non-zero and still leaves the plain three.
  s.display = 2;
  EXPECT_EQ(StrongView::classifyTabs(&s), plain);
  s.display = 1;
  const std::vector<T> withText = {T::TYPEDESCRIPETION, T::TYPEOFROLE, T::TYPEOFFACE, T::TYPEOFFIGHT};
  EXPECT_EQ(StrongView::classifyTabs(&s), withText);
  EXPECT_EQ(StrongView::TabName(T::TYPEDESCRIPETION), "说明");
  EXPECT_EQ(StrongView::TabName(T::TYPEOFFACE), "颜值");
}

TEST(StrongRules, RechargeWordsLeaveTheTextWhileRechargingIsHidden) {
  // The word 充值 stands at the start, in the middle and at the end, so removing only the first
  // match would fail; the punctuation stays.
  const std::string text = "充值可以变强，每日充值更划算充值";
  EXPECT_EQ(StrongView::DescriptionText(text, true), text);
  EXPECT_EQ(StrongView::DescriptionText(text, false), "可以变强，每日更划算");
}

TEST(GiftCodes, TheCodeIsTrimmedAndABlankOneIsNotSent) {
  EXPECT_EQ(ConvertCode::CodeToSend(" CHENLING2027 "), std::optional<std::string>("CHENLING2027"));
  // Only the ends are trimmed, so a space inside the code is sent.
  EXPECT_EQ(ConvertCode::CodeToSend("A B"), std::optional<std::string>("A B"));
  EXPECT_EQ(ConvertCode::CodeToSend(""), std::nullopt);
  EXPECT_EQ(ConvertCode::CodeToSend("   "), std::nullopt);
  // The full-width space U+3000 counts as blank too.
  EXPECT_EQ(ConvertCode::CodeToSend("\t\u3000"), std::nullopt);
}

}  // namespace
