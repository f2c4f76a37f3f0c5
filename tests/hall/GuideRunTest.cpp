// A short guide of a few rows, run through the real overlay and step runner: taps advance it, the end of each small
// step is saved, the chain's end closes the overlay, and a later login resumes at a resume point.
#include "HallFixture.h"
#include "api/ReqGuide.h"
#include "battle/engine/ScenceInit.h"
#include "core/AudioPlay.h"
#include "core/CoreFixture.h"
#include "core/Global.h"
#include "hall/guide/GuideFixture.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuidePanel.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "net/codec/Packet.h"
#include "resources/LoadingManager.h"
#include "ui/LandLoading.h"
#include "ui/Screens.h"

namespace {

struct GuideRun : HallTest {
  void SetUp() override {
    HallTest::SetUp();
    PutGuide({{3, 1, 0, "3,1,1", true}, {3, 1, 1, "3,2,0"}, {3, 2, 0, "3,3,0", true}, {3, 3, 0, ""}});
    // Every row may be tapped anywhere; the second has its finger on a target.
    auto& chain = XmlSysConfig::GuiderLinkedListInfo();
    for (auto& link : chain) link->guiderInfo->arbitrary = true;
    chain.at(1)->guiderInfo->arbitrary = false;
    chain.at(1)->guiderInfo->clickX = 100;
    chain.at(1)->guiderInfo->clickY = -50;
  }
  void Login(int32_t big, int32_t small) {
    Session(5);
    auto pg = MakePtr<PlayerGuide>();
    pg->bigStep = big;
    pg->smallStep = small;
    UserInstance::instance().SetPlayerGuide(pg);
  }
  std::string SavedStep(int32_t big, int32_t small) {
    auto probe = MakePtr<RecordingSender>();
    AbsRequest::fullyTestSender = probe;
    ReqGuide().UpdateStep({}, big, small);
    AbsRequest::fullyTestSender = sender;
    return std::string(probe->calls.at(0).arguments.begin(), probe->calls.at(0).arguments.end());
  }
  NewbieGuideView& Overlay() { return *NewbieGuideView::Instance(); }
  std::string ShownText() {
    Node* box = Overlay().currModel.get();
    return box ? box->FindDeep("Text")->GetComponent<Label>()->text() : "";
  }
};

TEST_F(GuideRun, TapsRunScriptsSaveEachSmallStepAndEndTheGuide) {
  Login(3, 1);
  int scripted = 0;
  StandInScript(3, "Step_3_1_1", [&] { ++scripted; });
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  EXPECT_EQ(ShownText(), "第3步");
  Overlay().SetIsDisable(false);
  Overlay().OnClick = nullptr;
  EXPECT_TRUE(NewbieGuideView::Open()) << "an open overlay is taken again as it is";
  EXPECT_TRUE(Overlay().IsDisable());
  EXPECT_TRUE(Overlay().OnClick);
  TapPixel({40, 40});  // (3,1,0): same small step next, nothing saved
  EXPECT_TRUE(Calls("G:NewbieGuideHandler.updateStep").empty());
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(3, 1));
  Wait(0.6);
  TapPixel({40, 40});
  EXPECT_EQ(scripted, 0) << "a row with a finger target ignores taps elsewhere";
  Tap(*Overlay().fingerBoxColl->nodePtr());
  EXPECT_EQ(scripted, 1);
  EXPECT_EQ(Calls("G:NewbieGuideHandler.updateStep"), std::vector<std::string>{SavedStep(3, 1)});
  Wait(0.6);
  TapPixel({40, 40});  // (3,2,0) ends its small step
  Wait(0.6);
  TapPixel({40, 40});  // (3,3,0) ends the chain
  EXPECT_EQ(Calls("G:NewbieGuideHandler.updateStep"),
            (std::vector<std::string>{SavedStep(3, 1), SavedStep(3, 2), SavedStep(3, 3)}));
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsNotInGuide());
  Frames(3);
  EXPECT_EQ(NewbieGuideView::Instance(), nullptr) << "the overlay closes at its next layout";
}

// A screen hands itself to the overlay only when the overlay opens for it: not outside the guide, and a feature's
// screen not in the middle of the guide's first phase, where the overlay belongs to that phase's own screens.
TEST_F(GuideRun, AScreenIsHandedToTheOverlayOnlyWhenItOpensForIt) {
  Session(5);
  UserInstance::instance().SetPlayerGuide(nullptr);
  EXPECT_FALSE(NewbieGuideView::OpenOver(&GuideScreens::roleView, *root));
  EXPECT_EQ(NewbieGuideView::Instance(), nullptr);
  Login(3, 1);
  EXPECT_FALSE(NewbieGuideView::OpenForFeatureOver(&GuideScreens::compound, *root)) << "the first phase is on";
  EXPECT_EQ(NewbieGuideView::Instance(), nullptr);
  ASSERT_TRUE(NewbieGuideView::OpenOver(&GuideScreens::roleView, *root));
  EXPECT_EQ(Overlay().screens.roleView.get(), root);
  EXPECT_FALSE(Overlay().screens.compound);
}

