// The rows that other screens embed: a ring attribute (its value text, the shift of short values, rarity judged at
// the bound player's level, the plain row that shows the value it holds) and a bond row (active rule, membership
// against the line-up it judges, the greyed description, the name plate's width).
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "heroes/widgets/RelationShipItem.h"
#include "heroes/widgets/RingAttribute.h"
#include "model/SkillRecords.h"

namespace {

Ptr<RingPassiveSkill> Ring(int32_t effectId, double val) {
  return Row<RingPassiveSkill>([&](RingPassiveSkill& r) {
    r.effectId = effectId;
    r.val = val;
  });
}

Label& Text(Node& root, const char* name) { return *root.FindDeep(name)->GetComponent<Label>(); }

// A slot widget as the rings template lays it out: the attribute part and the hole part.
Ref<Node> SlotNode() {
  Ref<Node> slot = Node::Create("AttrItem 1");
  Node* attr = Node::Create("attr", slot.get()).get();
  Node::Create("refreshAttType", attr)->AddComponent<Label>();
  attr->FindDeep("refreshAttType")->SetLocalPosition({14, 12, 0});
  Node::Create("refteshAttNum", attr)->AddComponent<Label>();
  Node* hole = Node::Create("hole", slot.get()).get();
  Node::Create("label_enable", hole)->AddComponent<Label>();
  return slot;
}

class RingRows : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    // Attack ranges: 10 to 30 in the band of levels 1 to 10, 100 to 300 in the band of 21 to 30.
    PutTable<RoleRingConfData>({Range(1, 32001, 10, 30), Range(3, 32001, 100, 300)});
    user().level = 25;
  }
  static Ptr<RoleRingConfData> Range(int32_t band, int32_t type, double min, double max) {
    return Row<RoleRingConfData>([&](RoleRingConfData& r) {
      r.id = band;
      r.vtype = type;
      r.min = min;
      r.max = max;
    });
  }
};

}  // namespace

TEST(RingRules, ValueTextAndTheShiftOfShortValues) {
  struct Case {
    double val;
    const char* text;
    float shift;
  } cases[] = {
      {0.25, "+25%", 9}, {0.123, "+12.3%", 3}, {120, "+120", 9}, {1, "+1", 15}, {0, "+0", 15}, {1234567, "+1234567", 0},
  };
  for (const auto& c : cases) {
    const std::string text = RingRules::ValueText(c.val);
    EXPECT_EQ(text, c.text) << c.val;
    EXPECT_FLOAT_EQ(RingRules::ShortValueShift(static_cast<int>(text.size())), c.shift) << c.val;
  }
}

TEST_F(RingRows, SlotsShowTheirLockOrHoleAndAttributesTheirValueShiftedRight) {
  Ref<Node> slot = SlotNode();
  auto& w = slot->AddComponent<RefreshAttrubute>();
  w.Init(Ring(RingPassiveSkill::SKILL_LOCK, 0));
  EXPECT_TRUE(w.isLock);
  EXPECT_TRUE(slot->FindDeep("hole")->activeSelf());
  EXPECT_FALSE(slot->FindDeep("attr")->activeSelf());
  EXPECT_EQ(Text(*slot, "label_enable").text(), "未开启");
  w.Init(Ring(RingPassiveSkill::SKILL_NONE, 0));
  EXPECT_EQ(Text(*slot, "label_enable").text(), "已开启");

  w.Init(Ring(RingPassiveSkill::SKILL_ATTACK, 0.25));
  EXPECT_FALSE(w.isLock);
  EXPECT_TRUE(slot->FindDeep("attr")->activeSelf());
  EXPECT_EQ(Text(*slot, "refreshAttType").text(), "攻击");
  EXPECT_EQ(Text(*slot, "refteshAttNum").text(), "+25%");
  // Four characters: both labels 9 units to the right of where they start.
  EXPECT_FLOAT_EQ(slot->FindDeep("refteshAttNum")->localPosition().x, 7);
  EXPECT_FLOAT_EQ(slot->FindDeep("refreshAttType")->localPosition().x, 23);
  // Drawing another value starts again from the template's place, not from the last shift.
  w.Init(Ring(RingPassiveSkill::SKILL_ATTACK, 1234567));
  EXPECT_FLOAT_EQ(slot->FindDeep("refreshAttType")->localPosition().x, 14);
  w.Init(nullptr);
  EXPECT_FALSE(slot->FindDeep("attr")->activeSelf());
  EXPECT_FALSE(slot->FindDeep("hole")->activeSelf());
}

TEST_F(RingRows, RarityIsJudgedAtTheBoundLevelElseThePlayers) {
  Ref<Node> slot = SlotNode();
  auto& w = slot->AddComponent<RefreshAttrubute>();
  // 30 is the top of the first band's range and the bottom of the player's band.
  w.Init(Ring(RingPassiveSkill::SKILL_ATTACK, 30), 7);
  EXPECT_EQ(w.BindingUserLevel(), 7);
  EXPECT_EQ(w.rarity, 6);
  EXPECT_TRUE(w.IsVeryRare());
  w.bindingUserLevel = -1;
  w.SetRefreshRingPS(Ring(RingPassiveSkill::SKILL_ATTACK, 30));
  EXPECT_EQ(w.BindingUserLevel(), 25);
  EXPECT_EQ(w.rarity, 1);
  EXPECT_FALSE(w.IsVeryRare());
  // An effect without a range has no rarity.
  w.SetRefreshRingPS(Ring(RingPassiveSkill::SKILL_HIT_BURN, 0.5));
  EXPECT_EQ(w.rarity, 0);
}

