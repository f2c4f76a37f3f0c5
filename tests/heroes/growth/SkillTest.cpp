// The skills tab: the open rule by grade, effect and description texts, level-up-all measuring each skill against the
// gold, and a cell that changes hero while levels of a press are still unsent.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "api/ApiDoubles.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "heroes/growth/SkillShow.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "net/RemoteContext.h"
#include "net/codec/ReceiveMsg.h"
#include "sandbox/GameCalls.h"

namespace {

Ptr<SkillConst> Skill(int32_t id, std::string info, std::string effect) {
  return Row<SkillConst>([&](SkillConst& s) {
    s.id = id;
    s.name = "星光";
    s.info = std::move(info);
    s.effect = std::move(effect);
  });
}

void Levels(std::vector<std::pair<int32_t, std::string>> rows) {
  Rows<SingleSkillLevel> list;
  for (auto& [k, v] : rows)
    list.push_back(Row<SingleSkillLevel>([&](SingleSkillLevel& l) {
      l.k = k;
      l.v = v;
    }));
  XmlSysConfig::InitSkillLevelList(list);
}

}  // namespace

TEST(SkillOpenRule, CellsOpenByGrade) {
  struct Case {
    int32_t grade;
    std::array<bool, 4> open;
  } cases[] = {
      {0, {true, false, false, false}}, {1, {true, false, false, false}}, {2, {true, true, false, false}},
      {3, {true, true, true, false}},   {4, {true, true, true, false}},   {5, {true, true, true, true}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(SkillRules::CheckHasSkill(c.grade, i), c.open[size_t(i)]) << c.grade << "/" << i;
  EXPECT_FALSE(SkillRules::CheckHasSkill(21, 4));
}

// Each skill is measured against the whole of the gold; a rise of one level is not asked for.
TEST(LevelUpAll, ASkillRisesWhileItsSumStaysBelowTheGoldAndOnlyByTwoLevelsOrMore) {
  const auto flat = [](int32_t) { return 100; };
  const auto shortRows = [](int32_t l) { return l < 3 ? 100 : -1; };
  struct Case {
    const char* what;
    int64_t gold;
    int32_t heroLevel, from;
    SkillRules::Price price;
    int32_t add;
  } cases[] = {
      {"gold for exactly one level asks for nothing", 100, 10, 1, flat, 0},
      {"gold for one level and a little more asks for nothing", 150, 10, 1, flat, 0},
      {"gold just above two levels asks for two", 201, 10, 1, flat, 2},
      {"gold of exactly two levels asks for one less than it buys: nothing", 200, 10, 1, flat, 0},
      {"the hero's level caps the rise", 100000, 6, 1, flat, 5},
      {"a skill at the hero's level asks for nothing", 100000, 5, 5, flat, 0},
      {"a missing price ends the rise", 100000, 10, 1, shortRows, 2},
      {"no price for the first level asks for nothing", 100000, 10, 3, shortRows, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SkillRules::LevelsToAdd(c.gold, c.heroLevel, c.from, c.price), c.add) << c.what;
}

// The gold is compared with one level's price, then the level cap: a skill at its hero's level without a price row
// (the top) reports the cap, not a gold shortage.
TEST(SkillPress, GoldFirstThenTheHerosLevel) {
  using Step = SkillRules::PressStep;
  struct Case {
    int64_t gold;
    int32_t cost, shown, heroLevel;
    Step step;
  } cases[] = {
      {99, 100, 10, 40, Step::GoldShort}, {100, 100, 10, 40, Step::Add},  {100, 100, 40, 40, Step::AtCap},
      {0, 100, 40, 40, Step::GoldShort},  {0, -1, 350, 350, Step::AtCap}, {0, -1, 10, 40, Step::Add},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SkillRules::StepOfPress(c.gold, c.cost, c.shown, c.heroLevel), c.step)
        << c.gold << " gold, price " << c.cost << ", shown " << c.shown << ", hero " << c.heroLevel;
}

class SkillTexts : public RulesTest {};

TEST_F(SkillTexts, EffectFillsTheLevelRowAndLevelsZeroAndOneShareIt) {
  const auto sc = Skill(11, "造成伤害", "伤害{0}点，持续{1}回合");
  Levels({{11001, "120,2"}, {11002, "150,3"}});
  EXPECT_EQ(SkillRules::ShowEffectStr(*sc, 0), "伤害120点，持续2回合");
  EXPECT_EQ(SkillRules::ShowEffectStr(*sc, 1), "伤害120点，持续2回合");
  EXPECT_EQ(SkillRules::ShowEffectStr(*sc, 2), "伤害150点，持续3回合");
  EXPECT_EQ(SkillRules::ShowEffectStr(*sc, 3), "无数据");
  EXPECT_EQ(SkillRules::GetSkillDesc(*sc, 3), "");
}

TEST_F(SkillTexts, DescriptionDropsTagsAndCutsPast52Characters) {
  Levels({{12001, "1"}, {13001, "1"}});
  // info + "。" + effect: 50 + 1 + 1 = 52 characters are kept whole, 53 are cut to 50 and "...".
  const auto kept = Skill(12, std::string(50, 'a'), "[f763c6]{0}[-]");
  EXPECT_EQ(SkillRules::GetSkillDesc(*kept, 1), std::string(50, 'a') + "。1");
  const auto cut = Skill(13, std::string(51, 'b'), "{0}\n");
  EXPECT_EQ(SkillRules::GetSkillDesc(*cut, 1), std::string(50, 'b') + "...");
}

class SkillCell : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
    Rows<SkillConst> skills = {Skill(111, "a", "{0}")};
    XmlSysConfig::SetSkillList(skills);
    cell = Node::Create("skill0");
    for (const char* name : {"lbName", "lbLevel", "lbCost"}) Node::Create(name, cell.get())->AddComponent<Label>();
    item = &cell->AddComponent<SkillItem>();
  }
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    RulesTest::TearDown();
  }
  static Ptr<PlayerRole> Hero(int32_t id, int32_t level) {
    return Row<PlayerRole>([&](PlayerRole& r) {
      r.roleId = id;
      r.level = 30;
      r.skill1Level = level;
    });
  }
  // Every level up to the hero's 30 at one price; putting a table drops the skill list, which comes back.
  void PutSkillPrices(int32_t price) {
    Rows<FuncMall> prices;
    for (int32_t l = 1; l < 30; ++l)
      prices.push_back(Row<FuncMall>([&](FuncMall& f) {
        f.name = "SKILL_UP-" + std::to_string(l);
        f.price = price;
      }));
    PutTable(prices);
    Rows<SkillConst> skills = {Skill(111, "a", "{0}")};
    XmlSysConfig::SetSkillList(skills);
  }
  std::string Args(size_t i) {
    return GameCalls::ArgumentsJson(sender->calls.at(i).function, ReceiveMsg(sender->calls.at(i).arguments));
  }
  std::string Shown() { return cell->FindDeep("lbLevel")->GetComponent<Label>()->text(); }
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
  Ref<Node> cell;
  SkillItem* item = nullptr;
};

