// The fashion, transformation and rings tabs: the rules of pages, prices and the roll, and the tabs' own state
// across replies, refusals and a change of hero.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqRole.h"
#include "api/ReqRoleRing.h"
#include "core/EventController.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/growth/rings/Sophistication.h"
#include "heroes/growth/transform/HenshinShow.h"
#include "heroes/roster/TempRole.h"
#include "heroes/widgets/RingAttribute.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "net/RemoteContext.h"
#include "net/codec/Packet.h"
#include "sandbox/GameCalls.h"

namespace {

// Builds one ring record. The id may also be a marker instead of a real effect: the rings tests
// pass SKILL_NONE for an open empty slot and SKILL_LOCK for a locked one.
Ptr<RingPassiveSkill> Ring(int32_t effectId, double val) {
  return Row<RingPassiveSkill>([&](RingPassiveSkill& r) {
    r.effectId = effectId;
    r.val = val;
  });
}

Ptr<RoleConfig> Config(int32_t id) {
  return Row<RoleConfig>([&](RoleConfig& r) { r.id = id; });
}

// A call's reply as the server would send it.
template <class D>
void Answer(SentCall& call, const D& d, const typename D::Results& values) {
  // The values are encoded through the descriptor `d` and handed over as message text, so the
  // tab's own decoding runs as well. The descriptor must therefore be the one of the request being
  // answered.
  Message m;
  RemoteCodec::WriteResults(d, m, values);
  call.Answer(m.FormatLocal());
}

// Fails a recorded call through the policy it was sent with, which is where the tab's failure
// handling hangs. A failed assertion here leaves only this helper, and the calling test runs on.
void Refuse(SentCall& call, int32_t code) {
  auto* context = dynamic_cast<RemoteContext*>(call.policy.get());
  ASSERT_NE(context, nullptr) << call.function;
  context->OnManagedFailed(BizException(code, "refused"));
}

// Base of the tab fixtures. Requests end in a recording sender instead of a network, so a test
// decides if and when each one is answered, refused or left open.
class TabTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    // The sender is static state shared by all requests, so TearDown has to take it out again
    // before the next test installs its own.
    AbsRequest::fullyTestSender = sender;
  }
  void TearDown() override {
    // The recorded calls are dropped while the world and the tables of the test still stand, since
    // their policies can lead back to a tab's handlers.
    sender->calls.clear();
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    RulesTest::TearDown();
  }
  // Advances the world in ticks of 0.05 s, so 3 s is about 60 ticks and 0.5 s about 10. Rolls move
  // on only through these ticks; without them a running roll never ends.
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) World::Get().Tick(0.05);
  }
  // Decodes the arguments from what was really sent. An index past the end throws, which also
  // covers `size() - 1` on an empty list, where the subtraction wraps around.
  std::string Args(size_t i) {
    return GameCalls::ArgumentsJson(sender->calls.at(i).function, ReceiveMsg(sender->calls.at(i).arguments));
  }
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

}  // namespace

// ---- fashion rules ----------------------------------------------------------------------------------------------

