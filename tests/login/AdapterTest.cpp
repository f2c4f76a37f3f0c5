#include <gtest/gtest.h>

#include "login/PlatformAdapter.h"

// The adapter vocabulary's few behaviours: the base platform's answers and when a result is an error.
TEST(PlatformAdapter, BaseAnswersAndErrors) {
  PlatformAdapater::WxPlatform wx;
  EXPECT_EQ(wx.GetDeviceModel(), "default");
  EXPECT_EQ(wx.GetPlatformName(), "Editor");
  EXPECT_FALSE(PlatformAdapater::Message("", 7).IsError());
  EXPECT_TRUE(PlatformAdapater::Message("denied", 0).IsError());
  EXPECT_EQ(static_cast<int>(PlatformAdapater::PlatformInitializeResult::Unknown), -999);
  EXPECT_EQ(static_cast<int>(DataEyeController::ProduceSource::LevelsRevive), 39);
}
