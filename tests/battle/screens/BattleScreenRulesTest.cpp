/*
 * Checks the rules behind the battle screens without opening one: which scene and music a fight
 * starts on, the HUD's speed and text helpers, the stored pet list and the auto-continue flag. The
 * scene tests share a fixture that fills the static config store, puts a fight type and gate on a
 * BattleInstance, runs LoadInScene and turns the resulting id into a scene name. One instance
 * serves a whole test, so a later load sees the scene and music left by an earlier one, and the
 * order of the calls matters.
 */
#include <gtest/gtest.h>

#include "TableRows.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleScreenRules.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "model/StageRecords.h"

namespace {

Ptr<ChallengeDefine> Challenge(int32_t gateId, std::string scene) {
  auto d = MakePtr<ChallengeDefine>();
  d->gateId = gateId;
  d->fightScence = std::move(scene);
  return d;
}

Ptr<GateDefine> Gate(int32_t gateId, std::string scene, std::string music) {
  auto g = MakePtr<GateDefine>();
  g->gateId = gateId;
  g->fightScence = std::move(scene);
  g->scenceSound = std::move(music);
  return g;
}

class SceneChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    // Challenge 10003 holds a map of gate,scene pairs split by semicolons instead of one scene.
    // Its last entry has no comma, so a lookup that runs to the end must get past it.
    PutTable<ChallengeDefine>({Challenge(501, "12"), Challenge(700, "9"), Challenge(10003, "10001,5;10002,7;bad")});
    PutTable<GateDefine>({Gate(101, "2", "bgm_2"), Gate(102, "", "")});
    battle.BATTLE_SCENE_ID = "1";
    battle.BATTLE_SCENE_BGM.clear();
  }
  void TearDown() override {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
  }

  std::string Load(int32_t type, int32_t gate, bool guide = false) {
    battle.SET_BATTLE_TYPE(static_cast<RoleExecuteType>(type));
    battle.CURR_BATTLE_GATEID = gate;
    BattleStartRules::LoadInScene(battle, guide);
    return BattleStartRules::FightSceneName(battle.BATTLE_SCENE_ID);
  }

  BattleInstance battle;
};

}  // namespace

TEST_F(SceneChoiceTest, ChallengeAndPvpScenes) {
  battle.BATTLE_SCENE_BGM = "old";
  EXPECT_EQ(Load(13, 700), "Fight_3");  // an arena fight keeps the PVP ground whatever its definition names
  EXPECT_EQ(battle.BATTLE_SCENE_BGM, "");
  EXPECT_EQ(Load(7, 501), "Fight_12");
  EXPECT_EQ(battle.BATTLE_SCENE_BGM, "");
}

TEST_F(SceneChoiceTest, StarFightsReadTheGateMap) {
  EXPECT_EQ(Load(8, 10002), "Fight_7");
  EXPECT_EQ(Load(8, 10001), "Fight_5");
  // 10009 is not in the map and gives scene 1, the default, not the 5 left by the load before it.
  EXPECT_EQ(Load(8, 10009), "Fight_1");
  EXPECT_EQ(BattleStartRules::GetStartSceneId(nullptr, 10002), "1");
}

TEST_F(SceneChoiceTest, StageGatesKeepThePreviousSceneWhenTheirsIsEmpty) {
  EXPECT_EQ(Load(2, 102), "Fight_1");  // the first fight of a run
  EXPECT_EQ(Load(2, 101), "Fight_2");
  EXPECT_EQ(battle.BATTLE_SCENE_BGM, "bgm_2");
  // Gate 102 names neither scene nor music, so both stay as gate 101 set them; gate 999 has no
  // definition and behaves the same.
  EXPECT_EQ(Load(2, 102), "Fight_2");
  EXPECT_EQ(battle.BATTLE_SCENE_BGM, "bgm_2");
  EXPECT_EQ(Load(2, 999), "Fight_2");
}

TEST_F(SceneChoiceTest, GuideAndMineMonsterOverrides) {
  // Gate 101 names scene 2, but this load ends on 6.
  EXPECT_EQ(Load(23, 101, true), "Fight_6");
  EXPECT_EQ(Load(3, 0, true), "Fight_4");
  EXPECT_EQ(BattleStartRules::FightSceneName(""), "Fight_1");
}

TEST(HudRulesTest, SpeedStepsAndSprites) {
  float s = 1;
  std::vector<std::string> sprites;
  for (int i = 0; i < 4; ++i) {
    // The sprite is taken before the step, so the fourth pass shows the wrap from 3 back to 1.
    sprites.push_back(HudRules::SpeedSprite(s));
    s = HudRules::NextSpeed(s);
  }
  EXPECT_EQ(sprites, (std::vector<std::string>{"button_x1", "button_x2", "button_x3", "button_x1"}));
}

TEST(HudRulesTest, PanelTexts) {
  // The value counts hundredths of a percent: 1250 is 12.5, and 500 drops its empty decimal.
  EXPECT_EQ(HudRules::PercentText(1250), "12.5%");
  EXPECT_EQ(HudRules::PercentText(500), "5%");
  EXPECT_EQ(HudRules::PercentText(0), "0%");
  EXPECT_EQ(HudRules::GetElementStr(1), "d");
  EXPECT_EQ(HudRules::GetElementStr(4), "f");
  EXPECT_EQ(HudRules::GetElementStr(9), "");
}

TEST(HudRulesTest, FightsWithoutPets) {
  for (int32_t t : {12, 15, 17, 26, 31, 37}) EXPECT_TRUE(HudRules::HasNoSummon(t)) << t;
  for (int32_t t : {2, 3, 8, 13, 16, 25, 38}) EXPECT_FALSE(HudRules::HasNoSummon(t)) << t;
}

TEST(SummonRulesTest, StoredAutoList) {
  EXPECT_EQ(SummonRules::ParseAutoOnStage("5;;9;"), (std::vector<int32_t>{5, 9}));
  // Only positive numbers survive; zero, text and negatives are dropped without ending the parse.
  EXPECT_EQ(SummonRules::ParseAutoOnStage("0;x;-3;7"), (std::vector<int32_t>{7}));
  EXPECT_TRUE(SummonRules::ParseAutoOnStage("").empty());
  EXPECT_EQ(SummonRules::AutoOnStageKey(42), "42PetAutoOnStage");
  EXPECT_EQ(SummonRules::CountdownText(0), "0s..");
}

TEST(AutoContinueTest, PlayersSwitchOffClearsAtOnceButTheInitialEventDoesNot) {
  AutoContinue::Clear();
  AutoContinue::OnSwitch(true, false);
  EXPECT_TRUE(BattleScreens::isAutoClick);
  AutoContinue::OnSwitch(false, true);  // the screen setting its switch from the flag
  EXPECT_TRUE(BattleScreens::isAutoClick);
  AutoContinue::OnSwitch(false, false);
  EXPECT_FALSE(BattleScreens::isAutoClick);
  // An initial event is ignored in this direction too, so the flag stays cleared.
  AutoContinue::OnSwitch(true, true);
  EXPECT_FALSE(BattleScreens::isAutoClick);
}
