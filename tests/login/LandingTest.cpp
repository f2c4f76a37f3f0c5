// The landing's list of functions that open by level.
#include "LoginFixture.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "login/BeginGame.h"
#include "model/GuideRecords.h"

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