TEST_F(SkillCell, UnsentLevelsLeaveForTheirOwnHeroBeforeTheCellShowsAnother) {
  SkillInfo info;
  info.skillId = 111;
  info.level = 4;
  item->Init(*Hero(1, 4), info, true, 0);
  // Three levels pressed and not yet sent.
  item->showLevel = 7;
  item->addLevel = 3;
  info.level = 9;
  item->Init(*Hero(2, 9), info, true, 0);
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->calls[0].function, "G:PlayerRoleHandle.upSkillLevel");
  EXPECT_EQ(Args(0), "[1,111,3]");
  EXPECT_EQ(item->addLevel, 0);
  EXPECT_EQ(item->roleId, 2);
  // Its reply belongs to the former hero and changes nothing here.
  auto reply = MakePtr<SkillInfo>();
  reply->skillId = 111;
  reply->level = 7;
  item->UpSkillCallBack(reply, 0);
  EXPECT_EQ(item->skillLevel, 9);
  EXPECT_EQ(Shown(), "Lv 9");
  // Nothing is left to send later.
  item->CheckAndSendAddRequest(1.0f);
  EXPECT_EQ(sender->calls.size(), 1u);
}

TEST_F(SkillCell, AReplyForTheShownHeroSetsTheServersLevel) {
  SkillInfo info;
  info.skillId = 111;
  info.level = 4;
  item->Init(*Hero(1, 4), info, true, 0);
  item->showLevel = 6;
  item->addLevel = 2;
  item->CheckAndSendAddRequest(1.0f);
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(Args(0), "[1,111,2]");
  auto reply = MakePtr<SkillInfo>();
  reply->skillId = 111;
  reply->level = 6;
  item->UpSkillCallBack(reply, 0);
  EXPECT_EQ(item->skillLevel, 6);
  EXPECT_EQ(Shown(), "Lv 6");
}