// A screen that opens the guide while its loading screen is still up (the hall does) gets an overlay that stays
// unseen and takes no row until the loading screen has gone; then the row starts as it would have.
TEST_F(GuideRun, AScriptThatReopensTheOverlayHasTheNewOneShowTheNextRow) {
  Login(3, 1);
  XmlSysConfig::GuiderLinkedListInfo().at(1)->guiderInfo->guiderText = "第二行";
  // As the hall does when a tap takes the player there and a function unlocks: the overlay closes, and the hall's
  // loading opens it again while the tap is still running.
  StandInScript(3, "Step_3_1_0", [] {
    NewbieGuideView::Instance()->Close();
    NewbieGuideView::Open();
  });
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  NewbieGuideView* first = NewbieGuideView::Instance();
  TapPixel({40, 40});
  Wait(0.6);
  ASSERT_NE(NewbieGuideView::Instance(), nullptr);
  EXPECT_NE(NewbieGuideView::Instance(), first);
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(3, 1));
  EXPECT_EQ(ShownText(), "第二行") << "the reopened overlay shows the row the tap moved to";
  Tap(*Overlay().fingerBoxColl->nodePtr());
  EXPECT_EQ(Calls("G:NewbieGuideHandler.updateStep"), std::vector<std::string>{SavedStep(3, 1)});
}

TEST_F(GuideRun, TheGuideWaitsForTheLoadingScreenToGo) {
  struct Bar : LoadingBar {
    float value = 0;
    bool hidden = false;
    float BarValue() const override { return value; }
    void SetBarValue(float v) override { value = v; }
    void HideLoading() override { hidden = true; }
  };
  auto bar = std::make_shared<Bar>();
  Ref<Node> host = Node::Create("loadingHost");
  auto& hostComponent = host->AddComponent<TemplateComponent>();
  LoadingManager::instance().SetLoadingView(bar, &hostComponent, 0, 1);
  Login(3, 1);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(1.5);
  EXPECT_EQ(Overlay().node().GetComponent<Panel>()->alpha(), 0) << "unseen under the loading screen";
  EXPECT_FALSE(Overlay().currModel) << "no row shown yet";
  hostComponent.StartRoutine(LoadingManager::instance().FinishLoading(&hostComponent));
  Wait(0.45);
  EXPECT_FALSE(bar->hidden);
  EXPECT_EQ(Overlay().node().GetComponent<Panel>()->alpha(), 0) << "still unseen while the full bar shows";
  Wait(0.3);
  ASSERT_TRUE(bar->hidden);
  Wait(0.6);
  EXPECT_EQ(Overlay().node().GetComponent<Panel>()->alpha(), 1);
  EXPECT_EQ(ShownText(), "第3步");
  DestroyImmediate(host);
}

// A loading screen closed with the others, never hidden through the loading manager, holds the guide back no
// longer: the overlay shows its row once the screen is gone.
TEST_F(GuideRun, ALoadingScreenClosedWithoutFinishingDoesNotHoldTheGuide) {
  struct Bar : LoadingBar {
    bool live = true;
    float BarValue() const override { return 0; }
    void SetBarValue(float) override {}
    bool Live() const override { return live; }
  };
  auto bar = std::make_shared<Bar>();
  Ref<Node> host = Node::Create("loadingHost");
  LoadingManager::instance().SetLoadingView(bar, &host->AddComponent<TemplateComponent>(), 0, 1);
  Login(3, 1);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(1.5);
  EXPECT_EQ(Overlay().node().GetComponent<Panel>()->alpha(), 0) << "unseen under the loading screen";
  bar->live = false;
  DestroyImmediate(host);
  Wait(1.5);
  EXPECT_EQ(Overlay().node().GetComponent<Panel>()->alpha(), 1);
  EXPECT_EQ(ShownText(), "第3步");
}

TEST_F(GuideRun, ALoginResumesAtAResumePointOrEndsTheGuide) {
  Login(3, 2);
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(3, 2)) << "its own row is a resume point";
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  EXPECT_EQ(NewbieGuideView::current()->guiderInfo->smallid, 2);
  UserInstance::Reset();
  NewbieGuideView::ResetForLogout();
  Frames(2);
  Login(3, 3);
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsNotInGuide()) << "its row ends the chain";
  EXPECT_FALSE(NewbieGuideView::Open());
}

