// A mine's guards: the guard cell filled from a configured guard or from an army entry, what a tap on its head
// opens, and the guardian beast's skill tip text.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "league/mines/LeagueMineGuard.h"
#include "model/LeagueRecords.h"
#include "model/SkillRecords.h"
#include "social/OtherPlayerInfo.h"

namespace {

// Builds one guard cell by hand, its children named as the cell's parts; the tests fill it with
// init and tap it with onClickItem. What a tap opened is read back from mID on the shared
// OtherPlayerInfoController, so mID needs a known value before each tap.
class MineGuardCell : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    // Built inactive, so that the cell wakes with its parts bound, as a template's cell does.
    cell = Node::Create("guard1");
    cell->SetActive(false);
    Node::Create("headIconTexture", cell.get());
    Node::Create("headBtn", cell.get())->AddComponent<Button>();
    for (const char* name : {"nameLabel", "levelLabel"})
      Node::Create(name, cell.get())->AddComponent<Label>().SetText("template");
    item = &cell->AddComponent<LeagueDefendItem>();
    // Binding comes after the children are made, since the parts are looked up under the cell. A
    // failed bind ends SetUp here and the test body is not run.
    ASSERT_TRUE(item->BindOutlets(*cell));
    cell->SetActive(true);
    OtherPlayerInfoController::Get().mID = kNoCard;
  }
  // The controller is shared beyond this fixture, so mID goes back to 0 and the marker value does
  // not reach later tests. item points into the cell and must not be used once the cell is
  // destroyed.
  void TearDown() override {
    if (cell) DestroyImmediate(cell.get());
    OtherPlayerInfoController::Get().mID = 0;
    RulesTest::TearDown();
  }
  std::string Text(const char* name) { return cell->FindDeep(name)->GetComponent<Label>()->text(); }
  // Differs from the ids 0 and -4 used below, so a card wrongly opened for either of them would
  // show as a changed mID.
  static constexpr int64_t kNoCard = -99;  // the card's player while no card was asked for
  Ref<Node> cell;
  LeagueDefendItem* item = nullptr;
};

// Two separate choices are checked: the labels depend on whether a row has the entry's playerId,
// the card on whether that id is above 0. Id 0 has a row but opens no card; 900777 opens a card
// but has no row.
TEST_F(MineGuardCell, AnArmyEntryTakesItsConfiguredRowAndOnlyRealPlayersOpenACard) {
  PutTable(Rows<LeagueDefaultArmy>{Row<LeagueDefaultArmy>([](LeagueDefaultArmy& r) {
                                     r.playerId = 0;
                                     r.name = "矿山守卫·焰";
                                     r.headIcon = 7;
                                     r.level = 50;
                                   }),
                                   Row<LeagueDefaultArmy>([](LeagueDefaultArmy& r) {
                                     r.playerId = 900321;
                                     r.name = "星河小铃";
                                     r.headIcon = 3;
                                     r.level = 62;
                                   })});
  struct Case {
    const char* what;
    int64_t playerId;
    const char *name, *level;
    int64_t card;  // the player whose card a tap on the head opens
  } cases[] = {
      {"a configured guard shows its row and opens nothing", 0, "矿山守卫·焰", "Lv.50", kNoCard},
      {"a player with a row shows it and opens his card", 900321, "星河小铃", "Lv.62", 900321},
      {"a player without a row keeps the template and still opens his card", 900777, "template", "template", 900777},
      {"a negative id without a row opens nothing", -4, "template", "template", kNoCard},
  };
  for (const Case& c : cases) {
    // One cell serves all the cases, so its labels are put back first. Otherwise 900777 would
    // still show 星河小铃 from the case before it, and the kept template text could not be checked.
    for (const char* name : {"nameLabel", "levelLabel"})
      cell->FindDeep(name)->GetComponent<Label>()->SetText("template");
    OtherPlayerInfoController::Get().mID = kNoCard;
    // Only the id is set on the entry, so a name or level that appears on the labels must have
    // come from the table.
    LeagueArmy army;
    army.playerId = c.playerId;
    item->init(army);
    EXPECT_EQ(Text("nameLabel"), c.name) << c.what;
    EXPECT_EQ(Text("levelLabel"), c.level) << c.what;
    item->onClickItem();
    EXPECT_EQ(OtherPlayerInfoController::Get().mID, c.card) << c.what;
  }
}

// This init overload takes the name and level from the record itself, so the test puts no
// LeagueDefaultArmy row in place. The positive playerId opens the card as it does for an army
// entry.
TEST_F(MineGuardCell, AGuardWithItsOwnRecordShowsIt) {
  LeagueDefendInfor info;
  info.playerId = 920105;
  info.name = "小雏菊";
  info.level = 45;
  info.headIcon = 4;
  item->init(info);
  EXPECT_EQ(Text("nameLabel"), "小雏菊");
  EXPECT_EQ(Text("levelLabel"), "Lv.45");
  item->onClickItem();
  EXPECT_EQ(OtherPlayerInfoController::Get().mID, 920105);
}

class MineSkillTip : public RulesTest {};

TEST_F(MineSkillTip, TheEffectTakesTheLevelsNumbersAndLevelZeroReadsLevelOne) {
  // The two numbers in v fill {0} and {1} of the effect text. This single row answers for skill 21
  // at level 1, so level 2 finds no row and reads 无数据.
  Rows<SingleSkillLevel> levels = {Row<SingleSkillLevel>([](SingleSkillLevel& l) {
    l.k = 21001;
    l.v = "10,20";
  })};
  XmlSysConfig::InitSkillLevelList(levels);
  Ref<Node> tip = Node::Create("skillIntroduceItem");
  auto& item = tip->AddComponent<MineMonsterSkillItem>();
  item.skillConst = Row<SkillConst>([](SkillConst& s) {
    s.id = 21;
    s.effect = "伤害{0}点，持续{1}回合";
  });
  struct Case {
    int32_t level;
    const char* text;
  } cases[] = {{0, "伤害10点，持续20回合"}, {1, "伤害10点，持续20回合"}, {2, "无数据"}};
  for (const Case& c : cases) {
    // The record is replaced for each level while skillConst stays, so ShowEffectStr has to work
    // from the current record at every call.
    item.monsterSkillInfo = Row<MonsterSkillInfo>([&](MonsterSkillInfo& s) {
      s.skillId = 21;
      s.level = c.level;
    });
    EXPECT_EQ(item.ShowEffectStr(), c.text) << "level " << c.level;
  }
  DestroyImmediate(tip.get());
}

}  // namespace