TEST(FashionRules, PagesLeaveOutTheWornGarmentAndWrapAround) {
  // One garment is worn and taken off the count, and the rest go two to a page. Four listed leave
  // three, which need two pages; five leave four, which fill the same two.
  struct Count {
    int listed;
    int32_t pages;
  } counts[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
  for (const auto& c : counts) EXPECT_EQ(FashionRules::TotalPages(c.listed), c.pages) << c.listed;
  // Pages count from 0 while labels count from 1. With two pages both directions lead from page 0
  // to page 1, and paging down with no pages stays at 0 and reads "1/0".
  struct Case {
    bool up;
    int32_t page, total, to;
    const char* label;
  } cases[] = {
      {true, 0, 2, 1, "2/2"},  {true, 1, 2, 0, "1/2"},  {false, 0, 2, 1, "2/2"},
      {false, 1, 2, 0, "1/2"}, {false, 0, 0, 0, "1/0"},
  };
  for (const auto& c : cases) {
    const auto p = c.up ? FashionRules::PageUp(c.page, c.total) : FashionRules::PageDown(c.page, c.total);
    EXPECT_EQ(p.page, c.to) << c.up << c.page;
    EXPECT_EQ(p.label, c.label) << c.up << c.page;
  }
  // With no page, paging up changes nothing (the caller keeps its label).
  EXPECT_EQ(FashionRules::PageUp(0, 0).page, 0);
}

// The flag passed with the row tells whether money purchases are open. The diamond row is buyable
// even with it off, whereas the row at 30 turns from a price into the "coming soon" text. 9000 is
// still sold and 9001 is not, so the limit itself belongs to the sold side. A missing row reads
// like a limited garment but leaves `moved` false.
TEST(FashionRules, APriceShowsHowTheGarmentIsSold) {
  auto row = [](int32_t rmb, int32_t diamond) {
    return Row<RoleGarmentMallConf>([&](RoleGarmentMallConf& r) {
      r.rmb = rmb;
      r.diamond = diamond;
    });
  };
  struct Case {
    Ptr<RoleGarmentMallConf> row;
    bool charge;
    const char* text;
    bool icon, buyable;
  } cases[] = {
      {nullptr, true, "限定活动获取", false, false},      {row(0, 680), false, "680", true, true},
      {row(9001, 0), true, "限定活动获取", false, false}, {row(30, 0), true, "￥30", false, true},
      {row(30, 0), false, "即将上线", false, false},      {row(9000, 0), true, "￥9000", false, true},
  };
  for (const auto& c : cases) {
    const auto p = FashionRules::PriceOf(c.row.get(), c.charge);
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.diamondIcon, c.icon) << c.text;
    EXPECT_EQ(p.buyable, c.buyable) << c.text;
    EXPECT_EQ(p.moved, c.row != nullptr) << c.text;
  }
  EXPECT_EQ(FashionRules::MoneyGoods(20011), "10,9,20011");
}

// ---- the transformation tab -------------------------------------------------------------------------------------

namespace {

class TransformTab : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    tab = Node::Create("Prefab_Tab4");
    // Both nodes start hidden, so a test that later finds the button active knows that Init showed
    // it.
    for (const char* name : {"ActiveButton", "GoldenSp"}) Node::Create(name, tab.get())->SetActive(false);
    tab->FindDeep("ActiveButton")->AddComponent<Button>();
    Node::Create("lbDes", tab.get())->AddComponent<Label>();
    Node::Create("henshinNeedGoldenNum", tab.get())->AddComponent<Label>();
    host = &tab->AddComponent<RoleTab>();
    // The host keeps the address of the list, so entries a test adds after SetUp are found too.
    host->roleList = &list;
    show = &tab->AddComponent<HenshinShow>();
    extra().fighters.push_back(Row<PlayerRole>([](PlayerRole& r) {
      r.roleId = 4;
      r.level = 20;
    }));
  }
  Ref<Node> tab;
  TempRoleList list;
  RoleTab* host = nullptr;
  HenshinShow* show = nullptr;
};

}  // namespace

// The second argument matches the hero's angerMax: it is 0 before a transformation and 100 after
// an accepted one, as the reply test below shows.
TEST(HenshinRules, TheButtonIsForAnOwnedHeroNotYetTransformed) {
  EXPECT_TRUE(HenshinRules::CanTransform(true, 0));
  EXPECT_FALSE(HenshinRules::CanTransform(true, 100));
  EXPECT_FALSE(HenshinRules::CanTransform(false, 0));
}

TEST_F(TransformTab, TheHeroComesFromTheHostsListElseFromThePlayersRecord) {
  auto entry = MakePtr<TempRole>();
  entry->roleId = 9;
  entry->isHave = 1;
  list.push_back(entry);
  show->Init(Config(9), true, true);
  EXPECT_EQ(show->FindTempRole(9), entry);
  // Hero 4 is not in the list the detail screen pages through (opened from elsewhere): the player's record.
  show->Init(Config(4), true, true);
  ASSERT_TRUE(show->currentTempRole);
  EXPECT_EQ(show->currentTempRole->isHave, 1);
  // The entry made for hero 4 must point at the player's own record and not at a copy, because an
  // accepted transformation is written through it.
  EXPECT_EQ(show->currentTempRole->role, UserInstance::instance().MyRole(4));
  EXPECT_TRUE(tab->FindDeep("ActiveButton")->activeSelf());
  // The description stands at 32 while the button is shown and drops to 10 once the button is
  // gone.
  EXPECT_EQ(tab->FindDeep("lbDes")->localPosition().y, 32);
}