// A test's stand-in for a row's script ends with that test: the catalogue's script (or none) comes back, so a later
// test in the same process that walks the row runs the real one, never a stand-in holding the locals of a test gone.
TEST_F(GuideRun, AStandInScriptEndsWithItsTest) {
  auto held = std::make_shared<int>(0);
  StandInScript(2, "Step_2_3_0", [held] { ++*held; });
  StandInScript(3, "Step_3_1_1", [held] { ++*held; });
  StandInScript(3, "Step_3_1_1", [held] { *held += 10; });
  EXPECT_EQ(held.use_count(), 4);
  TearDown();
  EXPECT_EQ(held.use_count(), 1) << "every stand-in is gone";
  EXPECT_TRUE(NewbieGuideView::steps(2).HasScript("Step_2_3_0")) << "the catalogue's own is back";
  EXPECT_FALSE(NewbieGuideView::steps(3).HasScript("Step_3_1_1")) << "a row that had none has none again";
  SetUp();
  Login(3, 1);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  TapPixel({40, 40});
  Wait(0.6);
  Tap(*Overlay().fingerBoxColl->nodePtr());
  EXPECT_EQ(*held, 0);
  EXPECT_EQ(Calls("G:NewbieGuideHandler.updateStep"), std::vector<std::string>{SavedStep(3, 1)});
}

TEST_F(GuideRun, UnscriptedAndBeyondTheScriptClassesStillAdvance) {
  PutGuide({{39, 0, 0, "39,1,0", true}, {39, 1, 0, ""}});
  XmlSysConfig::Reset();
  for (auto& link : XmlSysConfig::GuiderLinkedListInfo()) link->guiderInfo->arbitrary = true;
  Login(39, 0);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  TapPixel({40, 40});
  EXPECT_EQ(Calls("G:NewbieGuideHandler.updateStep"), std::vector<std::string>{SavedStep(39, 0)});
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(39, 1));
}

TEST_F(GuideRun, TheSkipPanelShowsOncePerProcessAndIsForgottenAtLogout) {
  PutGuide({{0, 5, 0, "0,6,0", true}, {0, 6, 0, "2,8,0"}, {2, 8, 0, "", true}});
  XmlSysConfig::Reset();
  Global::hasGuide = false;
  Login(0, 5);
  EXPECT_FALSE(NewbieGuideView::Open());
  Frames(3);
  EXPECT_EQ(Screens::Current(), "NewbieGuidePanelController");
  EXPECT_FALSE(NewbieGuideView::Open());
  EXPECT_TRUE(NewbieGuideView::GuiderSkillTipsOn);
  NewbieStep0::FirstNetBack = true;
  NewbieGuideView::ResetForLogout();
  EXPECT_FALSE(NewbieGuideView::GuiderSkillTipsOn) << "a second account sees its own panel";
  EXPECT_FALSE(NewbieStep0::FirstNetBack) << "and waits for its own first battle";
  Global::hasGuide = true;
}

TEST_F(GuideRun, SkipPanelLineUpAndFingerHeights) {
  std::vector<int32_t> lone = {1, 0, 0, 0, 0, 0}, two = {1, 2, 0, 0, 0, 0};
  EXPECT_TRUE(NewbieGuidePanelView::FillDefaultLineUp(lone));
  EXPECT_EQ(lone, (std::vector<int32_t>{1, 3, 2, 0, 0, 0}));
  EXPECT_FALSE(NewbieGuidePanelView::FillDefaultLineUp(two));
  GuiderInfo row;
  row.clickY = 100;
  row.gravity = 1;
  struct Case {
    int w, h, y;
  };
  for (Case c :
       {Case{960, 720, 10}, Case{1920, 1080, 100}, Case{2340, 1080, 100}, Case{960, 546, 97}, Case{960, 545, 100}})
    EXPECT_EQ(NewbieGuideView::FingerY(row, c.w, c.h), c.y) << c.w << "x" << c.h;
  row.gravity = 3;
  EXPECT_EQ(NewbieGuideView::FingerY(row, 960, 720), 190);
  row.clickX = -3000;
  EXPECT_TRUE(NewbieGuideView::HasClickTarget(row)) << "both must be at most -3000";
  EXPECT_EQ(NewbieGuideView::StringToV3("0,0,45").z, 45);
  EXPECT_EQ(NewbieGuideView::StringToV3("1,2").x, 0);
  row.bigid = 2, row.smallid = 3, row.tinyId = 0;
  EXPECT_EQ(NewbieGuideView::VoiceName(row), "GuiderVoice/GUIDE_2_3_0.mp3");
}

}  // namespace

