// Fixture of the rule tests: configuration tables made in the test, as the archive would hand them, and a
// logged-in player whose gold, bag, heroes and progress each test sets.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRows.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/UserInstance.h"
#include "engine/base/Fault.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

inline Ptr<Award> MakeAward(int32_t type, int32_t itemId, int32_t num) {
  return Row<Award>([&](Award& a) {
    a.type = type;
    a.itemId = itemId;
    a.num = num;
  });
}

// The logged-in test player's records, and goods put in its bag.
struct TestPlayer {
  static PlayerExtra& extra() { return *UserInstance::instance().playerExtra; }
  static UserData& user() { return *UserInstance::UserData(); }
  static void Bag(int32_t goodsId, int32_t count) {
    extra().packList.push_back(Row<Pack>([&](Pack& p) {
      p.goodsId = goodsId;
      p.goodsCount = count;
    }));
    UserInstance::instance().packCache.clear();
  }
};

class RulesTest : public ::testing::Test, protected TestPlayer {
 protected:
  void SetUp() override {
    Faults::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    auto& user = UserInstance::instance();
    user.playerExtra = MakePtr<PlayerExtra>();
    UserInstance::SetUserData(MakePtr<UserData>());
  }
  void TearDown() override {
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
  }
};