TEST_F(TransformTab, ATransformationHidesTheButtonAndAReplyForAnotherHeroIsDropped) {
  // The price row has to be in the table before Init, which fills the price label from it.
  PutTable<FuncMall>({Row<FuncMall>([](FuncMall& f) {
    f.name = "SHAPE-SHIFTING-0";
    f.price = 1000;
  })});
  show->Init(Config(4), true, true);
  EXPECT_EQ(tab->FindDeep("henshinNeedGoldenNum")->GetComponent<Label>()->text(), "1000");
  show->OnTouchHenshinClick();
  ASSERT_EQ(sender->calls.back().function, "G:PlayerRoleHandle.shapeShifting");
  EXPECT_EQ(Args(sender->calls.size() - 1), "[4]");
  // Only the reply changes the hero: `true` sets angerMax to 100, and the button and the gold icon
  // go with it.
  Answer(sender->calls.back(), ReqRole::kShapeShifting, {true});
  EXPECT_EQ(show->currentTempRole->role->angerMax, 100);
  EXPECT_FALSE(tab->FindDeep("ActiveButton")->activeSelf());
  EXPECT_FALSE(tab->FindDeep("GoldenSp")->activeSelf());
  EXPECT_EQ(tab->FindDeep("lbDes")->localPosition().y, 10);
  // A refusal leaves the panel as it was.
  extra().fighters.push_back(Row<PlayerRole>([](PlayerRole& r) { r.roleId = 5; }));
  show->Init(Config(5), true, true);
  show->OnTouchHenshinClick();
  Answer(sender->calls.back(), ReqRole::kShapeShifting, {false});
  EXPECT_TRUE(tab->FindDeep("ActiveButton")->activeSelf());
  // The reply of a hero paged away from changes nothing here.
  show->OnTouchHenshinClick();
  // The hero changes between the tap and its reply. The last recorded call is still the one for
  // hero 5, which needs Init for hero 4 to send nothing of its own.
  show->Init(Config(4), true, true);
  Answer(sender->calls.back(), ReqRole::kShapeShifting, {true});
  EXPECT_EQ(UserInstance::instance().MyRole(5)->angerMax, 0);
}

TEST_F(TransformTab, EveryShowingSubscribesOnceAndDestructionLetsGo) {
  auto& hub = GlobalManager::eventController();
  // The hub is global and may already have listeners, so the test compares with the count before
  // and not with zero.
  const size_t before = hub.PushHideHenshinModelEvent.Count();
  // Init runs again with each hero shown. Subscribing anew each time would make one event act
  // several times on the same tab.
  for (int i = 0; i < 3; ++i) show->Init(Config(4), true, true);
  EXPECT_EQ(hub.PushHideHenshinModelEvent.Count(), before + 1);
  EXPECT_EQ(hub.PushShowHenshinModelEvent.Count(), before + 1);
  DestroyImmediate(tab);
  EXPECT_EQ(hub.PushHideHenshinModelEvent.Count(), before);
  EXPECT_EQ(hub.PushShowHenshinModelEvent.Count(), before);
}