namespace {

// Each row with words speaks its own line, and the line before it stops; a row without words (one standing over a
// battle dialogue) asks for no line at all, so content without such clips logs nothing for it.
TEST_F(GuideRun, RowsWithWordsSpeakTheirLineAndSilentRowsAskForNone) {
  std::vector<std::string> asked;
  AudioClips::Loader before = AudioClips::clipLoader;
  AudioClips::clipLoader = [&asked](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
    asked.push_back(name);
    done(AudioClip::FromWav(TestWav(30), name));
  };
  XmlSysConfig::GuiderLinkedListInfo().at(1)->guiderInfo->guiderText = " ";
  Login(3, 1);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  EXPECT_EQ(asked, std::vector<std::string>{"GuiderVoice/GUIDE_3_1_0.mp3"});
  EXPECT_TRUE(AudioPlay::GetInstance().IsPlaying("GuiderVoice/GUIDE_3_1_0.mp3"));
  TapPixel({40, 40});
  Wait(0.6);
  EXPECT_EQ(asked.size(), 1u) << "the row without words asks for nothing";
  EXPECT_TRUE(AudioPlay::GetInstance().IsPlaying("GuiderVoice/GUIDE_3_1_0.mp3")) << "and the line before plays on";
  Tap(*Overlay().fingerBoxColl->nodePtr());
  Wait(0.6);
  EXPECT_EQ(asked.back(), "GuiderVoice/GUIDE_3_2_0.mp3");
  EXPECT_FALSE(AudioPlay::GetInstance().IsPlaying("GuiderVoice/GUIDE_3_1_0.mp3")) << "the next line stops it";
  AudioClips::clipLoader = before;
}

// The boxes without a click target wear one board, those with one the other; each board covers both of its boxes,
// mirrored or not, and the box's own frame steps back behind it.
TEST_F(GuideRun, EachSpeechBoxWearsItsBoard) {
  ASSERT_TRUE(UseContentAssets());
  Login(3, 1);
  ASSERT_TRUE(NewbieGuideView::Open());
  Frames(2);  // the boards are asked for when the overlay starts
  Settle();
  NewbieGuideView& o = Overlay();
  const std::pair<Node*, const char*> kBoxes[] = {{o.model.get(), NewbieGuideView::kPlainBox},
                                                  {o.model_2.get(), NewbieGuideView::kPlainBox},
                                                  {o.model2.get(), NewbieGuideView::kTargetBox},
                                                  {o.model2_2.get(), NewbieGuideView::kTargetBox}};
  for (const auto& [box, board] : kBoxes) {
    Node* slot = box->Find("board");
    ASSERT_NE(slot, nullptr) << box->name;
    auto* pic = slot->GetComponent<Picture>();
    ASSERT_TRUE(pic && pic->picture()) << box->name << " has no board";
    EXPECT_TRUE(slot->activeSelf()) << box->name;
    EXPECT_EQ(pic->picture()->name(), board) << box->name;
    EXPECT_EQ(box->GetComponent<Sprite>()->alpha(), 0) << box->name;
  }
}

TEST_F(GuideRun, TheSummonStepIsLeftToTheBattleScreen) {
  XmlSysConfig::Reset();
  PutGuide({{16, 19, 0, "16,20,0", true}, {16, 20, 0, ""}});
  for (auto& link : XmlSysConfig::GuiderLinkedListInfo()) link->guiderInfo->arbitrary = true;
  Login(16, 19);
  ASSERT_TRUE(NewbieGuideView::Open());
  Wait(0.6);
  TapPixel({40, 40});
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(16, 20));
  EXPECT_FALSE(NewbieGuideView::current()) << "the overlay closes at its next layout";
  Frames(3);
  EXPECT_FALSE(NewbieGuideView::Instance());
  ASSERT_TRUE(NewbieGuideView::Open()) << "the battle screen opens it again at that step";
  EXPECT_EQ(NewbieGuideView::current()->guiderInfo->smallid, 20);
}

}  // namespace

namespace {

// The skip panel fills a lone hero's team and saves it; a refused save still closes the panel, whose button would
// not answer again, and the team stays the one the server has.
TEST_F(GuideRun, ARefusedTeamSaveStillClosesTheSkipPanel) {
  const std::vector<int32_t> lone = {1, 0, 0, 0, 0, 0};
  Session(5, lone);
  NewbieGuidePanelController::Show("跳过引导");
  Wait(4.5);
  ASSERT_EQ(Screens::Current(), "NewbieGuidePanelController");
  Node* know = root->node().FindDeep("knowBtn");
  ASSERT_TRUE(know);
  Tap(*know);
  ASSERT_EQ(Calls("G:BattleHandler.saveBattleArray").size(), 1u);
  auto* context = dynamic_cast<RemoteContext*>(sender->Last().policy.get());
  ASSERT_TRUE(context) << "the save carries a policy that hears of its failure";
  context->OnManagedFailed(BizException(1, "refused"));
  Frames(3);
  EXPECT_NE(Screens::Current(), "NewbieGuidePanelController");
  EXPECT_EQ(UserInstance::instance().playerExtra->playerDefaultRole->rIds, lone);
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsNotInGuide());
}

}  // namespace
