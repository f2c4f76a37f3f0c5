// The landing: its list of functions that open by level, and the scene it lands in.
#include "LoginFixture.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "login/BeginGame.h"
#include "model/GuideRecords.h"
#include "resources/BeginScence.h"
#include "ui/BaseController.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

Ptr<OpenLevelDefine> Row(int32_t id, int32_t level, const std::string& ico) {
  auto r = MakePtr<OpenLevelDefine>();
  r->id = id;
  r->level = level;
  r->ico = ico;
  return r;
}

}  // namespace

TEST_F(LoginTest, FunctionsOpeningByLevelAreListedAfreshAtEachLanding) {
  XmlSysConfig::Reset();
  auto table = MakePtr<ConfigFile<OpenLevelDefine>>();
  table->list = {Row(1, 0, "zero"), Row(2, 1, "bag"), Row(220, 5, "pet"), Row(3, 20, "top"), Row(4, 21, "late")};
  DbUtil::xmlBytes.Set("OpenLevelDefine.xml", DbUtil::EncodeConfig(table));
  BeginGame::InitOpenFunction(5);
  std::vector<FunctionBtn>& list = BeginGame::funcBtnList();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].iconName, "bag");
  EXPECT_TRUE(list[0].isShow);
  EXPECT_EQ(list[1].iconName, "pet");
  EXPECT_TRUE(list[1].isShow);
  EXPECT_EQ(list[2].iconName, "top");
  EXPECT_FALSE(list[2].isShow);
  EXPECT_EQ(list[3].iconName, "pet");  // the row 220 once more, whatever its level
  BeginGame::InitOpenFunction(5);
  EXPECT_EQ(BeginGame::funcBtnList().size(), 4u);
  XmlSysConfig::Reset();
  DbUtil::ClearStore();
}

namespace {

class StubHallView;
class StubHall : public EasyBaseController<StubHallView> {
 public:
  StubHall() : EasyBaseController("MainGameController", {.path = "MainGame/Prefab_MainGame"}) {}
};
class StubHallView : public EasyBaseView<StubHall> {};

}  // namespace

// From the landing on the hall's scene is the current one, so that home from a screen over the hall unwinds to the
// hall instead of stacking a second hall over the screens left behind.
TEST_F(LoginTest, TheLandingMakesTheHallsSceneTheCurrentOne) {
  Global::hasGuide = false;
  Screens::Register<StubHall, StubHallView>("MainGameController", "StubHallView");
  UiHooks::currentScene = StartScenes::kFirstScene;
  Landing::Finish();
  EXPECT_EQ(UiHooks::currentScene, UIManager::S_Main);
  UiHooks::currentScene = UIManager::S_BeginGame;
}