TEST_F(RingRows, ThePlainRowShowsTheValueItHolds) {
  Ref<Node> row = Node::Create("row");
  Node::Create("label", row.get())->AddComponent<Label>();
  Node::Create("attributeNumber", row.get())->AddComponent<Label>();
  auto& item = row->AddComponent<AttributeItem>();
  struct Case {
    int32_t effect;
    double val;
    const char* label;
    const char* number;
  } cases[] = {
      {RingPassiveSkill::SKILL_DEFENCE, 120, "防御: ", "+120"},
      {RingPassiveSkill::SKILL_CRIT, 0.05, "暴击: ", "+5%"},
      {RingPassiveSkill::SKILL_NONE, 0, "已经开启", ""},
      {RingPassiveSkill::SKILL_LOCK, 0, "未开启", ""},
  };
  for (const auto& c : cases) {
    item.SetRingPS(Ring(c.effect, c.val));
    EXPECT_EQ(Text(*row, "label").text(), c.label) << c.effect;
    EXPECT_EQ(Text(*row, "attributeNumber").text(), c.number) << c.effect;
  }
}

namespace {

Ptr<RelationConf> Bond(int32_t id, std::vector<int32_t> members) {
  return Row<RelationConf>([&](RelationConf& r) {
    r.id = id;
    members.resize(4);
    r.role1 = members[0];
    r.role2 = members[1];
    r.role3 = members[2];
    r.role4 = members[3];
    r.name = "晨铃姐妹";
    r.description = "一起出战时攻击提升";
  });
}

// Heroes 1 and 2 stand in the saved line-up at grades 21 and 20; hero 3 is owned and stays out.
class BondRows : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    for (auto [id, grade] : {std::pair{1, 21}, {2, 20}, {3, 21}})
      extra().fighters.push_back(Row<PlayerRole>([&](PlayerRole& r) {
        r.roleId = id;
        r.rebirth = grade;
      }));
    extra().playerDefaultRole = Row<PlayerDefaultRole>([](PlayerDefaultRole& d) { d.rIds = {1, 0, 2, 0, 0, 0}; });
  }
};

}  // namespace

TEST_F(BondRows, ABondIsActiveWhenTheSavedLineUpCompletesItAtTheGradeItNeeds) {
  struct Case {
    const char* what;
    Ptr<RelationConf> bond;
    bool active;
  } cases[] = {
      {"both members in the line-up", Bond(12, {1, 2}), true},
      {"a member outside the line-up", Bond(12, {1, 3}), false},
      {"a top-grade bond with a member below the top grade", Bond(1005, {1, 2}), false},
      {"a top-grade bond of top-grade members", Bond(1005, {1}), true},
      {"a bond without members", Bond(7, {}), true},
  };
  for (const auto& c : cases) EXPECT_EQ(RelationRules::IsActive(*c.bond), c.active) << c.what;
  EXPECT_EQ(RelationRules::getRoleIdList(*Bond(4, {0, 5, 0, 6})), (std::vector<int32_t>{5, 6}));
  EXPECT_FALSE(RelationRules::NameBgWidth(4));
  EXPECT_FLOAT_EQ(*RelationRules::NameBgWidth(5), 186);
}

TEST_F(BondRows, ARowGreysItsTextWhenAMemberIsMissingFromTheLineUpItJudges) {
  Ref<Node> node = Node::Create("row");
  Node::Create("relationName", node.get())->AddComponent<Label>();
  Node::Create("relationPoint", node.get())->AddComponent<Label>();
  auto& row = node->AddComponent<RelationShipItem>();
  auto bond = Bond(12, {1, 3});
  // Against the saved line-up hero 3 is missing.
  row.Init(nullptr, bond);
  EXPECT_EQ(Text(*node, "relationPoint").text(), "[999999]一起出战时攻击提升");
  EXPECT_FALSE(row.isRelationIsFull());
  // A line-up being edited completes it.
  auto& edited = Node::Create("row2")->AddComponent<RelationShipItem>();
  Node::Create("relationPoint", &edited.node())->AddComponent<Label>();
  edited.Init(nullptr, bond, std::vector<int32_t>{3, 1});
  EXPECT_EQ(Text(edited.node(), "relationPoint").text(), "[2f2117]一起出战时攻击提升[-]");
  EXPECT_TRUE(edited.isRelationIsFull());
  // Another player's heroes.
  auto& other = Node::Create("row3")->AddComponent<RelationShipItem>();
  other.Init(nullptr, bond, true, {Row<PlayerRole>([](PlayerRole& r) { r.roleId = 1; })});
  EXPECT_TRUE(other.isInTeam(1));
  EXPECT_FALSE(other.isInTeam(3));
  EXPECT_EQ(other.RoleID, (std::vector<int32_t>{1, 3}));
}