// The stage of the two models is a root of its own: it goes with the tab at once, so that nothing on it starts a
// show later in that frame for a tab that has gone (a model's show would ask for the effects of hero 0).
TEST_F(TransformTab, TheModelsStageGoesWithTheTabAtOnce) {
  // The source answers for the stage's template alone and must be set before Init, which builds
  // the stage from it.
  Templates::SetSource([](std::string_view path) -> std::optional<std::string> {
    if (path != HenshinShow::kStageTemplate) return std::nullopt;
    return std::string("<node name=\"TransformStage\"><node name=\"henshinModelPos\"/></node>");
  });
  show->Init(Config(4), true, true);
  Node* stage = World::Get().Find("TransformStage");
  ASSERT_TRUE(stage);
  // Stands in for a loaded model. The reference turns false when its node is destroyed, so it can
  // be tested after the tab has gone.
  Ref<Node> model = Node::Create("M4", stage->FindDeep("henshinModelPos"));
  DestroyImmediate(tab);
  EXPECT_FALSE(model);
  EXPECT_FALSE(World::Get().Find("TransformStage"));
  // The template source is global, so it is removed for the tests that follow.
  Templates::SetSource(nullptr);
}

// ---- the rings tab ----------------------------------------------------------------------------------------------

TEST(RingPrices, TheRollRunsOverTheCandidatesShownAndStopsOnThePick) {
  // Four shown, the server picks the third: 15 steps over 0, 1, 2, 3, ..., ending on 2.
  const std::vector<int> four = RingPrices::RollSteps(2, 3);
  // The arguments are the index of the pick and the last index shown. Four candidates give three
  // full rounds, 12 steps, and then 0, 1, 2: 15 in all. With one candidate it is 12 steps and the
  // final one, 13.
  ASSERT_EQ(four.size(), 15u);
  for (size_t i = 0; i < four.size(); ++i) EXPECT_EQ(four[i], int(i % 4)) << i;
  // One shown: every step on it.
  EXPECT_EQ(RingPrices::RollSteps(0, 0), std::vector<int>(13, 0));
  EXPECT_EQ(RingPrices::FreshKey(57), "RING_FRESH-5");
  EXPECT_EQ(RingPrices::SelectKey(3), "RING-SELECT-1");
}

namespace {

class RingsTab : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    // Three candidates are priced by row 1, here 20. After a pick that leaves two, row 2 applies,
    // and its 40 is the number the confirm text quotes.
    PutTable<FuncMall>({Price("RING-SELECT-1", 20), Price("RING-SELECT-2", 40), Price("RING_DOCK-1", 100)});
    tab = Node::Create("Prefab_Tab5");
    // The node names count from 1, while OnClickSlot and haveAttr count from 0.
    for (int i = 1; i <= 4; ++i) {
      Node::Create("AttrItem " + std::to_string(i), tab.get())->AddComponent<Button>();
      Node::Create("NewAttr " + std::to_string(i), tab.get());
    }
    for (const char* name : {"refreshCoin", "refreshGoden", "label_youngManComeRefresh", "confirmDes"})
      Node::Create(name, tab.get())->AddComponent<Label>();
    Node::Create("btnConfirm", tab.get())->AddComponent<Button>();
    for (const char* name : {"MaskPanel", "bottomPanel", "confirmFramePanel"}) Node::Create(name, tab.get());
    rings = &tab->AddComponent<Sophistication>();
    for (int id : {1, 2}) extra().fighters.push_back(Row<PlayerRole>([&](PlayerRole& r) { r.roleId = id; }));
  }
  static Ptr<FuncMall> Price(const char* name, int32_t price) {
    return Row<FuncMall>([&](FuncMall& f) {
      f.name = name;
      f.price = price;
    });
  }
  // Shows hero `id` with an open empty slot 0, a locked slot 1, and three candidates.
  void ShowHero(int32_t id) {
    // Init only asks the server for the rings. Slots and candidates exist once the reply is in, so
    // the answer must come before any click.
    rings->Init(Config(id), true, true);
    ASSERT_EQ(sender->calls.back().function, "G:RoleRingHandler.view");
    Answer(sender->calls.back(), ReqRoleRing::kView,
           {{Ring(RingPassiveSkill::SKILL_NONE, 0), Ring(RingPassiveSkill::SKILL_LOCK, 0)},
            {Ring(32001, 10), Ring(32002, 20), Ring(32003, 30)}});
  }
  // Chooses slot 0 and picks; the server picks the second candidate and leaves two.
  void PickAndRoll() {
    // The slot comes first, since OnClickOK sends nothing without a chosen one.
    rings->OnClickSlot(0);
    rings->OnClickOK();
    ASSERT_EQ(sender->calls.back().function, "G:RoleRingHandler.randomSelect");
    // The reply carries the index of the pick among the candidates shown, the picked ring and the
    // candidates that remain. Index 1 is therefore 32002 out of 32001, 32002, 32003.
    Answer(sender->calls.back(), ReqRoleRing::kRandomSelect, {1, Ring(32002, 20), {Ring(32001, 10), Ring(32003, 30)}});
    // While the roll runs, the mask is up and the pick button is off, so no second pick can start
    // over the first.
    EXPECT_TRUE(tab->FindDeep("MaskPanel")->activeSelf());
    EXPECT_FALSE(PickButton()->interactable());
    // Three seconds outlast the roll, so callers go on from the state after it.
    Frames(3);
  }
  ::Button* PickButton() { return tab->FindDeep("btnConfirm")->GetComponent<::Button>(); }
  RefreshAttrubute& Slot(int i) { return *rings->haveAttr.at(size_t(i)); }
  bool FrameOpen() { return tab->FindDeep("confirmFramePanel")->activeSelf(); }
  Ref<Node> tab;
  Sophistication* rings = nullptr;
};

}  // namespace

