// The enemies of the gate details, on the real gate screen template: one icon for each enemy model, and the bosses
// lifted out of the row to stand over their own cells.
#include "IconFixture.h"
#include "engine/widgets/Layout.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "stages/RegisterStages.h"
#include "stages/gates/GateSelect.h"

namespace {

class GateEnemies : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
  }
};

TEST_F(GateEnemies, BossesStandOverTheirCellsEachFurtherRight) {
  PutTable<GateDefine>({Row<GateDefine>([](GateDefine& g) {
    g.gateId = 10;
    g.chapterId = 1;
    g.sectionId = 1;
    g.sectionMaxGateId = 10;
    g.doorType = 1;
    g.name = "首领关";
  })});
  // Two waves: the same small foe twice, a boss in each wave, and the first boss again in the second.
  const struct {
    int32_t model, type;
  } waves[] = {{101, 0}, {201, 1}, {101, 0}, {202, 1}, {201, 1}};
  Rows<NpcRole> npcs;
  for (const auto& w : waves)
    npcs.push_back(Row<NpcRole>([&](NpcRole& n) {
      n.gateId = 10;
      n.modelId = w.model;
      n.npcType = w.type;
      n.rebirth = 1;
      n.level = 10;
    }));
  PutTable<NpcRole>(npcs);
  XmlSysConfig::NcpRoleList();

  Node& screen = Make("UIPrefab/Transcript/Prefab_GateSelect");
  GateSlectView* view = screen.GetComponent<GateSlectView>();
  ASSERT_TRUE(view);
  auto controller = MakePtr<GateSlectController>();
  view->SetController(controller.get());
  view->OnClickGate(0, 10, true, 3);

  Node* grid = screen.FindDeep("enemyGrid");
  ASSERT_TRUE(grid && grid->parent());
  const LayoutGroup* layout = grid->GetComponent<LayoutGroup>();
  ASSERT_TRUE(layout);
  std::vector<Node*> bosses;
  for (const auto& child : grid->parent()->children())
    if (child && child->name == "Boss") bosses.push_back(child.get());
  ASSERT_EQ(bosses.size(), 2u) << "one icon for each boss model";
  // The bosses are the second and third distinct enemies (cells 1 and 2); the first sits 10 to the right of its
  // cell, the second 50, both on the cells' line, at the boss scale.
  const struct {
    int cell;
    float shift;
  } want[] = {{1, 10}, {2, 50}};
  for (size_t b = 0; b < bosses.size(); ++b) {
    const float col = float(want[b].cell);
    const Vec3 cell =
        grid->localPosition() + (layout->centred ? Vec3{layout->cell.x * col, 0, 0}
                                                 : Vec3{layout->cell.x * (col + 0.5f), -layout->cell.y * 0.5f, 0});
    const Vec3 at = bosses[b]->localPosition();
    EXPECT_FLOAT_EQ(at.x, cell.x + want[b].shift) << "boss " << b + 1;
    EXPECT_FLOAT_EQ(at.y, cell.y) << "boss " << b + 1;
    EXPECT_FLOAT_EQ(bosses[b]->localScale().x, 1.2f) << "boss " << b + 1;
  }
  size_t inRow = 0;
  for (const auto& child : grid->children())
    if (child && child->activeSelf()) ++inRow;
  EXPECT_EQ(inRow, 1u) << "the small foe, once";
}

}  // namespace
