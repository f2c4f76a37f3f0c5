// The screens' bag of named values: defaults for absent names, replacement, and the kinds kept apart.
#include <gtest/gtest.h>

#include "core/BaseModel.h"

TEST(BaseModel, AbsentNamesGiveTheKindsDefaultAndASecondSetReplacesTheFirst) {
  BaseModel m;
  EXPECT_FALSE(m.GetBool("gate"));
  EXPECT_EQ(m.GetInt("gate"), 0);
  EXPECT_EQ(m.GetFloat("gate"), 0.f);
  EXPECT_EQ(m.GetString("gate"), "");
  EXPECT_FALSE(m.GetObject("gate").has_value());

  m.SetInt("gate", 7);
  m.SetInt("gate", 9);
  m.SetString("title", "第一章");
  m.SetString("title", "第二章");
  EXPECT_EQ(m.GetInt("gate"), 9);
  EXPECT_EQ(m.GetString("title"), "第二章");
  EXPECT_EQ(m.intDic.size(), 1u);
  EXPECT_EQ(m.stringDic.size(), 1u);
}

TEST(BaseModel, EachKindHasItsOwnNames) {
  BaseModel m;
  m.SetBool("Next", true);
  EXPECT_TRUE(m.GetBool("Next"));
  EXPECT_EQ(m.GetInt("Next"), 0);
  EXPECT_EQ(m.GetString("Next"), "");
  m.SetInt("Next", 3);  // beside the flag, not over it
  m.SetFloat("Next", 0.5f);
  m.SetObject("Next", std::string("x"));
  EXPECT_TRUE(m.GetBool("Next"));
  EXPECT_EQ(m.GetInt("Next"), 3);
  EXPECT_EQ(m.GetFloat("Next"), 0.5f);
  EXPECT_EQ(std::any_cast<std::string>(m.GetObject("Next")), "x");
}