TEST_F(RingsTab, AcceptingConfirmsThePickAndAConfirmationRefusedPutsTheSlotBack) {
  ShowHero(1);
  PickAndRoll();
  EXPECT_FALSE(tab->FindDeep("MaskPanel")->activeSelf());
  ASSERT_TRUE(FrameOpen());
  EXPECT_EQ(tab->FindDeep("confirmDes")->GetComponent<Label>()->text(),
            "对选中结果满意么不满意可以花40钻石去除现在的再来一次 ");
  rings->OnClickOkBtn();
  EXPECT_FALSE(FrameOpen());
  EXPECT_TRUE(PickButton()->interactable());
  ASSERT_EQ(sender->calls.back().function, "G:RoleRingHandler.confirm");
  // The slot shows the picked ring as soon as the confirmation is sent, before any reply. That is
  // why a refusal has to put the old content back.
  EXPECT_EQ(Slot(0).refreshSkill->effectId, 32002);
  Refuse(sender->calls.back(), 10009);
  // The server kept the slot empty: so does the tab, with the slot still chosen for another try.
  EXPECT_EQ(Slot(0).refreshSkill->effectId, RingPassiveSkill::SKILL_NONE);
  EXPECT_EQ(rings->selectHaveAttr, &Slot(0));
}

TEST_F(RingsTab, ARefusedRetryLeavesThePickButtonUsable) {
  ShowHero(1);
  PickAndRoll();
  // Trying again gives up the pick and sends a new random selection for hero 1 and slot 0, with no
  // confirmation in between.
  rings->OnClickReTryBtn();
  ASSERT_EQ(sender->calls.back().function, "G:RoleRingHandler.randomSelect");
  EXPECT_EQ(Args(sender->calls.size() - 1), "[1,0]");
  EXPECT_FALSE(FrameOpen());
  // The candidates left are shown again.
  EXPECT_EQ(rings->newAttr.at(1)->refreshSkill->effectId, 32003);
  EXPECT_FALSE(rings->newAttr.at(2)->refreshSkill);
  Refuse(sender->calls.back(), 10009);
  // The retry had turned the button off for its roll. Without this step on failure the player
  // could not pick again, as no roll will end and turn it on.
  EXPECT_TRUE(PickButton()->interactable());
  EXPECT_FALSE(tab->FindDeep("MaskPanel")->activeSelf());
  // A second tap on the frame's buttons does nothing more.
  const size_t sent = sender->calls.size();
  // The frame is closed by now, so neither handler may send anything, whichever button the late
  // tap hits.
  rings->OnClickReTryBtn();
  rings->OnClickOkBtn();
  EXPECT_EQ(sender->calls.size(), sent);
}

