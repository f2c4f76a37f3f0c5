// The battle HUD on its real template: speed and pause, the ways out at normal speed, the revive offer against
// auto-continue, the summon panel's choices and the top bars' buff arrows.
#include "../../ui/UiFrameFixture.h"
#include "battle/actors/Charactor.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace {

template <class T>
void PutRows(const Rows<T>& rows) {
  auto file = MakePtr<ConfigFile<T>>();
  file->version = "1";
  file->list = rows;
  DbUtil::xmlBytes.Set(std::string(T::kRecordName) + ".xml", DbUtil::EncodeConfig(Ptr<ConfigFile<T>>(file)));
}

Ptr<PetConfig> Pet(int32_t id) {
  auto p = MakePtr<PetConfig>();
  p->id = id;
  p->name = "灵宠" + std::to_string(id);
  p->modelId = 200 + id;
  p->element = 1;
  return p;
}

struct BattleHudTest : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    RegisterBattleScreens();
    UserInstance::Reset();
    auto user = MakePtr<UserData>();
    user->playerId = 77;
    user->level = 10;
    UserInstance::SetUserData(user);
    UserInstance::instance().battleSpeed = 1;
    BattleScreens::isAutoClick = false;
    Time::SetTimeScale(1);
    UiHooks::loadScene = [this](const std::string& s) { loaded = s; };
  }
  void TearDown() override {
    BattleScreens::hud = nullptr;
    BattleScreens::slots = {};
    BattleScreens::isAutoClick = false;
    Time::SetTimeScale(1);
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UiFrameTest::TearDown();
  }

  BattleView& Open(RoleExecuteType type) {
    BattleInstance::instance().SET_BATTLE_TYPE(type);
    BattleScreens::hud = std::make_shared<BattleViewHud>();
    auto c = MakePtr<BattleController>();
    UIManager::NextMoudle(Ptr<BaseController>(c));
    Frames(6);
    EXPECT_TRUE(c->view) << "the HUD template did not build";
    return *c->view;
  }

  void GivePets(std::vector<int32_t> ids) {
    Rows<PetConfig> rows;
    auto extra = MakePtr<PlayerExtra>();
    extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
    for (int32_t id : ids) {
      rows.push_back(Pet(id));
      auto p = MakePtr<PlayerPet>();
      p->petId = id;
      p->growth = 3;
      extra->petList.push_back(p);
      extra->playerDefaultRole->pIds.push_back(id);
    }
    PutRows<PetConfig>(rows);
    UserInstance::instance().playerExtra = extra;
  }

  std::string loaded;
};

}  // namespace

TEST_F(BattleHudTest, SpeedStepsOnlyWhileRunningAndPauseRestoresIt) {
  UserInstance::instance().battleSpeed = 2;
  BattleView& v = Open(RoleExecuteType::PVE_PROP);
  EXPECT_EQ(v.addSpeed->normalSprite, "button_x3");  // the stored speed shows; the clock waits for the first wave
  EXPECT_EQ(Time::timeScale(), 1);
  v.ReSetSpeed(1);
  std::vector<std::string> sprites;
  for (int i = 0; i < 3; ++i) {
    v.OnClick_ChangSpeed();
    sprites.push_back(v.addSpeed->normalSprite);
  }
  EXPECT_EQ(sprites, (std::vector<std::string>{"button_x2", "button_x3", "button_x1"}));
  v.OnClick_ChangSpeed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  EXPECT_FLOAT_EQ(UserInstance::instance().battleSpeed, 1.5f);
  v.pasue->Set(false);
  EXPECT_EQ(Time::timeScale(), 0);
  v.OnClick_ChangSpeed();
  EXPECT_FLOAT_EQ(BattleScreens::hud->currSpeed, 1.5f);
  v.pasue->Set(true);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
}

TEST_F(BattleHudTest, ReplaysShowSkipInsteadOfPause) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  EXPECT_TRUE(v.skipBtn->node().activeSelf());
  EXPECT_FALSE(v.pasue->node().activeSelf());
  EXPECT_TRUE(v.pasue->value());
}

TEST_F(BattleHudTest, ExitLeavesAtNormalSpeedForTheRightScreen) {
  struct Case {
    RoleExecuteType type;
    std::string reopened;
  };
  for (const Case& c :
       {Case{RoleExecuteType::PVP_WAR, "PVPSearchController"}, Case{RoleExecuteType::PVE_PROP, "GateLootController"}}) {
    BattleView& v = Open(c.type);
    v.SetSpeed(2);
    loaded.clear();
    BattleView::Exit();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(AudioPlay::GetInstance().IsPlayRoleTalk);  // the audio runs at speed 1 again
    EXPECT_EQ(loaded, "Main");
    EXPECT_EQ(UIManager::nextSceneName(), c.reopened);
  }
}

