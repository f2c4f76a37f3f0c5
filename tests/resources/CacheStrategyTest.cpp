// The platform strategies: their switches, the address conversion, and the clean-ups of the own-role cache.
#include <gtest/gtest.h>

#include "resources/CacheStrategy.h"
#include "resources/ResCaches.h"

namespace {

TEST(CacheStrategy, TheSwitchesOfEachPlatform) {
  AndroidCacheStrategy android;
  IOSCacheStrategy ios;
  // The three switches are compared as one vector, in the order turn-in effect, high effect,
  // network wait. The two platforms are exact opposites in all three.
  EXPECT_EQ((std::vector<bool>{android.HasTurnInEffect(), android.HasHighEffect(), android.HasNetMessageWait()}),
            (std::vector<bool>{false, false, true}));
  EXPECT_EQ((std::vector<bool>{ios.HasTurnInEffect(), ios.HasHighEffect(), ios.HasNetMessageWait()}),
            (std::vector<bool>{true, true, false}));
  EXPECT_NE(dynamic_cast<AndroidCacheStrategy*>(&CacheStrategies::cacheStrategry()), nullptr);
  EXPECT_TRUE(android.CreateSocket()->valid());
  EXPECT_TRUE(ios.CreateSocket()->valid());
}

TEST(CacheStrategy, IosTurnsIpv4IntoMappedIpv6AndDashesIntoColons) {
  IOSCacheStrategy ios;
  struct Case {
    std::string in, out;
  };
  for (const Case& c : std::vector<Case>{{"192.0.2.10", "::FFFF:c000:020a"},
                                         {"10.11.1.2", "::FFFF:0a0b:0102"},
                                         {"2001-db8--1", "2001:db8::1"},
                                         {"1.2.3", "1.2.3"}})
    EXPECT_EQ(ios.ConverIP(c.in), c.out) << c.in;
  EXPECT_EQ(AndroidCacheStrategy().ConverIP("192.0.2.10"), "192.0.2.10");
}

TEST(CacheStrategy, AfterABattleOnlyThePermanentGroupsStay) {
  ResInstance::Reset();
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  auto model = Ptr<LoadedAsset>(std::make_shared<LoadedAsset>(LoadedAsset{"Assets/RoleModel/M1.prefab", "", "", {}}));
  own.SetGroup("Assets/RoleModel/M1.prefab", GameObjectContainer::FromSingleGameObject(model));
  // This call makes the groups held at this moment permanent. M1 is set before it and survives the
  // battle; M9 is set after it and is dropped, so the order of these lines decides the outcome.
  own.ResetPermContainer();
  own.SetGroup("Assets/RoleModel/M9.prefab", GameObjectContainer::FromSingleGameObject(model));
  own.Young().Set("M1", model);
  // Filled in beforehand so that the null check after the doll house clean-up proves a release.
  ResInstance::instance().cacheResCommon = std::make_shared<ResDict>();

  CacheStrategies::cacheStrategry().AfterBattleFinish();
  EXPECT_FALSE(own.Young().HasKey("M1"));
  EXPECT_EQ(own.GetGroup("Assets/RoleModel/M1.prefab").gos.size(), 1u) << "the line-up stays";
  EXPECT_TRUE(own.GetGroup("Assets/RoleModel/M9.prefab").gos.empty());
  EXPECT_TRUE(own.GetGroup("no/such").gos.empty());

  CacheStrategies::cacheStrategry().ReleaseMemForIntoDollhouse();
  EXPECT_FALSE(ResInstance::instance().cacheResCommon);
  ResInstance::Reset();
}

}  // namespace