TEST_F(RingsTab, ANewHeroEndsTheRollAndClosesTheFrameWithoutConfirmingForIt) {
  ShowHero(1);
  PickAndRoll();
  ASSERT_TRUE(FrameOpen());
  // The frame is still open with hero 1's pick unanswered. Showing hero 2 must drop that pick, or
  // accepting it later would confirm a ring for the wrong hero.
  ShowHero(2);
  EXPECT_FALSE(FrameOpen());
  EXPECT_TRUE(tab->FindDeep("bottomPanel")->activeSelf());
  EXPECT_TRUE(PickButton()->interactable());
  const size_t sent = sender->calls.size();
  rings->OnClickOkBtn();
  EXPECT_EQ(sender->calls.size(), sent);
  // A roll still running when the hero changes stops too.
  rings->OnClickSlot(0);
  rings->OnClickOK();
  Answer(sender->calls.back(), ReqRoleRing::kRandomSelect, {0, Ring(32001, 10), {Ring(32002, 20)}});
  // Half a second is well short of the full roll; the next line makes sure it is still running, as
  // the test would prove nothing otherwise.
  Frames(0.5f);
  ASSERT_TRUE(rings->Rolling());
  ShowHero(1);
  EXPECT_FALSE(rings->Rolling());
  EXPECT_FALSE(tab->FindDeep("MaskPanel")->activeSelf());
  // Gives a roll that was not stopped the time to finish, which would open the frame for the new
  // hero.
  Frames(3);
  EXPECT_FALSE(FrameOpen());
}

TEST_F(RingsTab, APickNeedsAChosenSlotAndCandidatesAndTheLastCandidateStandsAtOnce) {
  // Init is called directly because ShowHero would bring three candidates, and this test needs
  // none.
  rings->Init(Config(1), true, true);
  Answer(sender->calls.back(), ReqRoleRing::kView, {{Ring(RingPassiveSkill::SKILL_NONE, 0)}, {}});
  const size_t sent = sender->calls.size();
  rings->OnClickOK();  // no slot chosen
  rings->OnClickSlot(0);
  rings->OnClickOK();  // no candidates
  EXPECT_EQ(sender->calls.size(), sent);
  rings->OnClickSlot(0);
  // One candidate: the roll ends on it and it is applied without asking.
  rings->RefreshSkill({Ring(32005, 0.03)});
  rings->OnClickOK();
  // The empty last list decides the case: with nothing left to try again for, the frame is skipped
  // and the confirmation goes out when the roll ends.
  Answer(sender->calls.back(), ReqRoleRing::kRandomSelect, {0, Ring(32005, 0.03), {}});
  Frames(3);
  EXPECT_FALSE(FrameOpen());
  EXPECT_EQ(sender->calls.back().function, "G:RoleRingHandler.confirm");
  EXPECT_EQ(Slot(0).refreshSkill->effectId, 32005);
  EXPECT_TRUE(tab->FindDeep("label_youngManComeRefresh")->activeSelf());
  // A negative pick rolls nothing.
  rings->OnClickSlot(0);
  rings->RefreshSkill({Ring(32005, 0.03)});
  rings->OnClickOK();
  // The ring is null along with the negative index, so the index has to be checked before the ring
  // is used. The mask must not stay up, since no roll will take it down.
  Answer(sender->calls.back(), ReqRoleRing::kRandomSelect, {-1, nullptr, {}});
  EXPECT_FALSE(rings->Rolling());
  EXPECT_FALSE(tab->FindDeep("MaskPanel")->activeSelf());
}

// ---- the fashion tab --------------------------------------------------------------------------------------------