TEST_F(BattleHudTest, ReviveOfferStopsAutoContinue) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  BattleScreens::isAutoClick = true;
  int gaveUp = 0;
  BattleScreens::hud->OpenRevive([] {}, [&] { ++gaveUp; });
  EXPECT_FALSE(BattleScreens::isAutoClick);
  EXPECT_TRUE(v.revivePanel->activeSelf());
  v.OnClick_CloseRevive();
  EXPECT_EQ(gaveUp, 1);
  EXPECT_FALSE(v.revivePanel->activeSelf());
}

TEST_F(BattleHudTest, FightsWithoutPetsAndUsedUpCardsAnswerNoPetAtOnce) {
  GivePets({5});
  BattleView& v = Open(RoleExecuteType::PVP_PK_REPLAY);
  std::vector<int32_t> got;
  v.OpenSummon([&](int32_t id) { got.push_back(id); });
  EXPECT_EQ(got, (std::vector<int32_t>{0}));
  EXPECT_FALSE(v.summonPanel->activeSelf());
}

TEST_F(BattleHudTest, TwoPetsGiveTwoCardsAndTwoEmptyOnesAndEachGoesOnce) {
  GivePets({5, 9});
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  ASSERT_EQ(v.petItems.size(), 4u);
  EXPECT_FALSE(v.petItems[2]->pi);
  std::vector<int32_t> got;
  for (int wave = 0; wave < 3; ++wave) {
    v.OpenSummon([&](int32_t id) { got.push_back(id); });
    if (v.summonPanel->activeSelf()) v.OutTime();
  }
  EXPECT_EQ(got, (std::vector<int32_t>{5, 9, 0}));
}

TEST_F(BattleHudTest, StoredAutoListSendsItsPetsWithoutThePanel) {
  GivePets({5, 9});
  Settings::SetString("77PetAutoOnStage", "5;;9;");
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  std::vector<int32_t> got;
  for (int wave = 0; wave < 3; ++wave) {
    v.OpenSummon([&](int32_t id) { got.push_back(id); });
    EXPECT_FALSE(v.summonPanel->activeSelf());
  }
  EXPECT_EQ(got, (std::vector<int32_t>{5, 9, 0}));
  Settings::SetString("77PetAutoOnStage", "");
}

TEST_F(BattleHudTest, CountdownRunsOutOnTheFirstFreeCardAtSpeedOne) {
  GivePets({5, 9});
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  v.SetSpeed(1.5f);
  std::vector<int32_t> got;
  v.OpenSummon([&](int32_t id) { got.push_back(id); });
  EXPECT_TRUE(v.summonPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  Wait(30.5);
  EXPECT_EQ(v.summonTime->text(), "0s..");
  Wait(1);
  EXPECT_EQ(got, (std::vector<int32_t>{5}));
  EXPECT_FALSE(v.summonPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);  // 1.5 cut to a whole number until the next wave sets the speed
}

TEST_F(BattleHudTest, AutoContinueChoosesAtOnce) {
  GivePets({9});
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  BattleScreens::isAutoClick = true;
  std::vector<int32_t> got;
  v.OpenSummon([&](int32_t id) { got.push_back(id); });
  EXPECT_EQ(got, (std::vector<int32_t>{9}));
}

TEST_F(BattleHudTest, TopBarShowsHpBlinksLowAndDropsArrowsOnSwitch) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  auto fighter = [](int32_t modelId, float hp) -> Charactor& {
    Ref<Node> n = Node::Create("f" + std::to_string(modelId));
    auto& c = n->AddComponent<Charactor>();
    c.roleInfo = MakePtr<TinyRole>();
    c.roleInfo->modelId = modelId;
    c.roleInfo->npcType = 1;
    c.roleInfo->name = "怪" + std::to_string(modelId);
    c.hp = hp;
    c.hpMax = 1000;
    return c;
  };
  Charactor& a = fighter(101, 250);
  HeadHpBar& bar = *v.enemyHeadHp;
  bar.ChangeChara(&a);
  EXPECT_EQ(bar.hplabel->text(), "250/ 1000");
  EXPECT_TRUE(bar.blinking());
  auto buff = MakePtr<RoleBuffEffectSnap>();
  buff->effectType = 7;
  buff->ups = 5;
  buff->downs = 2;
  a.OnAddBuff(buff);
  auto arrows = [&] {
    std::vector<std::string> out;
    for (auto& ch : bar.grid->node().children())
      if (ch->name == "7")
        out.push_back(ch->GetComponent<Sprite>()->spriteName() + (ch->localScale().y < 0 ? "v" : ""));
    return out;
  };
  EXPECT_EQ(arrows(), (std::vector<std::string>{"arrow_up_01", "arrow_up_03", "arrow_up_02v"}));
  Charactor& b = fighter(102, 400);
  bar.ChangeChara(&b);
  EXPECT_TRUE(arrows().empty());
  EXPECT_FALSE(bar.blinking());
  a.hp = 10;
  if (a.OnChangeHp) a.OnChangeHp();
  EXPECT_EQ(bar.hplabel->text(), "400/ 1000");  // the previous fighter no longer drives the bar
}