// Held for 2 s from level 10 (hero level 30): a level on the first frame and one each 0.65 s after, sent as one
// request after release. The server refuses it: the cell shows the level it holds again, not the pressed one.
TEST_F(SkillCell, AHoldSendsItsLevelsOnceAndARefusalRedrawsTheConfirmedLevel) {
  PutSkillPrices(10);
  user().gold = 1000;
  SkillInfo info;
  info.skillId = 111;
  info.level = 10;
  item->Init(*Hero(1, 10), info, true, 0);
  item->AddButtonPressEvent(true);
  for (int frame = 0; frame < 200; ++frame) item->CheckPress(0.01f);
  item->AddButtonPressEvent(false);
  EXPECT_EQ(item->addLevel, 4);
  EXPECT_EQ(Shown(), "Lv 14");
  EXPECT_TRUE(sender->calls.empty());
  for (int frame = 0; frame < 30; ++frame) item->CheckAndSendAddRequest(0.01f);
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(Args(0), "[1,111,4]");
  auto* context = dynamic_cast<RemoteContext*>(sender->calls[0].policy.get());
  ASSERT_NE(context, nullptr);
  context->OnManagedFailed(BizException(10009, "refused"));
  EXPECT_EQ(item->skillLevel, 10);
  EXPECT_EQ(item->showLevel, 10);
  EXPECT_EQ(Shown(), "Lv 10");
  // Nothing of the refused press is sent again.
  item->CheckAndSendAddRequest(1.0f);
  EXPECT_EQ(sender->calls.size(), 1u);
}

// A tap whose press and release land in one frame adds one level, like a press that saw one frame; a press held
// into its first frame adds no second level at release, and a tap without the gold adds nothing.
TEST_F(SkillCell, ATapAddsOneLevelWhateverFramesItSpans) {
  PutSkillPrices(10);
  struct Case {
    int frames;  // update frames between press and release
    int32_t gold, wantAdded;
    const char* shown;
  };
  for (const Case& k : {Case{0, 1000, 1, "Lv 11"}, Case{1, 1000, 1, "Lv 11"}, Case{0, 5, 0, "Lv 10"}}) {
    SCOPED_TRACE(testing::Message() << k.frames << " frames, " << k.gold << " gold");
    user().gold = k.gold;
    SkillInfo info;
    info.skillId = 111;
    info.level = 10;
    item->Init(*Hero(1, 10), info, true, 0);
    item->addLevel = 0;
    item->AddButtonPressEvent(true);
    for (int frame = 0; frame < k.frames; ++frame) item->CheckPress(0.01f);
    item->AddButtonPressEvent(false);
    EXPECT_FALSE(item->isPressing);
    EXPECT_EQ(item->addLevel, k.wantAdded);
    EXPECT_EQ(Shown(), k.shown);
  }
  for (int frame = 0; frame < 30; ++frame) item->CheckAndSendAddRequest(0.01f);
  EXPECT_TRUE(sender->calls.empty()) << "the last tap, short of gold, sends nothing";
}

TEST_F(SkillCell, TheInfoRowShowsAClosedSkillsGradeAndAnOpenSkillsLevel) {
  Levels({{111003, "7"}});
  Ref<Node> row = Node::Create("row");
  for (const char* name : {"label_name", "label_lv", "label_desc"})
    Node::Create(name, row.get())->AddComponent<Label>();
  auto& info = row->AddComponent<SingleSkillInfo>();
  const auto skill = XmlSysConfig::SkillList().front();
  auto hero = Hero(1, 3);
  hero->rebirth = 2;
  info.Init(skill, 3, 10, *hero, 2);
  EXPECT_EQ(row->FindDeep("label_desc")->GetComponent<Label>()->text(), "[a36e1e]角色晋升[df71f7]紫色[-]开启");
  EXPECT_EQ(row->FindDeep("label_lv")->GetComponent<Label>()->text(), "");
  info.Init(skill, 3, 10, *hero, 1);
  EXPECT_EQ(row->FindDeep("label_desc")->GetComponent<Label>()->text(), "a。7");
  EXPECT_EQ(row->FindDeep("label_lv")->GetComponent<Label>()->text(), "Lv3");
}