namespace {

class FashionTab : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    Rows<RoleGarmentConf> rows;
    // Four garments of hero 7, with ids that follow the suit: suit 2 is 20072.
    for (int32_t suit : {0, 1, 2, 3})
      rows.push_back(Row<RoleGarmentConf>([&](RoleGarmentConf& g) {
        g.garmentId = 20070 + suit;
        g.roleId = 7;
        g.suit = suit;
        g.display = RoleGarmentConf::VISIBLE;
        g.name = "装" + std::to_string(suit);
      }));
    PutTable<RoleGarmentConf>(rows);
    // Only suit 1 has a sale row. The others have none and so fall under the missing-row case of
    // the price rule.
    UserInstance::instance().SetRoleGarmentMallConfList({Row<RoleGarmentMallConf>([](RoleGarmentMallConf& m) {
      m.garmentId = 20071;
      m.diamond = 680;
    })});
    tab = Node::Create("Prefab_Fashion");
    for (int s = 0; s < 2; ++s) {
      for (const char* part : {"fishionName", "fishionFace", "cost"})
        Node::Create(part + std::to_string(s), tab.get())->AddComponent<Label>();
      for (const char* part : {"buyButton", "changeButton"})
        Node::Create(part + std::to_string(s), tab.get())->AddComponent<::Button>();
    }
    Node::Create("pageLabel", tab.get())->AddComponent<Label>();
    fashion = &tab->AddComponent<Fashion>();
  }
  std::string Name(int slot) {
    return tab->FindDeep("fishionName" + std::to_string(slot))->GetComponent<Label>()->text();
  }
  std::string Page() { return tab->FindDeep("pageLabel")->GetComponent<Label>()->text(); }
  bool Shown(const std::string& name) { return tab->FindDeep(name)->activeSelf(); }
  Ref<Node> tab;
  Fashion* fashion = nullptr;
};

}  // namespace

TEST_F(FashionTab, PagesListTheGarmentsNotWornTwoAPage) {
  // Suit 2 is both worn, through the hero's `suit`, and owned, through the garment list. Being
  // worn is what takes it off the pages.
  extra().fighters.push_back(Row<PlayerRole>([](PlayerRole& r) {
    r.roleId = 7;
    r.suit = 2;
  }));
  extra().roleGarmentList.push_back(Row<RoleGarment>([](RoleGarment& g) {
    g.roleId = 7;
    g.garmentId = 20072;
  }));
  fashion->Init(Config(7), true, true);
  // Suit 2 is worn: suits 0 and 1 on the first page, 3 on the second.
  EXPECT_EQ(Page(), "1/2");
  EXPECT_EQ(Name(0), "装0");
  EXPECT_EQ(Name(1), "装1");
  EXPECT_EQ(tab->FindDeep("cost1")->GetComponent<Label>()->text(), "680");
  EXPECT_EQ(tab->FindDeep("cost0")->GetComponent<Label>()->text(), "限定活动获取");
  EXPECT_FALSE(Shown("buyButton0"));
  EXPECT_TRUE(Shown("buyButton1"));
  // The time of the last tap is static and outlives a tab. Setting it back lets the first tap
  // count whatever earlier tests did.
  Fashion::lastUserActionTime = -1;
  fashion->OnClickPageUp();
  EXPECT_EQ(Page(), "2/2");
  // Three garments leave the second page half full, so slot 1 must lose its name and its garment
  // and not keep those of the first page.
  EXPECT_EQ(Name(0), "装3");
  EXPECT_EQ(Name(1), "");
  EXPECT_FALSE(fashion->SlotGarment(1));
  // A second tap within the click gap is ignored.
  fashion->OnClickPageDoen();
  EXPECT_EQ(Page(), "2/2");
}

TEST_F(FashionTab, AHeroNotOwnedShowsItsGarmentsWithoutButtons) {
  fashion->Init(Config(7), false, true);
  // Without a record for the hero, suit 0 counts as the worn one, so the first page starts with
  // suit 1.
  EXPECT_EQ(Name(0), "装1");
  // Slot 0 holds garment 20071, which has a price of 680. The missing button thus comes from the
  // hero not being owned, not from the garment.
  EXPECT_FALSE(Shown("buyButton0"));
  EXPECT_FALSE(Shown("changeButton0"));
  EXPECT_FALSE(Shown("buyButton1"));
  // A money purchase this tab did not start is not its business.
  const size_t sent = sender->calls.size();
  // The id belongs to a garment on the page, so only the missing purchase of its own keeps the tab
  // from sending a request.
  fashion->BuyRoleGarmentCallback(20071);
  EXPECT_EQ(sender->calls.size(), sent);
}
