// The start-up wrapper beside the hot update, and the landing loading steps.
#include <gtest/gtest.h>

#include "config/ConfigHooks.h"
#include "config/ContentServer.h"
#include "config/DbUtil.h"
#include "config/StartPrompts.h"
#include "config/StartupLoading.h"
#include "config/XmlSysConfig.h"
#include "engine/host/Zip.h"
#include "engine/scene/World.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"

namespace {

// Each test gets a local server with a one-entry archive, and hooks that only count or record.
// addUpdater counts in updaters and hands back a remover that counts in removed, so a test can
// tell whether an updater is still attached.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    FreshDataFolder();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    StartPrompts::Reset();
    server.Serve("/c.zip", Zip::Write({{"tips.txt", "t"}}).value());
    // The address is asked for through a hook because the server's port is known only at run time.
    ConfigHooks::archiveAddress = [this] { return server.Url("/c.zip"); };
    HotUpdateLink::addUpdater = [this] {
      ++updaters;
      return [this] { ++removed; };
    };
    tip.showLoadingInfo = [this](std::string t) { tips.push_back(t); };
    tip.fadeOut = [this] { ++fades; };
  }
  // The hooks outlive the fixture, and their lambdas refer to its members or to locals of a test
  // body, so they are cleared here before another test can call them.
  void TearDown() override {
    ConfigHooks::archiveAddress = nullptr;
    HotUpdateLink::addUpdater = nullptr;
    HotUpdateLink::updateDone = false;
    LandingHooks::subLoad = nullptr;
    LandingHooks::easyMove = nullptr;
    LandingHooks::warmUpTexture = nullptr;
    ConfigHooks::addFailureText = nullptr;
  }

  ContentServer server;
  ServerListTip tip;
  std::vector<std::string> tips;
  int updaters = 0, removed = 0, fades = 0;
};

TEST_F(StartupTest, TheWrapperWaitsForTheArchiveAndTheUpdateThenClearsTheTip) {
  HotUpdateLink::updateDone = true;  // left over from an earlier update of this process
  RoutineHandle h = StartWorldRoutine(DbUtil::LoadXmlZipsWithWrapper(tip));
  EXPECT_EQ(updaters, 1);
  EXPECT_FALSE(HotUpdateLink::updateDone) << "a new updater starts undone";
  ASSERT_TRUE(RunFramesUntil([] { return DbUtil::xmlLoadFinish; }));
  // The condition never holds, so this just runs frames for 0.3 seconds, giving the routine time
  // to end too early if it ignored the pending update.
  RunFramesUntil([] { return false; }, 0.3);
  EXPECT_TRUE(h.IsRunning()) << "the update has not ended";
  EXPECT_EQ(removed, 0);

  HotUpdateLink::updateDone = true;
  ASSERT_TRUE(RunFramesUntil([&] { return h.IsDone(); }, 5));
  EXPECT_EQ(tips, (std::vector<std::string>{"正在加载配置文件", ""}));
  EXPECT_EQ(fades, 1);
  EXPECT_EQ(removed, 1);

  // Complete already: no tip, no updater.
  StartWorldRoutine(DbUtil::LoadXmlZipsWithWrapper(tip));
  // Both counts stand where the first run left them: one updater added and two tip texts shown.
  EXPECT_EQ(updaters, 1);
  EXPECT_EQ(tips.size(), 2u);

  // After resource repair the next run waits for the new updater again.
  DbUtil::ClearStore();
  // updateDone is still true from the first run at this point. The routine is running after the
  // archive has loaded, which shows that adding the second updater reset the flag.
  h = StartWorldRoutine(DbUtil::LoadXmlZipsWithWrapper(tip));
  EXPECT_EQ(updaters, 2);
  ASSERT_TRUE(RunFramesUntil([] { return DbUtil::xmlLoadFinish; }));
  RunFramesUntil([] { return false; }, 0.3);
  EXPECT_TRUE(h.IsRunning());
  // Still the first updater's removal; the second stays attached while its update is open.
  EXPECT_EQ(removed, 1);
}

TEST_F(StartupTest, LandingStepsApplyFailureTextsBuildTablesAndEndTheBar) {
  auto file = MakePtr<ConfigFile<ExceptionEntity>>();
  auto row = MakePtr<ExceptionEntity>();
  row->code = 10007;
  row->info = "金币不够了";
  file->list = {row};
  // The encoded table goes straight into the store under its entry name, so this test needs no
  // download.
  DbUtil::xmlBytes.Set("ExceptionEntity.xml", DbUtil::EncodeConfig(Ptr<ConfigFile<ExceptionEntity>>(file)));
  auto roles = MakePtr<ConfigFile<RoleConfig>>();
  for (int32_t id : {1, 2}) {
    auto r = MakePtr<RoleConfig>();
    r->id = id;
    // Role 1 gets false and role 2 true, which is why the last texture warmed below is the one
    // ending in 2.
    r->display = id == 2;
    roles->list.push_back(r);
  }
  DbUtil::xmlBytes.Set("RoleConfig.xml", DbUtil::EncodeConfig(Ptr<ConfigFile<RoleConfig>>(roles)));

  std::vector<std::string> bar;
  std::vector<std::string> warmed;
  std::vector<std::pair<int32_t, std::string>> texts;
  LandingHooks::subLoad = [&](float a, float b) {
    bar.push_back("sub " + std::to_string(a) + " " + std::to_string(b));
  };
  LandingHooks::easyMove = [&](float v) { bar.push_back("move " + std::to_string(v)); };
  LandingHooks::warmUpTexture = [&](const std::string& p) { warmed.push_back(p); };
  ConfigHooks::addFailureText = [&](int32_t code, const std::string& t) { texts.emplace_back(code, t); };
  bool finished = false;
  RoutineHandle h = StartWorldRoutine(LoadSystemConfig::ReadPersistent([&] { finished = true; }));
  ASSERT_TRUE(RunFramesUntil([&] { return h.IsDone(); }));
  EXPECT_TRUE(finished);
  EXPECT_EQ(texts, (std::vector<std::pair<int32_t, std::string>>{{10007, "金币不够了"}}));
  EXPECT_EQ(warmed.size(), 5u);
  EXPECT_EQ(warmed.back(), "bundle/Icos/BigHeadIco/2");
  // Only the first and last bar calls are pinned, so steps between them may change freely.
  // std::to_string prints six decimals, hence 0.050000.
  EXPECT_EQ(bar.front(), "sub 0.050000 0.200000");
  EXPECT_EQ(bar.back(), "move 0.800000");
  EXPECT_EQ(XmlSysConfig::GetRoleConfig(2)->id, 2);

  int loaded = 99;
  bar.clear();
  LoadSystemConfig::loadOneFinish(loaded, 25);
  // The counter is passed by reference and goes from 99 to 100, while the bar is moved to 0.99 and
  // not to 1.
  EXPECT_EQ(loaded, 100);
  EXPECT_EQ(bar.back(), "move 0.990000");
}

}  // namespace
